#include "platform/DeviceIdentity.h"

#include "base/Guid.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/DataFolder.h"

#include <array>
#include <optional>

namespace Platform {
namespace {

constexpr std::string_view FileName = "id";
/// The id is kept twice, since losing it loses the way to the player's account.
constexpr std::string_view CopyName = "id.copy";

/// The id in the file; none when there is no such file or it holds no id.
Base::Result<std::optional<std::string>> ReadId(const DataFolder& folder, std::string_view name) {
    if (!folder.Exists(name)) {
        return std::optional<std::string>();
    }
    const Base::Result<std::string> stored = folder.Read(name);
    if (!stored) {
        return stored.GetError();
    }
    const std::string_view id = Base::Text::Trim(*stored);
    return Base::IsGuid(id) ? std::optional<std::string>(id) : std::nullopt;
}

Base::Result<> SetAside(const DataFolder& folder, std::string_view name) {
    if (!folder.Exists(name)) {
        return {};
    }
    const Base::Result<std::string> keptAs = folder.SetAside(name);
    if (!keptAs) {
        return keptAs.GetError();
    }
    Base::Log::Warning("The device id in {} is damaged, and has been set aside as {}", name, *keptAs);
    return {};
}

} // namespace

Base::Result<DeviceIdentity> DeviceIdentity::Open(const std::string& dataFolder) {
    const Base::Result<DataFolder> folder = DataFolder::Open(dataFolder + "/device");
    if (!folder) {
        return folder.GetError();
    }
    const auto stored = ReadId(*folder, FileName);
    const auto copy = ReadId(*folder, CopyName);
    if (!stored || !copy) {
        return stored ? copy.GetError() : stored.GetError();
    }
    DeviceIdentity identity{stored->value_or(copy->value_or(""))};
    if (identity.UniqueIdentifier.empty()) {
        identity.Replaced = folder->Exists(FileName) || folder->Exists(CopyName);
        identity.UniqueIdentifier = Base::NewGuid();
    }
    // Each file that does not hold the id is written again.
    for (const std::string_view name : std::array{CopyName, FileName}) {
        const std::optional<std::string>& held = name == FileName ? *stored : *copy;
        if (held == identity.UniqueIdentifier) {
            continue;
        }
        if (const Base::Result<> setAside = SetAside(*folder, name); !setAside) {
            return setAside.GetError();
        }
        if (const Base::Result<> written = folder->Write(name, identity.UniqueIdentifier); !written) {
            // As on a full disk: the id serves this run, and the files that were there are kept as they are.
            Base::Log::Warning("{}", written.Message());
        }
    }
    return identity;
}

} // namespace Platform
