/*
 * Checks that Decrypt reads a fixed text, that Encrypt and Decrypt undo each other up to the zero
 * bytes that fill the last block, and that input of an impossible form or size is refused.
 */
#include "base/Base64.h"
#include "data/EncryptionManager.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

TEST(Encryption, ReadsWhatOtherImplementationsWrite) {
    const auto plain = EncryptionManager::Decrypt("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEy"
                                                  "MzQ1Njc4OTo7PD0+PyE01YXjFWuK7MfUFUuXEwebP7sv"
                                                  "xSXWC3CRYRqW+AtDqJrHzQ+u1VyQRPrN86w4s6Kz1nN5AIwA3PV5KxVgLLs=",
                                                  "correct horse");
    std::string expected = R"({"Coins":1250,"PlayerName":"Zoë"})";
    // The filling stays in the result: the JSON has 34 bytes, as "ë" takes two in UTF-8, and is
    // filled up to 64.
    expected.resize(64, '\0');
    ASSERT_TRUE(plain) << plain.Message();
    EXPECT_EQ(*plain, expected);
}

TEST(Encryption, FillsToWholeBlocksAndSaltsEveryText) {
    // Lengths round up to a multiple of 32, so 33 becomes 64 and 0 stays 0. Another 64 bytes are
    // stored even for an empty text.
    for (const auto [length, filled] : {std::pair{0U, 0U}, {5U, 32U}, {32U, 32U}, {33U, 64U}}) {
        const std::string text(length, 'x');
        const std::string stored = EncryptionManager::Encrypt(text, "phrase");
        EXPECT_EQ(Base::Base64::Decode(stored)->size(), 64 + filled);
        EXPECT_EQ(*EncryptionManager::Decrypt(stored, "phrase"), text + std::string(filled - length, '\0'));
        EXPECT_NE(EncryptionManager::Encrypt(text, "phrase"), stored);
    }
}

TEST(Encryption, RefusesWhatIsNoWholeEncryptedText) {
    EXPECT_FALSE(EncryptionManager::Decrypt("not Base64!", "phrase"));
    // 63 is too short for the fixed 64 bytes, and 65 leaves an incomplete block.
    for (const std::size_t size : {0U, 63U, 65U}) {
        EXPECT_FALSE(EncryptionManager::Decrypt(Base::Base64::Encode(std::string(size, 'x')), "phrase")) << size;
    }
}

} // namespace
} // namespace Quorvex
