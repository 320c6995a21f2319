#pragma once

#include <string>
#include <string_view>

#include "engine/base/errors.h"

namespace Korvane::Security::Cryptography {

/// A text does not decipher, or the key or the initialisation vector is unusable.
struct CryptographicError : engine::Error {
    using Error::Error;
};

/// Keeps a text out of plain sight, as DES in CBC mode written in Base64.
///
/// DES only obscures. Its key can be found by trial, ships with the application, and nothing here
/// detects tampering: never trust it with a secret.
///
/// The application settings "EncryptionKey" and "EncryptionVector" must each hold 8 bytes.
namespace Utils::KorEncryptUtil {

std::string EncryptString(std::string_view value);

/// Throws `FormatError` when `value` is not Base64.
std::string DecryptString(std::string_view value);

}  // namespace Utils::KorEncryptUtil

}  // namespace Korvane::Security::Cryptography
