/*
 * Finds which graphics of a canvas lie under a screen point, from flat lists built by one walk of
 * the tree. Raycast rebuilds the lists when the snapshot no longer matches, then tests targets in
 * stored order, each against its chain of masks and then its own rectangle. Masks refer to the one
 * around them by index, and their verdicts are shared between targets for the length of one call.
 * Overlay rectangles are turned into screen quads during the walk; world-space ones go through the
 * camera at each test.
 */
#include "engine/ui/canvas_hit_list.h"

#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

// Below this the rectangle is seen edge-on and catches nothing.
constexpr float EdgeOn = 1e-6f;

const RectTransform* ClippingRect(const GameObject& object) {
    const RectMask* mask = nullptr;
    const RectTransform* rect = nullptr;
    // The mask and the rectangle may come in either order among the components, so both are
    // gathered before deciding. A disabled mask clips nothing.
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (const auto* m = dynamic_cast<const RectMask*>(component.get()); m != nullptr && m->IsEnabled()) {
            mask = m;
        } else if (const auto* r = dynamic_cast<const RectTransform*>(component.get())) {
            rect = r;
        }
    }
    return mask != nullptr ? rect : nullptr;
}

} // namespace

bool CanvasHitList::ScreenQuad::Contains(const Vector2& point) const {
    const Vector2 d = point - origin;
    const float u = glm::dot(uRow, d);
    const float v = glm::dot(vRow, d);
    // An invalid quad has zero rows, which give u = v = 0 and would pass the range tests, so the
    // flag has to reject it. The far edges are left out: of two rectangles sharing an edge, only
    // one catches a point on it.
    return valid && u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f;
}

void CanvasHitList::Raycast(Canvas& canvas, const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    const EventCamera* camera = canvas.GetEventCamera();
    // A null camera is normal for an overlay, but a world-space canvas cannot be tested without
    // one and adds no results.
    if (canvas.RenderMode() == CanvasRenderMode::WorldSpace && camera == nullptr) {
        return;
    }
    if (!snapshot.Matches(canvas)) {
        Rebuild(canvas);
    }
    // Verdicts hold for one point only, so they are reset on each call, and after any rebuild,
    // which may change the number of clips.
    verdicts.assign(clips.size(), ClipVerdict::Unknown);
    const GameObject* lastHit = nullptr;
    for (const Target& target : targets) {
        // An object is reported once even if it has several graphics. Collect stores those next to
        // each other, so comparing with the last hit is enough.
        if (target.object == lastHit || !ClipAllows(target.clip, screenPoint, camera)) {
            continue;
        }
        const RectTransform& rect = *target.rect;
        if (!Contains(rect, target.screen, screenPoint, camera)) {
            continue;
        }
        lastHit = target.object;
        RaycastResult& hit = results.emplace_back();
        hit.gameObject = target.objectRef;
        hit.graphic = target.graphicRef;
        hit.canvas = canvasRef;
        if (camera != nullptr) {
            hit.camera = canvas.WorldCamera();
        }
        hit.screenPosition = screenPoint;
        // A point the rectangle's plane cannot place (seen edge-on) takes the pivot.
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, hit.worldPosition)) {
            hit.worldPosition = target.object->GetTransform().Position();
        }
    }
}

void CanvasHitList::Rebuild(Canvas& canvas) {
    canvasRef = canvas.SelfRef<Canvas>();
    overlay = canvas.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    clips.clear();
    targets.clear();
    Collect(canvas.GetGameObject(), -1);
    snapshot.Record(canvas);
}

// Children last to first, then the object itself: the reverse of the order they are drawn in.
void CanvasHitList::Collect(GameObject& object, int clip) {
    // Returning here drops the children too, so a group that lets raycasts through removes its
    // whole subtree from the list.
    if (!object.ActiveSelf() || CanvasGroup::LetsRaycastsThroughAt(object)) {
        return;
    }
    int childClip = clip;
    if (const RectTransform* clipRect = ClippingRect(object)) {
        clips.push_back({clipRect, clip, overlay ? OnScreen(*clipRect) : ScreenQuad{}});
        // An index stays good when the vector grows and moves its elements, where a pointer would
        // not. A mask is stored after the one around it, so following the outer links always ends
        // at -1.
        childClip = static_cast<int>(clips.size()) - 1;
    }
    const auto& children = object.GetTransform().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Collect((*child)->GetGameObject(), childClip);
    }
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || graphic->IsDestroyed() || !graphic->IsEnabled() || !graphic->RaycastTarget()) {
            continue;
        }
        const RectTransform& rect = graphic->GetRectTransform();
        // Takes the clip passed in, not childClip: a mask cuts its children but not the graphics
        // on its own object.
        targets.push_back({&rect, &object, object.SelfRef(), graphic->SelfRef<Graphic>(), clip,
                           overlay ? OnScreen(rect) : ScreenQuad{}});
    }
}

CanvasHitList::ScreenQuad CanvasHitList::OnScreen(const RectTransform& rect) {
    const Rect local = rect.GetRect();
    // An empty rectangle yields an invalid quad, which contains no point; as a mask it stops
    // everything it clips.
    if (local.width <= 0.0f || local.height <= 0.0f) {
        return {};
    }
    std::array<Vector3, 4> corners{};
    rect.GetWorldCorners(corners);
    const Vector2 origin{corners[0].x, corners[0].y};
    const Vector2 across = Vector2(corners[3].x, corners[3].y) - origin;
    const Vector2 up = Vector2(corners[1].x, corners[1].y) - origin;
    // A 200 × 50 rectangle with its first corner at (100, 200) has determinant 10000 and rows
    // (0.005, 0) and (0, 0.02). The point (150, 225) then gives u = 0.25 and v = 0.5, which is
    // inside. Rotated and mirrored rectangles work the same way, as only the size of the
    // determinant is checked.
    const float determinant = across.x * up.y - across.y * up.x;
    if (std::abs(determinant) < EdgeOn) {
        return {};
    }
    // The rows of the inverse of [across up]: a point's share of each edge.
    return {origin, Vector2(up.y, -up.x) / determinant, Vector2(-across.y, across.x) / determinant, true};
}

bool CanvasHitList::Contains(const RectTransform& rect, const ScreenQuad& screen, const Vector2& point,
                             const EventCamera* camera) const {
    return overlay ? screen.Contains(point) : RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera);
}

bool CanvasHitList::ClipAllows(int clip, const Vector2& point, const EventCamera* camera) {
    if (clip < 0) {
        return true;
    }
    ClipVerdict& verdict = verdicts[static_cast<std::size_t>(clip)];
    if (verdict == ClipVerdict::Unknown) {
        const Clip& mask = clips[static_cast<std::size_t>(clip)];
        // The target must lie inside this mask and all those around it. The recursion fills in the
        // outer verdicts as well, and never resizes the vector, so the reference held above stays
        // good.
        const bool passes = Contains(*mask.rect, mask.screen, point, camera) && ClipAllows(mask.outer, point, camera);
        verdict = passes ? ClipVerdict::Passes : ClipVerdict::Stops;
    }
    return verdict == ClipVerdict::Passes;
}

} // namespace engine
