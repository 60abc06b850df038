#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_change.h"
#include "engine/ui/canvas_hit_list.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

class EventCamera;
class GameObject;
class RectTransform;

enum class CanvasRenderMode {
    // Drawn over everything; the canvas covers the screen and its world units are screen pixels.
    ScreenSpaceOverlay,
    // A rectangle in the world (labels over buildings), seen and hit through a camera.
    WorldSpace,
};

// The root of a tree of UI elements. An overlay canvas drives its own rectangle: it sits at the
// root of its scene, covers the screen and is scaled by its scaler, so that its children are laid
// out in reference units while its world coordinates are screen pixels. A world-space canvas keeps
// its transform and is scaled down by its pixels per unit.
//
// Canvases are drawn and hit by sorting order (higher on top); overlays are above world-space
// canvases; between equal orders the one enabled later is on top. A canvas inside another canvas is
// part of its root's tree and its own settings do not apply.
class Canvas : public Behaviour {
public:
    // The render mode is chosen when the canvas is added: an overlay takes over its transform as
    // soon as it is enabled, so switching a canvas to the world later leaves it where the overlay put it.
    explicit Canvas(CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay) : renderMode(renderMode) {}

    [[nodiscard]] CanvasRenderMode RenderMode() const { return renderMode; }
    void SetRenderMode(CanvasRenderMode value);
    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    [[nodiscard]] const CanvasScaler& Scaler() const { return scaler; }
    void SetScaler(const CanvasScaler& value);
    // Screen pixels per canvas unit of an overlay canvas; 1 in the world.
    [[nodiscard]] float ScaleFactor() const { return scaleFactor; }
    // World-space canvases: canvas units per world unit.
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit; }
    void SetPixelsPerUnit(float value);
    [[nodiscard]] const Ref<EventCamera>& WorldCamera() const { return worldCamera; }
    void SetWorldCamera(Ref<EventCamera> value) { worldCamera = std::move(value); }
    // The camera that pointer events on this canvas are seen through: none for an overlay.
    [[nodiscard]] EventCamera* GetEventCamera() const;
    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] RectTransform& GetRectTransform() const;

    // Fits the canvas to the current screen; the canvas registry calls it when the screen changes.
    void Refit();

    // Counts the changes of a kind (Look counts every change) to the canvas's tree. Caches of the
    // tree compare it: the geometry with every change, the hit targets with layout changes only.
    // They see moved transforms through a CanvasTreeSnapshot, since transforms count their changes apart.
    [[nodiscard]] std::uint64_t ContentVersion(CanvasChange kind) const {
        return kind == CanvasChange::Look ? lookVersion : layoutVersion;
    }
    // Counts a change to `object` in every canvas it lies in (itself included).
    static void NoteContentChange(const GameObject& object, CanvasChange kind);
    // Names this canvas for the program's whole life, for caches kept outside it: addresses and
    // creation indices come back when a new runtime makes its canvases.
    [[nodiscard]] std::uint64_t CacheKey() const { return cacheKey; }

    // The raycast targets of a root canvas, kept for the raycaster.
    [[nodiscard]] CanvasHitList& HitList() { return hitList; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasRegistry;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    CanvasScaler scaler;
    float scaleFactor = 1.0f;
    float pixelsPerUnit = 100.0f;
    Ref<EventCamera> worldCamera;
    // Set by the registry: breaks ties between equal sorting orders.
    std::uint64_t enableIndex = 0;
    static inline std::uint64_t cacheKeysMade = 0;
    const std::uint64_t cacheKey = ++cacheKeysMade;
    std::uint64_t lookVersion = 0;
    std::uint64_t layoutVersion = 0;
    CanvasHitList hitList;
};

} // namespace engine
