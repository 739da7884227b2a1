#include "battle/modes/BattleFleetSceneManager.h"
#include "battle/opponents/BotAutomaticConfigurator.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/JournyData.h"
#include "engine/scene/PerRun.h"
#include "online/backend/PlayfabManager.h"
#include "platform/Preferences.h"
#include "protocol/Names.h"
#include "protocol/SocialRequests.h"
#include "tools/drive/CommandTable.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Failure.h"
#include "tools/drive/FaultyBackend.h"
#include "tools/drive/Pupil.h"
#include "tools/drive/Script.h"
#include "tools/drive/StagedBattle.h"
#include "tools/drive/Veteran.h"

namespace Quorvex::Drive {
namespace {

// The integer reading is the default of the float reading, so a number stored either way can be
// compared. `HasKey` is asked as well, because the default for a missing key could happen to
// match. With 0.5 expected, a stored 0.505 passes and 0.52 fails.
void ExpectPreference(const Call& call) {
    constexpr float Tolerance = 0.01f;
    const auto& preferences = Engine::Service<Platform::Preferences>();
    const std::string& key = call.Words[0];
    const float stored = preferences.GetFloat(key, static_cast<float>(preferences.GetInt(key)));
    if (!preferences.HasKey(key) || std::abs(stored - call.Number(1)) > Tolerance) {
        throw Failure("the preference {} is not {}", key, call.Words[1]);
    }
}

// Keeps the value as a string whatever it looks like: `7` is stored as text, not as a number.
void SetPreference(const Call& call) {
    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetString(call.Text(0), call.Text(1));
    preferences.Save();
}

void SetBackend(const Call& call) {
    FaultyBackend& backend = FaultyBackend::Get();
    const std::string& state = call.Text(0);
    if (state == "up") {
        backend.Up();
    } else if (state == "down") {
        backend.Down();
    } else if (state == "refuse") {
        backend.Refuse();
    } else if (state == "slow") {
        // The delay is the optional second word; without it, answers take as long as the timeout
        // itself.
        backend.Slow(call.Seconds(1, FaultyBackend::TimeoutSeconds));
    } else {
        throw Failure("the backend can be up, down, refuse or slow, not {}", state);
    }
}

// Joins the name and the ship ids with slashes, in fleet order: Ann with ships a1 and b2 gives
// `Ann/a1/b2`. Two captures are therefore equal only if name, ships and order are.
void CaptureOpponent(const Call& call) {
    const auto& opponent = PersistentData::Instance->EnemyData;
    if (!opponent) {
        throw Failure("there is no opponent");
    }
    std::string text = opponent->PlayerName;
    for (const auto& ship : opponent->PlayerShips) {
        text += "/" + ship->UniqueID;
    }
    call.Script.GetVariables()[call.Text(0)] = text;
}

/// A digest of all that a friend challenge must leave alone while it is set up.
void CaptureBelongings(const Call& call) {
    const AllPlayerData& records = *PersistentData::Instance->AllPlayerData;
    const PlayerData& player = records.PlayerData;
    // Ships, fleets, slots and research go into the hash as one JSON text, so a change in any of
    // them changes the digest.
    const std::string owned = Base::ToJsonText(records.PlayerDataPublic->PlayerShips) +
                              Base::ToJsonText(records.PlayerDataPublic->PlayerFleeets) +
                              Base::ToJsonText(player.ShipSlots) + Base::ToJsonText(player.UnlockedResearchID);
    // Money stays readable and the rest is a hexadecimal hash, as in `100-coins-5-crystals-1f`.
    // `std::hash` promises equal results only within one run of the program, so compare digests
    // from the same run and do not store them.
    call.Script.GetVariables()[call.Text(0)] =
        fmt::format("{}-coins-{}-crystals-{:x}", player.Coins, player.Crystals, std::hash<std::string>()(owned));
}

// Each side gets a fleet from its own call of `MixedFleet`, so the two share the number of ships
// but are built separately.
void StageBattle(const Call& call) {
    const int ships = call.Integer(0);
    StagedBattle::Launch(BattleSceneManager::TemplateOf<BattleFleetSceneManager>(), StagedBattle::MixedFleet(ships),
                         StagedBattle::MixedFleet(ships));
}

void FitFleet(const Call& call) {
    const Catalogue& catalogue = *GameDataManager::Instance;
    // A throwaway player holds the research that equipping may draw on, so the real player's
    // research is left as it was.
    PlayerData researcher;
    for (const ShipComponentData& component : catalogue.ShipComponents) {
        if (component.Level <= call.Integer(0)) {
            researcher.UnlockedResearchID.push_back(component.ID);
        }
    }
    StagedBattle::Builds builds;
    // Words 0 and 1 are the two levels, and hulls start at word 2. Naming a hull twice gives two
    // ships. An unknown hull throws before `GiveFleet` is reached, so the player then keeps the
    // old fleet.
    for (std::size_t word = 2; call.Has(word); ++word) {
        const ShipData* hull = catalogue.FindTemplate(call.Text(word));
        if (hull == nullptr) {
            throw Failure("there is no hull {}", call.Text(word));
        }
        // Works on a copy, since the template belongs to the catalogue that the whole game shares.
        // The level is set before `AutoEquip`, which thus sees the ship as it will be.
        ShipData& ship = *builds.emplace_back(hull->GetCopy());
        ship.ShipLevel = call.Integer(1);
        BotAutomaticConfigurator::AutoEquip(ship, researcher);
    }
    StagedBattle::GiveFleet(*PersistentData::Instance->AllPlayerData->PlayerDataPublic, builds);
    SetPlayerFigures(call.Game, {});
}

void CaptureOpponentScore(const Call& call) {
    // The optional tells "no answer yet" from a score of 0. It is shared with the callback because
    // the answer may come after a failed wait has already left this function.
    const auto score = std::make_shared<std::optional<int>>();
    PlayfabManager::Instance->GetLeaderboardEntry(PersistentData::Instance->EnemyData->PlayfabID,
                                                  Protocol::Statistic::ArenaScore,
                                                  [score](const auto& entry) { *score = entry.StatValue; });
    call.Game.WaitUntil([score] { return score->has_value(); }, "the opponent's score");
    call.Script.GetVariables()[call.Text(0)] = std::to_string(**score);
}

// Replaces all saved progress and hands out the steps journey by journey. A journey takes one step
// for each mission element and one more for its main reward. With journeys of 4 and 6 elements, 7
// steps give the first 5 of 5, finished, and the second 2 of 7, unfinished. Later journeys still
// get an entry, with 0 steps, and steps beyond the last journey are dropped.
void SetJourneyProgress(const Call& call) {
    std::vector<JourneySaveData>& saves = PersistentData::Instance->AllPlayerData->JourneySaveDatas;
    saves.clear();
    int left = call.Integer(0);
    for (const auto& journey : GameDataManager::Instance->Journies) {
        const int steps = static_cast<int>(journey->MissionElements.size()) + 1;
        const int done = std::min(left, steps);
        saves.push_back({journey->Name, done, done == steps});
        left -= done;
    }
}

} // namespace

void AddGameCommands(CommandTable& table) {
    AddShipCommands(table);
    AddStoreCommands(table);
    AddStressCommands(table);
    table.Add("capture-opponent NAME", "sets a variable to the next opponent's name and ship ids", CaptureOpponent);
    table.Add("capture-belongings NAME", "sets a variable to a digest of the player's ships, research and money",
              CaptureBelongings);
    table.Add("battle SHIPS", "gives the player a new fleet, and starts a progress battle against its like",
              StageBattle);
    table.Add("fleet RESEARCH SHIP-LEVEL HULL ...",
              "gives the player these ships, auto-equipped from the components up to that level", FitFleet);
    table.Add("capture-opponent-score NAME", "sets a variable to the arena score of the last opponent",
              CaptureOpponentScore);
    table.Add("journeys STEPS", "counts so many nodes and main rewards as done, from the first journey on",
              SetJourneyProgress);
    table.Add("preference KEY TEXT", "stores a text among the player's preferences", SetPreference);
    table.Add("expect-preference KEY NUMBER", "fails unless this number is stored", ExpectPreference);
    table.Add("backend STATE [SECONDS]", "up, down, refuse, or slow (by default until requests time out)", SetBackend);
    AddAccountCommands(table);
    AddTutorialCommands(table);
}

} // namespace Quorvex::Drive
