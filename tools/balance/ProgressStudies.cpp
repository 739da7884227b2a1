#include "tools/balance/Studies.h"

#include "battle/opponents/ProgressDifficulty.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/AllPlayerData.h"

#include <fmt/ranges.h>

namespace Quorvex::Balance {
namespace {

constexpr double LeastFirstWinsPercent = 90;
constexpr double LeastWinsPercent = 60;
constexpr double MostWinsPercent = 85;
constexpr int MostLossesInARow = 5;
constexpr double MajorityPercent = 50;

struct LevelMark {
    int Level;
    int ByBattle;
};
constexpr std::array LevelMarks{LevelMark{2, 3}, LevelMark{3, 8}};
constexpr std::array StrengthNames{"weak", "medium", "strong"};

/// What is gathered over all the runs of the plain strategy.
struct Campaigns {
    std::vector<Outcome> Battles;
    Tally Wins;
    std::array<Tally, StrengthNames.size()> WinsByStrength;
    std::array<Tally, LevelMarks.size()> LevelsInTime;
    // One entry for each run.
    std::vector<int> LongestLosingRuns;
    std::vector<int> LastLevels;
};

AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

/// Starts a new player, who buys the next in turn of the hulls that the tutorial offers.
void PlayTutorial(Simulator& game, int turn) {
    std::vector<const ShipData*> offered;
    for (const ShipDataHolder& hull : GameDataManager::Instance->ShipTemplates) {
        if (hull.Data.TemplateStats()->LevelUnlock == 1) {
            offered.push_back(&hull.Data);
        }
    }
    game.NewPlayer();
    PlainStrategy::FinishTutorial(*offered.at(static_cast<std::size_t>(turn) % offered.size()));
}

struct Opponent {
    Simulator::Side Side;
    std::size_t Strength = 0;
};

Opponent NextOpponent() {
    const PersistentData& data = *PersistentData::Instance;
    const int progress = Records().PlayerData.ProgressLevel;
    GameDataManager::Instance->InitBotForProgressBattle(progress);
    const auto difficulty =
        ProgressDifficulty::For(progress, PrefsManager::GetConsecutiveWins(), data.DataHolder.ConsecutiveWinsCounter);
    return {data.EnemyData, static_cast<std::size_t>(difficulty.Strength)};
}

std::string DescribeFleet(const PlayerDataPublic& side) {
    std::vector<std::string> ships;
    for (const ShipInFleetData& placed : side.PlayerFleeets.front()->ShipsList) {
        const auto build = placed.GetPlayerShipData(&side);
        ships.push_back(build->TemplateID + std::string(static_cast<std::size_t>(build->ShipLevel), '+'));
    }
    return fmt::format("{}", fmt::join(ships, " "));
}

std::string DescribeMatch(const Opponent& opponent) {
    const PlayerData& player = Records().PlayerData;
    const PlayerDataPublic& profile = *Records().PlayerDataPublic;
    return fmt::format("progress {}, level {}, {} coins, {} researched, {} points: {} against {} {}",
                       player.ProgressLevel, profile.Level, player.Coins, player.UnlockedResearchID.size(),
                       PlainStrategy::FieldedPoints(), DescribeFleet(profile), StrengthNames.at(opponent.Strength),
                       DescribeFleet(*opponent.Side));
}

/// As on the home screen, an opponent is drawn before the player shops, and stays until it is beaten.
void PlayCampaign(Simulator& game, const Report& report, int battles, PlainStrategy::Priority priority,
                  Campaigns& campaigns) {
    Opponent opponent = NextOpponent();
    int losingRun = 0;
    int longestLosingRun = 0;
    for (int number = 1; number <= battles; ++number) {
        // The tutorial allows no shopping before the first battle.
        if (number > 1) {
            PlainStrategy::Prepare(priority);
        }
        const std::string match = DescribeMatch(opponent);
        const Outcome outcome = game.Fight(Records().PlayerDataPublic, opponent.Side);
        report.Detail(
            fmt::format("{:3} {} {:3.0f} s, {}", number, outcome.Won ? "won " : "lost", outcome.Seconds, match));

        campaigns.Battles.push_back(outcome);
        campaigns.Wins.Count(outcome.Won);
        campaigns.WinsByStrength.at(opponent.Strength).Count(outcome.Won);
        for (std::size_t i = 0; i < LevelMarks.size(); ++i) {
            if (number == LevelMarks[i].ByBattle) {
                campaigns.LevelsInTime[i].Count(Records().PlayerDataPublic->Level >= LevelMarks[i].Level);
            }
        }
        losingRun = outcome.Won ? 0 : losingRun + 1;
        longestLosingRun = std::max(longestLosingRun, losingRun);
        if (outcome.Won) {
            opponent = NextOpponent();
        }
    }
    campaigns.LongestLosingRuns.push_back(longestLosingRun);
    campaigns.LastLevels.push_back(Records().PlayerDataPublic->Level);
}

void JudgeCampaigns(Report& report, Campaigns campaigns) {
    const double wins = campaigns.Wins.Percent();
    report.Judge("won", campaigns.Wins.Text(), fmt::format("{} to {} %", LeastWinsPercent, MostWinsPercent),
                 wins >= LeastWinsPercent && wins <= MostWinsPercent);
    for (std::size_t i = 0; i < StrengthNames.size(); ++i) {
        report.Note(fmt::format("  against {} bots", StrengthNames[i]), campaigns.WinsByStrength[i].Text());
    }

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
    const auto [lowest, highest] = std::ranges::minmax(campaigns.LastLevels);
    report.Note("level at the end", fmt::format("{} to {}", lowest, highest));
    report.JudgeLengths(std::move(campaigns.Battles));
}

} // namespace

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

void MeasureCampaigns(Simulator& game, Report& report, int runs, int battlesEach, PlainStrategy::Priority priority) {
    report.Heading(fmt::format("The plain strategy, {} runs of {} progress battles", runs, battlesEach));
    Campaigns campaigns;
    for (int run = 0; run < runs; ++run) {
        PlayTutorial(game, run);
        PlayCampaign(game, report, battlesEach, priority, campaigns);
    }
    JudgeCampaigns(report, std::move(campaigns));
}

} // namespace Quorvex::Balance
