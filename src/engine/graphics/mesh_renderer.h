#pragma once

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/material.h"

namespace engine {

class MeshFilter;

// Draws the object's MeshFilter with a material while enabled. It is listed in the renderer's
// DrawList<MeshRenderer> while switched on, and knows its filter without looking for it per frame.
class MeshRenderer : public Behaviour, public DrawListSlot {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) : material(std::move(material)) {}

    // Changes to a shared material show on every renderer that shares it.
    [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    // Gives this renderer a copy of its own.
    void SetMaterial(const Material& value) { material = std::make_shared<Material>(value); }

    [[nodiscard]] bool CastShadows() const { return castShadows; }
    void SetCastShadows(bool value) { castShadows = value; }

    // The first switched-on filter of the object, or null.
    [[nodiscard]] const MeshFilter* Filter() const { return filter; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MeshFilter;

    // The object's filters call these as they are switched on and off.
    void OnFilterArrived(const MeshFilter& arrived);
    void OnFilterLeaving(const MeshFilter& leaving);
    void FindFilter(const MeshFilter* except);

    std::shared_ptr<Material> material;
    bool castShadows = true;
    // Kept right by the filters themselves, which say when they come and go; never followed once
    // its filter has left.
    const MeshFilter* filter = nullptr;
};

} // namespace engine
