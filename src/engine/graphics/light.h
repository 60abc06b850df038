#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/graphics/draw_list.h"
#include "engine/math/color.h"

namespace engine {

// A directional light, like the sun: it shines along its transform's forward from infinitely far
// away, so only its rotation matters. `Ambient` lights every surface evenly, whichever way it faces.
// Listed in DrawList<Light> while switched on.
class Light : public Behaviour, public DrawListSlot {
public:
    [[nodiscard]] const engine::Color& Color() const { return color; }
    void SetColor(const engine::Color& value) { color = value; }
    [[nodiscard]] float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    [[nodiscard]] const engine::Color& Ambient() const { return ambient; }
    void SetAmbient(const engine::Color& value) { ambient = value; }

    [[nodiscard]] Vector3 Direction() const { return GetTransform().Forward(); }

    void OnEnable() override { DrawList<Light>::Join(*this); }
    void OnDisable() override { DrawList<Light>::Leave(*this); }

private:
    engine::Color color = engine::Color::White();
    float intensity = 1.0f;
    engine::Color ambient{0.4f, 0.4f, 0.45f, 1.0f};
};

} // namespace engine
