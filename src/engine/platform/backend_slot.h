#pragma once

#include <memory>
#include <utility>

namespace engine {

// The backend a device service is reached through: Interface::Current(). The first call makes the
// default one (Interface::MakeDefault(), the desktop backend); tests put a recording backend in its place.
// Main thread only, like the rest of the game.
template <typename Interface>
class BackendSlot {
public:
    [[nodiscard]] static Interface& Current() {
        std::unique_ptr<Interface>& slot = Slot();
        if (!slot) {
            slot = Interface::MakeDefault();
        }
        return *slot;
    }

    // nullptr goes back to the default at the next Current(). The replaced backend is destroyed, so no
    // reference to it may be kept.
    static void SetCurrent(std::unique_ptr<Interface> backend) { Slot() = std::move(backend); }

private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> slot;
        return slot;
    }
};

} // namespace engine
