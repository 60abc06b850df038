/*
 * Keeps templates by path in a map built on first use. Registering a path again assigns over the
 * stored template, so a pointer from Load stays valid until that path is unregistered.
 */
#include "engine/core/resources.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, Template>& Registry() {
    static std::map<std::string, Template> registry;
    return registry;
}
} // namespace

void Resources::Register(const std::string& path, Template objectTemplate) {
    Registry()[path] = std::move(objectTemplate);
}

void Resources::Unregister(const std::string& path) { Registry().erase(path); }

const Template* Resources::Load(const std::string& path) {
    const auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : &found->second;
}

} // namespace engine
