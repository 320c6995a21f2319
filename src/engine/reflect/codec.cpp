/*
 * Converts plain values, enums and object references between C++ and JSON. PlainCodec forwards to
 * the ReadPlain or WritePlain overload for its type, and rotations, colours and rectangles are
 * built on the vector forms. Input that does not fit is reported through the reader it came from.
 */
#include "engine/reflect/codec.h"

#include <fmt/format.h>

#include "engine/base/errors.h"

namespace engine {

namespace {

template <int Size>
using Vector = glm::vec<Size, float>;

void ReadPlain(bool& value, const JsonReader& json) {
    value = json.Bool();
}

void ReadPlain(float& value, const JsonReader& json) {
    value = json.Float();
}

void ReadPlain(double& value, const JsonReader& json) {
    value = json.Number();
}

void ReadPlain(std::string& value, const JsonReader& json) {
    // Null is accepted here and reads as an empty string.
    value = json.IsNull() ? "" : json.Text();
}

template <int Size>
void ReadPlain(Vector<Size>& value, const JsonReader& json) {
    // One number fills each axis: 2 read as a Vec3 gives (2, 2, 2).
    if (json.IsNumber()) {
        value = Vector<Size>(json.Float());
        return;
    }
    // A list that is too short or too long is refused, so the loop below can index exactly Size
    // entries.
    if (!json.IsList() || json.Size() != Size) {
        json.FailExpecting(fmt::format("a list of {} numbers", Size));
    }
    for (int axis = 0; axis < Size; ++axis) {
        value[axis] = json[axis].Float();
    }
}

void ReadPlain(Quat& value, const JsonReader& json) {
    // Rotations are Euler angles in JSON. Several sets of angles can describe one rotation, so
    // those written back may differ from those read.
    value = FromEuler(ReadAs<Vec3>(json));
}

void ReadPlain(Color& value, const JsonReader& json) {
    // Three numbers leave the alpha at 1, so [1, 0.5, 0] is opaque. A list of another length is
    // not text either, and ends in the failure below.
    if (json.IsList() && (json.Size() == 3 || json.Size() == 4)) {
        value = {json[0].Float(), json[1].Float(), json[2].Float(),
                 json.Size() == 4 ? json[3].Float() : 1.0f};
    } else if (const auto color = json.IsText() ? Color::FromHtml(json.Text()) : std::nullopt) {
        value = *color;
    } else {
        json.FailExpecting("a colour such as \"#ff8800\"");
    }
}

void ReadPlain(Rect& value, const JsonReader& json) {
    // The order is x, y, width, height. As with any vector, a single number fills all four.
    const auto numbers = ReadAs<Vec4>(json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void WritePlain(bool value, const JsonWriter& json) {
    json.Bool(value);
}

void WritePlain(float value, const JsonWriter& json) {
    json.Float(value);
}

void WritePlain(double value, const JsonWriter& json) {
    json.Number(value);
}

void WritePlain(const std::string& value, const JsonWriter& json) {
    json.Text(value);
}

template <int Size>
void WritePlain(const Vector<Size>& value, const JsonWriter& json) {
    // Starts the list afresh, so that the appended numbers are its only entries.
    json.EmptyList();
    for (int axis = 0; axis < Size; ++axis) {
        json.Append().Float(value[axis]);
    }
}

void WritePlain(const Quat& value, const JsonWriter& json) {
    WritePlain(ToEuler(value), json);
}

void WritePlain(const Color& value, const JsonWriter& json) {
    // Writes four numbers, alpha included, even if the colour was read from text or from three.
    WritePlain(Vec4(value.R, value.G, value.B, value.A), json);
}

void WritePlain(const Rect& value, const JsonWriter& json) {
    WritePlain(Vec4(value.X, value.Y, value.Width, value.Height), json);
}

}  // namespace

template <class T>
void detail::PlainCodec<T>::Read(T& value, const JsonReader& json) {
    ReadPlain(value, json);
}

template <class T>
void detail::PlainCodec<T>::Write(const T& value, const JsonWriter& json) {
    WritePlain(value, json);
}

// The bodies of Read and Write are visible only in this file, so a type links elsewhere only if it
// is instantiated here. A new plain type needs a line here and an overload of both ReadPlain and
// WritePlain.
template struct detail::PlainCodec<bool>;
template struct detail::PlainCodec<float>;
template struct detail::PlainCodec<double>;
template struct detail::PlainCodec<std::string>;
template struct detail::PlainCodec<Vec2>;
template struct detail::PlainCodec<Vec3>;
template struct detail::PlainCodec<Vec4>;
template struct detail::PlainCodec<Quat>;
template struct detail::PlainCodec<Color>;
template struct detail::PlainCodec<Rect>;

void detail::ThrowUnwritable(const std::type_info& type) {
    throw DataError(QualifiedName(type) + " cannot be written as JSON.");
}

int detail::ReadEnum(const EnumInfo& info, const JsonReader& json) {
    // A number is taken as it is, without checking that an entry has that value. Anything else
    // must be the name of an entry.
    return json.IsNumber() ? ReadAs<int>(json) : ReadEnumKey(info, json.Text(), json);
}

// The key is separate from `place`, which serves only to report the failure.
int detail::ReadEnumKey(const EnumInfo& info, std::string_view key, const JsonReader& place) {
    if (const auto value = info.ValueOf(key)) {
        return *value;
    }
    // The names are gathered only once the lookup has failed, to list the choices in the message.
    std::vector<std::string_view> names;
    names.reserve(info.Entries.size());
    for (const EnumInfo::Entry& entry : info.Entries) {
        names.push_back(entry.Name);
    }
    place.Fail(fmt::format("'{}' is not one of: {}", key, fmt::join(names, ", ")));
}

Object& detail::FindOneObject(const TypeInfo& type, const JsonReader& json) {
    // The reader's policy does the search. No match and several matches fail alike, so a reference
    // is never picked from among candidates.
    const std::vector<Object*> objects = json.Policy().FindObjects(type, json);
    if (objects.size() != 1) {
        json.FailExpecting("the path of one object");
    }
    return *objects.front();
}

}  // namespace engine
