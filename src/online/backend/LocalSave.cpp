#include "online/backend/LocalSave.h"

#include "base/Log.h"
#include "core/loading/SceneNames.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/EncryptionManager.h"
#include "data/PersistentData.h"
#include "data/ScriptVersionConvertor.h"
#include "engine/scene/PerRun.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "progression/tutorial/TutorialTaskManager.h"

namespace Quorvex {
namespace {

const Platform::DataFolder& Folder() {
    return Engine::Service<Platform::DataFolder>();
}

const std::string& PassPhrase() {
    return Engine::Service<Platform::Settings>().SavePassPhrase;
}

Base::Result<std::string> Read(std::string_view file) {
    const Base::Result<std::string> text = Folder().Read(file);
    return text ? EncryptionManager::Decrypt(*text, PassPhrase()) : text;
}

void Write(std::string_view file, std::string_view json) {
    const Base::Result<> written = Folder().Write(file, EncryptionManager::Encrypt(json, PassPhrase()));
    if (written) {
        return;
    }
    Base::Log::Error("{}", written.Message());
    if (InfoBox::Instance) {
        InfoBox::Instance->Show(Localization::GetText("Saving failed"), written.Message());
    }
}

void SetAside(std::string_view file) {
    if (!Folder().Exists(file)) {
        return;
    }
    if (const Base::Result<std::string> keptAs = Folder().SetAside(file)) {
        Base::Log::Warning("{} has been set aside as {}", file, *keptAs);
    } else {
        Base::Log::Error("{}", keptAs.Message());
    }
}

/// Why the two texts are no player; empty when they are one.
std::string FindFault(const Base::Result<std::string>& player, const Base::Result<std::string>& profile) {
    if (!player || !profile) {
        return player ? profile.Message() : player.Message();
    }
    const int version = PersistentData::Instance->ScriptVersion;
    if (const auto record = ScriptVersionConvertor::PlayerDataConvertor(*player, version); !record) {
        return record.Message();
    }
    return ScriptVersionConvertor::PlayerDataPublicConvertor(*profile, version).Message();
}

/// Waits for the start-up to end, since a message box goes with its scene.
Engine::Routine Coroutine_ReportDamage() {
    const Engine::Scenes& scenes = Engine::Scenes::Get();
    while (scenes.Find(SceneNames::Splash) || scenes.Find(SceneNames::Login) || !InfoBox::Instance) {
        co_await Engine::NextFrame();
    }
    InfoBox::Instance->Show(Localization::GetText("Damaged save"),
                            Localization::GetText("Your saved game could not be read. It has been set aside, and a "
                                                  "new game has begun."));
}

} // namespace

bool LocalSave::HasPlayer() {
    return Folder().Exists(PlayerFile);
}

void LocalSave::WritePlayer(const AllPlayerData& records) {
    // The file that tells whether there is a player comes last.
    Write(PublicFile, records.GetPlayerPublicDataJson());
    Write(PlayerFile, records.PlayerData.GetPlayerDataJson());
}

bool LocalSave::LoadOrCreatePlayer() {
    PersistentData& data = *PersistentData::Instance;
    if (HasPlayer()) {
        const Base::Result<std::string> player = Read(PlayerFile);
        const Base::Result<std::string> profile = Read(PublicFile);
        const std::string fault = FindFault(player, profile);
        if (fault.empty()) {
            return data.LoadPlayer(*player, *profile);
        }
        Base::Log::Error("The local save cannot be read: {}", fault);
        for (const std::string_view file : {PlayerFile, PublicFile, TutorialFile}) {
            SetAside(file);
        }
        TutorialTaskManager::Instance->ResetTasks();
        data.StartRoutine(Coroutine_ReportDamage());
    }
    data.CreatePlayerData();
    return false;
}

void LocalSave::WriteTutorial(std::string_view json) {
    Write(TutorialFile, json);
}

std::optional<std::string> LocalSave::ReadTutorial() {
    if (!Folder().Exists(TutorialFile)) {
        return std::nullopt;
    }
    const Base::Result<std::string> json = Read(TutorialFile);
    const std::string fault = json ? Base::Json::Parse(*json).Message() : json.Message();
    if (!fault.empty()) {
        Base::Log::Error("The tutorial's saved states cannot be read: {}", fault);
        SetAside(TutorialFile);
        return std::nullopt;
    }
    return *json;
}

} // namespace Quorvex
