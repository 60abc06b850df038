#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// The transform value a track drives, in the local space of its object. Rotations are Euler angles in
// degrees, interpolated as angles so that a key of 360 spins a full turn.
enum class TrackProperty { LocalPosition, LocalRotation, LocalScale };

struct Keyframe {
    float Time = 0.0f;  // seconds into the clip
    Vector3 Value{0.0f};
};

// One animated value of one object: keyframes interpolated in straight lines (held before the first key
// and after the last), or a procedural curve of the clip's normalised time.
struct AnimationTrack {
    // The object: "" for the animator's own object, else child names from it joined by '/'.
    std::string Path;
    TrackProperty Property = TrackProperty::LocalPosition;
    // Sorted by time.
    std::vector<Keyframe> Keys;
    // Used instead of the keys when set: the value at a normalised time of one pass (0 to 1).
    std::function<Vector3(float normalizedTime)> Curve;

    [[nodiscard]] Vector3 Sample(float seconds, float normalizedTime) const;
};

// A named moment of a clip, delivered to the animator's listeners when a playhead passes it.
struct AnimationClipEvent {
    float NormalizedTime = 0.0f;  // 0 = start, 1 = end
    std::string Name;
};

// A procedural animation: tracks over `Length` seconds. Shared between controllers and animators and
// never changed once in use.
struct AnimationClip {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    // Sorted by time.
    std::vector<AnimationClipEvent> Events;

    // The time within one pass (0 to 1) at a playhead's normalised time: looping clips wrap, others
    // hold their ends.
    [[nodiscard]] float PassTime(float normalizedTime) const;

    // Calls `fire(event)` for every event the playhead passes moving from `from` to `to` (normalised
    // times, to >= from), in time order and once for each pass of a looping clip. An event exactly at
    // `from` counts only when `includeFrom`, which is how an event at 0 fires as a state begins.
    template <typename Fire>
    void ForEachEventPassed(float from, float to, bool includeFrom, Fire&& fire) const;
};

template <typename Fire>
void AnimationClip::ForEachEventPassed(float from, float to, bool includeFrom, Fire&& fire) const {
    if (Events.empty() || to < from) {
        return;
    }
    const float firstPass = Loop ? std::floor(from) : 0.0f;
    const float lastPass = Loop ? std::floor(to) : 0.0f;
    for (float pass = firstPass; pass <= lastPass; pass += 1.0f) {
        for (const AnimationClipEvent& event : Events) {
            const float at = pass + event.NormalizedTime;
            const bool afterFrom = includeFrom ? at >= from : at > from;
            if (afterFrom && at <= to) {
                fire(event);
            }
        }
    }
}

} // namespace engine
