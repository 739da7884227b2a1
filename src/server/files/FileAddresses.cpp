/*
 * Writes file addresses that carry their own proof, and reads them back. `Make` and `Check` both
 * go through `Write`, which signs the transfer, the file and the expiry. `Check` takes the two
 * numbers from the text, builds the address anew and compares the whole, so its parsing may be
 * lenient.
 */
#include "server/files/FileAddresses.h"

#include "protocol/Wire.h"
#include "server/accounts/Secrets.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Quorvex::Server {

namespace {

// Becomes 64 hexadecimal characters, which is just the longest key that `Secrets::Sign` accepts.
constexpr std::size_t KeyBytes = 32;

/// Removes a number and the separator behind it from the text; 0 when there is none.
std::int64_t TakeNumber(std::string_view& text) {
    std::int64_t number = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    // Turns "12-99-ab" into "99-ab" and returns 12. The minimum keeps the cut inside the text when
    // no separator follows.
    text.remove_prefix(std::min(static_cast<std::size_t>(end - text.data()) + 1, text.size()));
    return number;
}

} // namespace

FileAddresses::FileAddresses() : _key(Secrets::RandomHex(KeyBytes)) {}

std::string FileAddresses::Make(Transfer transfer, std::int64_t file, DateTime now) const {
    return Write(transfer, file, (now + Lifetime).UnixMilliseconds());
}

std::optional<std::int64_t> FileAddresses::Check(Transfer transfer, std::string_view address, DateTime now) const {
    // The minimum keeps `substr` from throwing on an address shorter than the path.
    std::string_view rest = address.substr(std::min(Protocol::FilesPath.size(), address.size()));
    const std::int64_t file = TakeNumber(rest);
    const std::int64_t expires = TakeNumber(rest);
    // A missing number, a leading zero or a wrong path yields a different text and so fails here.
    // At the very millisecond of expiry the address is no longer good.
    const bool isGood = Secrets::AreEqual(address, Write(transfer, file, expires)) && now.UnixMilliseconds() < expires;
    return isGood ? std::optional(file) : std::nullopt;
}

std::string FileAddresses::Write(Transfer transfer, std::int64_t file, std::int64_t expires) const {
    // The transfer is signed but not written out, so a download address fails when checked as an
    // upload.
    const std::string signature =
        Secrets::Sign(_key, fmt::format("{} {} {}", static_cast<int>(transfer), file, expires));
    return fmt::format("{}{}-{}-{}", Protocol::FilesPath, file, expires, signature);
}

} // namespace Quorvex::Server
