#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/json.h"

namespace engine {

class Asset;

/// Says how values of one type are read from JSON, written to it and copied. Specialise it with
/// `Read`, and `Write` and `Copy` where they are needed; or give the class a `Describe`, and a
/// member `void ReadFrom(const JsonReader&)` if it has a short form in data.
template <class T>
struct Codec {};

namespace detail {

template <class Owner>
Owner* DescribedClass(void (*)(TypeBuilder<Owner>&));

template <class T>
concept Described = requires {
    DescribedClass(&T::Describe);
};

[[noreturn]] void ThrowUnwritable(const std::type_info& type);
int ReadEnum(const EnumInfo& info, const JsonReader& json);
int ReadEnumKey(const EnumInfo& info, std::string_view key, const JsonReader& place);
Object& FindOneObject(const TypeInfo& type, const JsonReader& json);

}  // namespace detail

/// Reads the members that `json` holds and leaves the others alone.
template <class T>
void ReadFields(T& value, const JsonReader& json) {
    json.Policy().ReadObject(TypeOf<T>(), &value, json);
}

template <class T>
void ReadValue(T& value, const JsonReader& json) {
    if constexpr (requires { Codec<T>::Read(value, json); }) {
        Codec<T>::Read(value, json);
    } else if constexpr (requires { value.ReadFrom(json); }) {
        value.ReadFrom(json);
    } else {
        static_assert(detail::Described<T>, "The type needs a Describe or a Codec");
        ReadFields(value, json);
    }
}

template <class T>
T ReadAs(const JsonReader& json) {
    T value{};
    ReadValue(value, json);
    return value;
}

template <class T>
void WriteValue(const T& value, const JsonWriter& json) {
    if constexpr (requires { Codec<T>::Write(value, json); }) {
        Codec<T>::Write(value, json);
    } else if constexpr (detail::Described<T>) {
        json.Policy().WriteObject(TypeOf<T>(), &value, json);
    } else {
        detail::ThrowUnwritable(typeid(T));
    }
}

/// Like assignment, but a reference to a copied object becomes a reference to its copy.
template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
        Codec<T>::Copy(to, from, copies);
    } else if constexpr (detail::Described<T>) {
        CopyFields(TypeOf<T>(), &to, &from, copies);
    } else {
        to = from;
    }
}

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <class T>
concept PlainValue =
    OneOf<T, bool, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Rect>;

/// Vectors are lists, or one number for all axes; a rotation is its Euler angles; a colour is
/// "#RRGGBB", "#RRGGBBAA" or a list of channels.
namespace detail {
/// Defined in codec.cpp for each plain type, so that their forms are read in one place.
template <class T>
struct PlainCodec {
    static void Read(T& value, const JsonReader& json);
    static void Write(const T& value, const JsonWriter& json);
};
}  // namespace detail

template <PlainValue T>
struct Codec<T> : detail::PlainCodec<T> {};

template <OneOf<int, unsigned, std::uint8_t, std::int64_t> T>
struct Codec<T> {
    static void Read(T& value, const JsonReader& json) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(json.Integer(Limits::min(), Limits::max()));
    }
    static void Write(T value, const JsonWriter& json) { json.Integer(value); }
};

/// Read from a name or a number, written as a number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const JsonReader& json) {
        value = static_cast<T>(detail::ReadEnum(EnumOf<T>(), json));
    }
    static void Write(T value, const JsonWriter& json) { json.Integer(static_cast<int>(value)); }
};

template <class T>
struct Codec<Keyed<T>> {
    static void Read(Keyed<T>& value, const JsonReader& json) {
        value.Keys.clear();
        for (const JsonReader& key : json.Items()) {
            if (key.Size() != 2) {
                key.FailExpecting("a time and a value");
            }
            const float time = key[0].Float();
            if (!value.Keys.empty() && time < value.Keys.back().Time) {
                key.FailExpecting("keys in rising order of time");
            }
            value.Keys.push_back({time, ReadAs<T>(key[1])});
        }
    }
};

/// An asset is named by its path or spelled out in place; anything else by its path in the file.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const JsonReader& json) {
        if (json.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            value = dynamic_cast<T*>(&json.Policy().FindAsset(TypeOf<T>(), json));
        } else {
            value = dynamic_cast<T*>(&detail::FindOneObject(TypeOf<T>(), json));
        }
    }
    static void Write(const Ref<T>& value, const JsonWriter& json) {
        if (const Object* object = ObjectTable::Find(value.Id())) {
            json.Policy().WriteReference(*object, json);
        } else {
            json.Null();
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        Object* copy = copies.Find(from.Id());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const JsonReader& json) {
        if (json.IsNull() || !json.Policy().AppendsToCollections()) {
            list.clear();
        }
        if (json.IsNull() || ReadWildcard(list, json)) {
            return;
        }
        for (std::size_t i = 0, size = json.Size(); i < size; ++i) {
            list.push_back(ReadAs<T>(json[i]));
        }
    }
    static void Write(const std::vector<T>& list, const JsonWriter& json) {
        json.EmptyList();
        for (const auto& item : list) {
            WriteValue<T>(item, json.Append());
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        if constexpr (std::is_arithmetic_v<T> || PlainValue<T>) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) {
                CopyValue(to[i], from[i], copies);
            }
        }
    }

private:
    /// A list of references may be one path that ends in "*", for all the children of an object.
    template <class Target>
    static bool ReadWildcard(std::vector<Ref<Target>>& list, const JsonReader& json) {
        if (!json.IsText()) {
            return false;
        }
        for (Object* object : json.Policy().FindObjects(TypeOf<Target>(), json)) {
            list.emplace_back(dynamic_cast<Target*>(object));
        }
        return true;
    }
    static bool ReadWildcard(const auto& /*list*/, const JsonReader& /*json*/) { return false; }
};

/// Keys are texts or enumerations.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(Map& map, const JsonReader& json) {
        if (!json.Policy().AppendsToCollections()) {
            map.clear();
        }
        for (const auto& [name, value] : json.Members()) {
            if constexpr (std::is_enum_v<Key>) {
                ReadValue(map[Key(detail::ReadEnumKey(EnumOf<Key>(), name, value))], value);
            } else {
                ReadValue(map[Key(name)], value);
            }
        }
    }
    static void Write(const Map& map, const JsonWriter& json) {
        json.EmptyObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<Key>) {
                WriteValue(value, json.Member(EnumName(key)));
            } else {
                WriteValue(value, json.Member(key));
            }
        }
    }
    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) {
            CopyValue(to[key], value, copies);
        }
    }
};

/// A value that may be absent, which JSON writes as null.
template <class Holder, class T>
struct NullableCodec {
    static void Read(Holder& holder, const JsonReader& json) {
        if (json.IsNull()) {
            holder = Holder();
            return;
        }
        if (!holder || !json.Policy().AppendsToCollections()) {
            holder = Make();
        }
        ReadValue(*holder, json);
    }
    static void Write(const Holder& holder, const JsonWriter& json) {
        holder ? WriteValue(*holder, json) : json.Null();
    }
    static void Copy(Holder& to, const Holder& from, const CopyMap& copies) {
        to = from ? Make() : Holder();
        if (to && from) {
            CopyValue(*to, *from, copies);
        }
    }

private:
    static Holder Make() {
        if constexpr (std::same_as<Holder, std::optional<T>>) {
            return T();
        } else {
            return std::make_shared<T>();
        }
    }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {};

}  // namespace engine
