#pragma once

#include <memory>

namespace engine {

// A weak reference to a scene object or component. It reads as empty once its target has been
// destroyed, so a holder never touches a dead object.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(const std::shared_ptr<T>& target) : target(target) {}
    template <typename U>
    Ref(const Ref<U>& other) : target(other.Weak()) {}

    [[nodiscard]] T* Get() const {
        T* raw = target.lock().get();
        if (raw == nullptr || raw->IsDestroyed()) {
            return nullptr;
        }
        return raw;
    }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() { target.reset(); }
    [[nodiscard]] const std::weak_ptr<T>& Weak() const { return target; }

    // Two references are equal when they name the same live target; dead ones equal empty ones.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::weak_ptr<T> target;
};

} // namespace engine
