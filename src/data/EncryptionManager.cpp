/*
 * Turns text into a self-contained Base64 string and back, with a key derived from a pass phrase.
 * Encrypt draws a new salt and initialisation vector on each call and puts both, unencrypted, in
 * front of the cipher text. Decrypt cuts them off by position and derives the same key from the
 * stored salt. PartSize, the iteration count and the order of the parts are not recorded in the
 * output, so changing one makes existing files unreadable.
 */
#include "data/EncryptionManager.h"

#include "base/Base64.h"
#include "base/Crypto.h"
#include "base/Rijndael.h"

namespace Quorvex {

namespace {

/// Of the salt, the initialisation vector and the key alike.
constexpr std::size_t PartSize = Base::Rijndael::BlockSize;
constexpr int DerivationIterations = 1000;

std::string DeriveKey(std::string_view passPhrase, std::string_view salt) {
    return Base::Crypto::Pbkdf2Sha1(passPhrase, salt, DerivationIterations, PartSize);
}

} // namespace

std::string EncryptionManager::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const std::string salt = Generate256BitsOfRandomEntropy();
    const std::string initialVector = Generate256BitsOfRandomEntropy();
    const std::string cipher = Base::Rijndael::EncryptCbc(plainText, DeriveKey(passPhrase, salt), initialVector);
    return Base::Base64::Encode(salt + initialVector + cipher);
}

Base::Result<std::string> EncryptionManager::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const Base::Result<std::string> decoded = Base::Base64::Decode(cipherText);
    if (!decoded) {
        return decoded.GetError();
    }
    // A view into `decoded`, as are the parts cut from it, so `decoded` must outlive the
    // DecryptCbc call.
    const std::string_view bytes = *decoded;
    if (bytes.size() < 2 * PartSize) {
        return Base::Error{"The encrypted text is cut short"};
    }
    const std::string_view salt = bytes.substr(0, PartSize);
    const std::string_view initialVector = bytes.substr(PartSize, PartSize);
    return Base::Rijndael::DecryptCbc(bytes.substr(2 * PartSize), DeriveKey(passPhrase, salt), initialVector);
}

std::string EncryptionManager::Generate256BitsOfRandomEntropy() {
    return Base::Crypto::RandomBytes(PartSize);
}

} // namespace Quorvex
