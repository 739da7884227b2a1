#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

namespace Quorvex {

/// The format of the encrypted local files: Base64 of a salt, an initialisation vector and the cipher text. The pass
/// phrases are in `Platform::Settings`. It hides a file from a casual look, and detects no tampering.
class EncryptionManager {
public:
    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    /// The text comes back with its zero fill, which the JSON reader passes over. A wrong pass phrase is no error: it
    /// gives meaningless text.
    static Base::Result<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);

private:
    static std::string Generate256BitsOfRandomEntropy();
};

} // namespace Quorvex
