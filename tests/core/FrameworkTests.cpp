/*
 * Checks the singletons, object pool, delays and searches that the game code rests on, using tiny
 * components in a bare world. Scenes are built by lambdas and loaded at once, so a test can look
 * at the result straight after Load, while delays need the world to be stepped by hand.
 */
#include "battle/cameras/ScreenshotCamera.h"
#include "core/display/ScreenShotTaker.h"
#include "core/framework/ISingleton.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/PersistentSceneSingleton.h"
#include "core/framework/Popup.h"
#include "core/framework/SingletonExecutionManager.h"
#include "core/startup/DataLoader.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

using Engine::Object;

struct Notice : Popup<Notice> {};
struct Keeper : PersistentSceneSingleton<Keeper> {
    int Value = 0;
};
struct Marker : Engine::Component {};
// Notes whether Notice was already bound when its own Initialize ran.
struct Listener : Engine::Component, ISingleton {
    void Initialize() override { SawNotice = static_cast<bool>(Notice::Instance); }
    bool SawNotice = false;
};

class Framework : public testing::Test {
protected:
    // Members are built before the constructor's body, so the world exists by the time this runs.
    Framework() { SingletonExecutionManager::OnRuntimeInitialization(); }

    // Registers every builder under the same name, so a second call replaces the scene of the
    // first.
    static void Load(Engine::Scenes::Builder builder) {
        Engine::Scenes::Get().Register("Scene", std::move(builder));
        Engine::Scenes::Get().LoadNow("Scene");
    }

    Engine::World _world;
};

TEST_F(Framework, BindsTheFirstCopyEvenWhenHiddenAndDestroysTheRest) {
    Load([] {
        // Created before any Notice and still expected to see one, so binding has to come before
        // the Initialize calls.
        Object::Create("Listener").Add<Listener>();
        Object& first = Object::Create("Canvas").AddChild("First");
        // Hidden before Notice is added, so the component is bound without ever having been live.
        first.SetActive(false);
        first.Add<Notice>();
        Object::Create("Second").Add<Notice>();
    });

    EXPECT_EQ(Notice::Instance->GetObject().Name(), "First");
    EXPECT_EQ(PersonalUtility::FindComponentsInScene<Notice>().size(), 1U);
    EXPECT_TRUE(PersonalUtility::FindComponentInScene<Listener>()->SawNotice);
    Notice::Instance->ShowPopup();
    EXPECT_TRUE(Notice::Instance->IsLive());

    Load([] {});
    EXPECT_FALSE(Notice::Instance);
}

TEST_F(Framework, APersistentSingletonOutlivesItsSceneAndItsLaterCopies) {
    const auto scene = [] {
        Object& object = Object::Create("Keeper");
        object.Add<Keeper>();
        object.AddChild("Child").Add<Marker>();
    };
    Load(scene);
    Keeper::Instance->Value = 7;
    _world.Step(0.1f);
    // Builds a second Keeper with a child of its own. The copy must go together with its child,
    // which leaves no Marker in the scene and one among the persistent objects.
    Load(scene);

    EXPECT_EQ(Keeper::Instance->Value, 7);
    EXPECT_EQ(PersonalUtility::FindComponentInScene<Marker>(), nullptr);
    EXPECT_EQ(PersonalUtility::FindComponentsInDDOL<Marker>().size(), 1U);
}

TEST_F(Framework, APoolHandsOutItsCopiesInTurnWhetherOrNotTheyCameBack) {
    Marker& prefab = Object::Create("Prefab").Add<Marker>();
    ObjectPool<Marker> pool(2, prefab, "Pool");
    // Adds a third copy to the two from the constructor, so the valid indices are 0 to 2.
    pool.AddToPool(1);

    EXPECT_FALSE(prefab.IsLive());
    EXPECT_FALSE(pool.Peek(2).IsLive());
    // The fourth call gets copy 0 again although it was never handed back, so a caller can lose a
    // copy that is still in use.
    for (const int index : {0, 1, 2, 0}) {
        const Marker& copy = pool.Get();
        EXPECT_EQ(&copy, &pool.Peek(index));
        EXPECT_TRUE(copy.IsLive());
    }
}

TEST_F(Framework, DelaysCountFramesAndDieWithTheirHost) {
    Marker& host = Object::Create("Host").Add<Marker>();
    std::string ran;
    // A delay of 0 frames runs within the call itself, which is why "a" is there before any step.
    PersonalUtility::DelayByFrames([&] { ran += "a"; }, 0, host);
    PersonalUtility::DelayByFrames([&] { ran += "b"; }, 1, host);
    PersonalUtility::Delay([&] { ran += "c"; }, 0.15f, host);
    EXPECT_EQ(ran, "a");
    _world.Step(0.1f);
    // The timed delay is due at 0.15 seconds, between the steps to 0.1 and 0.2. The host is
    // inactive by then, so "c" never runs.
    host.GetObject().SetActive(false);
    _world.Step(0.1f);
    EXPECT_EQ(ran, "ab");
}

TEST_F(Framework, TheUpwardSearchStopsAtItsLimit) {
    Object& parent = Object::Create("Parent");
    const Marker& marker = parent.Add<Marker>();
    const Object& child = parent.AddChild("Child");
    // The limit counts the starting object too: 1 looks at the child alone and 2 also reaches its
    // parent.
    EXPECT_EQ(PersonalUtility::FindComponentInHierarchyBottomUp<Marker>(child, 1), nullptr);
    EXPECT_EQ(PersonalUtility::FindComponentInHierarchyBottomUp<Marker>(child, 2), &marker);
}

TEST_F(Framework, MarkersAreFoundDownwardsAndAPictureRigOutlivesItsScene) {
    Load([] {
        Object::Create("Data").Add<DataLoader>();
        Object& rig = Object::Create("Rig").Add<ScreenShotTaker>().GetObject();
        rig.AddChild("Arm").AddChild("Near").Add<ScreenshotCamera>();
        rig.AddChild("Far").Add<ScreenshotCamera>();
    });
    EXPECT_NE(PersonalUtility::FindComponentInScene<DataLoader>(), nullptr);
    _world.Step(0.1f);
    Load([] {});

    ASSERT_TRUE(ScreenShotTaker::Instance);
    const auto cameras =
        PersonalUtility::FindComponentsInHierarchyTopDown<ScreenshotCamera>(ScreenShotTaker::Instance->GetObject());
    ASSERT_EQ(cameras.size(), 2U);
    // Near lies one level deeper than Far but comes first, so the search finishes each branch
    // before it goes on to the next.
    EXPECT_EQ(cameras.front()->GetObject().Name(), "Near");
}

TEST_F(Framework, ARangeIncludesBothEnds) {
    // The range runs from 4.0 - 0.5 = 3.5 to 4.0 + 1.0 = 5.0, and both ends count as inside.
    for (const auto& [value, inside] : {std::pair{3.0f, false}, {3.5f, true}, {5.0f, true}, {5.1f, false}}) {
        EXPECT_EQ(PersonalUtility::InRange(value, 4.0f, 0.5f, 1.0f), inside) << value;
    }
}

} // namespace
} // namespace Quorvex
