#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// An object template: a builder that fills a fresh root object with components and children.
// Instantiating runs the builder, so every copy starts from the template's own field values.
struct Template {
    std::string Name;
    std::function<void(GameObject& root)> Build;

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(Build); }
};

} // namespace engine
