#pragma once

#include "data/GameAssets.h"
#include "data/records/Catalogue.h"
#include "data/records/FleetConfigurationData.h"
#include "data/records/PlayerShipData.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quorvex {

class ContentReader;
struct JournyData;
struct QuestHolder;

/// All that the game reads from its content files and never changes.
struct GameContent : Catalogue, GameAssets {
    /// Reads and checks the files of a layer above this one, once the catalogue has been found sound.
    using Loader = std::function<void(ContentReader& reader, GameContent& content)>;

    /// The error lists every fault by file and entry.
    static Base::Result<GameContent> Load(const std::string& contentFolder, const std::string& flagsFolder,
                                          std::span<const Loader> loaders = {});

    /// Null when `BotFleets` has none of this name.
    const FleetConfigurationDataHolder* FindBotFleet(std::string_view name) const;

    /// Notes where an authored build does not fit its hull.
    void CheckBotShip(const PlayerShipData& build, ContentReader& reader) const;

    /// Authored builds and fleets. `BotShips` lists the builds of `BotShipsHolders`.
    std::vector<std::shared_ptr<PlayerShipData>> BotShips;
    std::vector<PlayerShipDataHolder> BotShipsHolders;
    std::vector<FleetConfigurationDataHolder> BotFleets;
    /// By country name.
    std::vector<FlagData> Flags;
    /// The texts of the two name lists, still unparsed.
    std::string NamesJsonFile;
    std::string ShipNameJsonFile;

    // Filled by loaders.
    std::vector<std::shared_ptr<const QuestHolder>> Quests;
    std::vector<std::shared_ptr<const QuestHolder>> DailyQuests;
    std::shared_ptr<const QuestHolder> MainDailyQuest;
    std::vector<std::shared_ptr<const JournyData>> Journies;
};

} // namespace Quorvex
