#include "engine/base/ref.h"

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

namespace engine {

void ThrowNullReference(const std::type_info& pointerType, bool wasDestroyed) {
    std::string name = QualifiedName(pointerType);
    name.pop_back();  // The star: a pointer can be named where the class itself is incomplete.
    throw NullReferenceError(wasDestroyed ? "The " + name + " has been destroyed."
                                          : "The reference to a " + name + " is empty.");
}

}  // namespace engine
