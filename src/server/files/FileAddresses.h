#pragma once

#include "base/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvex::Server {

enum class Transfer { Upload, Download };

/// Makes and checks the addresses of files. An address names a file's row and the time at which it expires, and is
/// signed with a key that lives only as long as the process, so nobody can guess or alter one.
class FileAddresses {
public:
    static constexpr TimeSpan Lifetime = TimeSpan::FromMinutes(10);

    FileAddresses();

    std::string Make(Transfer transfer, std::int64_t file, DateTime now) const;
    /// The file's row; nothing for an address that was not made here for this transfer, or has expired.
    std::optional<std::int64_t> Check(Transfer transfer, std::string_view address, DateTime now) const;

private:
    std::string Write(Transfer transfer, std::int64_t file, std::int64_t expires) const;

    std::string _key;
};

} // namespace Quorvex::Server
