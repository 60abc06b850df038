/*
 * Creates tweens as slots in a pool and hands out handles made of an index and a serial. A phase
 * hook walks the active list and gives each playing slot to the player to advance. A tween added
 * to a sequence leaves that list and hangs under its parent in start order, so the walk reaches it
 * only through the sequence. Ending a tween marks its slot dead; dead slots are released when the
 * outermost BusyScope closes, so callbacks may end tweens in the middle of a walk.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

namespace engine {

TweenManager::TweenManager(Runtime& runtime) : runtime(runtime) {
    hookId = runtime.AddPhaseHook(FramePhase::Tweens, [this] { Update(); });
}

// The hook captures this, so it must be gone before the manager is.
TweenManager::~TweenManager() { runtime.RemovePhaseHook(hookId); }

TweenManager& TweenManager::Get() { return Runtime::Current().Service<TweenManager>(); }

// Scopes nest, as when a callback kills a tween during Update. Only the last one to close releases
// dead slots; releasing earlier could pull a slot out from under a loop that still has to read its
// nextActive.
TweenManager::BusyScope::~BusyScope() {
    if (--manager.busy == 0) {
        manager.pool.ReleaseDead();
    }
}

void TweenManager::Update() {
    const BusyScope scope(*this);
    ++pass;
    updating = true;
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    for (std::uint32_t index = pool.FirstActive(); index != NoTweenSlot; index = pool[index].nextActive) {
        const TweenSlot& slot = pool[index];
        // A tween created by a callback during this pass waits for the next one, so it does not
        // use up frame time from before it existed.
        if (slot.dead || !slot.playing || slot.bornInPass == pass) {
            continue;
        }
        player.Advance(index, slot.unscaled ? unscaled : scaled);
    }
    updating = false;
}

std::uint32_t TweenManager::Create(TweenKind kind, GameObject* target, float duration) {
    const std::uint32_t index = pool.Allocate();
    TweenSlot& slot = pool[index];
    slot.kind = kind;
    slot.duration = std::max(duration, 0.0f);
    // Only tweens made during an update carry its pass number; those made elsewhere may advance in
    // the next update.
    slot.bornInPass = updating ? pass : 0;
    if (target != nullptr) {
        slot.target = target->SelfRef();
        slot.needsTarget = true;
    }
    // Every tween starts out at the top level; AddPart later takes it off the active list if it
    // joins a sequence.
    pool.LinkActive(index);
    return index;
}

Tween TweenManager::Handle(std::uint32_t index) { return Tween(index, pool[index].serial); }

Tween TweenManager::Move(Transform& transform, const Vector3& end, float duration) {
    const std::uint32_t index = Create(TweenKind::Move, &transform.GetGameObject(), duration);
    pool[index].to = end;
    return Handle(index);
}

// The axis must be 0 to 2. Axis 2 gives the mask 1 << 2 = 4, marking z as the one component with
// an end value.
Tween TweenManager::MoveAxis(Transform& transform, int axis, float end, float duration) {
    const std::uint32_t index = Create(TweenKind::Move, &transform.GetGameObject(), duration);
    pool[index].to[axis] = end;
    pool[index].axisMask = static_cast<std::uint8_t>(1u << axis);
    return Handle(index);
}

Tween TweenManager::MoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, end, duration);
}
Tween TweenManager::MoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, end, duration);
}
Tween TweenManager::MoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, end, duration);
}

Tween TweenManager::LocalMove(Transform& transform, const Vector3& end, float duration) {
    const std::uint32_t index = Create(TweenKind::LocalMove, &transform.GetGameObject(), duration);
    pool[index].to = end;
    return Handle(index);
}

Tween TweenManager::Jump(Transform& transform, const Vector3& end, float jumpHeight, int jumpCount,
                         float duration) {
    const std::uint32_t index = Create(TweenKind::Jump, &transform.GetGameObject(), duration);
    TweenSlot& slot = pool[index];
    slot.to = end;
    slot.jumpHeight = jumpHeight;
    slot.jumpCount = std::max(jumpCount, 1);
    return Handle(index);
}

Tween TweenManager::Scale(Transform& transform, const Vector3& end, float duration) {
    const std::uint32_t index = Create(TweenKind::Scale, &transform.GetGameObject(), duration);
    pool[index].to = end;
    return Handle(index);
}

Tween TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end), duration);
}

Tween TweenManager::Rotate(Transform& transform, const Vector3& endEuler, float duration) {
    const std::uint32_t index = Create(TweenKind::Rotate, &transform.GetGameObject(), duration);
    // The end is kept as an orientation, not as angles, so a whole turn in endEuler names the same
    // end as no turn.
    pool[index].toRotation = Quaternions::Euler(endEuler);
    return Handle(index);
}

Tween TweenManager::LocalRotate(Transform& transform, const Vector3& endEuler, float duration) {
    const std::uint32_t index = Create(TweenKind::LocalRotate, &transform.GetGameObject(), duration);
    pool[index].toRotation = Quaternions::Euler(endEuler);
    return Handle(index);
}

Tween TweenManager::Shake(TweenKind kind, Transform& transform, float duration, const Vector3& strength,
                          int vibrato, float randomness, bool fadeOut) {
    const std::uint32_t index = Create(kind, &transform.GetGameObject(), duration);
    TweenSlot& slot = pool[index];
    // A shake starts out linear, so it spends equal time on each stretch between points unless
    // SetEase changes that.
    slot.ease = Ease::Linear;
    // Drawn from the game's seeded stream, so a seeded run shakes the same way every time.
    const auto seed = static_cast<std::uint32_t>(Random::Range(0, 0x7fffffff));
    slot.shake = ShakeSettings{strength, vibrato, std::clamp(randomness, 0.0f, 90.0f), fadeOut, seed};
    return Handle(index);
}

Tween TweenManager::ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Shake(TweenKind::ShakeRotation, transform, duration, strength, vibrato, randomness, fadeOut);
}

Tween TweenManager::ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato,
                               float randomness, bool fadeOut) {
    return Shake(TweenKind::ShakeScale, transform, duration, strength, vibrato, randomness, fadeOut);
}

Tween TweenManager::Fade(CanvasGroup& group, float endAlpha, float duration) {
    const std::uint32_t index = Create(TweenKind::Fade, &group.GetGameObject(), duration);
    pool[index].group = group.SelfRef<CanvasGroup>();
    // Tweens of a single number, here and in To, keep their end value in to.x.
    pool[index].to.x = endAlpha;
    return Handle(index);
}

// With a null owner the tween is tied to no object, so whatever the getter and setter refer to
// must outlive it.
Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration, GameObject* owner) {
    const std::uint32_t index = Create(TweenKind::Float, owner, duration);
    TweenSlot& slot = pool[index];
    slot.getter = std::move(getter);
    slot.setter = std::move(setter);
    slot.to.x = end;
    return Handle(index);
}

// The duration begins at 0 and grows as parts and intervals are added.
Sequence TweenManager::CreateSequence() {
    const std::uint32_t index = Create(TweenKind::Sequence, nullptr, 0.0f);
    return Sequence(index, pool[index].serial);
}

// A sequence has no target of its own, so it is matched through its parts, at any depth.
bool TweenManager::Animates(std::uint32_t index, const GameObject& target) {
    const TweenSlot& slot = pool[index];
    if (slot.target == &target) {
        return true;
    }
    for (std::uint32_t child = slot.firstChild; child != NoTweenSlot; child = pool[child].nextSibling) {
        if (Animates(child, target)) {
            return true;
        }
    }
    return false;
}

// Only top-level tweens are walked. A sequence with a single part on the target is therefore ended
// whole, other parts included, and counts as one.
int TweenManager::KillTweensOf(const GameObject& target, bool complete) {
    const BusyScope scope(*this);
    int killed = 0;
    for (std::uint32_t index = pool.FirstActive(); index != NoTweenSlot; index = pool[index].nextActive) {
        if (!pool[index].dead && Animates(index, target)) {
            End(index, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::End(std::uint32_t index, bool complete) {
    const BusyScope scope(*this);
    // inPlay is set while the tween's own callback runs, and completing it then would enter the
    // player again for the same slot.
    if (complete && pool[index].inPlay) {
        Log::Warning("tween: a tween cannot be completed from its own callback; it is killed instead");
        complete = false;
    }
    if (complete) {
        player.Complete(index);
    }
    // The slot stays readable after this, at least until the scope above closes.
    pool.MarkDead(index);
}

// A dead slot can still be found by its serial until it is released, so the dead flag is checked
// as well.
TweenSlot* TweenManager::Live(const Tween& tween) {
    TweenSlot* slot = pool.Find(tween.slot, tween.serial);
    return slot != nullptr && !slot->dead ? slot : nullptr;
}

bool TweenManager::IsPlaying(const Tween& tween) {
    const TweenSlot* slot = Live(tween);
    // Climbs to the outermost sequence, because a part's own playing flag does not decide whether
    // it moves.
    while (slot != nullptr && slot->parent != NoTweenSlot) {
        slot = &pool[slot->parent];
    }
    return slot != nullptr && !slot->dead && slot->playing;
}

// The gate for changes made through a handle. A stale handle gives null silently; a part of a
// sequence gives null with a warning that names the operation.
TweenSlot* TweenManager::Editable(const Tween& tween, const char* operation) {
    TweenSlot* slot = Live(tween);
    if (slot != nullptr && slot->parent != NoTweenSlot) {
        Log::Warning(std::string("tween: ") + operation + " ignored on a tween inside a sequence");
        return nullptr;
    }
    return slot;
}

void TweenManager::Kill(const Tween& tween, bool complete) {
    if (Editable(tween, "Kill") != nullptr) {
        End(tween.slot, complete);
    }
}

void TweenManager::Rewind(const Tween& tween) {
    TweenSlot* slot = Editable(tween, "Rewind");
    if (slot == nullptr) {
        return;
    }
    // The player is still working on this slot while its callback runs, so moving it back to the
    // start has to be refused.
    if (slot->inPlay) {
        Log::Warning("tween: a tween cannot be rewound from its own callback");
        return;
    }
    const BusyScope scope(*this);
    player.Rewind(tween.slot);
}

// A sequence already placed in another one is refused by Editable, so nested sequences must be
// filled before they are added.
TweenSlot* TweenManager::OpenSequence(const Sequence& sequence) {
    TweenSlot* slot = Editable(sequence, "adding to a sequence");
    if (slot == nullptr) {
        return nullptr;
    }
    // Either sign of having begun closes the sequence, since a new part could land behind the
    // playhead.
    if (slot->started || slot->elapsed > 0.0) {
        Log::Warning("tween: a sequence takes new parts only before it starts");
        return nullptr;
    }
    return slot;
}

// With a duration of 3 and the last tween placed at 2, AtEnd gives 3 and WithLast gives 2, both
// ignoring atSeconds. AtTime uses atSeconds, with negative times raised to 0.
double TweenManager::StartFor(const TweenSlot& sequence, Placement placement, float atSeconds) {
    switch (placement) {
    case Placement::AtEnd:
        return sequence.duration;
    case Placement::WithLast:
        return sequence.lastInsertStart;
    case Placement::AtTime:
        break;
    }
    return std::max(atSeconds, 0.0f);
}

void TweenManager::AddPart(const Sequence& sequence, const Tween& part, Placement placement, float atSeconds) {
    TweenSlot* slot = OpenSequence(sequence);
    TweenSlot* child = Editable(part, "adding to a sequence");
    if (slot == nullptr || child == nullptr) {
        return;
    }
    // Refusing the sequence itself keeps the tree free of loops, which the recursive walk in
    // Animates relies on.
    if (child == slot || child->started || child->elapsed > 0.0) {
        Log::Warning("tween: only a fresh tween can be added to a sequence");
        return;
    }
    // An endless part would have no end to place later parts after. This happens before LinkChild,
    // which reads the part's total length.
    if (child->loops < 0) {
        Log::Warning("tween: an endless tween inside a sequence plays once");
        child->loops = 1;
    }
    const double start = StartFor(*slot, placement, atSeconds);
    slot->lastInsertStart = start;
    // Left on the active list, the part would be advanced by Update as well as by its sequence.
    pool.UnlinkActive(part.slot);
    LinkChild(sequence.slot, part.slot, start);
}

void TweenManager::AddCallback(const Sequence& sequence, std::function<void()> callback, Placement placement,
                               float atSeconds) {
    TweenSlot* slot = OpenSequence(sequence);
    if (slot == nullptr) {
        return;
    }
    const double start = StartFor(*slot, placement, atSeconds);
    // The slot comes straight from the pool and not from Create, so it never joins the active
    // list. lastInsertStart is left alone, so a later Join still lines up with the last tween.
    const std::uint32_t index = pool.Allocate();
    pool[index].kind = TweenKind::Callback;
    pool[index].onComplete = std::move(callback);
    LinkChild(sequence.slot, index, start);
}

void TweenManager::AppendInterval(const Sequence& sequence, float seconds) {
    if (TweenSlot* slot = OpenSequence(sequence)) {
        // With a duration of 1.5, an interval of 0.5 puts the next appended part at 2. Negative
        // intervals add nothing.
        slot->duration += std::max(seconds, 0.0f);
    }
}

// Hooks a slot into its parent's doubly linked list. The part's delay and loops should be final by
// now, as its length is measured here once.
void TweenManager::LinkChild(std::uint32_t sequence, std::uint32_t child, double start) {
    TweenSlot& parent = pool[sequence];
    TweenSlot& part = pool[child];
    part.parent = sequence;
    part.startInParent = start;
    // Kept sorted by start time; parts starting together keep the order they were added in.
    std::uint32_t before = parent.lastChild;
    // The search runs from the back, so appending usually stops at once. With starts 0, 1, 1, 2, a
    // new part at 1 passes the 2 and lands after the second 1; using >= here would reverse the
    // order of ties.
    while (before != NoTweenSlot && pool[before].startInParent > start) {
        before = pool[before].prevSibling;
    }
    part.prevSibling = before;
    part.nextSibling = before == NoTweenSlot ? parent.firstChild : pool[before].nextSibling;
    // Both neighbours must point to the new part; at either end of the list the parent's
    // firstChild or lastChild takes the place of the absent neighbour.
    if (before == NoTweenSlot) {
        parent.firstChild = child;
    } else {
        pool[before].nextSibling = child;
    }
    if (part.nextSibling == NoTweenSlot) {
        parent.lastChild = child;
    } else {
        pool[part.nextSibling].prevSibling = child;
    }
    // The sequence lasts until its latest end, not the sum of its parts. At length 2, a part from
    // 1 to 1.5 changes nothing, while one from 2 to 3 makes it 3.
    parent.duration = static_cast<float>(std::max(static_cast<double>(parent.duration), start + TotalDuration(part)));
}

} // namespace engine
