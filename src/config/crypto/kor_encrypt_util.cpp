/*
 * Enciphers a text into Base64 and back. `EncryptString` pads the text to whole blocks, runs the
 * cipher and encodes the result; `DecryptString` takes the same steps backwards and checks the
 * size before the cipher and the padding after it. Both go through `RunCipher`, which reads the
 * key and the vector from the application settings on each call, so the settings must not change
 * between writing a text and reading it.
 */
#include "config/crypto/kor_encrypt_util.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <fmt/core.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include "engine/assets/application.h"

namespace Korvane::Security::Cryptography::Utils::KorEncryptUtil {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBlockSize = DES_BLOCK_SIZE;

Bytes BlockFromSetting(std::string_view name) {
    const std::string text = engine::Application::Current().Setting(name);
    // The cipher reads a whole block through a bare pointer, so a shorter setting would be read
    // past its end.
    if (text.size() != kBlockSize) {
        throw CryptographicError(
            fmt::format("The application setting \"{}\" must hold {} bytes, and holds {}.", name,
                        kBlockSize, text.size()));
    }
    return {text.begin(), text.end()};
}

// Has the exact signature through which Nettle's CBC functions call a cipher, with an untyped
// context. Calling `Transform` through a cast function pointer instead would be undefined
// behaviour.
template <auto Transform>
void TransformBlocks(const void* key, std::size_t size, std::uint8_t* to,
                     const std::uint8_t* from) {
    Transform(static_cast<const des_ctx*>(key), size, to, from);
}

/// Runs whole blocks through one direction of the cipher, in place.
template <auto Chain, auto Transform>
void RunCipher(Bytes& bytes) {
    des_ctx key{};
    des_set_key(&key, BlockFromSetting("EncryptionKey").data());
    // The CBC functions overwrite the vector as they go, so each run needs a fresh copy.
    Bytes vector = BlockFromSetting("EncryptionVector");
    Chain(&key, &TransformBlocks<Transform>, kBlockSize, vector.data(), bytes.size(), bytes.data(),
          bytes.data());
}

std::string ToBase64(const Bytes& bytes) {
    // The raw encoder adds no terminating zero, so this is the exact length: 8 bytes become 12
    // characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

Bytes FromBase64(std::string_view text) {
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    // This is an upper bound, cut down to the decoded size below: 12 characters reserve 9 bytes,
    // of which padded text may fill 8.
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t size = 0;
    if (!base64_decode_update(&decoder, &size, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&decoder)) {
        throw engine::FormatError("The enciphered text is not valid Base64.");
    }
    bytes.resize(size);
    return bytes;
}

// `blocks` must not be empty. The range is tested before the count because `last` must not be
// asked for more bytes than there are.
bool EndsInPadding(std::span<const std::uint8_t> blocks) {
    const std::uint8_t padding = blocks.back();
    return padding >= 1 && padding <= kBlockSize &&
           std::ranges::count(blocks.last(padding), padding) == padding;
}

}  // namespace

std::string EncryptString(std::string_view value) {
    // From 1 to 8 bytes are added, each holding their number: 5 characters get three bytes of 3,
    // and 8 characters get a whole block of 8. The last byte thus always tells how much to remove.
    const std::size_t padding = kBlockSize - value.size() % kBlockSize;
    Bytes bytes(value.size() + padding, static_cast<std::uint8_t>(padding));
    std::ranges::copy(value, bytes.begin());
    RunCipher<cbc_encrypt, des_encrypt>(bytes);
    return ToBase64(bytes);
}

std::string DecryptString(std::string_view value) {
    Bytes bytes = FromBase64(value);
    // Even an empty text enciphers to one block, so no bytes at all is an error too.
    if (bytes.empty() || bytes.size() % kBlockSize != 0) {
        throw CryptographicError("The enciphered text is not a whole number of blocks.");
    }
    RunCipher<cbc_decrypt, des_decrypt>(bytes);
    if (!EndsInPadding(bytes)) {
        throw CryptographicError("The enciphered text is damaged, or the key is wrong.");
    }
    return {bytes.begin(), bytes.end() - bytes.back()};
}

}  // namespace Korvane::Security::Cryptography::Utils::KorEncryptUtil
