#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound as it was started, for tests and headless runs to read back.
struct PlayedSound {
    std::string clipName;
    // The voice's volume times the global volume at the moment it started.
    float volume = 0.0f;
    float pitch = 1.0f;
    // Unscaled game clock when it started, in seconds.
    float time = 0.0f;
};

// The latest starts, oldest first, in slots reserved up front: a sound started every frame of a
// long run neither allocates nor grows the history, the oldest entry giving way to the newest.
class SoundHistory {
public:
    explicit SoundHistory(std::size_t capacity) : slots(capacity) {}

    void Add(std::string_view clipName, float volume, float pitch, float time) {
        PlayedSound& slot = slots[(first + count) % slots.size()];
        // Assigned into the slot's own string, so the name reuses its storage.
        slot.clipName.assign(clipName);
        slot.volume = volume;
        slot.pitch = pitch;
        slot.time = time;
        if (count < slots.size()) {
            ++count;
        } else {
            first = (first + 1) % slots.size();
        }
    }
    void clear() {
        first = 0;
        count = 0;
    }

    [[nodiscard]] std::size_t size() const { return count; }
    [[nodiscard]] bool empty() const { return count == 0; }
    // The k-th oldest; k below size().
    [[nodiscard]] const PlayedSound& operator[](std::size_t k) const { return slots[(first + k) % slots.size()]; }
    [[nodiscard]] const PlayedSound& front() const { return (*this)[0]; }
    [[nodiscard]] const PlayedSound& back() const { return (*this)[count - 1]; }

private:
    std::vector<PlayedSound> slots;
    std::size_t first = 0;
    std::size_t count = 0;
};

} // namespace engine
