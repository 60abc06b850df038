#pragma once

#include <string>
#include <utility>

#include "engine/math/color.h"

namespace engine {

// How a surface is drawn: a colour that tints its vertex colours. A renderer shares a material
// (std::shared_ptr) with others or holds a copy of its own.
class Material {
public:
    Material() = default;
    Material(std::string name, const engine::Color& color) : name(std::move(name)), color(color) {}

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    [[nodiscard]] const engine::Color& Color() const { return color; }
    void SetColor(const engine::Color& value) { color = value; }

private:
    std::string name;
    engine::Color color = engine::Color::White();
};

} // namespace engine
