#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace Quillon::UI {

// Makes a scroll view settle with one child of `content` centred in `viewport`: after a free drag on
// the child nearest the centre (a flick carries the choice on in its direction), or one child per
// drag. Sits on the element that receives the drags.
//
// The content's anchored position must be measured from the viewport's local origin (content
// anchored at the viewport's pivot), since the position that centres an item is computed there.
class ScrollRectSnap : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    enum class TransitionMode {
        // The drag ends on the nearest child.
        Free = 0,
        // A drag moves at most one child on.
        OneStep = 1,
    };

    // Raised with the child index when another child becomes the centred one.
    engine::Event<int> OnCenterElement;

    [[nodiscard]] const engine::Ref<engine::RectTransform>& Viewport() const { return viewport; }
    void SetViewport(engine::Ref<engine::RectTransform> value) { viewport = std::move(value); }
    [[nodiscard]] const engine::Ref<engine::RectTransform>& Content() const { return content; }
    void SetContent(engine::Ref<engine::RectTransform> value) { content = std::move(value); }
    void SetDirection(Direction value) { direction = value; }
    void SetTransitionMode(TransitionMode value) { transitionMode = value; }
    // How slowly the content settles: it closes 10 ÷ smoot of the gap per second; 0 snaps at once.
    [[nodiscard]] float Smoot() const { return smoot; }
    void SetSmoot(float value);

    [[nodiscard]] bool IsReady() const;
    [[nodiscard]] bool IsDragging() const { return isDragging; }
    void SetIsDragging(bool value) { isDragging = value; }
    // The children of `content` when the list was last read, in child order.
    [[nodiscard]] const std::vector<engine::Ref<engine::RectTransform>>& Items() const { return items; }
    [[nodiscard]] const engine::Ref<engine::RectTransform>& CurrentElement() const { return currentElement; }
    [[nodiscard]] int CurrentElementIndex() const { return currentItemIndex; }
    // Clamped to the children of `content`; ignored while not ready.
    void SetCurrentElementIndex(int value);

    // Lays the UI out now and reads the children again.
    void Init();
    // Reads the children of `content` and centres the current index at once.
    void UpdateItemList();
    void Next();
    void Previous();
    // Centres the current index at once.
    void CenterTo();
    // Glides to the child at this index.
    void CenterTo(int elementIndex);
    void CenterTo(int elementIndex, bool isSmoot);
    // Does nothing for a missing item or the one already centred.
    void CenterTo(const engine::Ref<engine::RectTransform>& item, bool isSmoot);
    // The content's anchored position that puts the item's centre on the viewport's local origin;
    // (0, 0) while not ready.
    [[nodiscard]] engine::Vector2 CalculateContentPos(const engine::RectTransform& item) const;

    void Start() override;
    // Glides the content toward the centred child.
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    // Centres, smoothly, the item nearest the viewport's centre once every item is shifted by 10 ×
    // `movement`; the later item wins a tie.
    void CenterNearest(const engine::Vector2& movement);

    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;
    std::vector<engine::Ref<engine::RectTransform>> items;
    engine::Ref<engine::RectTransform> currentElement;
    int currentItemIndex = 0;
    engine::Vector2 targetPos{0.0f};
    float smoot = 1.0f;
    Direction direction = Direction::Horizontal;
    TransitionMode transitionMode = TransitionMode::Free;
    bool isDragging = false;
    // The pointer's movement in the last drag event. The release often comes where the last movement
    // ended, so the end-of-drag event itself would report no movement.
    engine::Vector2 lastMovement{0.0f};
};

} // namespace Quillon::UI
