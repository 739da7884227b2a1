/*
 * Makes random secrets, digests, signatures and password hashes with libsodium. `Digest` is built
 * on `Sign`, and random bytes and hashes leave through `Hex` as text. Functions that draw, hash or
 * verify first call `Prepare`, because the library has to be initialised before use. Failures in
 * the library surface as exceptions, whereas a wrong password is simply false.
 */
#include "server/accounts/Secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace Quorvex::Server::Secrets {

namespace {

void Prepare() {
    // A function-local static is initialised once even when threads race. `sodium_init` returns 1
    // when the library is already running, hence the test for 0 or more.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady) {
        throw std::runtime_error("The cryptography library cannot start.");
    }
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    // Two digits per byte and a closing zero are written: 16 bytes give 32 characters and the
    // zero, which lands on the string's own terminator.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

} // namespace

std::string RandomHex(std::size_t bytes) {
    Prepare();
    std::vector<unsigned char> drawn(bytes);
    randombytes_buf(drawn.data(), drawn.size());
    return Hex(drawn);
}

std::string Digest(std::string_view secret) {
    return Sign({}, secret);
}

std::string Sign(std::string_view key, std::string_view message) {
    Prepare();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    // Fails for a key above libsodium's limit of 64 bytes, so a key kept as hexadecimal text may
    // stand for 32 bytes at most.
    if (crypto_generichash(hash.data(), hash.size(), BytesOf(message), message.size(), BytesOf(key), key.size()) != 0) {
        throw std::invalid_argument("The signing key is too long.");
    }
    return Hex(hash);
}

bool AreEqual(std::string_view first, std::string_view second) {
    // The sizes must be compared first, since `sodium_memcmp` reads the same number of bytes from
    // both texts.
    return first.size() == second.size() && sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    Prepare();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("There is not enough memory to hash a password.");
    }
    // The buffer holds zero-terminated text, so the returned string ends at the terminator and not
    // at the array's full size.
    return hash.data();
}

bool IsPassword(std::string_view password, const std::string& hash) {
    Prepare();
    // The stored text carries its own salt and cost settings, so hashes made with other settings
    // can still be checked.
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

const std::string& DecoyHash() {
    // Made on the first call, which therefore takes as long as hashing a password; later calls
    // return the same string.
    static const std::string decoy = HashPassword(RandomHex(16));
    return decoy;
}

} // namespace Quorvex::Server::Secrets
