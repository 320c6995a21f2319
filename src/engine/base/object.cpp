/*
 * Keeps a table of living objects by slot, and reuses a slot under a new generation so that old
 * ids stay dead.
 */
#include "engine/base/object.h"

namespace engine {

ObjectId ObjectTable::Add(Object& object) {
    auto index = static_cast<std::uint32_t>(slots_.size());
    if (free_.empty()) {
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    slots_[index].Value = &object;
    return {index, slots_[index].Generation};
}

void ObjectTable::Remove(ObjectId id) {
    if (Find(id)) {
        // Once {3, 1} is removed, the next object in slot 3 gets {3, 2}. A second removal finds
        // nothing and frees no slot twice.
        slots_[id.Index] = {nullptr, id.Generation + 1};
        free_.push_back(id.Index);
    }
}

}  // namespace engine
