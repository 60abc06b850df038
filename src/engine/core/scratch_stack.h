#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// One reused buffer for lists that per-frame code builds and drops, where a use may start another
// inside it (switching an object off runs hooks that switch others). Each use is a Frame that
// appends after the items of the uses enclosing it and drops its own when it ends, so once warmed
// up nothing is allocated. A frame fills itself before it starts any nested use.
template <typename T>
class ScratchStack {
public:
    class Frame {
    public:
        explicit Frame(ScratchStack& stack) : items(&stack.items), base(stack.items.size()) {}
        ~Frame() { items->resize(base); }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

        void Push(const T& value) { items->push_back(value); }
        [[nodiscard]] std::size_t Size() const { return items->size() - base; }
        // By value: a nested use may move the buffer.
        [[nodiscard]] T operator[](std::size_t index) const { return (*items)[base + index]; }

    private:
        std::vector<T>* items;
        std::size_t base;
    };

private:
    std::vector<T> items;
};

} // namespace engine
