/*
 * Plays runs of simulated battles with the plain strategy and judges the gathered figures against
 * the marks below. A study starts each run with PlayTutorial and then, except for the study of the
 * first battle, hands it to PlayCampaign, which draws an opponent, shops, fights and adds the
 * results to a Campaigns. The mission study hooks into that loop with a callback, and the refit
 * study repeats it with different fittings. The running player is not passed along but lives in
 * the shared PersistentData, so one run must end before PlayTutorial starts the next. The reports
 * come last, from the tallies and lists of all runs.
 */
#include "tools/balance/Studies.h"

#include "battle/opponents/ProgressDifficulty.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/AllPlayerData.h"
#include "data/records/JournyData.h"

#include <fmt/ranges.h>

namespace Quorvex::Balance {
namespace {

// The first is for the single battle straight after the tutorial. The other two bound the wins of
// whole campaigns, and both ends belong to the band, so exactly 65 % or 75 % still holds.
constexpr double LeastFirstWinsPercent = 90;
constexpr double LeastWinsPercent = 65;
constexpr double MostWinsPercent = 75;
/// Every run wins all of its first battles.
constexpr int FirstBattlesAllWon = 5;
// A run with five losses in a row is still within the mark, one with six is not.
constexpr int MostLossesInARow = 5;
/// The refitting player wins this many points more often than the one who never refits, from the battle on.
constexpr double LeastRefitGainPoints = 20;
// Battles are numbered from 1 and this one is included, so runs of nine battles or fewer leave the
// refit tallies empty.
constexpr int FirstRefitBattle = 10;
// Has to be exceeded: exactly half does not count as most.
constexpr double MajorityPercent = 50;

// Level is reached in time if the player has it, or a higher one, once battle ByBattle is over.
struct LevelMark {
    int Level;
    int ByBattle;
};
// Level 2 after the third battle and level 3 after the eighth. A run that stops before a mark's
// battle is not counted for that mark.
constexpr std::array LevelMarks{LevelMark{2, 3}, LevelMark{3, 8}};
// Indexed by the numeric value of the difficulty's strength, so the names must stay in the order
// of that enumeration. Their number also sets the size of WinsByStrength.
constexpr std::array StrengthNames{"weak", "medium", "strong"};

/// The battles fought at one player level.
struct LevelFigures {
    /// The number of the first, in each run that reached the level.
    std::vector<int> FirstBattles;
    // Counted once for each battle at the level, so its Total is also the number of battles fought
    // there.
    Tally Wins;
    // Losses carried over from an earlier level are included, since the count is not reset when
    // the level changes.
    int LongestLosingRun = 0;
    /// In hand before each, and asked for by the cheapest purchase still to be made.
    std::vector<int> Coins;
    // Has no entry for a battle before which nothing was wanted, so its indices need not match
    // those of Coins.
    std::vector<int> CoinsWanted;
    /// Before which nothing was left to buy.
    int NothingWanted = 0;
    /// Before which something was still to be bought and nothing was.
    int LongestWithoutPurchase = 0;
};

/// The player as it goes into a battle.
struct Shopping {
    // Judged by the coins alone: true if there were fewer after shopping than before.
    bool Bought = false;
    // Worked out after the shopping, so it is about the next purchase; empty when nothing is left
    // to buy.
    std::optional<int> CoinsWanted;
};

/// Called before each battle, with the player ready for it; returns false to end the run there.
using BeforeBattle = std::function<bool(int number)>;

/// What is gathered over all the runs of the plain strategy.
struct Campaigns {
    std::vector<Outcome> Battles;
    Tally Wins;
    std::array<Tally, StrengthNames.size()> WinsByStrength;
    // In the order of LevelMarks, one count for each run that fought the mark's battle.
    std::array<Tally, LevelMarks.size()> LevelsInTime;
    /// Runs that won all of their first battles.
    Tally FirstBattlesWon;
    Tally WinsFromRefitBattle;
    /// The coins that each battle paid.
    std::vector<int> VictoryPay;
    std::vector<int> DefeatPay;
    /// Defeats before which the player was short of coins for the next purchase.
    Tally DefeatsWhileShort;
    // One entry for each run.
    std::vector<int> LongestLosingRuns;
    std::vector<int> LastLevels;
    // By the level that the player had when it went into the battle, not the one it came out with.
    // The map's order gives the rows of the report.
    std::map<int, LevelFigures> Levels;
};

// Follows the shared pointers anew on each call, so no caller has to hold a reference across the
// start of a new player.
AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

/// Starts a new player, who buys the next in turn of the hulls that the tutorial offers.
void PlayTutorial(Simulator& game, int turn) {
    // Hulls that unlock at level 1, in the order of the templates. At least one is needed, since
    // the turn is reduced by their number: with three of them, turns 0 to 4 take hulls 0, 1, 2, 0
    // and 1.
    std::vector<const ShipData*> offered;
    for (const ShipDataHolder& hull : GameDataManager::Instance->ShipTemplates) {
        if (hull.Data.TemplateStats()->LevelUnlock == 1) {
            offered.push_back(&hull.Data);
        }
    }
    // Comes before the purchase, which is made in the records of the running player.
    game.NewPlayer();
    PlainStrategy::FinishTutorial(*offered.at(static_cast<std::size_t>(turn) % offered.size()));
}

struct Opponent {
    Simulator::Side Side;
    std::size_t Strength = 0;
};

// Lets the game set up a bot for the current progress and takes it from EnemyData. The strength is
// worked out from the progress and the win counters as they stand now and is kept with the
// opponent, because the counters may have moved on by the time the battle is recorded.
Opponent NextOpponent() {
    const PersistentData& data = *PersistentData::Instance;
    const int progress = Records().PlayerData.ProgressLevel;
    GameDataManager::Instance->InitBotForProgressBattle(progress);
    const auto difficulty =
        ProgressDifficulty::For(progress, PrefsManager::GetConsecutiveWins(), data.DataHolder.ConsecutiveWinsCounter);
    return {data.EnemyData, static_cast<std::size_t>(difficulty.Strength)};
}

// Lists the ships of the first fleet, each with one plus for each ship level: a template X at
// level 2 reads "X++", and at level 0 just "X".
std::string DescribeFleet(const PlayerDataPublic& side) {
    std::vector<std::string> ships;
    for (const ShipInFleetData& placed : side.PlayerFleeets.front()->ShipsList) {
        const auto build = placed.GetPlayerShipData(&side);
        ships.push_back(build->TemplateID + std::string(static_cast<std::size_t>(build->ShipLevel), '+'));
    }
    return fmt::format("{}", fmt::join(ships, " "));
}

// Reads the records as they stand, so it has to be called before the fight to show what the player
// went in with.
std::string DescribeMatch(const Opponent& opponent) {
    const PlayerData& player = Records().PlayerData;
    const PlayerDataPublic& profile = *Records().PlayerDataPublic;
    return fmt::format("progress {}, level {}, {} coins, {} researched, {} points: {} against {} {}",
                       player.ProgressLevel, profile.Level, player.Coins, player.UnlockedResearchID.size(),
                       PlainStrategy::FieldedPoints(), DescribeFleet(profile), StrengthNames.at(opponent.Strength),
                       DescribeFleet(*opponent.Side));
}

// The defaults matter: the campaign and mission studies set only the priority and so play with
// AutoEquip.
struct Player {
    PlainStrategy::Priority Priority = PlainStrategy::Priority::Research;
    PlainStrategy::Fitting Fitting = PlainStrategy::Fitting::AutoEquip;
};

/// Only what the player buys spends coins between battles.
Shopping Shop(int number, const Player& player, const Opponent& opponent) {
    // Noted before the purchases, to be compared with what is left: 500 before and 320 after means
    // that something was bought.
    const int coins = Records().PlayerData.Coins;
    // The tutorial allows no shopping before the first battle.
    if (number > 1) {
        PlainStrategy::Prepare(player.Priority, player.Fitting, *opponent.Side);
    }
    // Before the first battle Bought is false, as nothing was spent, but the wanted coins are
    // still worked out.
    return {.Bought = Records().PlayerData.Coins < coins, .CoinsWanted = PlainStrategy::CoinsWanted()};
}

/// As on the home screen, an opponent is drawn before the player shops, and stays until it is beaten.
void PlayCampaign(Simulator& game, const Report& report, int battles, const Player& player, Campaigns& campaigns,
                  const BeforeBattle& beforeBattle = {}) {
    Opponent opponent = NextOpponent();
    bool firstBattlesWon = true;
    int losingRun = 0;
    int longestLosingRun = 0;
    int withoutPurchase = 0;
    // Differs from any level of 1 or more, so the first battle of a run is entered as the first at
    // its level.
    int previousLevel = 0;
    for (int number = 1; number <= battles; ++number) {
        const Shopping shopping = Shop(number, player, opponent);
        // Asked after the shopping, so the callback sees the fleet that would fight. Ending the
        // run here leaves this battle out of all the figures.
        if (beforeBattle && !beforeBattle(number)) {
            break;
        }
        // Level, coins and description are taken before the fight, which may change all three. The
        // difference in coins afterwards is the pay, and the battle is booked under the level it
        // was fought at.
        const int level = Records().PlayerDataPublic->Level;
        const int coins = Records().PlayerData.Coins;
        const std::string match = DescribeMatch(opponent);
        const Outcome outcome = game.Fight(Records().PlayerDataPublic, opponent.Side);
        (outcome.Won ? campaigns.VictoryPay : campaigns.DefeatPay).push_back(Records().PlayerData.Coins - coins);
        if (!outcome.Won) {
            // Compares the coins held before the battle, so the consolation pay does not count.
            // With 300 in hand and 450 wanted the player was short; with nothing wanted it was
            // not.
            campaigns.DefeatsWhileShort.Count(shopping.CoinsWanted && coins < *shopping.CoinsWanted);
        }
        report.Detail(
            fmt::format("{:3} {} {:3.0f} s, {}", number, outcome.Won ? "won " : "lost", outcome.Seconds, match));

        campaigns.Battles.push_back(outcome);
        campaigns.Wins.Count(outcome.Won);
        campaigns.WinsByStrength.at(opponent.Strength).Count(outcome.Won);
        if (number >= FirstRefitBattle) {
            campaigns.WinsFromRefitBattle.Count(outcome.Won);
        }
        // One loss among the first five settles the flag for the run, and later battles leave it
        // alone.
        if (number <= FirstBattlesAllWon) {
            firstBattlesWon = firstBattlesWon && outcome.Won;
        }
        // Reads the level afresh after the fight, unlike `level` above, so a level gained in the
        // mark's own battle is in time.
        for (std::size_t i = 0; i < LevelMarks.size(); ++i) {
            if (number == LevelMarks[i].ByBattle) {
                campaigns.LevelsInTime[i].Count(Records().PlayerDataPublic->Level >= LevelMarks[i].Level);
            }
        }
        // Brought up to date before the level's figures are, which take their maximum from it.
        losingRun = outcome.Won ? 0 : losingRun + 1;
        longestLosingRun = std::max(longestLosingRun, losingRun);
        // Grows while something is wanted and nothing bought, and falls to 0 on a purchase or when
        // nothing is wanted. The first battle, before which there is no shopping, already counts
        // as 1 if something is wanted.
        withoutPurchase = shopping.CoinsWanted && !shopping.Bought ? withoutPurchase + 1 : 0;

        LevelFigures& figures = campaigns.Levels[level];
        // Entered when the level changes within a run, so while levels do not fall, the size of
        // FirstBattles is the number of runs that reached the level.
        if (level != previousLevel) {
            figures.FirstBattles.push_back(number);
            previousLevel = level;
        }
        figures.Wins.Count(outcome.Won);
        figures.LongestLosingRun = std::max(figures.LongestLosingRun, losingRun);
        figures.Coins.push_back(coins);
        if (shopping.CoinsWanted) {
            figures.CoinsWanted.push_back(*shopping.CoinsWanted);
        } else {
            ++figures.NothingWanted;
        }
        figures.LongestWithoutPurchase = std::max(figures.LongestWithoutPurchase, withoutPurchase);
        // Comes after the counting above, which still needs the strength of the opponent just
        // fought.
        if (outcome.Won) {
            opponent = NextOpponent();
        }
    }
    campaigns.FirstBattlesWon.Count(firstBattlesWon);
    campaigns.LongestLosingRuns.push_back(longestLosingRun);
    campaigns.LastLevels.push_back(Records().PlayerDataPublic->Level);
}

// Works on a copy, because finding the middle reorders the values. An even count gives the upper
// of the two middle values: for 10, 20, 30 and 40 the index is 2 and the result 30. An empty list
// gives 0.
template <typename Number>
Number Median(std::vector<Number> values) {
    if (values.empty()) {
        return {};
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// A row for each player level: the first battle at it (earliest, median and latest), the battles fought at it and
/// the share won, the longest losing run, the median coins in hand and wanted, the battles before which nothing was
/// left to buy, and the most in a row before which something was but nothing was bought.
void ReportLevels(Report& report, const Campaigns& campaigns) {
    // Shared by the headings and the rows, so that a changed width keeps both aligned.
    constexpr std::string_view Row = "  {:>5} {:>5} {:>13} {:>7} {:>20} {:>7} {:>8} {:>8} {:>8} {:>8}";
    report.Heading(fmt::format(Row, "level", "runs", "first battle", "battles", "won", "losing", "coins", "wanted",
                               "nothing", "unbought"));
    for (const auto& [level, figures] : campaigns.Levels) {
        // Never empty here, since PlayCampaign enters a first battle whenever it opens a level's
        // figures.
        const auto [earliest, latest] = std::ranges::minmax(figures.FirstBattles);
        // Median would give 0 for an empty list, which would read as a price of nothing.
        const std::string wanted = figures.CoinsWanted.empty() ? "none" : fmt::to_string(Median(figures.CoinsWanted));
        report.Heading(fmt::format(Row, level, figures.FirstBattles.size(),
                                   fmt::format("{}/{}/{}", earliest, Median(figures.FirstBattles), latest),
                                   figures.Wins.Total, figures.Wins.Text(), figures.LongestLosingRun,
                                   Median(figures.Coins), wanted, figures.NothingWanted,
                                   figures.LongestWithoutPurchase));
    }
    int levelsWithPurchases = 0;
    for (const auto& [level, figures] : campaigns.Levels) {
        // Doubling avoids a division: nothing wanted before 3 of 7 battles gives 6 < 7 and counts,
        // while 4 of 8 gives 8 < 8 and does not.
        levelsWithPurchases += figures.NothingWanted * 2 < figures.Wins.Total ? 1 : 0;
    }
    report.Judge("levels with something to buy in most battles",
                 fmt::format("{} of {}", levelsWithPurchases, campaigns.Levels.size()), "all",
                 levelsWithPurchases == std::ssize(campaigns.Levels));
}

// Takes its own copy of the figures, since it sorts the losing runs and gives the battles away at
// the end.
void JudgeCampaigns(Report& report, Campaigns campaigns) {
    const double wins = campaigns.Wins.Percent();
    report.Judge("won", campaigns.Wins.Text(), fmt::format("{} to {} %", LeastWinsPercent, MostWinsPercent),
                 wins >= LeastWinsPercent && wins <= MostWinsPercent);
    for (std::size_t i = 0; i < StrengthNames.size(); ++i) {
        report.Note(fmt::format("  against {} bots", StrengthNames[i]), campaigns.WinsByStrength[i].Text());
    }
    report.Judge(fmt::format("runs that won their first {}", FirstBattlesAllWon), campaigns.FirstBattlesWon.Text(),
                 "all", campaigns.FirstBattlesWon.Hits == campaigns.FirstBattlesWon.Total);

    // Counts runs, not battles: longest losing runs of 2, 6 and 4 give two of three, and 66.7 % is
    // a majority.
    Tally neverStuck;
    for (const int losses : campaigns.LongestLosingRuns) {
        neverStuck.Count(losses <= MostLossesInARow);
    }
    report.Judge(fmt::format("runs with at most {} losses in a row", MostLossesInARow), neverStuck.Text(), "most",
                 neverStuck.Percent() > MajorityPercent);
    std::ranges::sort(campaigns.LongestLosingRuns);
    report.Note("  longest of each run", fmt::format("{}", fmt::join(campaigns.LongestLosingRuns, " ")));

    for (std::size_t i = 0; i < LevelMarks.size(); ++i) {
        const Tally& inTime = campaigns.LevelsInTime[i];
        report.Judge(fmt::format("runs at level {} by battle {}", LevelMarks[i].Level, LevelMarks[i].ByBattle),
                     inTime.Text(), "all", inTime.Hits == inTime.Total);
    }
    const int victoryPay = Median(campaigns.VictoryPay);
    const int defeatPay = Median(campaigns.DefeatPay);
    // Without any defeat there is nothing to compare, and the mark holds. Equal medians miss it.
    report.Judge("coins paid for a defeat and a victory (median)", fmt::format("{} and {}", defeatPay, victoryPay),
                 "less for a defeat", campaigns.DefeatPay.empty() || defeatPay < victoryPay);
    // An empty tally has a share of 0 %, so a campaign without defeats has to be let through
    // separately.
    report.Judge("defeats while short of the next purchase", campaigns.DefeatsWhileShort.Text(), "most",
                 campaigns.DefeatsWhileShort.Total == 0 || campaigns.DefeatsWhileShort.Percent() > MajorityPercent);
    const auto [lowest, highest] = std::ranges::minmax(campaigns.LastLevels);
    report.Note("level at the end", fmt::format("{} to {}", lowest, highest));
    report.JudgeLengths(std::move(campaigns.Battles));
}

/// The player's records that a battle changes.
class Snapshot {
public:
    // Copies the profile itself and not the pointer to it, since the battle changes the object
    // that the pointer leads to.
    explicit Snapshot(const AllPlayerData& records)
        : _player(records.PlayerData), _profile(*records.PlayerDataPublic), _quests(records.PlayerQuestData),
          _journeys(records.JourneySaveDatas), _statistics(records.Statistics) {}

    /// The profile keeps its identity, by which a battle tells the sides.
    void Restore(AllPlayerData& records) const {
        records.PlayerData = _player;
        *records.PlayerDataPublic = _profile;
        records.PlayerQuestData = _quests;
        records.JourneySaveDatas = _journeys;
        records.Statistics = _statistics;
    }

private:
    // Whatever has no member here keeps what the battle did to it. A further record to be put back
    // needs a member, a copy in the constructor and a line in Restore.
    PlayerData _player;
    PlayerDataPublic _profile;
    PlayerQuestData _quests;
    std::vector<JourneySaveData> _journeys;
    std::vector<StatisticValue> _statistics;
};

// Its figures add up over all the runs of the study.
struct Mission {
    std::shared_ptr<const MissionData> Data;
    // The level of the mission's own fleet, not the one at which its journey opens.
    int Level = 0;
    /// The first try, as soon as the mission opens.
    Tally FirstTries;
    // One entry for each run that got as far as the mission, like the count of FirstTries.
    std::vector<int> LevelsWhenOpened;
    /// Until it was beaten, in each run that beat it.
    std::vector<int> Tries;
};

/// Its missions in order; the supply caches between them are collected at once.
struct Journey {
    std::shared_ptr<const JournyData> Data;
    std::vector<Mission> Missions;
};

std::vector<Journey> AllJourneys() {
    std::vector<Journey> journeys;
    for (const auto& journey : GameDataManager::Instance->Journies) {
        // The reference is used only until the next journey is added, which may move the entries.
        Journey& entry = journeys.emplace_back(Journey{.Data = journey, .Missions = {}});
        for (const auto& element : journey->MissionElements) {
            // Elements of other kinds fail the cast and are left out, so an index into Missions is
            // not one into the journey's elements.
            if (auto mission = std::dynamic_pointer_cast<const MissionData>(element)) {
                // Read before the entry is built, as that moves the pointer away.
                const int level = mission->WorldData->PlayerDataPublic->Level;
                entry.Missions.push_back({.Data = std::move(mission), .Level = level});
            }
        }
    }
    return journeys;
}

/// Fights the mission and forgets the battle, so that the player goes on as before.
bool TryMission(Simulator& game, const Report& report, const Journey& journey, const Mission& mission) {
    // Has to precede the fight, whose rewards and progress go straight into the records.
    const Snapshot before(Records());
    const Outcome outcome = game.FightMission(journey.Data, mission.Data);
    report.Detail(fmt::format("    {} {:3.0f} s, level {}, {} points: {} ({})", outcome.Won ? "won " : "lost",
                              outcome.Seconds, Records().PlayerDataPublic->Level, PlainStrategy::FieldedPoints(),
                              mission.Data->Name, DescribeFleet(*mission.Data->WorldData->PlayerDataPublic)));
    before.Restore(Records());
    return outcome.Won;
}

/// Before each progress battle, the player tries the next mission of each open journey, and goes on along the
/// journey while it wins. A run ends once every journey is done.
void PlayMissions(Simulator& game, const Report& report, int battles, const Player& player,
                  std::vector<Journey>& journeys) {
    // By journey, the number of missions beaten in this run, which is also the index of the next
    // one to try. It starts afresh with each run, whereas `journeys` gathers over all of them.
    std::vector<std::size_t> beaten(journeys.size(), 0);
    std::vector<int> tries(journeys.size(), 0);
    // Needed by PlayCampaign and then dropped, as the mission study reports only the missions' own
    // figures.
    Campaigns campaigns;
    PlayCampaign(game, report, battles, player, campaigns, [&](int) {
        const int level = Records().PlayerDataPublic->Level;
        for (std::size_t i = 0; i < journeys.size(); ++i) {
            Journey& journey = journeys[i];
            // Checked again before each progress battle, so a journey joins in as soon as the
            // player has the level for it.
            if (level < journey.Data->RequiredLevel) {
                continue;
            }
            while (beaten[i] < journey.Missions.size()) {
                Mission& mission = journey.Missions[beaten[i]];
                const bool won = TryMission(game, report, journey, mission);
                // Still 0 only at the run's first try of this mission; afterwards it includes the
                // try just made. Two losses and a win leave 3, which goes into Tries before the
                // count starts again for the next mission.
                if (tries[i]++ == 0) {
                    mission.FirstTries.Count(won);
                    mission.LevelsWhenOpened.push_back(level);
                }
                // The next try waits until after a progress battle, with its pay and the shopping
                // that follows.
                if (!won) {
                    break;
                }
                mission.Tries.push_back(tries[i]);
                tries[i] = 0;
                ++beaten[i];
            }
        }
        // Journeys that are still closed count as unfinished too, so the run goes on towards their
        // level. False ends it before the next battle.
        bool unfinished = false;
        for (std::size_t i = 0; i < journeys.size(); ++i) {
            unfinished = unfinished || beaten[i] < journeys[i].Missions.size();
        }
        return unfinished;
    });
}

} // namespace

// Each battle gets a new player and the next hull in turn, so the numbers of battles for the
// offered hulls differ by at most one. There is no shopping: the fleet fights as the tutorial
// leaves it.
void MeasureFirstBattle(Simulator& game, Report& report, int battles) {
    report.Heading("The tutorial's three ships in the first progress battle");
    Tally wins;
    std::vector<Outcome> outcomes;
    for (int battle = 0; battle < battles; ++battle) {
        PlayTutorial(game, battle);
        outcomes.push_back(game.Fight(Records().PlayerDataPublic, NextOpponent().Side));
        wins.Count(outcomes.back().Won);
    }
    report.Judge("won", wins.Text(), fmt::format("at least {} %", LeastFirstWinsPercent),
                 wins.Percent() >= LeastFirstWinsPercent);
    report.JudgeLengths(std::move(outcomes));
}

void MeasureCampaigns(Simulator& game, Report& report, int runs, int battlesEach, PlainStrategy::Priority priority,
                      bool byLevel) {
    report.Heading(fmt::format("The plain strategy, {} runs of {} progress battles", runs, battlesEach));
    // Shared by all the runs, so the shares and medians are over all battles together and not
    // averages of each run.
    Campaigns campaigns;
    for (int run = 0; run < runs; ++run) {
        PlayTutorial(game, run);
        PlayCampaign(game, report, battlesEach, {.Priority = priority}, campaigns);
    }
    if (byLevel) {
        ReportLevels(report, campaigns);
    }
    JudgeCampaigns(report, std::move(campaigns));
}

void MeasureMissions(Simulator& game, Report& report, int runs, int battlesEach, PlainStrategy::Priority priority) {
    report.Heading(
        fmt::format("The missions, tried by {} players of the plain strategy before each progress battle", runs));
    // Built once, outside the loop, so that the runs add to the same figures.
    std::vector<Journey> journeys = AllJourneys();
    for (int run = 0; run < runs; ++run) {
        PlayTutorial(game, run);
        PlayMissions(game, report, battlesEach, {.Priority = priority}, journeys);
    }
    for (const Journey& journey : journeys) {
        report.Heading(fmt::format("  {}, from level {}: won at the first try, the level it opened at, and the tries "
                                   "until it was won (median, most)",
                                   journey.Data->Name, journey.Data->RequiredLevel));
        for (const Mission& mission : journey.Missions) {
            // No run got this far, because the journey stayed closed or an earlier mission was not
            // beaten.
            if (mission.FirstTries.Total == 0) {
                report.Note(fmt::format("  {} (level {})", mission.Data->Name, mission.Level), "never opened");
                continue;
            }
            // Tried but not beaten in any run leaves the list empty, and the maximum needs at
            // least one value.
            const std::string tries = mission.Tries.empty()
                                          ? "never won"
                                          : fmt::format("{} to {}, in {} runs", Median(mission.Tries),
                                                        std::ranges::max(mission.Tries), mission.Tries.size());
            report.Note(fmt::format("  {} (level {})", mission.Data->Name, mission.Level),
                        fmt::format("{:<26} level {:<3} {}", mission.FirstTries.Text(),
                                    Median(mission.LevelsWhenOpened), tries));
        }
    }
}

void MeasureRefits(Simulator& game, Report& report, int runs, int battlesEach, PlainStrategy::Priority priority) {
    using PlainStrategy::Fitting;
    struct Fitter {
        Fitting Fitting;
        const char* Name;
    };
    // The gain below compares the last entry with the first, so aiming must stay last and fitting
    // once first.
    constexpr std::array Fitters{Fitter{Fitting::Once, "auto-equips once"},
                                 Fitter{Fitting::AutoEquip, "auto-equips before each battle"},
                                 Fitter{Fitting::Aimed, "aims at the weakest defence before each battle"}};
    report.Heading(
        fmt::format("Players who differ only in fitting, {} runs of {} progress battles each", runs, battlesEach));
    std::array<Campaigns, Fitters.size()> campaigns;
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < Fitters.size(); ++i) {
            // The run's number picks the hull, so all three fitters start the same run with the
            // same ship.
            PlayTutorial(game, run);
            PlayCampaign(game, report, battlesEach, {.Priority = priority, .Fitting = Fitters[i].Fitting},
                         campaigns[i]);
        }
    }
    for (std::size_t i = 0; i < Fitters.size(); ++i) {
        report.Note(fmt::format("{}, won", Fitters[i].Name), campaigns[i].Wins.Text());
        report.Note(fmt::format("  from battle {} on", FirstRefitBattle), campaigns[i].WinsFromRefitBattle.Text());
    }
    // A difference in percentage points, not a ratio: 62 % against 40 % gives +22.0 and meets the
    // mark of 20.
    const double gain =
        campaigns.back().WinsFromRefitBattle.Percent() - campaigns.front().WinsFromRefitBattle.Percent();
    report.Judge(fmt::format("aiming over fitting once, from battle {} on", FirstRefitBattle),
                 fmt::format("{:+.1f} points", gain), fmt::format("at least {} points", LeastRefitGainPoints),
                 gain >= LeastRefitGainPoints);
}

} // namespace Quorvex::Balance
