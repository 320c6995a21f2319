/*
 * Reads and writes JSON through light handles that point into a document's tree, while a policy
 * maps described types onto it. Text is checked for depth, parsed, and walked by readers that hand
 * the document and policy on to each child. A failed check on a node ends in Fail, which only then
 * searches for the node's path. A document copied from part of another keeps a reader of its
 * source, so that paths start at the outer text.
 */
#include "engine/reflect/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Arguments = std::vector<std::pair<std::string_view, JsonReader>>;

/// Copying, printing and reading all recurse, so the depth must be bounded before any of them runs.
constexpr int kDeepestNesting = 128;

// Counts open brackets outside quotes in the raw text, so it needs no recursion itself. 128 levels
// pass and the 129th returns true. An unmatched closing bracket may take the count below zero, but
// the parser stops there anyway.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // Steps over the escaped character, so that an escaped quote does not end the text.
            i += c == '\\' ? 1 : 0;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kDeepestNesting) {
            return true;
        }
    }
    return false;
}

// The replace handler substitutes invalid UTF-8 instead of throwing, so quoting a bad value in an
// error cannot raise a different error.
std::string Compact(const Json& node) {
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Readers carry no path, which keeps reading cheap; the rare error searches for it instead.
bool FindPath(const Json& from, const Json& target, std::string& path) {
    // Nodes are compared by address, since equal values may occur in several places. Each failed
    // branch is cut off the path again, so a target that is not found leaves the path as it was.
    if (&from == &target) {
        return true;
    }
    if (!from.is_structured()) {
        return false;
    }
    const std::size_t length = path.size();
    for (const auto& item : from.items()) {
        path += from.is_array() ? "[" + item.key() + "]" : (length == 0 ? "" : ".") + item.key();
        if (FindPath(item.value(), target, path)) {
            return true;
        }
        path.resize(length);
    }
    return false;
}

template <class Lookup>
void Substitute(Json& node, const Lookup& lookup) {
    // Only values are replaced, not member names. A text without a matching argument stays, and an
    // inserted value is not searched again, so "$Name" inside an argument remains plain text.
    if (node.is_structured()) {
        for (Json& child : node) {
            Substitute(child, lookup);
        }
    } else if (node.is_string()) {
        const std::string_view text = node.get_ref<const std::string&>();
        if (const Json* value = text.starts_with('$') ? lookup(text.substr(1)) : nullptr) {
            node = *value;
        }
    }
}

}  // namespace

JsonPolicy& JsonPolicy::Strict() {
    static JsonPolicy policy;
    return policy;
}

void JsonPolicy::ReadObject(const TypeInfo& type, void* instance, const JsonReader& json) {
    for (const auto& [name, value] : json.Members()) {
        ReadField(type, instance, name, value);
    }
}

void JsonPolicy::ReadField(const TypeInfo& type, void* instance, std::string_view name,
                           const JsonReader& value) {
    const FieldInfo* field = type.FindField(name);
    if (!field || !field->IsSavedState()) {
        std::vector<std::string_view> known;
        for (const FieldInfo& other : type.Fields) {
            if (other.IsSavedState()) {
                known.emplace_back(other.Name);
            }
        }
        value.Fail(fmt::format("{} has no field '{}' (it has: {})", type.Name, name,
                               fmt::join(known, ", ")));
    }
    // A DataError from deeper down already names its exact place and passes unchanged. Another
    // Error, such as one thrown by a setter, is given the place of the value.
    try {
        field->Read(instance, value);
    } catch (const DataError&) {
        throw;
    } catch (const Error& rejection) {
        value.Fail(rejection.what());
    }
}

void JsonPolicy::WriteObject(const TypeInfo& type, const void* instance, const JsonWriter& json) {
    // Replaces whatever the node held, and makes a type without saved fields an empty object
    // instead of null. Each field is written completely before the next member is added, which may
    // invalidate its writer.
    json.EmptyObject();
    for (const FieldInfo& field : type.Fields) {
        if (field.IsSavedState()) {
            field.Write(instance, json.Member(field.Name));
        }
    }
}

