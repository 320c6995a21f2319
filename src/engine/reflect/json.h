#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/type_info.h"

namespace engine {

class JsonDocument;

/// Decides how described classes and references appear in JSON. As it stands it reads saved state
/// strictly, as data files need, and knows no references.
class JsonPolicy {
public:
    virtual ~JsonPolicy() = default;

    /// The policy as it stands.
    static JsonPolicy& Strict();

    virtual void ReadObject(const TypeInfo& type, void* instance, const JsonReader& json);
    virtual void WriteObject(const TypeInfo& type, const void* instance, const JsonWriter& json);

    /// Whether reading adds to the lists and maps of the target, instead of replacing them.
    virtual bool AppendsToCollections() const { return false; }

    /// The asset of `type` that `json` names or spells out.
    virtual Object& FindAsset(const TypeInfo& type, const JsonReader& json);

    /// The scene objects or components of `type` that the path in `json` names.
    virtual std::vector<Object*> FindObjects(const TypeInfo& type, const JsonReader& json);

    virtual void WriteReference(const Object& object, const JsonWriter& json);

    /// Reads one member of the saved state, failing when `type` has none of that name.
    static void ReadField(const TypeInfo& type, void* instance, std::string_view name,
                          const JsonReader& value);
};

/// A place in a JSON document, for reading. Asking for what is not there throws a `DataError` that
/// names the document, the place and what was expected. Valid as long as its document.
class JsonReader {
public:
    JsonReader(const JsonDocument& document, const nlohmann::ordered_json& node, JsonPolicy& policy)
        : document_(&document), node_(&node), policy_(&policy) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    /// A number written with no fraction and no exponent.
    bool IsInteger() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
    double Number() const;
    float Float() const;
    const std::string& Text() const;

    /// The length of a list.
    std::size_t Size() const;
    JsonReader operator[](std::size_t index) const;
    std::vector<JsonReader> Items() const;

    std::optional<JsonReader> Find(std::string_view name) const;
    JsonReader Member(std::string_view name) const;
    /// In the order of the text.
    std::vector<std::pair<std::string_view, JsonReader>> Members() const;

    /// Fails at the first member that is not among `names`.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// Compact JSON text.
    std::string Dump() const;

    /// Such as "Prefabs/Coin.json: Children[2].Position".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    JsonPolicy& Policy() const { return *policy_; }
    JsonReader With(JsonPolicy& policy) const { return {*document_, *node_, policy}; }

private:
    friend class JsonDocument;
    friend class JsonWriter;

    const JsonDocument* document_;
    const nlohmann::ordered_json* node_;
    JsonPolicy* policy_;
};

/// A place in a JSON document, for writing. Valid until a sibling is added.
class JsonWriter {
public:
    JsonWriter(nlohmann::ordered_json& node, JsonPolicy& policy) : node_(&node), policy_(&policy) {}

    void Null() const;
    void Bool(bool value) const;
    void Integer(std::int64_t value) const;
    void Number(double value) const;
    /// With the fewest digits that read back as the same float.
    void Float(float value) const;
    void Text(std::string_view value) const;
    void Value(const JsonReader& value) const;

    void EmptyList() const;
    JsonWriter Append() const;

    void EmptyObject() const;
    JsonWriter Member(std::string_view name) const;

    JsonPolicy& Policy() const { return *policy_; }

private:
    nlohmann::ordered_json* node_;
    JsonPolicy* policy_;
};

/// A parsed JSON text, or one being written, with the name that errors call it by.
class JsonDocument {
public:
    /// Holds null.
    explicit JsonDocument(std::string name = "JSON");

    /// Throws `DataError`. Safe on any bytes: nesting is limited.
    JsonDocument(std::string_view text, std::string name);

    /// A copy of `source` in which each text "$Name" is replaced by the first argument of that
    /// name. The document of `source` must outlive it.
    JsonDocument(const JsonReader& source,
                 const std::vector<std::pair<std::string_view, JsonReader>>& arguments);

    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    ~JsonDocument();

    JsonReader Reader(JsonPolicy& policy = JsonPolicy::Strict()) const;
    JsonWriter Writer(JsonPolicy& policy = JsonPolicy::Strict());

private:
    friend class JsonReader;

    std::string PathOf(const nlohmann::ordered_json& node) const;

    std::string name_;
    /// Where the root was copied from, when it is part of a larger text.
    std::optional<JsonReader> source_;
    std::unique_ptr<nlohmann::ordered_json> root_;
};

}  // namespace engine
