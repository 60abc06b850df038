#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

// Restart jumps back to the start value at every loop; Yoyo plays every second loop backward.
enum class LoopType { Restart, Yoyo };

// Names one running tween of the TweenManager. A small value: copy it freely. Once its tween has
// completed or been killed, every call on it does nothing and the queries answer false, so a caller
// may keep the handle of a finished tween without harm. A default handle names no tween.
//
// Settings are meant to be made right after creation. A tween placed in a sequence is driven by the
// sequence and keeps the settings it had when it was added; calls that would change it are ignored.
class Tween {
public:
    Tween() = default;

    // Not yet completed or killed. A tween stays active while paused or rewound.
    [[nodiscard]] bool IsActive() const;
    // Active and not paused; a tween waiting out its delay is playing.
    [[nodiscard]] bool IsPlaying() const;

    Tween& SetEase(Ease ease);
    // Seconds to wait before the first loop starts; the start value is read when the wait ends.
    Tween& SetDelay(float seconds);
    // `count` plays in all (a negative count loops until killed; 0 counts as 1).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens run on real time and ignore the time scale (menus shown while the game is paused).
    Tween& SetUpdate(bool unscaledTime);
    // Called once when the tween completes by itself or through Kill(true); never when it is killed
    // outright or dropped because its target was destroyed.
    Tween& OnComplete(std::function<void()> callback);

    // These act on the tween, not on the handle, which they leave as it is.
    void Play() const;
    void Pause() const;
    // Puts the target back to the values the tween started from and pauses it at its start.
    void Rewind() const;
    // Stops the tween at once. With `complete` it is first carried to its end (values, callbacks).
    void Kill(bool complete = false) const;

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    Tween(std::uint32_t slot, std::uint64_t serial) : slot(slot), serial(serial) {}

    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
};

// A tween made of other tweens and callbacks laid out on one timeline. Tweens given to a sequence
// must be fresh (not yet started, not in another sequence) and are owned by it from then on; a
// sequence takes new parts only before it starts. Events inside a sequence (callbacks, completion of
// its tweens) fire when the playhead passes them going forward.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the sequence.
    Sequence& Append(Tween tween);
    // At the start of the tween appended or inserted last, so both play together.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(std::uint32_t slot, std::uint64_t serial) : Tween(slot, serial) {}
};

} // namespace engine
