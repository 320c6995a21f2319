#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Engine::Data::Configuration::CustomAsset::IO {

/// Wraps a text as the one string object of a stream in the record format [MS-NRBF].
class BinaryRecordCodec {
public:
    virtual ~BinaryRecordCodec() = default;

    static const BinaryRecordCodec& Shared();

    virtual std::string Encode(std::string_view text) const;

    /// Nothing when the stream's root is another kind of object. Throws `FormatError` for bytes
    /// that are no such stream.
    virtual std::optional<std::string> Decode(std::string_view bytes) const;
};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::IO
