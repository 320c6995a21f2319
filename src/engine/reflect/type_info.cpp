/*
 * Describes classes at run time, so that fields can be read, written and copied through untyped
 * addresses. NamedType starts a description from the class name, Inherit merges a base into it,
 * and AddField adds a member. An inherited field carries the upcasts that lead to the part
 * declaring it, and Read, Write and Copy follow them from the whole instance. CopyMap links
 * originals to their copies meanwhile.
 */
#include "engine/reflect/type_info.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/type_name.h"
#include "engine/reflect/type_builder.h"

namespace engine {

namespace {

// Applies the casts front to back, from the whole instance towards the declaring base. A field
// with no steps belongs to the instance itself.
void* OwnerOf(const FieldInfo& field, const void* instance) {
    void* owner = const_cast<void*>(instance);
    for (const Upcast cast : field.PathToOwner) {
        owner = cast(owner);
    }
    return owner;
}

template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::Name);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace

void FieldInfo::Read(void* instance, const JsonReader& json) const {
    Access->Read(OwnerOf(*this, instance), json);
}

void FieldInfo::Write(const void* instance, const JsonWriter& json) const {
    Access->Write(OwnerOf(*this, instance), json);
}

void FieldInfo::Copy(void* to, const void* from, const CopyMap& copies) const {
    Access->Copy(OwnerOf(*this, to), OwnerOf(*this, from), copies);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other ||
           std::ranges::any_of(Bases, [&](const BaseInfo& base) { return base.Type->IsA(other); });
}

// Searches the bases depth first and shifts the address at each step, since a base part may lie at
// an offset within the instance.
void* TypeInfo::CastTo(const TypeInfo& base, void* instance) const {
    if (this == &base) {
        return instance;
    }
    for (const BaseInfo& direct : Bases) {
        if (void* part = direct.Type->CastTo(base, direct.Cast(instance))) {
            return part;
        }
    }
    return nullptr;
}

std::unique_ptr<Object> TypeInfo::CreateObject() const {
    if (!ObjectFactory || IsAbstract) {
        throw ArgumentError("Cannot create an instance of " + FullName + ".");
    }
    std::unique_ptr<Object> object = ObjectFactory();
    object->type_ = this;
    return object;
}

FieldInfo& TypeInfo::AddField(const char* name, Mark marks,
                              std::unique_ptr<const MemberAccess> access) {
    // A derived class's member hides the base's of the same name.
    std::erase_if(Fields, [name](const FieldInfo& field) { return field.Name == name; });
    return Fields.emplace_back(
        FieldInfo{.Name = name, .Marks = marks, .Access = std::move(access)});
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindByName(Fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindByName(Methods, name);
}

void CopyFields(const TypeInfo& type, void* to, const void* from, const CopyMap& copies) {
    for (const FieldInfo& field : type.Fields) {
        if (field.IsSavedState()) {
            field.Copy(to, from, copies);
        }
    }
}

// The id's index is the slot: index 7 in a table of 3 grows it to 8. Noting the index in used_
// lets Clear reset just the touched slots and keep the table's size.
void CopyMap::Add(const Object& original, Object& copy) {
    const ObjectId id = original.GetObjectId();
    if (id.Index >= byIndex_.size()) {
        byIndex_.resize(id.Index + 1);
    }
    byIndex_[id.Index] = {id.Generation, &copy};
    used_.push_back(id.Index);
}

// The generation must match as well as the index, or another object's id with the same index would
// find this copy.
Object* CopyMap::Find(ObjectId original) const {
    const bool isKnown = original.Index < byIndex_.size() &&
                         byIndex_[original.Index].Generation == original.Generation;
    return isKnown ? byIndex_[original.Index].Copy : nullptr;
}

void CopyMap::Clear() {
    for (const std::uint32_t index : used_) {
        byIndex_[index] = {};
    }
    used_.clear();
}

TypeInfo detail::NamedType(const std::type_info& type, bool isAbstract) {
    TypeInfo info;
    info.FullName = QualifiedName(type);

    const std::size_t arguments = info.FullName.find('<');
    // Searching back from the '<' skips dots inside the arguments: "A.B<C.D>" gives the name
    // "B<C.D>" in namespace "A". Without a dot, npos + 1 wraps to 0 and the whole name is kept.
    const std::size_t dot = info.FullName.rfind('.', arguments);
    info.IsGeneric = arguments != std::string::npos;
    info.Name = info.FullName.substr(dot + 1);
    info.Namespace = dot == std::string::npos ? "" : info.FullName.substr(0, dot);

    // The language has no mark for an interface, so its name tells: an "I" before a capital.
    info.IsInterface =
        info.Name.size() > 1 && info.Name[0] == 'I' && info.Name[1] >= 'A' && info.Name[1] <= 'Z';
    info.IsAbstract = isAbstract || info.IsInterface;
    return info;
}

void detail::Inherit(TypeInfo& type, const TypeInfo& base, Upcast cast) {
    // A base already reached through another one is not merged again.
    if (type.IsA(base)) {
        return;
    }
    type.Bases.push_back({&base, cast});
    type.IsInterface &= base.IsInterface;
    type.IsJsonOptIn |= base.IsJsonOptIn;
    type.Methods.insert(type.Methods.end(), base.Methods.begin(), base.Methods.end());
    for (FieldInfo field : base.Fields) {
        if (!type.FindField(field.Name)) {
            // The new step goes in front: where B holds the cast to A, C deriving from B gets C to
            // B, then B to A. The loop works on a copy, so the base's own path stays unchanged.
            field.PathToOwner.insert(field.PathToOwner.begin(), cast);
            type.Fields.push_back(std::move(field));
        }
    }
}

}  // namespace engine
