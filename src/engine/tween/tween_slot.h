#pragma once

// Internal to the tween service: the record of one tween, as kept in the TweenPool.

#include <cstdint>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace engine {

inline constexpr std::uint32_t NoTweenSlot = 0xFFFFFFFFu;

enum class TweenKind : std::uint8_t {
    Sequence,
    Callback,     // a point on a sequence's timeline; its callback is `onComplete`
    Move,         // world position, the axes in `axisMask`
    LocalMove,    // local position, the axes in `axisMask`
    Jump,         // world position, hopping
    Scale,        // local scale
    Rotate,       // world rotation
    LocalRotate,  // local rotation
    ShakeRotation,
    ShakeScale,
    Fade,         // canvas group alpha
    Float,        // a value behind a getter and a setter
};

struct ShakeSettings {
    Vector3 strength{0.0f};
    int vibrato = 10;
    // Degrees by which each shake may stray from the straight back-and-forth line, 0 to 90.
    float randomness = 90.0f;
    bool fadeOut = true;
    std::uint32_t seed = 0;
};

struct TweenSlot {
    // Unique for every tween ever made; 0 while the slot is free.
    std::uint64_t serial = 0;
    TweenKind kind = TweenKind::Float;

    // Timing. For a sequence `duration` is the length of its timeline.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // negative: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    double elapsed = 0.0;  // since creation or rewind, delay included

    bool playing = true;
    bool started = false;  // start values read
    bool dead = false;     // completed or killed; freed once the manager is not busy
    bool inPlay = false;   // being advanced right now (callbacks of its own run inside)
    std::uint64_t bornInPass = 0;

    // What is animated. `target` also ties the tween's life to the object; empty for a sequence
    // and for a float tween without an owner.
    Ref<GameObject> target;
    bool needsTarget = false;
    Ref<CanvasGroup> group;

    Vector3 from{0.0f};
    Vector3 to{0.0f};
    Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint8_t axisMask = 0b111;
    float jumpHeight = 0.0f;
    int jumpCount = 1;
    ShakeSettings shake;
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::function<void()> onComplete;

    // The list of top-level tweens, in creation order.
    std::uint32_t prevActive = NoTweenSlot;
    std::uint32_t nextActive = NoTweenSlot;
    // Ended tweens waiting to be freed.
    std::uint32_t nextDead = NoTweenSlot;
    // Sequences: children sorted by start time; `startInParent` places a child on its parent's timeline.
    std::uint32_t parent = NoTweenSlot;
    std::uint32_t firstChild = NoTweenSlot;
    std::uint32_t lastChild = NoTweenSlot;
    std::uint32_t prevSibling = NoTweenSlot;
    std::uint32_t nextSibling = NoTweenSlot;
    double startInParent = 0.0;
    double lastInsertStart = 0.0;  // where Join places the next child
    // Sequences: the loop and the timeline time last played to; negative before the start.
    int cycle = 0;
    double lastLocal = -1.0;
};

// Seconds a full run takes: delay plus every loop. Infinite for endless loops.
[[nodiscard]] double TotalDuration(const TweenSlot& slot);

} // namespace engine
