#include "engine/ui/graphic_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

struct Query {
    Canvas& canvas;
    const EventCamera* camera;
    Vector2 screenPoint;
    std::vector<RaycastResult>& results;
};

bool ClipsChildren(const GameObject& object, const Query& query) {
    const auto* mask = object.GetComponent<RectMask>();
    if (mask == nullptr || !mask->IsEnabled()) {
        return false;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr && !RectTransformUtility::RectangleContainsScreenPoint(*rect, query.screenPoint, query.camera);
}

Graphic* HitGraphic(const GameObject& object, const Query& query) {
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic != nullptr && !graphic->IsDestroyed() && graphic->IsEnabled() && graphic->RaycastTarget() &&
            graphic->Raycast(query.screenPoint, query.camera)) {
            return graphic;
        }
    }
    return nullptr;
}

// Children last to first, then the object itself: the reverse of the order they are drawn in.
void Visit(GameObject& object, const Query& query) {
    if (!object.ActiveSelf() || CanvasGroup::LetsRaycastsThroughAt(object)) {
        return;
    }
    if (!ClipsChildren(object, query)) {
        const auto& children = object.GetTransform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            Visit((*child)->GetGameObject(), query);
        }
    }
    Graphic* graphic = HitGraphic(object, query);
    if (graphic == nullptr) {
        return;
    }
    RaycastResult& hit = query.results.emplace_back();
    hit.gameObject = object.SelfRef();
    hit.graphic = graphic->SelfRef<Graphic>();
    hit.canvas = query.canvas.SelfRef<Canvas>();
    if (query.camera != nullptr) {
        hit.camera = query.canvas.WorldCamera();
    }
    hit.screenPosition = query.screenPoint;
    // A graphic with its own hit test may catch a point its plane cannot place; its pivot stands in.
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->GetRectTransform(), query.screenPoint,
                                                                  query.camera, hit.worldPosition)) {
        hit.worldPosition = object.GetTransform().Position();
    }
}

void RaycastCanvas(Canvas& canvas, const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    const EventCamera* camera = canvas.GetEventCamera();
    if (canvas.RenderMode() == CanvasRenderMode::WorldSpace && camera == nullptr) {
        return;
    }
    const Query query{canvas, camera, screenPoint, results};
    Visit(canvas.GetGameObject(), query);
}

} // namespace

void RaycastGraphics(const CanvasRegistry& registry, const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    for (Canvas* canvas : registry.Canvases()) {
        if (canvas->IsRootCanvas()) {
            RaycastCanvas(*canvas, screenPoint, results);
        }
    }
}

} // namespace engine
