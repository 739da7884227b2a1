/*
 * Builds the dialog that states the terms of a challenge and fills in its two figures when it
 * opens. Build lays out two alike tiles and keeps a reference to the figure of each; Open later
 * writes the amounts from the running ChallengeManager into them and shows the dialog. Build must
 * therefore have run before Open.
 */
#include "progression/challenge/ChallengeBudgetPanel.h"

#include "base/NumberFormat.h"
#include "core/ui/Kit.h"
#include "progression/challenge/ChallengeManager.h"

namespace Quorvex {
namespace {

using Engine::Anchor;

/// Gives the figure.
Engine::Text& BuildBudget(Kit::Parent row, std::string name, std::string_view key, std::string_view icon) {
    // From the top of the 232 units: icon 24 to 96, label 104 to 144, figure 152 to 208, which
    // leaves 24 below.
    Engine::Shape& tile = Kit::Panel(row, std::move(name), PanelStyle::Inset);
    tile.GetRect().Place(Anchor::Center, {}, {0, 232});
    Kit::Icon(tile, icon, 72.0f, Theme::Cyan).GetRect().Place(Anchor::Top, {0, -24}, {72, 72});
    Kit::Label(tile, key, TextKind::Tag)
        .SetAlignment(Anchor::Center)
        .GetRect()
        .Place(Anchor::Top, {0, -104}, {376, 40});
    Engine::Text& figure = Kit::Value(tile, "Amount", TextKind::Title);
    figure.SetAlignment(Anchor::Center).Color = Theme::Coins;
    figure.GetRect().Place(Anchor::Bottom, {0, 24}, {376, 56});
    return figure;
}

std::string Coins(int amount) {
    return Kit::WithIcon(Theme::Icon::Coins, Base::FormatN0(amount));
}

} // namespace

ChallengeBudgetPanel& ChallengeBudgetPanel::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = Kit::Modal(canvas, "ChallengeBudgetPanel", "Challenge", {912, 0});
    auto& panel = dialog.Root.Add<ChallengeBudgetPanel>();
    Kit::Label(dialog.Body,
               "Both of you build a new fleet from the same budgets: research first, then ships. Your own ships, "
               "research and coins stay as they are.");
    Engine::RectTransform& budgets = Kit::EqualRow(dialog.Body, "Budgets");
    panel._ResearchBudget = BuildBudget(budgets, "ResearchBudget", "Research budget", "flask");
    panel._ShipsBudget = BuildBudget(budgets, "ShipsBudget", "Ships budget", "rocket");
    Kit::Button(dialog.Body, "AcceptBudgets", "OK", ButtonStyle::Primary)
        .OnClick.Add(&panel, &ChallengeBudgetPanel::Button_Close);
    dialog.Close.OnClick.Add(&panel, &ChallengeBudgetPanel::Button_Close);
    return panel;
}

void ChallengeBudgetPanel::Open() {
    // Without a manager there are no terms to show, so the dialog stays as it was.
    if (const ChallengeManager* challenge = ChallengeManager::Instance.Get()) {
        // The Original values are the agreed terms, so the figures do not shrink as the player
        // spends; the top bar shows what is left.
        _ShipsBudget->SetText(Coins(challenge->OriginalShipsBudget));
        _ResearchBudget->SetText(Coins(challenge->OriginalResearchBudget));
        GetObject().SetActive(true);
    }
}

} // namespace Quorvex
