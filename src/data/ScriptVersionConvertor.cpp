#include "data/ScriptVersionConvertor.h"

#include "core/GameLinks.h"
#include "data/GameDataManager.h"

namespace Quorvex {
namespace {

struct PlayerDataScriptVersion0 {
    std::vector<std::string> UnlockedResearch;

    JSON_FIELDS(UnlockedResearch)
};

std::vector<int> ComponentIDsOf(const std::vector<std::string>& names) {
    std::vector<int> ids;
    for (const std::string& name : names) {
        ids.push_back(GameDataManager::Instance->ComponentIDOf(name));
    }
    return ids;
}

} // namespace

Base::Result<PlayerData> ScriptVersionConvertor::PlayerDataConvertor(std::string_view json, int scriptVersion) {
    auto player = Base::FromJsonText<PlayerData>(json);
    if (!player || scriptVersion != 0) {
        return player;
    }
    const auto old = Base::FromJsonText<PlayerDataScriptVersion0>(json);
    if (!old) {
        return old.GetError();
    }
    if (!old->UnlockedResearch.empty()) {
        player->UnlockedResearchID = ComponentIDsOf(old->UnlockedResearch);
        std::erase(player->UnlockedResearchID, EmptySlot);
    }
    GameLinks::Get().UpdateDataAfterLogin.Raise();
    return player;
}

Base::Result<PlayerDataPublic> ScriptVersionConvertor::PlayerDataPublicConvertor(std::string_view json,
                                                                                 int scriptVersion) {
    auto player = Base::FromJsonText<PlayerDataPublic>(json);
    if (!player || scriptVersion != 0) {
        return player;
    }
    // The current record still has the member with the names, so the text needs no second reading.
    for (const auto& ship : player->PlayerShips) {
        if (ship->AssignedComponentIntegerIDs.empty()) {
            ship->AssignedComponentIntegerIDs = ComponentIDsOf(ship->AssignedComponentsIDs);
        }
    }
    GameLinks::Get().UpdateDataAfterLogin.Raise();
    return player;
}

} // namespace Quorvex
