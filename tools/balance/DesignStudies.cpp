/*
 * Measures how far the choice of weapon family decides a battle, by having one fleet fight itself
 * under two designs. Each battle goes through `Duel`, which draws a bot's fleet for a level,
 * refits a copy for either design and lets them fight. `MeasureCounters` gives both sides the same
 * uneven defences, and `MeasureFamilies` gives both nearly even ones, so the weapons are the
 * difference that counts. A family is an index from 0 to 2 throughout, shared by the name tables,
 * the shares and the tallies.
 */
#include "tools/balance/Studies.h"

#include "battle/opponents/BotAutomaticConfigurator.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/AllPlayerData.h"
#include "engine/scene/World.h"

namespace Quorvex::Balance {
namespace {

constexpr std::size_t Families = 3;
// The order must match that of the sums in `Refit`, or the report would name the wrong family.
constexpr std::array<const char*, Families> WeaponNames{"ballistic", "energy", "missiles"};
/// Each stops the weapon family at its index.
constexpr std::array<const char*, Families> DefenceNames{"armour", "shields", "point defence"};

// The literal 100.0 makes this a floating-point division, about 66.67. Of 100 battles, 66 wins
// miss the mark and 67 reach it.
constexpr double LeastCounterWinsPercent = 100.0 * 2 / 3;
/// Nearer to even than this, neither family of a pair counts as winning.
constexpr double WinningPercent = 55;

/// How a ship's slots are shared among the three families.
using Shares = std::array<float, Families>;

// `Weapons` is the index of the one family that the design arms itself with. `Defences` is a
// function and not a value, so that `EvenShares` can draw a new trace for the next ship.
struct Design {
    std::size_t Weapons = 0;
    /// Asked once for each ship.
    std::function<Shares()> Defences;
};

/// Even, but for a trace that decides at random which family gets an odd slot.
Shares EvenShares() {
    constexpr float Trace = 0.001f;
    Shares shares;
    std::ranges::generate(shares, [] { return 1 + Trace * Engine::Random().Value(); });
    return shares;
}

// The studies fight at levels 1 up to this number. They also take remainders by it, so the table
// must not be empty.
int LevelCount() {
    return static_cast<int>(PersistentData::Instance->DataHolder.LevelExperience.size());
}

/// The hulls and places of a bot that spends all the command points of the level.
Simulator::Side DrawFleet(int level) {
    PersistentData& data = *PersistentData::Instance;
    // The level goes into the current player's own record, and has to be there before the bot is
    // drawn.
    data.AllPlayerData->PlayerDataPublic->Level = level;
    Simulator::Side bot = data.GetBot();
    BotAutomaticConfigurator::GetBotFleetMatchStrength(*bot, BotStrength::Med, false);
    return bot;
}

/// A copy of the fleet with the best components of its level.
Simulator::Side Refit(const PlayerDataPublic& fleet, const Design& design) {
    std::vector<int> pool;
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        // Limits both designs to the same components, those that bots may use at the fleet's
        // level.
        if (component.UseableByBots && component.Level <= fleet.Level) {
            pool.push_back(component.ID);
        }
    }
    Shares weapons{};
    // All the weight goes to one family: index 1 gives {0, 1, 0}. `at` throws for an index out of
    // range.
    weapons.at(design.Weapons) = 1;

    // Both sides are made from the same `fleet`, so the refit works on a copy and leaves the
    // original for the other design.
    Simulator::Side side = fleet.Clone();
    for (const auto& build : side->PlayerShips) {
        // In counter mode a medium bot shares its slots in proportion to these sums.
        const Shares defences = design.Defences();
        // Weapons come first, then defences, each in family order. Energy weapons with defences of
        // 1, 2 and 3 give {0, 1, 0, 1, 2, 3}.
        const BotAutomaticConfigurator::CounterData sums{weapons[0],  weapons[1],  weapons[2],
                                                         defences[0], defences[1], defences[2]};
        const ShipData& hull = *GameDataManager::Instance->FindTemplate(build->TemplateID);
        // Only the component IDs are taken from the generated ship; the hull and its place stay as
        // drawn.
        build->AssignedComponentIntegerIDs =
            BotAutomaticConfigurator::GetBot(hull, BotStrength::Med, true, sums, pool)->ComponentIDs();
    }
    return side;
}

/// `Won` speaks of the first design, which takes a side at random.
Outcome Duel(Simulator& game, int level, const Design& first, const Design& second) {
    // Has to precede `DrawFleet`, which writes the level into the player's record.
    game.NewPlayer();
    const Simulator::Side fleet = DrawFleet(level);
    const bool swapped = Engine::Random().Range(0, 2) == 1;
    Outcome outcome = game.Fight(Refit(*fleet, swapped ? second : first), Refit(*fleet, swapped ? first : second));
    // `Fight` reports on its first argument, so the result is turned round after a swap. If the
    // second design stood first and lost, false != true gives true: the first design won.
    outcome.Won = outcome.Won != swapped;
    return outcome;
}

} // namespace

