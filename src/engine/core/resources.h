#pragma once

#include <string>

#include "engine/core/template.h"

namespace engine {

// The templates that can be loaded by path at run time, as from a resources folder.
class Resources {
public:
    static void Register(const std::string& path, Template objectTemplate);
    static void Unregister(const std::string& path);
    // Null when no template is registered under the path.
    [[nodiscard]] static const Template* Load(const std::string& path);
};

} // namespace engine
