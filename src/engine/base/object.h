#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;
struct TypeInfo;

/// Names an object, and stops naming it for good once the object is gone.
struct ObjectId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Maps ids to living objects. It outlasts launches, so an id from one is simply dead in the next.
/// Main thread only.
class ObjectTable {
public:
    static Object* Find(ObjectId id) {
        return id.Index < slots_.size() && slots_[id.Index].Generation == id.Generation
                   ? slots_[id.Index].Value
                   : nullptr;
    }

private:
    friend class Object;
    struct Slot {
        Object* Value = nullptr;
        std::uint32_t Generation = 1;
    };

    static ObjectId Add(Object& object);
    static void Remove(ObjectId id);

    static inline constinit std::vector<Slot> slots_;
    static inline constinit std::vector<std::uint32_t> free_;
};

/// Whatever a `Ref` can point at: scene objects, components and assets.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Retire(); }

    ObjectId GetObjectId() const { return id_; }

    /// The description of the object's own class.
    const TypeInfo& GetType() const { return *type_; }

    /// What a log line calls the object.
    virtual std::string DebugName() const = 0;

    /// Ends the object now, if its owner lets it go. Call `Destroy` or `DestroyImmediate` instead.
    virtual void Dispose() = 0;

protected:
    Object() : id_(ObjectTable::Add(*this)) {}

    /// Kills every `Ref` to the object ahead of its deletion.
    void Retire() { ObjectTable::Remove(id_); }

private:
    friend struct TypeInfo;

    ObjectId id_;
    const TypeInfo* type_ = nullptr;
};

}  // namespace engine
