#include "platform/DeviceIdentity.h"

#include "base/Guid.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/DataFolder.h"

namespace Platform {

Base::Result<DeviceIdentity> DeviceIdentity::Open(const std::string& dataFolder) {
    constexpr std::string_view FileName = "id";
    const Base::Result<DataFolder> folder = DataFolder::Open(dataFolder + "/device");
    if (!folder) {
        return folder.GetError();
    }
    if (folder->Exists(FileName)) {
        const Base::Result<std::string> stored = folder->Read(FileName);
        if (!stored) {
            return stored.GetError();
        }
        if (const std::string_view id = Base::Text::Trim(*stored); Base::IsGuid(id)) {
            return DeviceIdentity{std::string(id)};
        }
        const Base::Result<std::string> keptAs = folder->SetAside(FileName);
        if (!keptAs) {
            return keptAs.GetError();
        }
        Base::Log::Warning("The device id is damaged, and has been set aside as {}", *keptAs);
    }
    DeviceIdentity identity{Base::NewGuid()};
    if (const Base::Result<> written = folder->Write(FileName, identity.UniqueIdentifier); !written) {
        return written.GetError();
    }
    return identity;
}

} // namespace Platform
