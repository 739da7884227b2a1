/*
 * Runs the content checks on data that has been spoiled in one place, and looks for the expected
 * fault in their message. The damage is done either to a temporary copy of the templates or to the
 * records in memory. FaultsOf hands a reader and those records to one check and returns what the
 * reader has gathered. One test works on the shipped files as they are, and looks for templates
 * that no component uses.
 */
#include "app/Wiring.h"
#include "base/Files.h"
#include "battle/flow/BattleContent.h"
#include "data/records/ContentReader.h"
#include "progression/challenge/ChallengeBudgets.h"
#include "ships/components/ComponentCheck.h"
#include "tests/support/RecordsTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace Quorvex {
namespace {

using Base::Json;
using testing::HasSubstr;

/// The checks that compare the catalogue with the files of the layers above it.
class ContentCheck : public RecordsTest {
protected:
    static Json Shipped(const std::string& file) { return *Json::Parse(*Base::Files::Read(ContentFolder() / file)); }

    static std::string FaultsOf(const GameContent::Loader& check, const std::string& folder = ContentFolder()) {
        ContentReader reader(folder);
        check(reader, Content());
        return reader.Outcome().Message();
    }

    // Returns a reference into the loaded records, so that a test can change an entry in place.
    // The prefab must be in the catalogue.
    static ShipComponentData& FirstOf(std::string_view prefab) {
        return *std::ranges::find(Content().ShipComponents, prefab, &ShipComponentData::ComponentPrefab);
    }
};

TEST_F(ContentCheck, NamesAComponentThatDoesNotGoWithItsTemplate) {
    struct Case {
        const char* File;
        const char* Prefab;
        const char* Change;
        const char* Fault;
    };
    const Case cases[] = {
        {"weapons", "Components/Minigun", R"({"_DamageDatas": [{"Type": "EnergyDps"}]})", "its template needs the"},
        {"weapons", "Components/Minigun", R"({"_BulletSpeed": 0.5})", "its projectile flies"},
        {"weapons", "Components/Minigun", R"({"Class": "ArmorShredderComponent"})", "would never fire"},
        {"weapons", "Components/PulseLaser", R"({"Class": "HealingBeam"})", "must be a SupportComponent"},
        {"utilities", "Components/EnergyFighterBay", R"({"WeaponToEquip": 701})", "its template arms the fighters"},
    };
    const auto faultsAfter = [](const Case& fault) {
        // A fresh copy for each case, so that one change is not still there when the next is
        // checked.
        const Base::Files::TemporaryFolder folder;
        std::filesystem::copy(ContentFolder() / "templates", folder.Path() + "/templates",
                              std::filesystem::copy_options::recursive);
        const std::string file = fmt::format("templates/components/{}.json", fault.File);
        Json templates = Shipped(file);
        // The merge replaces just the keys that the change names, so the fault can be traced to
        // them.
        templates.Edit(fault.Prefab).Merge(*Json::Parse(fault.Change));
        EXPECT_TRUE(Base::Files::Write(folder.Path() + "/" + file, templates.Dump()));
        return FaultsOf(CheckComponentTemplates, folder.Path());
    };
    for (const Case& fault : cases) {
        // These faults are reported under the component's name in the catalogue, which is looked
        // up through its prefab.
        EXPECT_THAT(faultsAfter(fault),
                    HasSubstr(fmt::format("components.json: {}: {}", FirstOf(fault.Prefab).Name, fault.Fault)));
    }
    // A missing sound is reported under the template's own file and id instead, so it does not fit
    // the table above.
    EXPECT_THAT(faultsAfter({"engines", "Components/IonDrive", R"({"_Sfx": "Hush"})", ""}),
                HasSubstr("engines.json: Components/IonDrive: there is no sound \"Hush\""));

    // This comes last because it changes the records: after it, FirstOf would no longer find the
    // minigun that the cases above look up.
    FirstOf("Components/Minigun").ComponentPrefab = "Components/Sling";
    EXPECT_THAT(FaultsOf(CheckComponentTemplates), HasSubstr("there is no template named Components/Sling"));
}

TEST_F(ContentCheck, TheCatalogueUsesEveryComponentTemplateAndClassOfProjectile) {
    std::set<std::string> prefabs;
    for (const ShipComponentData& component : Content().ShipComponents) {
        prefabs.insert(component.ComponentPrefab);
    }
    const Json projectiles = Shipped("templates/projectiles.json");
    std::set<std::string> componentClasses;
    std::set<std::string> projectileClasses;
    for (const std::string& file : Base::Files::List(ContentFolder() / "templates/components", ".json")) {
        const Json templates = Shipped("templates/components/" + file);
        for (const auto& [id, entry] : templates.Members()) {
            EXPECT_TRUE(prefabs.contains(id)) << id;
            componentClasses.insert(entry["Class"].AsString());
            // An entry whose _BulletPrefab names no projectile counts only towards the component
            // classes.
            if (const Json* projectile = projectiles.Find(entry["_BulletPrefab"].AsString())) {
                projectileClasses.insert((*projectile)["Class"].AsString());
            }
        }
    }
    // These are lower bounds on distinct classes: a new class passes, but the loss of one fails
    // once the number drops below the bound.
    EXPECT_GE(componentClasses.size(), 34u);
    EXPECT_GE(projectileClasses.size(), 9u);
}

TEST_F(ContentCheck, RefusesATutorialOfOneShipOrWithFighters) {
    const auto isPlayers = [](const FleetConfigurationDataHolder& holder) {
        return holder.fleetConfiguration.FleetName == BattleContent::Get().Tutorial.PlayerFleet;
    };
    auto& ships = std::ranges::find_if(Content().BotFleets, isPlayers)->fleetConfiguration.ShipsList;
    // The fleet is left with one ship, and that ship gets a fighter bay. One load must then report
    // both faults, which shows that it does not stop at the first.
    ships.resize(1);
    ships[0].GetPlayerShipData(nullptr)->AssignedComponentIntegerIDs[0] = FirstOf("Components/EnergyFighterBay").ID;

    const std::string faults = FaultsOf(BattleContent::Load);
    EXPECT_THAT(faults, HasSubstr("battles.json: Tutorial: the player needs two ships"));
    EXPECT_THAT(faults, HasSubstr("may carry no fighter bay"));
}

TEST_F(ContentCheck, RefusesAChallengeBudgetThatBuysNothingButTheFighter) {
    // A row whose template is found costs 10,000,000 and the others cost nothing, so a smaller
    // budget can buy none of the priced ships.
    for (TemplateShipStatsData& stats : Content().Tables.TemplateShipStats) {
        stats.CoinPrice = Content().FindTemplate(stats.TemplateID) ? 10'000'000 : 0;
    }
    EXPECT_THAT(FaultsOf(CheckChallengeBudgets), HasSubstr("may draw less than 10000000"));
}

} // namespace
} // namespace Quorvex
