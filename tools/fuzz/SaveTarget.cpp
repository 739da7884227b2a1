/*
 * Fuzzes the readers of a player's saved records. The constructor takes the records of a veteran
 * as JSON texts and keeps them as strings in one outer object; Draw damages a record in a copy of
 * it, Read puts the texts through the converters and parsers, and Play loads them into the running
 * game and visits some scenes. Read leaves the input in _input, where Play finds it, so Play
 * always concerns the latest Read.
 */
#include "core/loading/SceneNames.h"
#include "data/EncryptionManager.h"
#include "data/PersistentData.h"
#include "data/ScriptVersionConvertor.h"
#include "engine/scene/Scenes.h"
#include "protocol/Names.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Veteran.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Target.h"

namespace Quorvex::Fuzz {
namespace {

using Base::Json;
namespace Key = Protocol::UserDataKey;

/// A player's stored records. An input is an object with the text of each, and one encrypted file.
class SaveTarget final : public Target {
public:
    SaveTarget(Drive::DrivenGame& game, Mutator& mutator) : _game(game) {
        Drive::BecomeVeteran(game);
        const AllPlayerData& records = *PersistentData::Instance->AllPlayerData;
        _sound = Json::Object({{Key::PlayerData, records.PlayerData.GetPlayerDataJson()},
                               {Key::PlayerDataPublic, records.GetPlayerPublicDataJson()},
                               {"Quests", Base::ToJsonText(records.PlayerQuestData)},
                               {"Journeys", Base::ToJsonText(records.JourneySaveDatas)}});
        _file = EncryptionManager::Encrypt(_sound[Key::PlayerData].AsString(), PassPhrase);
        mutator.Learn(records.PlayerDataPublic->PlayerShips.front()->UniqueID);
        mutator.Learn("Paladin");
        // Comes after the set-up, so the stricter rule still holds while the veteran is made.
        game.Errors().AllowAllButExceptions();
    }

    std::string Draw(Mutator& mutator) override {
        constexpr int Encrypted = 50;
        Json input = _sound;
        Json& record = mutator.Random().Pick(input.EditMembers()).Value;
        // The damage is done to the text inside the string. The outer object stays well-formed,
        // which Read relies on when it parses the input without a check.
        record = mutator.MutateJson(record.AsString());
        if (mutator.OneIn(Encrypted)) {
            input.Set("File", mutator.MutateBytes(_file));
        }
        return input.Dump();
    }

    bool Read(const std::string& text) override {
        _input = *Json::Parse(text);
        // A file that decrypts decides the result alone, and is converted from version 0 rather
        // than the current one; the other records are not looked at.
        if (const auto plain = EncryptionManager::Decrypt(Text("File"), PassPhrase)) {
            return ScriptVersionConvertor::PlayerDataConvertor(*plain, 0).Ok();
        }
        const int version = PersistentData::Instance->ScriptVersion;
        // The chain stops at the first refusal. As Draw damages just one record, those before it
        // are sound and the damaged one gets its turn: with damage in "Quests", both converters
        // see good text.
        return ScriptVersionConvertor::PlayerDataConvertor(Text(Key::PlayerData), version) &&
               ScriptVersionConvertor::PlayerDataPublicConvertor(Text(Key::PlayerDataPublic), version) &&
               Base::FromJsonText<PlayerQuestData>(Text("Quests")) &&
               Base::FromJsonText<std::vector<JourneySaveData>>(Text("Journeys"));
    }

    void Play() override {
        constexpr float SecondsInScene = 0.5f;
        // Reads the texts afresh and can still refuse them, for instance when Read accepted the
        // encrypted file and never tried these records.
        if (!PersistentData::Instance->LoadPlayer(Text(Key::PlayerData), Text(Key::PlayerDataPublic), Text("Quests"),
                                                  Text("Journeys"))) {
            return;
        }
        for (const char* scene :
             {SceneNames::FleetEdit, SceneNames::Research, SceneNames::Missions, SceneNames::Fleet}) {
            Engine::Scenes::Get().Load(scene);
            _game.Wait(SecondsInScene);
        }
    }

private:
    static constexpr std::string_view PassPhrase = "fuzz";

    // The reference leads into _input, so it must not be kept beyond the next Read.
    const std::string& Text(std::string_view record) const { return _input[record].AsString(); }

    Drive::DrivenGame& _game;
    Json _sound;
    std::string _file;
    Json _input;
};

} // namespace

std::unique_ptr<Target> MakeSaveTarget(Drive::DrivenGame& game, Mutator& mutator) {
    return std::make_unique<SaveTarget>(game, mutator);
}

} // namespace Quorvex::Fuzz
