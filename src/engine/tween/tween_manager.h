#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tween_pool.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Runtime;
class Transform;

// The engine service that runs tweens: made on first use of Get(), advanced once per frame in the
// tweens phase. Tweens start playing at once and end by themselves when their last loop is over.
//
// A tween reads its start value when it starts (after its delay), so a caller may set the value just
// before. A tween is tied to the object it animates: once that object (or canvas group) is destroyed
// the tween is dropped without its completion callback, and so is every sequence that animates it.
// The default ease is OutQuad; shakes are Linear.
//
// Tweens made while tweens are being advanced (from a callback) start in the next frame. Making and
// ending tweens allocates nothing once the pool has grown to the most tweens alive at once, provided
// callbacks capture no more than two pointers' worth (std::function keeps those inline).
class TweenManager {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The service of the current runtime.
    [[nodiscard]] static TweenManager& Get();

    [[nodiscard]] Tween Move(Transform& transform, const Vector3& end, float duration);
    // World position along one axis; the other two are left as they are.
    [[nodiscard]] Tween MoveX(Transform& transform, float end, float duration);
    [[nodiscard]] Tween MoveY(Transform& transform, float end, float duration);
    [[nodiscard]] Tween MoveZ(Transform& transform, float end, float duration);
    [[nodiscard]] Tween LocalMove(Transform& transform, const Vector3& end, float duration);
    // To a world position fixed now, hopping `jumpCount` times `jumpHeight` above the straight path.
    [[nodiscard]] Tween Jump(Transform& transform, const Vector3& end, float jumpHeight, int jumpCount,
                             float duration);
    [[nodiscard]] Tween Scale(Transform& transform, const Vector3& end, float duration);
    [[nodiscard]] Tween Scale(Transform& transform, float end, float duration);
    // To Euler angles in degrees, by the shortest way round.
    [[nodiscard]] Tween Rotate(Transform& transform, const Vector3& endEuler, float duration);
    [[nodiscard]] Tween LocalRotate(Transform& transform, const Vector3& endEuler, float duration);
    // Shakes about the local rotation or scale the tween starts from and returns to it (see shake.h).
    // `strength` is in degrees for rotation; `randomness` is in degrees, 0 to 90.
    [[nodiscard]] Tween ShakeRotation(Transform& transform, float duration, const Vector3& strength,
                                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    [[nodiscard]] Tween ShakeScale(Transform& transform, float duration, const Vector3& strength,
                                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    [[nodiscard]] Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    // Any float: `getter` is read once at the start, `setter` written every frame. With an `owner` the
    // tween ends with that object; without one the caller keeps getter and setter valid while it runs.
    [[nodiscard]] Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                           float duration, GameObject* owner = nullptr);
    // An empty sequence; fill it before the next tweens phase.
    [[nodiscard]] Sequence CreateSequence();

    // Kills every tween of the object, and every sequence with a part that animates it. Returns how
    // many top-level tweens ended.
    int KillTweensOf(const GameObject& target, bool complete = false);

    // Top-level tweens (sequences count once) that have not ended.
    [[nodiscard]] std::size_t ActiveCount() const { return pool.LiveCount(); }

private:
    friend class Tween;
    friend class Sequence;

    // Slots may be freed only outside callbacks; nested scopes free once the outermost one closes.
    class BusyScope {
    public:
        explicit BusyScope(TweenManager& manager) : manager(manager) { ++manager.busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenManager& manager;
    };

    void Update();
    std::uint32_t Create(TweenKind kind, GameObject* target, float duration);
    Tween Handle(std::uint32_t index);
    Tween MoveAxis(Transform& transform, int axis, float end, float duration);
    Tween Shake(TweenKind kind, Transform& transform, float duration, const Vector3& strength, int vibrato,
                float randomness, bool fadeOut);
    [[nodiscard]] bool Animates(std::uint32_t index, const GameObject& target);
    void End(std::uint32_t index, bool complete);

    // Handle operations, for Tween and Sequence.
    [[nodiscard]] TweenSlot* Live(const Tween& tween);
    // A tween inside a sequence plays while its sequence does.
    [[nodiscard]] bool IsPlaying(const Tween& tween);
    // Live and not inside a sequence; warns when it is inside one.
    [[nodiscard]] TweenSlot* Editable(const Tween& tween, const char* operation);
    void Kill(const Tween& tween, bool complete);
    void Rewind(const Tween& tween);
    // Where a part goes on a sequence's timeline.
    enum class Placement { AtEnd, WithLast, AtTime };
    void AddPart(const Sequence& sequence, const Tween& part, Placement placement, float atSeconds);
    void AddCallback(const Sequence& sequence, std::function<void()> callback, Placement placement,
                     float atSeconds);
    void AppendInterval(const Sequence& sequence, float seconds);
    // The sequence's slot while it may still take parts; warns otherwise.
    [[nodiscard]] TweenSlot* OpenSequence(const Sequence& sequence);
    [[nodiscard]] static double StartFor(const TweenSlot& sequence, Placement placement, float atSeconds);
    void LinkChild(std::uint32_t sequence, std::uint32_t child, double start);

    Runtime& runtime;
    int hookId = 0;
    TweenPool pool;
    TweenPlayer player{pool};
    int busy = 0;
    bool updating = false;
    std::uint64_t pass = 0;
};

} // namespace engine
