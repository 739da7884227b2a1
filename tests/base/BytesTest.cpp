/*
 * Checks the byte-level helpers: encryption with a derived key, Base64 and gzip. Each is tested as
 * a round trip and against damaged input, which has to come back as an empty result.
 */
#include "base/Base64.h"
#include "base/Crypto.h"
#include "base/Gzip.h"
#include "base/Rijndael.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Base {
namespace {

TEST(Rijndael, AgreesWithTheKnownVector) {
    std::string salt(32, '\0');
    std::string vector(32, '\0');
    // Salt and vector count from 0 to 31 and from 32 to 63, which makes the input repeatable and
    // the cipher text comparable with a fixed string.
    std::iota(salt.begin(), salt.end(), '\x00');
    std::iota(vector.begin(), vector.end(), '\x20');
    const std::string key = Crypto::Pbkdf2Sha1("correct horse", salt, 1000, 32);
    const std::string plain = R"({"Coins":1250,"PlayerName":"Zoë"})";

    const std::string cipher = Rijndael::EncryptCbc(plain, key, vector);
    EXPECT_EQ(Base64::Encode(salt + vector + cipher),
              "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+PyE01YXjFWuK7MfUFUuX"
              "EwebP7svxSXWC3CRYRqW+AtDqJrHzQ+u1VyQRPrN86w4s6Kz1nN5AIwA3PV5KxVgLLs=");
    // Decryption leaves the zero padding in place: the 34 bytes of text fill two blocks of 32 and
    // come back as 64 bytes.
    EXPECT_EQ(*Rijndael::DecryptCbc(cipher, key, vector), plain + std::string(64 - plain.size(), '\0'));
    // Input that already fills a block gets no extra block of padding.
    EXPECT_EQ(Rijndael::EncryptCbc(salt, key, vector).size(), 32u);
    EXPECT_FALSE(Rijndael::DecryptCbc(cipher.substr(1), key, vector));
}

TEST(Base64, DecodesOnlyWellFormedText) {
    for (const std::string bytes : {"", "f", "fo", "foo", "\xff\xfe\x80\x01"}) {
        // A line break after the encoded text is tolerated.
        EXPECT_EQ(*Base64::Decode(Base64::Encode(bytes) + "\n"), bytes);
    }
    for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Zm 9", "Zm9*", "Zm9v----"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

TEST(Gzip, RefusesDamageAndOversizedContents) {
    const std::string bytes(200'000, 'x');
    const std::string packed = Gzip::Compress(bytes);
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_EQ(*Gzip::Decompress(packed, bytes.size()), bytes);
    EXPECT_EQ(*Gzip::Decompress(Gzip::Compress("")), "");
    // The limit is inclusive: exactly the unpacked size passes, one byte less is refused.
    EXPECT_FALSE(Gzip::Decompress(packed, bytes.size() - 1));
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gzip::Decompress("plain text"));
    EXPECT_FALSE(Gzip::Decompress(""));
}

} // namespace
} // namespace Base
