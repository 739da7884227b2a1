/*
 * Checks the life of objects and components: hook order, scene loading, handles, copying, events,
 * parenting and what a new world starts with. Probe writes its object's name and the hook's name
 * into the shared list of calls whenever a hook runs, and TakeCalls returns that list and empties
 * it. Tests therefore set up objects, discard the calls of the setup where they would get in the
 * way, do one thing, and compare the calls that follow.
 */
#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the probes and the tests, and empty again in each new World, so calls do not leak from
// one test to the next.
PerRun<std::vector<std::string>> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(*calls, {});
}

// An interface outside the component classes, used to check that a handle can be held by interface
// as well.
struct Pingable {
    virtual ~Pingable() = default;
    virtual void Ping() = 0;
};

// Names are read when a hook runs, so renaming an object changes its later entries. Partner,
// Anchor and OnPoked give the copying test something to rewire.
class Probe : public Component, public Pingable {
public:
    void Ping() override { Note("ping"); }

    Ref<Probe> Partner;
    Ref<Transform> Anchor;
    Event<int> OnPoked;
    std::function<void(Probe&)> EachFrame;

private:
    void Note(const char* hook) { calls->push_back(GetObject().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override {
        Note("frame");
        if (EachFrame) {
            EachFrame(*this);
        }
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public testing::Test {
protected:
    /// Too short for a physics step.
    void Step() { world.Step(0.001f); }

    World world;
};

TEST_F(SceneTest, HooksComeInOrderAroundALoad) {
    Scenes::Get().Register("One", [] {
        Object::Create("a").Add<Probe>();
        Object::Create("b").Add<Probe>();
        // Deactivated before the load completes, so it gets no hooks at all, neither now nor when
        // the scene is unloaded.
        Object::Create("hidden").Add<Probe>().GetObject().SetActive(false);
    });
    Scenes::Get().Register("Two", [] {});
    Scenes::Get().OnLoaded.AddUnowned([](Scene& scene, LoadMode) { calls->push_back(scene.Name() + " loaded"); });

    Scenes::Get().Load("One");
    // Long enough for one physics step but not for two.
    world.Step(0.025f);
    // An object is created and enabled before the next one is, but from start onwards each phase
    // passes over both objects before the following phase begins.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a create", "a enable", "b create", "b enable", "One loaded", "a start", "b start",
                            "a physics", "b physics", "a frame", "b frame", "a late", "b late"));

    Scenes::Get().Load("Two");
    Step();
    // The old scene is gone before the new one reports itself, and its probes get no further
    // frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a destroy", "b disable", "b destroy", "Two loaded"));
}

TEST_F(SceneTest, LoadsWaitForActivationAndSparePersistentObjects) {
    Scenes& scenes = Scenes::Get();
    scenes.Register("Main", [] {});
    scenes.Register("Extra", [] { Object::Create("extra"); });
    const Ref kept = Object::Create("kept");
    const Ref lost = Object::Create("lost");
    kept->MakePersistent();

    const auto load = scenes.Load("Main", LoadMode::Single, false);
    // Asked for while Main is still held back, so it has to wait behind it. Loaded first, it would
    // be swept away by Main's Single load, and the count below would not be 2.
    scenes.Load("Extra", LoadMode::Additive);
    Step();
    // The old objects stay until the load may activate.
    EXPECT_TRUE(lost && !load->IsDone);

    load->MayActivate = true;
    Step();
    Step();
    EXPECT_TRUE(kept && !lost && load->IsDone);
    EXPECT_EQ(scenes.Active().Name(), "Main");
    EXPECT_EQ(scenes.Loaded().size(), 2U);
}

TEST_F(SceneTest, HandlesEmptyWhenTheirTargetGoesAndNeverRevive) {
    Object& parent = Object::Create("parent");
    const Ref child = parent.AddChild("child").Add<Probe>();
    const Ref<Pingable> byInterface = child;
    const Ref place = child->GetTransform();

    parent.Destroy();
    // Destroy takes effect later: the child is still reachable, but already marked through its
    // parent.
    EXPECT_TRUE(child && child->GetObject().IsDoomed());
    Step();
    for (int i = 0; i < 10; ++i) {
        // Newcomers may take over the freed places, and the old handles must not lead to them.
        Object::Create("newcomer").Add<Probe>();
    }
    EXPECT_FALSE(child || byInterface || place);
    // Using an empty handle throws instead of reaching a dead object.
    EXPECT_THROW(child->Ping(), std::logic_error);
}

TEST_F(SceneTest, AComponentMayDestroyItselfOrItsNeighbourInMidFrame) {
    auto& first = Object::Create("a").Add<Probe>();
    first.Partner = Object::Create("b").Add<Probe>();
    Step();
    TakeCalls();

    first.EachFrame = [](Probe& self) {
        self.Partner->GetObject().DestroyNow();
        self.GetObject().DestroyNow();
        // Runs after the component's own destruction and still reads its object's name, so the
        // memory has to last until the hook returns.
        self.Ping();
    };
    Step();
    // Neither probe gets a late hook, and b, destroyed before its turn, gets no frame either.
    EXPECT_THAT(TakeCalls(), ElementsAre("a frame", "b disable", "b destroy", "a disable", "a destroy", "a ping"));
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    int errors = 0;
    const Base::Log::Subscription count(
        [&](Base::Log::Level level, auto) { errors += level == Base::Log::Level::Error; });
    // Partner was never set, so the call throws std::logic_error out of the hook.
    Object::Create("a").Add<Probe>().EachFrame = [](Probe& self) { self.Partner->Ping(); };
    Object::Create("b").Add<Probe>();
    Step();
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(TakeCalls(), testing::Contains("b frame"));
}

TEST_F(SceneTest, ACopyIsWiredToItselfAndStartsAfresh) {
    auto& outsider = Object::Create("outsider").Add<Probe>();
    TakeCalls();
    // A dormant object runs no hooks, so the original can be wired up before anything starts.
    auto& original = Object::CreateDormant("root").Add<Probe>();
    auto& part = original.GetObject().AddChild("part").Add<Probe>();
    original.Partner = part;
    original.Anchor = part.GetTransform();
    part.Partner = outsider;
    original.OnPoked.Add(&part, &Probe::Ping);
    original.OnPoked.Add(&outsider, &Probe::Ping);
    // The callback captures the original itself, so a copy of it would still ping the original.
    original.OnPoked.Add(&original, [&](int) { original.Ping(); });
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Probe& copy = CopyOf(original);
    EXPECT_THAT(TakeCalls(), ElementsAre("root create", "root enable", "part create", "part enable"));
    Object& copiedPart = copy.GetObject().Child(0);
    // Handles that point inside the copied tree now lead to the matching part of the copy, while
    // the one to the outsider is kept as it is.
    EXPECT_EQ(copy.Partner.Get(), copiedPart.Get<Probe>());
    EXPECT_EQ(copy.Anchor.Get(), &copiedPart.GetTransform());
    EXPECT_EQ(copy.Partner->Partner.Get(), &outsider);

    // The copy shares its names with the original, so without a new name a ping from the wrong
    // part would look the same.
    copiedPart.SetName("copied part");
    copy.OnPoked.Raise(1);
    // Of the three listeners, the copy keeps just the one whose target was copied with it.
    EXPECT_THAT(TakeCalls(), ElementsAre("copied part ping"));
}

TEST_F(SceneTest, EventsSurviveChangesWhileTheyAreRaised) {
    auto& a = Object::Create("a").Add<Probe>();
    auto& b = Object::Create("b").Add<Probe>();
    auto& c = Object::Create("c").Add<Probe>();
    Event<> event;
    event.Add(&a, [&] {
        // Removes the very callback that is running, so the event must keep it alive until it
        // returns.
        event.Remove(&a);
        event.Remove(&b, &Probe::Ping);
        event.Add(&a, &Probe::Ping);
    });
    event.Add(&b, &Probe::Ping);
    event.Add(&c, &Probe::Ping);
    TakeCalls();

    event.Raise();
    // Within the raise, the removed b is skipped and the newly added a has to wait for the next
    // one.
    EXPECT_THAT(TakeCalls(), ElementsAre("c ping"));
    c.GetObject().DestroyNow();
    TakeCalls();
    event.Raise();
    // Destroying c was enough to drop its listener.
    EXPECT_THAT(TakeCalls(), ElementsAre("a ping"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceAndTakesTheParentsActivity) {
    Object& parent = Object::Create("parent");
    parent.GetTransform().SetPositionAndRotation({10, 0, 0}, FromEuler(0, 90, 0));
    parent.GetTransform().SetLocalScale(2.0f);
    parent.SetActive(false);
    Object& child = Object::Create("child");
    child.GetTransform().SetPosition({14, 0, 0});

    child.SetParent(&parent);
    EXPECT_FALSE(child.IsActive());
    // The child is 4 units along world x. Undoing the parent's quarter turn makes that 4 along z,
    // and undoing its scale of 2 leaves 2.
    EXPECT_TRUE(Near(child.GetTransform().LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child.GetTransform().Scale(), Vector3(1)));

    parent.GetTransform().Translate({0, 1, 0});
    EXPECT_TRUE(Near(child.GetTransform().Position(), {14, 1, 0}));
}

TEST_F(SceneTest, AMoveReachesEveryDescendantHoweverTheTreeChanges) {
    Object& root = Object::Create("root");
    Object& arm = root.AddChild("arm");
    Object& hand = arm.AddChild("hand");
    Object& other = Object::Create("other");
    for (Object* part : {&arm, &hand}) {
        part->GetTransform().SetLocalPosition({1, 0, 0});
    }
    const auto place = [](const Object& object) { return object.GetTransform().Position(); };
    EXPECT_EQ(place(hand), Vector3(2, 0, 0));

    // A part that moves by itself, and is read again, still follows its parent.
    arm.GetTransform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(place(arm), Vector3(0, 1, 0));
    root.GetTransform().SetPosition({0, 0, 5});
    // Adds up as root (0, 0, 5), arm (0, 1, 0) and hand (1, 0, 0).
    EXPECT_EQ(place(hand), Vector3(1, 1, 5));
    EXPECT_EQ(place(arm), Vector3(0, 1, 5));

    EXPECT_EQ(place(other), Vector3());
    // Keeps the local place, so the hand jumps from (1, 1, 5) to (1, 0, 0) under the other parent.
    hand.SetParent(&other, Keep::Local);
    EXPECT_EQ(place(hand), Vector3(1, 0, 0));
    other.GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(place(hand), Vector3(4, 0, 0));
    root.GetTransform().SetPosition({0, 0, 7});
    EXPECT_EQ(place(arm), Vector3(0, 1, 7));
    // The hand has left this tree, so moving the old root must not shift it.
    EXPECT_EQ(place(hand), Vector3(4, 0, 0));

    // What is destroyed is no longer reached once it is gone.
    Object& finger = hand.AddChild("finger");
    EXPECT_EQ(place(finger), Vector3(4, 0, 0));
    hand.DestroyNow();
    Step();
    // Moves the former parent after its child and grandchild are gone; the update must not follow
    // links to them.
    other.GetTransform().SetPosition({0, 0, 0});
    arm.DestroyNow();
    Step();
    root.GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_EQ(other.ChildCount(), 0);
}

TEST(PerRun, StartsCleanInEachWorld) {
    // The second round fails if the list entry or the service of the first world is still there.
    for (int run = 0; run < 2; ++run) {
        World world;
        EXPECT_THAT(*calls, IsEmpty());
        EXPECT_EQ(FindService<int>(), nullptr);
        calls->push_back("left over");
        world.Provide<int>(std::make_shared<int>(run));
        EXPECT_EQ(Service<int>(), run);
    }
}

} // namespace
} // namespace Engine
