/*
 * Runs the carousel with a small subclass that writes each setup and each arrival into one string,
 * so a single comparison checks what happened and in which order.
 */
#include "building/ship/carousel/Swicher.h"

#include "building/ship/carousel/SwichComponent.h"
#include "tests/support/GameTest.h"

namespace Quorvex {
namespace {

Engine::Transform& PointAt(float x) {
    Engine::Transform& point = Engine::Object::Create("Point").GetTransform();
    point.SetPosition({x, 0, 0});
    return point;
}

/// A ship and then a slot, shown by one item of each kind.
class Carousel : public Swicher {
public:
    void OnCreate() override {
        // World points lie around 0 and interface points around 100, so one x value tells both the
        // kind and the place: -1 is the previous world point, 110 the next interface point.
        PreviousPoint = PointAt(-1);
        CenterPoint = PointAt(0);
        NextPoint = PointAt(1);
        PreviousPointUI = PointAt(90);
        CenterPointUI = PointAt(100);
        NextPointUI = PointAt(110);
        // An Index below zero marks a slot, so moving to the second entry calls SetupSlot.
        _SwichList = {{.IndexInList = 0, .Index = 4}, {.IndexInList = 1, .Index = -1}};
        _currentItem = Engine::Object::Create("World").Add<SwichComponent>();
        _otherItem = Engine::Object::Create("Interface").Add<SwichComponentUI>();
        Initialize();
    }
    void SetupShip(const SwichData&) override { Calls += "ship "; }
    void SetupSlot(const SwichData&) override { Calls += "slot "; }
    void OnSwichNextOver() override { Arrive(1); }
    void OnSwichPreviousOver() override { Arrive(-1); }

    std::string Calls;

private:
    // Moves the index and swaps the items once a slide is over, so that _currentItem is the one
    // now in the centre. The swap has to come before the positions are written down.
    void Arrive(int step) {
        _currentIndex += step;
        std::swap(_currentItem, _otherItem);
        Calls += fmt::format("in {} out {} ", _currentItem->GetTransform().Position().x,
                             _otherItem->GetTransform().Position().x);
    }
};

using SwicherTest = GameTest;

TEST_F(SwicherTest, SlidesOneStepAtATimeAndStopsAtTheEnds) {
    StartEmpty();
    auto& carousel = Engine::Object::Create("Carousel").Add<Carousel>();
    // Nothing lies before the first entry, and the second NextShip comes during a slide, so only
    // one of these three calls counts.
    carousel.PreviousShip();
    carousel.NextShip();
    carousel.NextShip();
    EXPECT_EQ(carousel.Calls, "slot ");
    Game().Wait(0.5f);
    // Already at the last entry, so this does nothing and the next call slides back.
    carousel.NextShip();
    carousel.PreviousShip();
    Game().Wait(0.5f);
    EXPECT_EQ(carousel.Calls, "slot in 100 out -1 ship in 0 out 110 ");

    for (SwichComponent* item : PersonalUtility::FindComponentsInScene<SwichComponent>()) {
        item->GetTransform().SetPosition({7, 0, 0});
        item->SetCenterPosition();
        EXPECT_EQ(item->GetTransform().Position().x, item->GetObject().Name() == "World" ? 0.0f : 100.0f);
    }
}

} // namespace
} // namespace Quorvex
