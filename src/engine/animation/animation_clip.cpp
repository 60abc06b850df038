/*
 * Evaluates animation data: Sample gives a track's value at a moment, from its curve or its keys,
 * and PassTime turns a playhead's time into one within a single pass.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

Vector3 AnimationTrack::Sample(float seconds, float normalizedTime) const {
    if (Curve) {
        return Curve(normalizedTime);
    }
    if (Keys.empty()) {
        return Vector3(0.0f);
    }
    if (seconds <= Keys.front().Time) {
        return Keys.front().Value;
    }
    if (seconds >= Keys.back().Time) {
        return Keys.back().Value;
    }
    // The first key after `seconds`; clips have few keys, so a binary search is all it needs.
    const auto after = std::upper_bound(Keys.begin(), Keys.end(), seconds,
                                        [](float time, const Keyframe& key) { return time < key.Time; });
    // Two keys may share a time, but the checks above put `a` at or before `seconds` and `b`
    // strictly after it, so the divisor is positive. Keys at 1 and 3 sampled at 1.5 give t = 0.25.
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float t = (seconds - a.Time) / (b.Time - a.Time);
    return a.Value * (1.0f - t) + b.Value * t;
}

float AnimationClip::PassTime(float normalizedTime) const {
    if (Loop) {
        return normalizedTime - std::floor(normalizedTime);
    }
    return std::clamp(normalizedTime, 0.0f, 1.0f);
}

} // namespace engine
