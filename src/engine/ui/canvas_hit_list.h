#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/canvas_tree_snapshot.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Canvas;
class EventCamera;
class GameObject;
class Graphic;
class RectTransform;

// The raycast targets of one root canvas in hit order, topmost first, and the rect masks that clip
// them, gathered from its tree once and then kept until the tree changes (see CanvasTreeSnapshot):
// a tap then tests each target's rectangle and walks nothing. On an overlay canvas the rectangles
// are kept as they lie on the screen, so the test is a little arithmetic; a world-space canvas is
// seen through a camera that moves, so its rectangles are tested through the camera at the tap.
class CanvasHitList {
public:
    // Appends what lies under the point to `results`, topmost first; see RaycastGraphics for what is
    // skipped. The canvas is the root canvas whose list this is.
    void Raycast(Canvas& canvas, const Vector2& screenPoint, std::vector<RaycastResult>& results);

private:
    // A rectangle as it lies on the screen (an overlay's world is the screen), tested through the
    // inverse of its edges.
    struct ScreenQuad {
        Vector2 origin{0.0f};
        Vector2 uRow{0.0f};
        Vector2 vRow{0.0f};
        bool valid = false;

        [[nodiscard]] bool Contains(const Vector2& point) const;
    };
    struct Clip {
        // Followed only while the list matches its canvas: a mask that goes tells its canvas.
        const RectTransform* rect = nullptr;
        // The mask around this one, or -1.
        int outer = -1;
        ScreenQuad screen;
    };
    struct Target {
        // As for Clip::rect: a graphic that goes tells its canvas.
        const RectTransform* rect = nullptr;
        const GameObject* object = nullptr;
        Ref<GameObject> objectRef;
        Ref<Graphic> graphicRef;
        int clip = -1;
        ScreenQuad screen;
    };
    enum class ClipVerdict : std::uint8_t { Unknown, Passes, Stops };

    void Rebuild(Canvas& canvas);
    void Collect(GameObject& object, int clip);
    [[nodiscard]] static ScreenQuad OnScreen(const RectTransform& rect);
    [[nodiscard]] bool Contains(const RectTransform& rect, const ScreenQuad& screen, const Vector2& point,
                                const EventCamera* camera) const;
    [[nodiscard]] bool ClipAllows(int clip, const Vector2& point, const EventCamera* camera);

    // A new colour or text changes no target, and a pressed button is tinted at every tap.
    CanvasTreeSnapshot snapshot{CanvasChange::Layout};
    Ref<Canvas> canvasRef;
    bool overlay = true;
    std::vector<Clip> clips;
    std::vector<Target> targets;
    // Per tap: each mask is tested once however many targets it clips.
    std::vector<ClipVerdict> verdicts;
};

} // namespace engine
