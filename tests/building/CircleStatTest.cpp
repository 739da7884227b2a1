/*
 * Feeds one gauge pairs of value and limit and checks its text, its two fills, its colours and its
 * warning after each. The gauge is built once per test on a bare screen, so the rows of a table
 * share it, and what one row leaves running can reach the next.
 */
#include "building/ship/CircleStat.h"

#include "core/ui/Kit.h"
#include "tests/support/GameTest.h"

namespace Quorvex {
namespace {

class Gauge : public GameTest {
protected:
    void SetUp() override {
        StartWithManagers();
        _gauge = CircleStat::Build(Kit::Screen("Screen").GetObject(),
                                   {"Power", "Low power", "Too heavy", "flash", Theme::Green});
        Game().Step();
    }

    template <class T>
    T& Part(std::string_view name) {
        return *_gauge->GetObject().FindDescendant(name)->Get<T>();
    }
    bool Warns() { return _gauge->Warning().GetObject().IsActive(); }

    Engine::Ref<CircleStat> _gauge;
};

TEST_F(Gauge, ShowsUseAndOverflow) {
    struct Case {
        float Value;
        float Max;
        const char* Text;
        float Used;
        float Excess;
    };
    // 12.9 of 40 fills 12.9 / 40 = 0.3225, while the text drops the fraction. 50 of 40 fills the
    // first meter and puts 10 / 40 = 0.25 in the second, which stops at 1 for 130.
    const Case cases[] = {
        {0, 0, "0/0", 0, 0},       {10, 40, "10/40", 0.25f, 0}, {12.9f, 40, "12/40", 0.3225f, 0},
        {40, 40, "40/40", 1, 0},   {50, 40, "50/40", 1, 0.25f}, {0, 129.5f, "0/129", 0, 0},
        {130, 40, "130/40", 1, 1}, {1, 0, "1/0", 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Text);
        _gauge->SetValue(test.Value, test.Max);
        const bool over = test.Excess > 0;
        EXPECT_EQ(Part<Engine::Text>("Value").GetText(), test.Text);
        EXPECT_FLOAT_EQ(Part<Meter>("Used").Fill().FillAmount, test.Used);
        EXPECT_FLOAT_EQ(Part<Meter>("Excess").Fill().FillAmount, test.Excess);
        EXPECT_EQ(Part<Engine::Text>("Label").GetText(), over ? "Low power" : "Power");
        EXPECT_EQ(Part<Engine::Text>("Value").Color, over ? Theme::Danger : Theme::Green);
        EXPECT_EQ(Warns(), over);
        Game().Wait(3);
    }
}

TEST_F(Gauge, ANewOverflowKeepsTheWarningUp) {
    _gauge->SetValue(2, 1);
    Game().Wait(2);
    // A second overflow starts the time again: the warning still stands after waits of 4 in all,
    // and goes 3 after this call.
    _gauge->SetValue(3, 1);
    EXPECT_EQ(_gauge->Warning().GetTransform().LocalScale().x, 1);
    Game().Wait(2);
    EXPECT_TRUE(Warns());
    Game().Wait(1);
    EXPECT_FALSE(Warns());
}

} // namespace
} // namespace Quorvex
