/*
 * Places a popup's body beside a target element, on the wanted side or the opposite one, and
 * slides an arrow towards the target. The Open overloads store the target and side and place the
 * body before they open the panel. The panel's opening and closing events switch this component on
 * and off, and while it is on Update places the body again each frame and may close the popup.
 * UpdatePosition shares pointPosition, the offsets and currentArrow with ChooseSide and ShowArrow,
 * so its steps depend on their order.
 */
#include "framework/ui/ui_popup.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/ui/component_ref.h"
#include "framework/ui/ui_panel.h"

namespace Quillon::UI {

namespace {

// Into [low, high]. Unlike std::clamp it is defined for an empty range, which a body larger than its
// bounds gives.
float ClampBetween(float value, float low, float high) {
    // The lower limit is tested first: with limits 100 and -100, a value of 0 gives 100 and a
    // value of 150 gives -100.
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

// Walks one name at a time through direct children: "Arrows/Vertical Area" finds "Arrows", then
// "Vertical Area" below it. The first child of a name wins, a missing name gives null and an empty
// path gives the start itself.
engine::Transform* FindChild(engine::Transform& from, std::string_view path) {
    engine::Transform* current = &from;
    while (current != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        // Without a slash the position is npos, and substr then takes all that is left.
        const std::string_view name = path.substr(0, slash);
        engine::Transform* next = nullptr;
        for (engine::Transform* child : current->Children()) {
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

// The UI element at `path` (child names joined by '/') below `from`. A missing one is an authoring
// fault and logged; below a missing parent nothing more is said.
engine::Ref<engine::RectTransform> FindRect(engine::Transform* from, std::string_view path) {
    if (from == nullptr) {
        return {};
    }
    if (engine::Transform* found = FindChild(*from, path)) {
        // An object that exists but has no rectangle falls through to the same error as a missing
        // one.
        if (const auto rect = ComponentRef<engine::RectTransform>(found->GetGameObject())) {
            return rect;
        }
    }
    engine::Log::Error("UIPopup: \"" + from->GetGameObject().Name() + "\" has no UI element \"" + std::string(path) +
                       "\"");
    return {};
}

engine::Transform* TransformOf(const engine::Ref<engine::RectTransform>& rect) {
    engine::RectTransform* live = rect.Get();
    return live != nullptr ? &live->GetTransform() : nullptr;
}

// The side's numeric value is its slot in arrows, so the enumeration and the array must stay in
// step.
std::size_t IndexOf(UIPopupDirection side) { return static_cast<std::size_t>(side); }

} // namespace

void UIPopup::Open() {
    // Update is off until opening starts, so the body is placed here first.
    UpdatePosition();
    if (UIPanel* live = panel.Get()) {
        // A panel that is already open ignores this, but the body has by now moved to the new
        // target or side.
        live->Open(0.0f);
    }
}

void UIPopup::Open(engine::RectTransform& target) {
    pointRect = target.SelfRef<engine::RectTransform>();
    Open();
}

void UIPopup::Open(UIPopupDirection side) {
    direction = side;
    Open();
}

void UIPopup::Open(engine::RectTransform& target, UIPopupDirection side) {
    pointRect = target.SelfRef<engine::RectTransform>();
    direction = side;
    Open();
}

void UIPopup::Close() {
    if (UIPanel* live = panel.Get()) {
        live->Close(0.0f);
    }
}

void UIPopup::Awake() {
    panel = ComponentRef<UIPanel>(GetGameObject());
    if (UIPanel* live = panel.Get()) {
        // The per-frame work runs from the start of opening to the start of closing.
        openingListener = live->OnOpening().AddListener([this] { SetEnabled(true); });
        closingListener = live->OnClosing().AddListener([this] { SetEnabled(false); });
    }
    rectTransform = ComponentRef<engine::RectTransform>(GetGameObject());
    body = FindRect(&GetTransform(), "Body");
    horizontalArrowArea = FindRect(TransformOf(body), "Arrows/Horizontal Area");
    verticalArrowArea = FindRect(TransformOf(body), "Arrows/Vertical Area");
    // Each side takes the arrow named after the opposite one: a body above its target (Top) faces
    // it with its lower edge, hence "Arrow Bot".
    arrows[IndexOf(UIPopupDirection::Top)] = FindRect(TransformOf(horizontalArrowArea), "Arrow Bot");
    arrows[IndexOf(UIPopupDirection::Bot)] = FindRect(TransformOf(horizontalArrowArea), "Arrow Top");
    arrows[IndexOf(UIPopupDirection::Left)] = FindRect(TransformOf(verticalArrowArea), "Arrow Right");
    arrows[IndexOf(UIPopupDirection::Right)] = FindRect(TransformOf(verticalArrowArea), "Arrow Left");
    // Stays off until the panel's opening event turns it on.
    SetEnabled(false);
}

void UIPopup::Update() {
    const UIPanel* live = panel.Get();
    if (live != nullptr && live->IsOpen() && autoClose && IsPressedOutsideBody()) {
        Close();
    }
    // Still needed after Close: the component runs on until the closing event switches it off.
    UpdatePosition();
}

void UIPopup::OnDestroy() {
    // Both listeners capture a bare this, so they must go before the popup does.
    if (UIPanel* live = panel.Get()) {
        live->OnOpening().RemoveListener(openingListener);
        live->OnClosing().RemoveListener(closingListener);
    }
}

void UIPopup::UpdatePosition() {
    const engine::RectTransform* target = pointRect.Get();
    engine::RectTransform* box = body.Get();
    const engine::RectTransform* own = rectTransform.Get();
    if (target == nullptr || box == nullptr || own == nullptr) {
        return;
    }
    // The target's position in the popup's own space. The offsets below are half sizes counted
    // from it, so it stands for the target's centre.
    pointPosition = own->GetTransform().InverseTransformPoint(target->GetTransform().Position());
    // The choice reads the offsets left by the previous placement, because the new ones need the
    // arrow, which in turn depends on the side.
    const UIPopupDirection side = ChooseSide(*own, *box);
    ShowArrow(side, *target);

    const engine::RectTransform* arrow = currentArrow.Get();
    const engine::Vector2 arrowSize = arrow != nullptr ? arrow->Size() : engine::Vector2(0.0f);
    // A target 40 high with an arrow 20 high gives 30, which puts the body's edge 10 beyond the
    // target's edge, half the arrow's height. With no arrow the body touches the target.
    heightOfset = (target->Size().y + arrowSize.y) * 0.5f;
    widthOfset = (target->Size().x + arrowSize.x) * 0.5f;

    // The body's edge that faces the element sits on the arrow.
    engine::Vector2 pivot{0.5f, 0.5f};
    switch (side) {
    case UIPopupDirection::Top:
        pointPosition.y += heightOfset;
        pivot = {0.5f, 0.0f};
        break;
    case UIPopupDirection::Bot:
        pointPosition.y -= heightOfset;
        pivot = {0.5f, 1.0f};
        break;
    case UIPopupDirection::Left:
        pointPosition.x -= widthOfset;
        pivot = {1.0f, 0.5f};
        break;
    case UIPopupDirection::Right:
        pointPosition.x += widthOfset;
        pivot = {0.0f, 0.5f};
        break;
    }
    // Must precede GetRect below: the rectangle is measured from the pivot, so the limits change
    // with it.
    box->SetPivot(pivot);

    const engine::Rect bounds = own->GetRect();
    const engine::Rect extent = box->GetRect();
    engine::Transform& boxTransform = box->GetTransform();
    // The limits keep the whole body inside the popup's rectangle. With bounds from -400 to 400
    // and a body reaching from -100 to 100 around its pivot, x stays between -300 and 300.
    const engine::Vector3 placed{
        ClampBetween(pointPosition.x, bounds.Min().x - extent.Min().x, bounds.Max().x - extent.Max().x),
        ClampBetween(pointPosition.y, bounds.Min().y - extent.Min().y, bounds.Max().y - extent.Max().y),
        boxTransform.LocalPosition().z};
    // The body is a direct child of this object, so a point in the popup's space serves as its
    // local position.
    boxTransform.SetLocalPosition(placed);
}

// Tests only the wanted side and takes the opposite one untested; the clamping in UpdatePosition
// then keeps the body in bounds. With a half height of 300, a body 200 high and an offset of 30,
// Top holds for a target at y 70 (exactly 300) but turns to Bot at y 100 (330). The edges are
// taken as half the size either side of zero, which suits a centred pivot.
UIPopupDirection UIPopup::ChooseSide(const engine::RectTransform& own, const engine::RectTransform& box) const {
    const engine::Vector2 half = own.Size() * 0.5f;
    const engine::Vector2 size = box.Size();
    switch (direction) {
    case UIPopupDirection::Top:
        return pointPosition.y + size.y + heightOfset > half.y ? UIPopupDirection::Bot : UIPopupDirection::Top;
    case UIPopupDirection::Bot:
        return pointPosition.y - size.y - heightOfset < -half.y ? UIPopupDirection::Top : UIPopupDirection::Bot;
    case UIPopupDirection::Left:
        return pointPosition.x - size.x - widthOfset < -half.x ? UIPopupDirection::Right : UIPopupDirection::Left;
    case UIPopupDirection::Right:
        return pointPosition.x + size.x + widthOfset > half.x ? UIPopupDirection::Left : UIPopupDirection::Right;
    }
    // Reached when the direction is none of the four sides above.
    return direction;
}

void UIPopup::ShowArrow(UIPopupDirection side, const engine::RectTransform& target) {
    engine::RectTransform* arrow = arrows[IndexOf(side)].Get();
    // Objects are switched only when the arrow changes, not every frame. currentArrow starts
    // empty, so the first arrow shown also hides the others, whatever the scene had active.
    if (arrow != currentArrow.Get()) {
        for (const engine::Ref<engine::RectTransform>& other : arrows) {
            if (engine::RectTransform* live = other.Get(); live != nullptr && live != arrow) {
                live->GetGameObject().SetActive(false);
            }
        }
        if (arrow != nullptr) {
            arrow->GetGameObject().SetActive(true);
        }
        currentArrow = arrows[IndexOf(side)];
    }
    const bool alongTop = side == UIPopupDirection::Top || side == UIPopupDirection::Bot;
    const engine::RectTransform* area = (alongTop ? horizontalArrowArea : verticalArrowArea).Get();
    if (arrow == nullptr || area == nullptr) {
        return;
    }
    // The arrow is a direct child of the area, so the target is brought into the area's space to
    // compare with the arrow's local position.
    const engine::Vector3 toward = area->GetTransform().InverseTransformPoint(target.GetTransform().Position());
    // How far the arrow may move from the middle either way: an area 200 wide and an arrow 20 wide
    // leave 90, so the arrow's ends stop at the area's ends.
    const engine::Vector2 room = (area->Size() - arrow->Size()) * 0.5f;
    engine::Transform& arrowTransform = arrow->GetTransform();
    engine::Vector3 position = arrowTransform.LocalPosition();
    // Only the coordinate along the body's edge follows the target; the other keeps its authored
    // value.
    if (alongTop) {
        position.x = ClampBetween(toward.x, -room.x, room.x);
    } else {
        position.y = ClampBetween(toward.y, -room.y, room.y);
    }
    arrowTransform.SetLocalPosition(position);
}

bool UIPopup::IsPressedOutsideBody() const {
    const engine::RectTransform* box = body.Get();
    if (box == nullptr) {
        // With no body, or no pointer below, nothing counts as outside, so the popup is not
        // closed.
        return false;
    }
    // Pointer 0 is the primary pointer.
    const engine::PointerEventData* pointer = engine::Runtime::Current().Service<engine::EventSystem>().Pointer(0);
    if (pointer == nullptr) {
        return false;
    }
    // The screen point is tested through the camera of the canvas above; without a canvas the test
    // gets a null camera.
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    const engine::EventCamera* camera = canvas != nullptr ? canvas->GetEventCamera() : nullptr;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(*box, pointer->position, camera);
}

} // namespace Quillon::UI
