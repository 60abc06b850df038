#pragma once

namespace engine {

struct PointerEventData;

// The pointer events a component can handle. The event system hands each event to the nearest
// object, from the one under the pointer up through its ancestors, that has an active and enabled
// component implementing the event's interface; every such component on that object gets it.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Only when released over the object that took the press, and no drag elsewhere took it over.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// At the press, to the object that would handle a drag; before the drag threshold is crossed.
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

// Drag events go to the object that began the drag until the pointer is released.
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

} // namespace engine