Object& JsonPolicy::FindAsset(const TypeInfo& /*type*/, const JsonReader& json) {
    json.Fail("an asset cannot be named here");
}

std::vector<Object*> JsonPolicy::FindObjects(const TypeInfo& /*type*/, const JsonReader& json) {
    json.Fail("a scene object cannot be named here");
}

// The Ref codec reads null as an empty reference without asking the policy, so this output can be
// read back even though FindAsset would fail.
void JsonPolicy::WriteReference(const Object& /*object*/, const JsonWriter& json) {
    json.Null();
}

bool JsonReader::IsNull() const {
    return node_->is_null();
}

bool JsonReader::IsBool() const {
    return node_->is_boolean();
}

bool JsonReader::IsNumber() const {
    return node_->is_number();
}

bool JsonReader::IsInteger() const {
    return node_->is_number_integer();
}

bool JsonReader::IsText() const {
    return node_->is_string();
}

bool JsonReader::IsList() const {
    return node_->is_array();
}

bool JsonReader::IsObject() const {
    return node_->is_object();
}

bool JsonReader::Bool() const {
    if (!IsBool()) {
        FailExpecting("true or false");
    }
    return node_->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t lowest, std::int64_t highest) const {
    // An unsigned value beyond the signed range would wrap when fetched: 18446744073709551615
    // would become -1 and could pass the limits. A number with a fraction, even 2.0, is refused.
    const bool fits = IsInteger() && (!node_->is_number_unsigned() ||
                                      std::in_range<std::int64_t>(node_->get<std::uint64_t>()));
    const std::int64_t value = fits ? node_->get<std::int64_t>() : 0;
    if (!fits || value < lowest || value > highest) {
        FailExpecting(fmt::format("a whole number from {} to {}", lowest, highest));
    }
    return value;
}

double JsonReader::Number() const {
    if (!IsNumber()) {
        FailExpecting("a number");
    }
    return node_->get<double>();
}

float JsonReader::Float() const {
    const auto value = static_cast<float>(Number());
    // Checked after narrowing, because 1e39 is a finite double but too large for a float.
    if (!std::isfinite(value)) {
        FailExpecting("a number that fits single precision");
    }
    return value;
}

const std::string& JsonReader::Text() const {
    if (!IsText()) {
        FailExpecting("a text");
    }
    return node_->get_ref<const std::string&>();
}

std::size_t JsonReader::Size() const {
    if (!IsList()) {
        FailExpecting("a list");
    }
    return node_->size();
}

JsonReader JsonReader::operator[](std::size_t index) const {
    // Size also rejects anything but a list. The library does not check the index of a constant
    // array, so both tests must precede the access.
    if (index >= Size()) {
        FailExpecting(fmt::format("a list of at least {}", index + 1));
    }
    return {*document_, (*node_)[index], *policy_};
}

std::vector<JsonReader> JsonReader::Items() const {
    std::vector<JsonReader> items;
    items.reserve(Size());
    for (const Json& item : *node_) {
        items.emplace_back(*document_, item, *policy_);
    }
    return items;
}

// An empty result means that the member is absent; a member holding null is still found, and a
// place that is no object fails.
std::optional<JsonReader> JsonReader::Find(std::string_view name) const {
    if (!IsObject()) {
        FailExpecting("an object");
    }
    for (const auto& [key, value] : node_->get_ref<const Json::object_t&>()) {
        if (key == name) {
            return JsonReader(*document_, value, *policy_);
        }
    }
    return std::nullopt;
}

JsonReader JsonReader::Member(std::string_view name) const {
    if (const auto member = Find(name)) {
        return *member;
    }
    Fail(fmt::format("expected a member '{}'", name));
}

std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
    if (!IsObject()) {
        FailExpecting("an object");
    }
    Arguments members;
    members.reserve(node_->size());
    for (const auto& [key, value] : node_->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, JsonReader(*document_, value, *policy_));
    }
    return members;
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, value] : Members()) {
        if (std::ranges::find(names, name) == names.end()) {
            value.Fail(fmt::format("unknown member (expected one of: {})", fmt::join(names, ", ")));
        }
    }
}

