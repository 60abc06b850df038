#pragma once

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/graphics/material.h"

namespace engine {

// Draws the object's MeshFilter with a material while enabled.
class MeshRenderer : public Behaviour {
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

private:
    std::shared_ptr<Material> material;
    bool castShadows = true;
};

} // namespace engine
