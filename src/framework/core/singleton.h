#pragma once

#include <mutex>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "framework/core/type_name.h"

namespace Quillon {

// A component of which one lives at a time and survives scene changes. Reading Instance finds the live
// one, or makes an object named after the type to carry it.
template <typename T>
class Singleton : public engine::Behaviour {
public:
    [[nodiscard]] static T& Instance() {
        std::lock_guard<std::mutex> guard(lockObject);
        if (!instance) {
            if (T* found = engine::Object::FindObjectOfType<T>()) {
                instance = found->template SelfRef<T>();
            } else {
                engine::GameObject& object =
                    engine::Runtime::Current().Scenes().ActiveScene().CreateGameObject(T::TypeName);
                T& created = object.AddComponent<T>();
                instance = created.template SelfRef<T>();
            }
        }
        return *instance.Get();
    }

protected:
    void Awake() override {
        if (!instance) {
            instance = SelfRef<T>();
            engine::Object::DontDestroyOnLoad(GetGameObject());
        } else if (instance.Get() != this) {
            engine::Object::Destroy(GetGameObject());
        }
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::mutex lockObject;
};

} // namespace Quillon