void MeasureCounters(Simulator& game, Report& report, int battles) {
    constexpr float StrongestShare = 3;
    constexpr float MiddleShare = 2;
    constexpr float WeakestShare = 1;

    report.Heading("Weapons aimed at the weakest defence against weapons aimed at the strongest");
    Tally wins;
    std::array<Tally, Families> byWeakest;
    std::vector<Outcome> outcomes;
    for (int battle = 0; battle < battles; ++battle) {
        const std::size_t weakest = static_cast<std::size_t>(battle) % Families;
        // An offset of 1 or 2 can never lead back to `weakest`. With `weakest` 2 and an offset of
        // 1, `strongest` is 3 % 3 = 0 and family 1 keeps the middle share.
        const std::size_t strongest = (weakest + static_cast<std::size_t>(Engine::Random().Range(1, 3))) % Families;
        // With `weakest` 0 and `strongest` 2 this gives {1, 2, 3}. Nothing in it is random, so
        // every ship on both sides gets the same shares.
        const auto defences = [=] {
            Shares shares{MiddleShare, MiddleShare, MiddleShare};
            shares[weakest] = WeakestShare;
            shares[strongest] = StrongestShare;
            return shares;
        };
        // Walks through the levels from 1 and starts again after the last, so the battles are
        // spread over them.
        const int level = 1 + battle % LevelCount();
        // The weapon index can be the defence index because each defence stops the weapon family
        // at its own index. The design aimed at the weakest goes first, so `Won` counts for it.
        const Outcome outcome = Duel(game, level, {weakest, defences}, {strongest, defences});
        report.Detail(fmt::format("level {}: {} {} against {} in {:.0f} s", level, WeaponNames[weakest],
                                  outcome.Won ? "won" : "lost", WeaponNames[strongest], outcome.Seconds));
        wins.Count(outcome.Won);
        byWeakest[weakest].Count(outcome.Won);
        outcomes.push_back(outcome);
    }
    report.Judge("won", wins.Text(), "at least 2 in 3", wins.Percent() >= LeastCounterWinsPercent);
    for (std::size_t family = 0; family < Families; ++family) {
        report.Note(fmt::format("  where the weakest is {}", DefenceNames[family]), byWeakest[family].Text());
    }
    report.JudgeLengths(std::move(outcomes));
}

void MeasureFamilies(Simulator& game, Report& report, int battlesEachPair) {
    report.Heading("Weapon family against weapon family");
    std::array<std::size_t, Families> familiesBeaten{};
    std::vector<Outcome> outcomes;
    for (std::size_t first = 0; first < Families; ++first) {
        // Pairs each family with the next, 0-1, 1-2 and 2-0, so every pair is fought once.
        const std::size_t second = (first + 1) % Families;
        Tally wins;
        for (int battle = 0; battle < battlesEachPair; ++battle) {
            const int level = 1 + battle % LevelCount();
            const Outcome outcome = Duel(game, level, {first, EvenShares}, {second, EvenShares});
            report.Detail(fmt::format("level {}: {} {} against {} in {:.0f} s", level, WeaponNames[first],
                                      outcome.Won ? "won" : "lost", WeaponNames[second], outcome.Seconds));
            wins.Count(outcome.Won);
            outcomes.push_back(outcome);
        }
        report.Note(fmt::format("{} won against {}", WeaponNames[first], WeaponNames[second]), wins.Text());
        familiesBeaten[first] += wins.Percent() > WinningPercent ? 1 : 0;
        // The second family's percentage is the rest of the first's. At 40 the second has 60 and
        // wins the pair; at 50 neither does.
        familiesBeaten[second] += 100 - wins.Percent() > WinningPercent ? 1 : 0;
    }
    // Looks for a family that beat both others. At most one can, as any two of them meet. If there
    // is none, `find` gives the end and the index equals `Families`, which is the result that
    // passes below.
    const auto dominant =
        static_cast<std::size_t>(std::ranges::find(familiesBeaten, Families - 1) - familiesBeaten.begin());
    report.Judge(fmt::format("wins over {} % against both others", WinningPercent),
                 dominant < Families ? WeaponNames[dominant] : "none", "none", dominant == Families);
    report.JudgeLengths(std::move(outcomes));
}

} // namespace Quorvex::Balance
