/*
 * Reads the budget bands of a challenge from the content folder and checks them against the hull
 * prices. The check uses the same rounding as the draw in ChallengeManager::InitBudgetRanges, so
 * the two must change together.
 */
#include "progression/challenge/ChallengeBudgets.h"

#include "base/Files.h"
#include "data/GameContent.h"
#include "data/records/ContentReader.h"

namespace Quorvex {
namespace {

constexpr std::string_view File = "challenge/budgets.json";

void CheckBands(ContentReader& reader, std::string_view list, const std::vector<BudgetRanges>& bands, int least) {
    reader.Require(!bands.empty(), list, "needs a band");
    for (const BudgetRanges& band : bands) {
        // Dividing before multiplying drops the remainder: a Min of 2900 can draw 2000, and a Min
        // of 999 can draw 0.
        const int lowestDraw = band.Min / ChallengeBudgets::Step * ChallengeBudgets::Step;
        reader.Require(lowestDraw >= least, band.Name, "may draw less than {}", least);
        reader.Require(band.Min <= band.Max, band.Name, "has its Min above its Max");
    }
}

// With no hulls this stays at the largest int, which no ships band can reach. Each hull must have
// its stats in the tables by now, as the result is used unchecked.
int CheapestHullPrice(const GameContent& content) {
    int cheapest = std::numeric_limits<int>::max();
    for (const auto& [hull] : content.ShipTemplates) {
        cheapest = std::min(cheapest, content.Tables.FindTemplateStats(hull.TemplateID)->CoinPrice);
    }
    return cheapest;
}

} // namespace

ChallengeBudgets ChallengeBudgets::Load() {
    ChallengeBudgets budgets;
    ContentReader((Base::Files::ShareFolder() / "content").string()).Read(File, budgets);
    return budgets;
}

void CheckChallengeBudgets(ContentReader& reader, GameContent& content) {
    ChallengeBudgets budgets;
    if (reader.Read(File, budgets)) {
        CheckBands(reader, "Research", budgets.Research, ChallengeBudgets::Step);
        // With a cheapest hull of 2500, a Min of 2900 fails because it may draw 2000, while 3000
        // passes. The Step keeps 0 out even if a hull costs less than 1000.
        CheckBands(reader, "Ships", budgets.Ships, std::max(ChallengeBudgets::Step, CheapestHullPrice(content)));
    }
}

} // namespace Quorvex
