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
    explicit Ref(const std::shared_ptr<T>& target) : target(target), raw(target.get()) {}
    template <typename U>
    Ref(const Ref<U>& other) : target(other.Weak()), raw(other.raw) {}

    // Checks that the target is alive without locking it: per-frame code reads many references.
    [[nodiscard]] T* Get() const {
        if (target.expired() || raw->IsDestroyed()) {
            return nullptr;
        }
        return raw;
    }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() {
        target.reset();
        raw = nullptr;
    }
    [[nodiscard]] const std::weak_ptr<T>& Weak() const { return target; }

    // Two references are equal when they name the same live target; dead ones equal empty ones.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U>
    friend class Ref;

    std::weak_ptr<T> target;
    // The target's address, read only while `target` has not expired.
    T* raw = nullptr;
};

} // namespace engine
