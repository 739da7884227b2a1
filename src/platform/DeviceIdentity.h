#pragma once

#include "base/Result.h"

#include <string>

namespace Platform {

/// The random id by which the backend knows this installation. It opens the player's account: never log it.
struct DeviceIdentity {
    /// Reads the id, or makes it at the first start. It lies in a folder below `dataFolder`, so that deleting the
    /// files of that leaves it. An id that cannot be written, as on a full disk, serves this run alone.
    static Base::Result<DeviceIdentity> Open(const std::string& dataFolder);

    std::string UniqueIdentifier;
    /// Neither stored copy of the id could be read, so that this one is new: the account that the old one opened can
    /// no longer be reached through this device.
    bool Replaced = false;
};

} // namespace Platform
