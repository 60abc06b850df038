/*
 * Looks for a PoolObject on the object to choose between Return and Destroy; what Return answers
 * is ignored.
 */
#include "framework/pooling/pooled_release.h"

#include "engine/core/object.h"
#include "framework/pooling/pool_object.h"

namespace Quillon {

void ReleaseObject(engine::GameObject& object) {
    if (PoolObject* pooled = object.GetComponent<PoolObject>()) {
        pooled->Return();
        return;
    }
    engine::Object::Destroy(object);
}

} // namespace Quillon
