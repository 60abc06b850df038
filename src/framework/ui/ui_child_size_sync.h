#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {
class RectTransform;
}

namespace Quillon::UI {

// Keeps the direct children of its element as wide and/or as high as a reference element: each
// child's size offset takes the reference's width and height, in the dimensions chosen. It follows
// the reference after all other per-frame work, and sizes children as they come.
class UIChildSizeSync : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Reference;

    // Which dimensions to copy; authored.
    void SetWidth(bool value) { width = value; }
    void SetHeight(bool value) { height = value; }

    // Resizes the children when the reference has changed size since the last time.
    void UpdateSize();
    // Resizes the children now.
    void Calculate();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnTransformChildrenChanged() override;

private:
    bool width = false;
    bool height = false;
    // The reference size last applied.
    engine::Vector2 tempSize{0.0f};
};

} // namespace Quillon::UI
