#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Making and checking the server's secrets. Safe from any thread.
namespace Quorvex::Server::Secrets {

/// Unguessable bytes, as lower-case hexadecimal text.
std::string RandomHex(std::size_t bytes);

/// The form in which a random secret, such as a ticket or a device id, is stored and looked up.
std::string Digest(std::string_view secret);

/// A signature of `message` that only a holder of `key` can make.
std::string Sign(std::string_view key, std::string_view message);

/// Takes the same time wherever the texts differ.
bool AreEqual(std::string_view first, std::string_view second);

/// Argon2id. Both are slow on purpose: keep them off the thread that serves requests.
std::string HashPassword(std::string_view password);
bool IsPassword(std::string_view password, const std::string& hash);
/// The hash of a password that nobody has, made alike and as slow to check as the others.
const std::string& DecoyHash();

} // namespace Quorvex::Server::Secrets
