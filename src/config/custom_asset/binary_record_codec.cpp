/*
 * Writes a text as a fixed header, a string record, the text's length, the text and an end mark.
 * Decoding cuts these parts off the front of a view in the same order, so each step relies on the
 * one before having removed its bytes. A mismatch throws, except that a root of another listed
 * kind gives nothing.
 */
#include "config/custom_asset/binary_record_codec.h"

#include <cstdint>

#include "engine/base/errors.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::IO {

namespace {

using std::string_view_literals::operator""sv;

/// Root object 1, no header object, version 1.0.
constexpr auto kStreamHeader = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"sv;
/// A string record for object 1.
constexpr auto kStringRecord = "\x06\x01\0\0\0"sv;
constexpr auto kMessageEnd = "\x0B"sv;
/// The records that begin a class, an array, or the library that a class names.
constexpr auto kOtherRootRecords = "\x02\x03\x04\x05\x07\x0C\x0F\x10\x11"sv;

// A length is stored seven bits to a byte, lowest bits first, and the top bit says that more bytes
// follow.
constexpr unsigned kBitsPerByte = 7;
constexpr unsigned kMoreBytes = 1U << kBitsPerByte;
// Five bytes carry 35 bits, enough for any 32-bit length.
constexpr unsigned kLongestLength = 5;

void Take(std::string_view& bytes, std::string_view expected, const char* problem) {
    if (!bytes.starts_with(expected)) {
        throw engine::FormatError(problem);
    }
    bytes.remove_prefix(expected.size());
}

std::uint64_t TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (unsigned i = 0; i < kLongestLength && !bytes.empty(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        // The bytes AC 02 give 44 + (2 << 7) = 300. The byte is widened first because the fifth
        // one is shifted by 28 bits, which could overflow 32.
        length |= std::uint64_t{byte % kMoreBytes} << (i * kBitsPerByte);
        if (byte < kMoreBytes) {
            return length;
        }
    }
    // Reached when the bytes run out or when the fifth one still announces another.
    throw engine::FormatError("The length of the record's text does not end.");
}

}  // namespace

const BinaryRecordCodec& BinaryRecordCodec::Shared() {
    static const BinaryRecordCodec codec;
    return codec;
}

std::string BinaryRecordCodec::Encode(std::string_view text) const {
    std::string bytes(kStreamHeader);
    bytes += kStringRecord;
    std::size_t length = text.size();
    // Mirrors `TakeLength`: 300 leaves the loop as AC with 2 remaining, which is written below
    // without the top bit. A length under 128 skips the loop and takes one byte.
    for (; length >= kMoreBytes; length >>= kBitsPerByte) {
        bytes += static_cast<char>(length % kMoreBytes | kMoreBytes);
    }
    bytes += static_cast<char>(length);
    return bytes.append(text).append(kMessageEnd);
}

std::optional<std::string> BinaryRecordCodec::Decode(std::string_view bytes) const {
    Take(bytes, kStreamHeader, "The record stream has no header.");
    // True only if the first byte is one of the listed kinds. With no bytes left the search finds
    // nothing, and the next `Take` throws.
    if (bytes.find_first_of(kOtherRootRecords) == 0) {
        return std::nullopt;
    }
    Take(bytes, kStringRecord, "The record stream has no root object.");
    const std::uint64_t length = TakeLength(bytes);
    // The length is compared first because `substr` throws an exception of another type when it
    // starts past the end. The rest must equal the end mark exactly, so extra bytes after it are
    // refused.
    if (length > bytes.size() || bytes.substr(length) != kMessageEnd) {
        throw engine::FormatError("The record stream does not end where its text does.");
    }
    return std::string(bytes.substr(0, length));
}

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::IO
