/*
 * Turns the stored JSON of a player's private and public records into checked objects. Both
 * converters send the text through ReadBounded first and hand its error back unchanged. Only a
 * version 0 save goes further: its component names are looked up in GameDataManager, and then the
 * login event is raised. GameDataManager::Instance must therefore exist before old names are
 * converted.
 */
#include "data/ScriptVersionConvertor.h"

#include "core/GameLinks.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/RecordBounds.h"

namespace Quorvex {
namespace {

struct PlayerDataScriptVersion0 {
    std::vector<std::string> UnlockedResearch;

    JSON_FIELDS(UnlockedResearch)
};

// Gives one id for each name, in the same order. A name that no component has becomes EmptySlot
// and is not dropped, so positions still line up.
std::vector<int> ComponentIDsOf(const std::vector<std::string>& names) {
    std::vector<int> ids;
    for (const std::string& name : names) {
        ids.push_back(GameDataManager::Instance->ComponentIDOf(name));
    }
    return ids;
}

/// A record that is the wrong kind, or larger than any game makes, is no player's.
template <class Record>
Base::Result<Record> ReadBounded(std::string_view json, Base::Result<> (*checkKind)(std::string_view)) {
    // The kind is judged on the raw text, before any parsing; the bounds need the parsed record
    // and so come last.
    if (Base::Result<> kind = checkKind(json); !kind) {
        return kind.GetError();
    }
    auto record = Base::FromJsonText<Record>(json);
    if (!record) {
        return record;
    }
    if (Base::Result<> bounded = CheckBounded(*record); !bounded) {
        return bounded.GetError();
    }
    return record;
}

} // namespace

Base::Result<PlayerData> ScriptVersionConvertor::PlayerDataConvertor(std::string_view json, int scriptVersion) {
    auto player = ReadBounded<PlayerData>(json, CheckPrivateRecordText);
    // Without PersistentData there are no tables to measure against, and the slot limit is
    // skipped.
    if (player && PersistentData::Instance) {
        // The starter ships have their slots whatever the tables say.
        const std::size_t slots = std::max(PersistentData::Instance->DataHolder.ShipSlotPrices.size(),
                                           PersistentData::StarterPositions.size());
        if (player->ShipSlots.size() > slots) {
            return Base::Error{"There are more ship slots than can be bought."};
        }
    }
    if (!player || scriptVersion != 0) {
        return player;
    }
    const auto old = Base::FromJsonText<PlayerDataScriptVersion0>(json);
    if (!old) {
        return old.GetError();
    }
    // Research has no positions to keep, so names that match no component are removed. When there
    // are no names, the ids from the first reading stay.
    if (!old->UnlockedResearch.empty()) {
        player->UnlockedResearchID = ComponentIDsOf(old->UnlockedResearch);
        std::erase(player->UnlockedResearchID, EmptySlot);
    }
    GameLinks::Get().UpdateDataAfterLogin.Raise();
    return player;
}

Base::Result<PlayerDataPublic> ScriptVersionConvertor::PlayerDataPublicConvertor(std::string_view json,
                                                                                 int scriptVersion) {
    auto player = ReadBounded<PlayerDataPublic>(json, CheckPublicRecordText);
    if (!player || scriptVersion != 0) {
        return player;
    }
    // The current record still has the member with the names, so the text needs no second reading.
    for (const auto& ship : player->PlayerShips) {
        // Ids that are already there win over the names. EmptySlot entries stay, because the index
        // in this list is the slot: dropping one would shift every later component.
        if (ship->AssignedComponentIntegerIDs.empty()) {
            ship->AssignedComponentIntegerIDs = ComponentIDsOf(ship->AssignedComponentsIDs);
        }
    }
    GameLinks::Get().UpdateDataAfterLogin.Raise();
    return player;
}

} // namespace Quorvex
