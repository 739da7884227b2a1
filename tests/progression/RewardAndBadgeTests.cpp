/*
 * Checks how rewards are presented and how tutorial badges follow the highlight state. The reward
 * test sends one reward of each listed kind through both GetRewardItemData and InstantiateRewardUI
 * and compares the two results. The badge test drives HighlightsManager, whose state passes
 * through the JSON held by PrefsManager, so a rebuilt manager can be checked against what the old
 * one stored.
 */
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "data/PrefsManager.h"
#include "progression/rewards/RewardItemData.h"
#include "progression/rewards/RewardUI.h"
#include "progression/tutorial/Highlight.h"
#include "progression/tutorial/HighlightsManager.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Sight.h"

namespace Quorvex {
namespace {

using Rewards = GameTest;
using Badges = GameTest;

TEST_F(Rewards, EveryKindHasASummaryAndAPresentation) {
    const struct {
        std::shared_ptr<const Reward> Item;
        const char* Text;
        bool Flies;
    } cases[] = {
        {std::make_shared<CoinReward>(12500), "12500", true},
        {std::make_shared<CrystalReward>(15), "15", true},
        {std::make_shared<ExperienceReward>(30), "30", false},
        {std::make_shared<EnergyReward>(4), "4", true},
        {std::make_shared<SkipAdsReward>(7), "7", true},
        {std::make_shared<ShipComponentReward>(104), "Railgun", false},
    };
    StartWithManagers();
    // Registered before the loop, because the component row also demands a non-null sprite and
    // compares it with the one its summary shows.
    Engine::Assets::Get().Register<const Engine::Sprite>(GameDataManager::Instance->FindComponent(104)->Icon,
                                                         [] { return Engine::Sprite::FromIcon("sword"); });
    auto& row = Kit::Row(Kit::Screen("Screen"), "Rewards", Theme::Padding).Stretch();
    for (const auto& [reward, text, flies] : cases) {
        SCOPED_TRACE(text);
        const auto item = GetRewardItemData(reward);
        const RewardUI& summary = InstantiateRewardUI(*reward, &row.GetObject());
        Game().Step(2);
        EXPECT_EQ(item->Text, text);
        EXPECT_EQ(!item->Effect.empty(), flies);
        ASSERT_TRUE(item->Sprite);
        EXPECT_EQ(summary.GetObject().GetInChildren<Engine::Image>()->GetSprite(), item->Sprite);
        // A ship component's name stays in the item data: "Railgun" must not be on screen, while a
        // coin reward must show "12500".
        EXPECT_EQ(Drive::Sight::HasText(text), reward->Type != RewardType::ShipComponent);
    }
}

TEST_F(Badges, FollowTheirIdAndAreRemembered) {
    StartWithManagers();
    // Bound by reference rather than copied, so that after startAfresh it reads whatever Instance
    // holds by then.
    const Engine::Ref<HighlightsManager>& manager = HighlightsManager::Instance;
    const auto startAfresh = [&] {
        // Destroyed at once, so the old manager is gone before its successor is created and only
        // the stored JSON can carry state across.
        manager->GetObject().DestroyNow();
        Engine::Object::Create("HighlightsManager").Add<HighlightsManager>().Initialize();
    };
    Engine::RectTransform& screen = Kit::Screen("Screen");
    const auto addBadge = [&](const char* id) -> Engine::Object& {
        return Highlight::Build(Kit::Box(screen, id).GetObject(), id).GetObject().Child(0);
    };

    manager->Activate(HighlightsIDs::ResearchTab);
    EXPECT_EQ(PrefsManager::GetHighlightsJson(), R"({"ResearchTab":true})");
    startAfresh();
    const Engine::Object& research = addBadge(HighlightsIDs::ResearchTab);
    const Engine::Object& points = addBadge(HighlightsIDs::CommandPoints);
    Game().Step();
    EXPECT_TRUE(research.IsActive());
    EXPECT_FALSE(points.IsActive());

    manager->Activate(HighlightsIDs::CommandPoints);
    manager->Deactivate(HighlightsIDs::ResearchTab);
    EXPECT_FALSE(research.IsActive());
    EXPECT_TRUE(points.IsActive());

    // Unreadable JSON must leave the new manager usable, with no subscription carried over from
    // the old one.
    PrefsManager::SetHighlightsJson("[not json");
    startAfresh();
    EXPECT_FALSE(manager->Subscribed(HighlightsIDs::CommandPoints));
}

} // namespace
} // namespace Quorvex
