#pragma once

#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "framework/core/type_name.h"

namespace Quillon {

// A single-instance component loaded from the resources by its type's name when none is in the scene.
// Once the application has begun to quit, none is made.
template <typename T>
class ResourceSingleton : public engine::Behaviour {
public:
    static constexpr const char* ResourcePath = "";

    // The live instance, or null (no template, or quitting).
    [[nodiscard]] static T* Instance() {
        ImplementSingleton();
        return instance.Get();
    }

    static void ImplementSingleton() {
        if (engine::Application::IsQuitting()) {
            instance.Reset();
            return;
        }
        if (instance) {
            return;
        }
        if (T* found = engine::Object::FindObjectOfType<T>()) {
            instance = found->template SelfRef<T>();
            return;
        }
        const std::string path = std::string(ResourcePath) + T::TypeName;
        const engine::Template* resource = engine::Resources::Load(path);
        if (resource == nullptr) {
            engine::Log::Error(std::string(T::TypeName) + ": no template for it was found in the resources folder (\"" +
                               path + "\")");
            return;
        }
        engine::GameObject& copy = engine::Object::Instantiate(*resource);
        if (T* component = copy.GetComponent<T>()) {
            instance = component->template SelfRef<T>();
        }
    }

protected:
    void Awake() override {
        if (instance && instance.Get() != this) {
            engine::Object::Destroy(GetGameObject());
            return;
        }
        instance = SelfRef<T>();
        engine::Object::DontDestroyOnLoad(GetGameObject());
    }

private:
    static inline engine::Ref<T> instance;
};

} // namespace Quillon
