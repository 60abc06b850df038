/*
 * Forwards calls on tween handles to the TweenManager, which owns the state behind them. Setters
 * ask Editable for the slot and write to it only if one comes back, so a stale handle or a tween
 * already inside a sequence is left unchanged. Chained calls return the handle even when the
 * change was ignored. Sequence calls differ mainly in the placement they pass on.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
// Null when no runtime exists, so a handle kept past the runtime's end is as harmless as a stale one.
TweenManager* Manager() { return Runtime::Exists() ? &TweenManager::Get() : nullptr; }
} // namespace

bool Tween::IsActive() const {
    TweenManager* manager = Manager();
    return manager != nullptr && manager->Live(*this) != nullptr;
}

// The manager answers from the outermost sequence, so a part reports whether the whole is playing,
// not its own flag.
bool Tween::IsPlaying() const {
    TweenManager* manager = Manager();
    return manager != nullptr && manager->IsPlaying(*this);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenManager* manager = Manager()) {
        if (TweenSlot* slot = manager->Editable(*this, "SetEase")) {
            slot->ease = ease;
        }
    }
    return *this;
}

// Negative waits become 0. The delay must be set before the tween joins a sequence, because
// Editable refuses it afterwards.
Tween& Tween::SetDelay(float seconds) {
    if (TweenManager* manager = Manager()) {
        if (TweenSlot* slot = manager->Editable(*this, "SetDelay")) {
            slot->delay = std::max(seconds, 0.0f);
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenManager* manager = Manager()) {
        if (TweenSlot* slot = manager->Editable(*this, "SetLoops")) {
            // Any negative count is stored as -1, the one value for endless; 0 becomes 1.
            slot->loops = count < 0 ? -1 : std::max(count, 1);
            slot->loopType = type;
        }
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenManager* manager = Manager()) {
        if (TweenSlot* slot = manager->Editable(*this, "SetUpdate")) {
            slot->unscaled = unscaledTime;
        }
    }
    return *this;
}

// There is room for one callback, so a second call replaces the first.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenManager* manager = Manager()) {
        if (TweenSlot* slot = manager->Editable(*this, "OnComplete")) {
            slot->onComplete = std::move(callback);
        }
    }
    return *this;
}

void Tween::Play() const {
    if (TweenManager* manager = Manager()) {
        if (TweenSlot* slot = manager->Editable(*this, "Play")) {
            slot->playing = true;
        }
    }
}

// Only the flag changes; elapsed time is kept, so Play continues from the same place.
void Tween::Pause() const {
    if (TweenManager* manager = Manager()) {
        if (TweenSlot* slot = manager->Editable(*this, "Pause")) {
            slot->playing = false;
        }
    }
}

void Tween::Rewind() const {
    if (TweenManager* manager = Manager()) {
        manager->Rewind(*this);
    }
}

// Killing a part through its own handle is refused with a warning; the sequence has to be killed
// instead.
void Tween::Kill(bool complete) const {
    if (TweenManager* manager = Manager()) {
        manager->Kill(*this, complete);
    }
}

Sequence& Sequence::Append(Tween tween) {
    if (TweenManager* manager = Manager()) {
        manager->AddPart(*this, tween, TweenManager::Placement::AtEnd, 0.0f);
    }
    return *this;
}

// After appending a 1 second tween and then a 2 second one, a joined tween starts at 1. Callbacks
// and intervals do not move that point.
Sequence& Sequence::Join(Tween tween) {
    if (TweenManager* manager = Manager()) {
        manager->AddPart(*this, tween, TweenManager::Placement::WithLast, 0.0f);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenManager* manager = Manager()) {
        manager->AddPart(*this, tween, TweenManager::Placement::AtTime, atSeconds);
    }
    return *this;
}

// Adds no part, only length: the next Append starts that much later.
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* manager = Manager()) {
        manager->AppendInterval(*this, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenManager* manager = Manager()) {
        manager->AddCallback(*this, std::move(callback), TweenManager::Placement::AtEnd, 0.0f);
    }
    return *this;
}

// A callback past the current end lengthens the sequence, since it is linked like any other part.
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (TweenManager* manager = Manager()) {
        manager->AddCallback(*this, std::move(callback), TweenManager::Placement::AtTime, atSeconds);
    }
    return *this;
}

} // namespace engine
