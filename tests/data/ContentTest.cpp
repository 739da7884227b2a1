/*
 * Loads the content from the share folder and checks it from two sides: the shipped files must
 * load and fit together, and a copy with one edit must be refused with a message that names the
 * file and the entry. ShippedContent gives the tests their good content, while the fault test
 * edits temporary copies, so the shared files stay as they are. The last tests take the tables
 * through title data, the JSON form in which a `$type` tag selects the class of a reward.
 */
#include "base/Files.h"
#include "data/GameContent.h"
#include "data/records/ContentReader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace Quorvex {
namespace {

using testing::HasSubstr;

const std::filesystem::path Share = Base::Files::ShareFolder();

// Throws instead of asserting, because GoogleTest's fatal assertions need a function that returns
// void. The loader's message then shows up as the failure of the calling test.
GameContent ShippedContent() {
    auto content = GameContent::Load(Share / "content", Share / "flags");
    if (!content) {
        throw std::runtime_error(content.Message());
    }
    return *std::move(content);
}

TEST(Content, ShipsWithAFullCatalogue) {
    const GameContent content = ShippedContent();
    // Lower bounds let the lists grow without a change here. The three tables are compared
    // exactly, so another level, upgrade step or reward day has to be entered here too.
    EXPECT_GE(content.ShipTemplates.size(), 12u);
    EXPECT_GE(content.ShipComponents.size(), 90u);
    EXPECT_EQ(content.Tables.LevelExperience.size(), 20u);
    EXPECT_EQ(content.Tables.ShipUpgradeStats.size(), 5u);
    EXPECT_EQ(content.Tables.DailyLoginRewards.size(), 7u);
    EXPECT_GE(content.Avatars.size(), 12u);
    // Both lists are still JSON text at this point. Parsing into a set drops duplicates, so 200
    // different names are needed, not just 200 entries.
    for (const std::string& file : {content.NamesJsonFile, content.ShipNameJsonFile}) {
        EXPECT_GE(Base::FromJsonText<std::set<std::string>>(file)->size(), 200u);
    }
    const auto germany = std::ranges::find(content.Flags, "de", &FlagData::CountryCode);
    ASSERT_NE(germany, content.Flags.end());
    EXPECT_EQ(germany->ID, 276);
    EXPECT_EQ(germany->CountryName, "Germany");
}

TEST(Content, LinksEachLevelOfAResearchTreeToTheNext) {
    const GameContent content = ShippedContent();
    for (const ShipComponentData& component : content.ShipComponents) {
        const ResearchCateroryData& category = *content.FindCategory(component.CateogyID);
        EXPECT_EQ(component.CategoryName, category.Name);
        // Compares two yes/no answers, so it fails both for a first component with a prerequisite
        // and for a later one without any.
        EXPECT_EQ(component.Requires.empty(), component.ID == category.FirstObjectID) << component.Name;
        for (const ShipComponentData* next : component.Unlocks) {
            // Compares addresses: a link must lead to the content's own entry, and a copy with the
            // same ID would fail.
            EXPECT_EQ(next, content.FindComponent(next->ID));
            EXPECT_THAT(next->Requires, testing::Contains(&component));
        }
    }
}

TEST(Content, NamesTheFileAndEntryOfAFault) {
    struct Case {
        const char* File;
        /// The first `From` after `Near` becomes `To`.
        const char* Near;
        const char* From;
        const char* To;
        // Expected straight after the file name and its colon. An empty text asks only that the
        // right file is named.
        const char* Fault;
    };
    // In the first case the search starts at ID 102, the next "Range" becomes "Reach", and the
    // message must contain "catalogue/components.json: Minigun: ". An empty `Near` is found at
    // position 0, so the search then covers the file from its top.
    const Case cases[] = {
        {"components.json", "\"ID\": 102", "\"Range\"", "\"Reach\"", "Minigun: "},
        {"components.json", "\"ID\": 102", "\"Tier\"", "\"Teir\"", "Minigun: "},
        {"components.json", "", "\"ID\": 102", "\"ID\": 101", "Minigun: the ID 101 is taken"},
        {"components.json", "\"ID\": 102", "\"Level\": 2", "\"Level\": 40", "Minigun: no component of its category"},
        {"components.json", "\"ID\": 109", "\"Level\": 8", "\"Level\": 7", "Minigun II: a fork must rejoin"},
        {"components.json", "\"ID\": 702", "\"Rector\"", "", "Fission Reactor II: a reactor needs the tag"},
        {"hulls.json", "\"Kestrel\"", "\"Engines\"", "\"Utility\"", "Kestrel: needs an Engines slot"},
        {"hulls.json", "\"Kestrel\"", "\"Width\": 1", "\"Width\": 2", "Kestrel: the starter hull must"},
        {"hulls.json", "", "\"TemplateID\": \"Pike\"", "\"TemplateID\": \"Pyke\"", "Pyke: has no row"},
        {"tables.json", "\"ShipSlotPrices\"", "0", "5", "ShipSlotPrices: must start with 3 zeros"},
        {"tables.json", "\"DailyLoginRewards\"", "CoinReward", "EnergyReward", "DailyLoginRewards[0]: "},
        {"rules.json", "\"RangeValues\"", "\"MedRange\"", "\"CloseRange\"", "CloseRange: each tactic"},
        {"rules.json", "", "{", "", ""},
        {"assets.json", "\"Avatars\"", "avatar_02", "avatar_01", "avatar_01: needs an AvatarID of its own"},
    };
    for (const Case& fault : cases) {
        // A new folder for each case keeps the faults apart; otherwise a later case could be
        // refused for an earlier edit.
        const Base::Files::TemporaryFolder folder;
        for (const char* part : {"catalogue", "names"}) {
            std::filesystem::copy(Share / "content" / part, std::filesystem::path(folder.Path()) / part);
        }
        const std::string path = folder.Path() + "/catalogue/" + fault.File;
        std::string text = *Base::Files::Read(path);
        // If `Near` is missing, the inner search gives npos and the outer one, started there,
        // gives npos as well. The assertion below therefore catches an outdated anchor as well as
        // an outdated `From`.
        const std::size_t at = text.find(fault.From, text.find(fault.Near));
        ASSERT_NE(at, std::string::npos) << fault.From;
        ASSERT_TRUE(Base::Files::Write(path, text.replace(at, std::string_view(fault.From).size(), fault.To)));

        EXPECT_THAT(GameContent::Load(folder.Path(), Share / "flags").Message(),
                    HasSubstr(fmt::format("catalogue/{}: {}", fault.File, fault.Fault)));
    }
}

TEST(Content, ReportsTheFaultsOfFurtherLoaders) {
    // The loader neither looks at the outcome of Read nor returns anything, so the fault has to
    // travel through the reader into the result of Load.
    const GameContent::Loader loaders[] = {[](ContentReader& reader, GameContent&) {
        std::vector<int> numbers;
        reader.Read("missing.json", numbers);
    }};
    EXPECT_THAT(GameContent::Load(Share / "content", Share / "flags", loaders).Message(), HasSubstr("missing.json: "));
}

TEST(TitleData, CarriesTheShippedTablesWhole) {
    const std::string text = ShippedContent().Tables.ToTitleData();
    const auto tables = DataHolder::FromTitleData(text);
    ASSERT_TRUE(tables) << tables.Message();
    EXPECT_EQ(tables->ToTitleData(), text);
}

TEST(TitleData, PicksRewardsByTagAndPassesOverWhatItDoesNotKnow) {
    // The tag counts up to its comma, so "CoinReward, Game" and "CoinReward" give the same class,
    // and the coins add up to 100 + 50 = 150. The unknown "Novelty" and the null "BattleTime" do
    // no harm.
    const auto tables = DataHolder::FromTitleData(R"({
        "$type": "DataHolder, Game", "Novelty": 1, "BattleTime": null, "CommandPointsList": [10, 20, 30],
        "RewardedVideoRewardData": [
            {"$type": "CoinReward, Game", "Type": 0, "Value": 100}, null, {"$type": "CoinReward", "Value": 50},
            {"$type": "CrystalReward", "Type": 4, "Value": 5},
            {"$type": "ShipComponentReward", "ShipComponentData": {"$type": "ShipComponentData", "ID": 7, "Tier": 2}}]})");
    ASSERT_TRUE(tables) << tables.Message();
    EXPECT_EQ(Base::ToJsonText(BundleRewards(tables->RewardedVideoRewardData)),
              R"({"Coins":150,"Crystals":5,"Experience":0,"Energy":0,"ArenaEnergy":0,"SkipAds":0,)"
              R"("ShipComponentItems":[7]})");
    // The null entry is dropped on reading; if it kept its place, the crystals would be at index
    // 3.
    EXPECT_EQ(tables->RewardedVideoRewardData[2]->Type, RewardType::Crystal);
    // Three entries serve levels 0 to 2. A level below takes the first entry and a level above the
    // last, so -1 gives 10 and 8 gives 30.
    for (const auto [level, points] : {std::pair{-1, 10}, {0, 10}, {2, 30}, {8, 30}}) {
        EXPECT_EQ(tables->GetCommandPoints(level), points);
    }
}

TEST(TitleData, RefusesUnknownTypes) {
    // Covers an unknown tag at the root and in a list, a known type that is no reward, and a
    // reward without a tag.
    for (const char* text : {R"({"$type": "Process"})", R"({"DailyBonuses": [{"$type": "Process"}]})",
                             R"({"RewardedVideoRewardData": [{"$type": "DataHolder"}]})",
                             R"({"RewardedVideoRewardData": [{"Value": 1}]})"}) {
        EXPECT_FALSE(DataHolder::FromTitleData(text)) << text;
    }
}

} // namespace
} // namespace Quorvex
