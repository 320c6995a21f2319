/*
 * Resolves a target and a method name from data into a binding that can be called later, and
 * copies such bindings along with the objects that hold them.
 */
#include "engine/scene/method_binding.h"

#include "engine/log/log.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void MethodBinding::Call() const {
    if (Component* target = Target.Get()) {
        Guarded([&] { Method->Call(*target); }, target);
    }
}

void Codec<MethodBinding>::Read(MethodBinding& binding, const JsonReader& json) {
    json.AllowOnly({"Target", "Method"});
    const JsonReader method = json.Member("Method");
    const std::string_view name = method.Text();
    // The last dot divides, so a class name may hold dots itself: "A.B.Run" gives "A.B" and "Run".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        method.FailExpecting("a class and a method, such as \"LevelManager.ClaimMoney\"");
    }
    const TypeInfo& type = TypeRegistry::Current().Require(name.substr(0, dot), method);
    binding.Method = type.FindMethod(name.substr(dot + 1));
    if (!binding.Method) {
        method.FailExpecting("a method that the class describes");
    }
    binding.Target = dynamic_cast<Component*>(&detail::FindOneObject(type, json.Member("Target")));
}

void Codec<MethodBinding>::Copy(MethodBinding& to, const MethodBinding& from,
                                const CopyMap& copies) {
    // The target goes through the copy map, while the method pointer describes a class rather than
    // an object and is shared.
    CopyValue(to.Target, from.Target, copies);
    to.Method = from.Method;
}

}  // namespace engine
