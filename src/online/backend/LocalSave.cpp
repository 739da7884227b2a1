#include "online/backend/LocalSave.h"

#include "base/Log.h"
#include "core/loading/SceneNames.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/EncryptionManager.h"
#include "data/PersistentData.h"
#include "data/ScriptVersionConvertor.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManagerOffline.h"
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

bool WriteRaw(std::string_view file, std::string_view bytes) {
    const Base::Result<> written = Folder().Write(file, bytes);
    if (written) {
        return true;
    }
    Base::Log::Error("{}", written.Message());
    if (InfoBox::Instance) {
        InfoBox::Instance->Show(Localization::GetText("Saving failed"), Engine::Text::Escape(written.Message()));
    }
    return false;
}

void Write(std::string_view file, std::string_view json) {
    WriteRaw(file, EncryptionManager::Encrypt(json, PassPhrase()));
}

/// Puts the two encrypted texts in their files, and then drops the pair that was written first.
void WritePair(const std::string& profile, const std::string& player) {
    if (WriteRaw(LocalSave::PublicFile, profile) && WriteRaw(LocalSave::PlayerFile, player)) {
        if (const Base::Result<> deleted = Folder().Delete(LocalSave::PendingFile); !deleted) {
            Base::Log::Error("{}", deleted.Message());
        }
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

/// Waits for the start-up to end, since a message box goes with its scene. Some damage matters only to a player who
/// stays offline: an account keeps its own copy.
Engine::Routine Coroutine_ReportDamage(std::string text, bool onlyOffline = false) {
    const Engine::Scenes& scenes = Engine::Scenes::Get();
    while (scenes.Find(SceneNames::PreSplash) || scenes.Find(SceneNames::Splash) || scenes.Find(SceneNames::Login) ||
           !InfoBox::Instance) {
        co_await Engine::NextFrame();
    }
    if (!onlyOffline || PlayfabManagerOffline::IsServing()) {
        InfoBox::Instance->Show(Localization::GetText("Damaged save"), Localization::GetText(text));
    }
}

/// A save that was cut short after its pair had been written whole is completed; a pair that cannot be read is set
/// aside, and the two files keep the save before it.
void FinishSave() {
    if (!Folder().Exists(LocalSave::PendingFile)) {
        return;
    }
    const Base::Result<std::string> pair = Folder().Read(LocalSave::PendingFile);
    const std::size_t split = pair ? pair->find('\n') : std::string::npos;
    std::string fault = pair ? "" : pair.Message();
    if (split != std::string::npos) {
        const std::string_view text = *pair;
        fault = FindFault(EncryptionManager::Decrypt(text.substr(split + 1), PassPhrase()),
                          EncryptionManager::Decrypt(text.substr(0, split), PassPhrase()));
    } else if (fault.empty()) {
        fault = "it has only one part";
    }
    if (!fault.empty()) {
        Base::Log::Error("The save that was under way cannot be read: {}", fault);
        SetAside(LocalSave::PendingFile);
        return;
    }
    Base::Log::Warning("Completing the save that was under way");
    WritePair(pair->substr(0, split), pair->substr(split + 1));
}

} // namespace

bool LocalSave::HasPlayer() {
    FinishSave();
    return Folder().Exists(PlayerFile);
}

void LocalSave::WritePlayer(const AllPlayerData& records) {
    // The two files change together: the pair is written whole beside them first, so that a save that is cut short
    // can be completed at the next start. The file that tells whether there is a player comes last.
    const std::string profile = EncryptionManager::Encrypt(records.GetPlayerPublicDataJson(), PassPhrase());
    const std::string player = EncryptionManager::Encrypt(records.PlayerData.GetPlayerDataJson(), PassPhrase());
    if (WriteRaw(PendingFile, profile + '\n' + player)) {
        WritePair(profile, player);
    }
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
        data.StartRoutine(Coroutine_ReportDamage("Your saved game could not be read. It has been set aside, and a new "
                                                 "game has begun."));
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
    const std::string fault =
        json ? Base::FromJsonText<std::vector<TutorialTaskSaveData>>(*json).Message() : json.Message();
    if (!fault.empty()) {
        Base::Log::Error("The tutorial's saved states cannot be read: {}", fault);
        SetAside(TutorialFile);
        PersistentData::Instance->StartRoutine(Coroutine_ReportDamage(
            "Your progress through the tutorial could not be read. It has been set aside, and the tutorial starts "
            "again.",
            true));
        return std::nullopt;
    }
    return *json;
}

} // namespace Quorvex
