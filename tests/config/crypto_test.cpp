/*
 * Checks that text encrypted under the key and vector in the application settings decrypts to the
 * same bytes, and that bad input and bad settings raise distinct errors. Text that is not base64
 * ends in a FormatError, while base64 that cannot be decrypted ends in a CryptographicError. The
 * settings are replaced between calls, and the next call must notice.
 */
#include <gmock/gmock.h>

#include "config/crypto/kor_encrypt_util.h"
#include "engine/assets/application.h"
#include "support/test_runtime.h"

namespace Korvane::Security::Cryptography {
namespace {

using Utils::KorEncryptUtil::DecryptString;
using Utils::KorEncryptUtil::EncryptString;

class Enciphering : public testing::Test {
protected:
    Enciphering() {
        Set("EncryptionKey", "k3y-0f-8");
        Set("EncryptionVector", "iv-0f-8b");
    }

    static void Set(const char* name, const char* value) {
        engine::Application::Current().Settings[name] = value;
    }

    support::TestRuntime runtime;
};

TEST_F(Enciphering, MatchesTheKnownTextAndComesBackAtEveryLength) {
    EXPECT_EQ(EncryptString("12345678"), "SKmAUMrHdnN9dpc2f8Ddww==");

    const std::string text = "Zoë says 你好, twice over";
    // Lengths count bytes, so some cuts fall inside ë or 你 and must survive as raw bytes.
    for (std::size_t length = 0; length <= text.size(); ++length) {
        EXPECT_EQ(DecryptString(EncryptString(text.substr(0, length))), text.substr(0, length));
    }
}

TEST_F(Enciphering, RejectsWhatItDidNotWrite) {
    for (const char* text : {"not*base64", "SKmAUMrHdnN9dpc2f8Ddww", "A"}) {
        EXPECT_THROW(DecryptString(text), engine::FormatError) << text;
    }
    for (const char* text : {"", "AAAA", "SKmAUMrHdnM=", "TKmAUMrHdnN9dpc2f8Ddww=="}) {
        EXPECT_THROW(DecryptString(text), CryptographicError) << text;
    }
}

TEST_F(Enciphering, NamesASettingThatIsNotEightBytes) {
    for (const char* name : {"EncryptionKey", "EncryptionVector"}) {
        // The last value has eight characters but nine bytes in UTF-8.
        for (const char* value : {"", "1234567", "1234567é"}) {
            Set(name, value);
            EXPECT_THAT([] { EncryptString("text"); },
                        testing::ThrowsMessage<CryptographicError>(testing::HasSubstr(name)));
        }
        // Without a valid value here, the next round's error could name this setting.
        Set(name, "12345678");
    }
}

}  // namespace
}  // namespace Korvane::Security::Cryptography