std::string JsonReader::Dump() const {
    return Compact(*node_);
}

std::string JsonReader::Place() const {
    const std::string path = document_->PathOf(*node_);
    return path.empty() ? document_->name_ : document_->name_ + ": " + path;
}

void JsonReader::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

void JsonReader::FailExpecting(std::string_view expected) const {
    constexpr std::size_t kLongestQuote = 40;
    std::string found = Dump();
    if (found.size() > kLongestQuote) {
        found = found.substr(0, kLongestQuote) + "...";
    }
    Fail(fmt::format("expected {}, found {}", expected, found));
}

void JsonWriter::Null() const {
    *node_ = nullptr;
}

void JsonWriter::Bool(bool value) const {
    *node_ = value;
}

void JsonWriter::Integer(std::int64_t value) const {
    *node_ = value;
}

void JsonWriter::Number(double value) const {
    *node_ = value;
}

void JsonWriter::Float(float value) const {
    // Widened directly, 0.1f would print as 0.10000000149011612.
    std::array<char, 32> digits{};
    // The shortest digits of 0.1f are "0.1", and parsing them gives the double that prints as 0.1
    // again.
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double widened = value;
    std::from_chars(digits.data(), end, widened);
    Number(widened);
}

void JsonWriter::Text(std::string_view value) const {
    *node_ = value;
}

void JsonWriter::Value(const JsonReader& value) const {
    *node_ = *value.node_;
}

void JsonWriter::EmptyList() const {
    *node_ = Json::array();
}

// A null node becomes a list here. Growth may move the items already present, so finish writing
// one before appending the next.
JsonWriter JsonWriter::Append() const {
    return {node_->emplace_back(), *policy_};
}

void JsonWriter::EmptyObject() const {
    *node_ = Json::object();
}

JsonWriter JsonWriter::Member(std::string_view name) const {
    return {(*node_)[std::string(name)], *policy_};
}

JsonDocument::JsonDocument(std::string name)
    : name_(std::move(name)), root_(std::make_unique<Json>()) {}

JsonDocument::JsonDocument(std::string_view text, std::string name)
    : JsonDocument(std::move(name)) {
    if (NestsTooDeeply(text)) {
        throw DataError(fmt::format("{}: nested more than {} deep", name_, kDeepestNesting));
    }
    try {
        *root_ = Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Library messages open with a bracketed identifier, which the cut after the first space
        // removes. Without a space, npos + 1 wraps to 0 and the whole message is kept.
        throw DataError(fmt::format("{}: {}", name_, message.substr(message.find(' ') + 1)));
    }
}

JsonDocument::JsonDocument(const JsonReader& source, const Arguments& arguments)
    : name_(source.document_->name_),
      source_(source),
      root_(std::make_unique<Json>(*source.node_)) {
    // The lookup returns pointers into the arguments' documents, and Substitute copies from them
    // at once, so the arguments need to last only through construction.
    Substitute(*root_, [&](std::string_view name) {
        const auto found = std::ranges::find(arguments, name, &Arguments::value_type::first);
        return found == arguments.end() ? nullptr : found->second.node_;
    });
}

// Defined here because deleting the root needs the complete JSON type, which the header only
// declares.
JsonDocument::~JsonDocument() = default;

JsonReader JsonDocument::Reader(JsonPolicy& policy) const {
    return {*this, *root_, policy};
}

JsonWriter JsonDocument::Writer(JsonPolicy& policy) {
    return {*root_, policy};
}

// Begins with the source's path in its own document and lets FindPath extend it: a source at
// "Children[2]" and a node at "Position" give "Children[2].Position". The root of a document
// without a source yields an empty path.
std::string JsonDocument::PathOf(const Json& node) const {
    std::string path = source_ ? source_->document_->PathOf(*source_->node_) : "";
    FindPath(*root_, node, path);
    return path;
}

}  // namespace engine
