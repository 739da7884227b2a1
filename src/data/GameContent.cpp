/*
 * Builds the game's content from a content folder and a flags folder. Load first needs the
 * catalogue and then the flags to succeed, and returns at once if one fails. After that the
 * assets, the bots, the name texts and the extra loaders share one ContentReader, which gathers
 * their faults into a single error. The order matters, because the checks on assets and bots look
 * up tables and hulls that the catalogue has already filled.
 */
#include "data/GameContent.h"

#include "base/Files.h"
#include "base/Text.h"
#include "data/records/ContentReader.h"

#include <set>

namespace Quorvex {
namespace {

struct BotsFile {
    std::vector<PlayerShipDataHolder> BotShipsHolders;
    std::vector<FleetConfigurationDataHolder> BotFleets;

    JSON_FIELDS(BotShipsHolders, BotFleets)
};

void ReadAssets(ContentReader& reader, GameContent& content) {
    // The template argument picks the GameAssets base of `content`, so this file fills those
    // members and leaves the catalogue part alone.
    if (!reader.Read<GameAssets>("catalogue/assets.json", content)) {
        return;
    }
    for (const Base::EnumEntry& kind : NamesOf(FieldType{})) {
        const auto type = static_cast<FieldType>(kind.Value);
        // Exactly one: with none a kind has no colour, and with two the choice would be ambiguous.
        reader.Require(std::ranges::count(content.ComponentTypeColors, type, &ComponentTypeColor::Type) == 1, kind.Name,
                       "needs one entry in ComponentTypeColors");
    }
    // Spare icons are accepted: for 7 login days, 7 or 9 icons pass and 6 are a fault.
    reader.Require(content.DailyLoginRewardIcons.size() >= content.Tables.DailyLoginRewards.size(),
                   "DailyLoginRewardIcons", "needs one for each login day");
    reader.Require(!content.PlanetsModels.empty(), "PlanetsModels", "must not be empty");
    reader.Require(!content.Asteroids.empty(), "Asteroids", "must not be empty");
    reader.Require(!content.SkyboxesMaterials.empty(), "SkyboxesMaterials", "must not be empty");
    reader.Require(!content.Avatars.empty(), "Avatars", "must not be empty");
    std::set<std::string_view> avatars;
    for (const AvatarData& avatar : content.Avatars) {
        // The insert comes first, so an id is recorded even when its Sprite is empty, and a later
        // avatar with the same id is still reported.
        reader.Require(avatars.insert(avatar.AvatarID).second && !avatar.Sprite.empty(), avatar.AvatarID,
                       "needs an AvatarID of its own and a Sprite");
    }
}

void ReadBots(ContentReader& reader, GameContent& content) {
    BotsFile file;
    if (!reader.Read("catalogue/bots.json", file)) {
        return;
    }
    // Holds the ids of all builds before the fleets are checked, so a fleet may name a ship from
    // anywhere in the list.
    std::set<std::string> builds;
    for (const PlayerShipDataHolder& holder : file.BotShipsHolders) {
        reader.Require(builds.insert(holder.ship->UniqueID).second, holder.ship->UniqueID, "the UniqueID is taken");
        content.CheckBotShip(*holder.ship, reader);
        // Shares the object with its holder instead of copying it. A build with faults is added as
        // well, which does no harm because Load then returns the error and not the content.
        content.BotShips.push_back(holder.ship);
    }
    for (const auto& [fleet] : file.BotFleets) {
        for (const ShipInFleetData& placed : fleet.ShipsList) {
            reader.Require(builds.contains(placed.ShipDataUniqueID), fleet.FleetName, "there is no ship \"{}\"",
                           placed.ShipDataUniqueID);
        }
    }
    // Moved only now, because the loops above still read from `file`.
    content.BotShipsHolders = std::move(file.BotShipsHolders);
    content.BotFleets = std::move(file.BotFleets);
}

// A file that cannot be read is noted as a fault and gives an empty text, so that Load goes on and
// finds the remaining faults too.
std::string ReadText(ContentReader& reader, std::string_view file) {
    reader.Concerning(file);
    const auto text = Base::Files::Read(fmt::format("{}/{}", reader.Folder(), file));
    reader.Require(text.Ok(), "", "{}", text.Message());
    return text.ValueOr({});
}

/// Every country of the system's ISO 3166 list that has a picture.
Base::Result<> ReadFlags(const std::string& folder, std::vector<FlagData>& flags) {
    ContentReader reader(folder);
    Base::Json countries;
    if (!reader.Read("countries.json", countries)) {
        return reader.Outcome();
    }
    for (const Base::Json& country : countries["3166-1"].Items()) {
        const std::string code = Base::Text::ToLower(country["alpha_2"].AsString());
        // The picture decides: code "FR" becomes "fr", needs fr.png in the folder and gets the
        // sprite "Flags/fr". A country without a picture is left out and is no fault.
        if (Base::Files::Exists(fmt::format("{}/{}.png", folder, code))) {
            flags.push_back({.ID = Base::Text::ParseInt(country["numeric"].AsString()).value_or(0),
                             .CountryName = country[country.Has("common_name") ? "common_name" : "name"].AsString(),
                             .CountryCode = code,
                             .Sprite = "Flags/" + code});
        }
    }
    std::ranges::sort(flags, {}, &FlagData::CountryName);
    reader.Require(!flags.empty(), "", "no country has a flag");
    return reader.Outcome();
}

} // namespace

// The first of several equal names wins. The pointer leads into BotFleets and holds only while
// that list is unchanged.
const FleetConfigurationDataHolder* GameContent::FindBotFleet(std::string_view name) const {
    const auto found = std::ranges::find_if(
        BotFleets, [name](const auto& holder) { return holder.fleetConfiguration.FleetName == name; });
    return found != BotFleets.end() ? &*found : nullptr;
}

void GameContent::CheckBotShip(const PlayerShipData& build, ContentReader& reader) const {
    const std::string& name = build.UniqueID;
    const std::vector<int>& ids = build.AssignedComponentIntegerIDs;
    const ShipData* hull = FindTemplate(build.TemplateID);
    reader.Require(Tables.HasShipLevel(build.ShipLevel), name, "there is no ShipLevel {}", build.ShipLevel);
    // Require hands back its condition, so a missing hull ends the test before `hull->Fields` is
    // touched. Equal sizes are what allow the loop below to use one index for both lists.
    if (!reader.Require(hull, name, "there is no hull \"{}\"", build.TemplateID) ||
        !reader.Require(ids.size() == hull->Fields.size(), name, "needs {} component ids", hull->Fields.size())) {
        return;
    }
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        const ShipComponentData* component = FindComponent(ids[slot]);
        // An unknown id gives a null component and so does not fit. EmptySlot is let through
        // separately in the next statement, so a build may leave slots free.
        const bool fits = component && component->FieldType == hull->Fields[slot].FieldTypes;
        reader.Require(fits || ids[slot] == EmptySlot, name, "slot {} cannot take component {}", slot, ids[slot]);
    }
}

Base::Result<GameContent> GameContent::Load(const std::string& contentFolder, const std::string& flagsFolder,
                                            std::span<const Loader> loaders) {
    Base::Result<Catalogue> catalogue = Catalogue::Load(contentFolder);
    if (!catalogue) {
        return catalogue.GetError();
    }
    GameContent content;
    // Assigns the Catalogue base alone; the other members are filled by the steps that follow.
    static_cast<Catalogue&>(content) = *std::move(catalogue);
    if (const Base::Result<> flags = ReadFlags(flagsFolder, content.Flags); !flags) {
        return flags.GetError();
    }

    ContentReader reader(contentFolder);
    ReadAssets(reader, content);
    ReadBots(reader, content);
    content.NamesJsonFile = ReadText(reader, "names/players.json");
    content.ShipNameJsonFile = ReadText(reader, "names/ships.json");
    for (const Loader& loader : loaders) {
        // Loaders run even when the steps before them have noted faults. They can rely on the
        // catalogue and the flags, but not on complete assets or bots.
        loader(reader, content);
    }
    if (!reader.Ok()) {
        return reader.Outcome().GetError();
    }
    return content;
}

} // namespace Quorvex
