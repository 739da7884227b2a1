/*
 * Builds and updates the bar that shows what is left of a challenge budget. Build also makes the
 * budget dialog, the component info and the fly effects on the way, and hands the caller the back
 * button to wire. The two Refresh methods write into the same name and amount, so the bar shows
 * whichever budget was refreshed last. Nothing here follows the budgets by itself: code that
 * changes one has to call the matching Refresh.
 */
#include "progression/challenge/ChallengeTopBar.h"

#include "base/NumberFormat.h"
#include "building/ship/picker/ComponentInfo.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/dialogs/Prompt.h"
#include "progression/challenge/ChallengeBudgetPanel.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/rewards/RewardPicture.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

constexpr float CoinSize = 40.0f;

// Null also while the manager exists but InitChallenge has not finished, when the budgets are not
// settled yet. The callers then leave the bar unchanged.
const ChallengeManager* RunningChallenge() {
    const ChallengeManager* challenge = ChallengeManager::Instance.Get();
    return challenge != nullptr && challenge->IsChallengeInitialized ? challenge : nullptr;
}

} // namespace

ChallengeTopBar::Parts ChallengeTopBar::Build(std::string_view titleKey) {
    const Engine::BuildScope scope;
    Engine::RectTransform& canvas = Kit::Screen("ChallengeHud", Theme::Order::Bars);
    const Kit::TopBarParts bar = Kit::TopBar(canvas);
    auto& topBar = bar.Bar.Add<ChallengeTopBar>();
    ThemedButton& back = Kit::BackAndTitle(bar.Left, titleKey);

    topBar._budgetName = Kit::Value(bar.Right, "BudgetName", TextKind::Tag);
    ThemedButton& budget = Kit::Card(bar.Right, "Budget", {208.0f, Theme::SmallControl});
    Engine::Image& coin = BuildRewardPicture(budget.GetObject(), RewardType::Coin, CoinSize);
    coin.GetRect().Place(Engine::Anchor::Left, {Theme::Gap, 0.0f}, Vector2(CoinSize));
    topBar._CreditsCurrency = Kit::Value(budget, "BudgetLeft");
    // The amount starts 40 + 28 = 68 units from the left, to clear the coin, which begins at
    // Theme::Gap and is 40 wide.
    topBar._CreditsCurrency->GetRect().Stretch({CoinSize + 28.0f, 0.0f, Theme::Gap, 0.0f});
    Kit::IconButton(bar.Right, "CancelChallenge", Theme::Icon::Close, ButtonStyle::Danger)
        .OnClick.Add(&topBar, &ChallengeTopBar::Button_CancelChallenge);

    // The dialog is built on the bar's canvas together with the card that opens it, so a click on
    // the budget shows the full terms.
    budget.OnClick.Add(&ChallengeBudgetPanel::Build(canvas.GetObject()), &ChallengeBudgetPanel::Open);
    // Gives the effects the coin in this bar as their budget icon.
    UIEffectsController::Build().BudgetIcon = coin.GetTransform();
    ComponentInfo::Build(canvas.GetObject());
    return {.Left = bar.Left, .Canvas = canvas, .Back = back};
}

void ChallengeTopBar::RefreshCurrencyResearch() {
    if (const ChallengeManager* challenge = RunningChallenge()) {
        ShowBudget("Research budget", challenge->ResearchBudget);
    }
}

void ChallengeTopBar::RefreshCurrencyShips() {
    if (const ChallengeManager* challenge = RunningChallenge()) {
        ShowBudget("Ships budget", challenge->ShipsBudget);
    }
}

// The amount goes in without an icon, because the card already has its coin picture. The name is
// passed as a key, not as finished text.
void ChallengeTopBar::ShowBudget(std::string_view nameKey, int amount) {
    Kit::SetKey(*_budgetName, nameKey);
    _CreditsCurrency->SetText(Base::FormatN0(amount));
}

void ChallengeTopBar::Button_CancelChallenge() {
    // The pattern puts the question mark after the translated word, giving "Exit?" in English.
    Prompt::Instance->Show(Localization::Format("{0}?", Localization::GetText("Exit")),
                           Localization::GetText("Are you sure you want to leave?"), [] {
                               // The answer comes some time after the question, and the manager
                               // may have been destroyed by then, so it is looked up again instead
                               // of being captured.
                               if (ChallengeManager::Instance) {
                                   ChallengeManager::Instance->CancelChallenge();
                               }
                           });
}

} // namespace Quorvex
