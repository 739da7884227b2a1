#include "base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Base::Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The system's cryptography library failed");
    }
}

} // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1);
    return bytes;
}

std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t keySize) {
    std::string key(keySize, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), SizeOf(passPhrase), In(salt), SizeOf(salt), iterations, SizeOf(key),
                                 Out(key)) == 1);
    return key;
}

} // namespace Base::Crypto
