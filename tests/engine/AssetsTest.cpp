/*
 * Registers recipes for assets and checks when they run and how long their results last. The
 * recipe numbers what it makes, so a value tells which run it came from. Requests put their
 * answers in a shared list, which fills once the world is stepped, while LoadNow answers straight
 * away.
 */
#include "engine/assets/Assets.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        _assets.Register<int>("Hull", [this] { return std::make_shared<int>(++_made); });
    }

    void Request(const AssetReference<int>& reference) {
        // A failed load hands over null, noted as -1, which the recipe's numbers from 1 upwards
        // cannot be mistaken for.
        _assets.Load(reference, [this](std::shared_ptr<int> asset) { _answers.push_back(asset ? *asset : -1); });
    }

    World _world;
    Assets& _assets = Assets::Get();
    const AssetReference<int> _hull = "Hull";
    int _made = 0;
    std::vector<int> _answers;
};

TEST_F(AssetsTest, RequestsShareOneLoadThatEndsOnALaterFrame) {
    Request(_hull);
    Request(_hull);
    EXPECT_TRUE(_assets.IsLoading(_hull.Key()));
    EXPECT_FALSE(_assets.Find(_hull));
    EXPECT_TRUE(_answers.empty());
    _world.Step(0.01f);
    EXPECT_EQ(_answers, std::vector({1, 1}));
    EXPECT_TRUE(_assets.Find(_hull));
}

TEST_F(AssetsTest, UnknownIdsOtherTypesAndFaultyRecipesGiveNothing) {
    _assets.Register<int>("Broken", []() -> std::shared_ptr<int> { throw std::runtime_error("bad recipe"); });
    Request("Missing");
    Request("Broken");
    _world.Step(0.01f);
    EXPECT_EQ(_answers, std::vector({-1, -1}));
    // Hull is registered as an int, so asking for it as a float finds nothing.
    EXPECT_FALSE(_assets.LoadNow<float>("Hull"));
}

TEST_F(AssetsTest, AReleasedAssetLastsWhileItIsInUse) {
    auto inUse = _assets.LoadNow(_hull);
    _assets.Release(_hull.Key());
    _assets.Release(_hull.Key());
    EXPECT_FALSE(_assets.Find(_hull));
    // The pointer still held here lets the asset be found again instead of made anew.
    EXPECT_EQ(_assets.LoadNow(_hull), inUse);

    _assets.ReleaseUnused();
    EXPECT_TRUE(_assets.Find(_hull));
    inUse.reset();
    _assets.ReleaseUnused();
    // With the last holder gone the recipe runs a second time, hence 2.
    EXPECT_EQ(*_assets.LoadNow(_hull), 2);
}

} // namespace
} // namespace Engine
