/*
 * Lets the player claim the daily bonus and shows the time left until the next. A tap runs
 * Collect, which raises the shared flag and the overlay, then awaits the change of availability
 * with Finish as its callback. Finish picks the rewards by level, shows them, grants them and
 * takes the overlay down.
 */
#include "progression/rewards/daily/DailyBonusButton.h"

#include "base/NumberFormat.h"
#include "core/GameLinks.h"
#include "data/PersistentData.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/rewards/RewardsPresentation.h"

namespace Quorvex {
namespace {

constexpr const char* OverlayID = "DailyBonusButton";

/// A claim is under way, from whichever button. The overlay alone would let a second tap through after five seconds.
Engine::PerRun<bool> collecting;

bool IsAvailable() {
    return PersistentData::Instance->AllPlayerData->PlayerData.DailyBonusAvailable;
}

} // namespace

const RewardList& DailyBonusButton::RewardsOfLevel(int level) {
    const std::vector<BonusData>& rows = PersistentData::Instance->DataHolder.DailyBonuses;
    // Both ends of a range count, and the first match wins. If no range holds the level, the index
    // passed on is one past the last row, which is left to ClampedRow.
    const auto row = std::ranges::find_if(
        rows, [level](const BonusData& bonus) { return bonus.LevelRange.x <= level && level <= bonus.LevelRange.y; });
    return ClampedRow(rows, static_cast<int>(row - rows.begin())).Rewards;
}

void DailyBonusButton::ReceiveRewards(const RewardList& rewards) {
    PlayfabManager::Instance->AddRewards(BundleRewards(rewards), false);
}

void DailyBonusButton::UpdateTimer() {
    constexpr int SecondsInADay = 24 * 60 * 60;
    const PersistentData& data = *PersistentData::Instance;
    const int left = data.DataHolder.DailyBonusTime - data.CurrentDailyBonusElapsedTime;
    // Whole days are dropped: 90,000 seconds left show as one hour.
    _TimerText->SetText(Base::FormatHoursMinutesSeconds(left % SecondsInADay));
}

void DailyBonusButton::OnStart() {
    PersistentData::Instance->OnDailyBonusSecondElapsed.Add(this, &DailyBonusButton::UpdateTimer);
    GameLinks::Get().EnableDailyBonusButtons.Add(this, &DailyBonusButton::SetAvailable);
    // The events only report later changes, so the first state is drawn by hand.
    SetAvailable(IsAvailable());
    UpdateTimer();
}

void DailyBonusButton::OnPointerClick() {
    if (IsAvailable() && !*collecting) {
        Collect();
    }
}

Engine::Task<> DailyBonusButton::Collect() {
    *collecting = true;
    PlayfabManager::Instance->ActivateServerLoadingFullScreen(OverlayID);
    // The flag stays up until this await completes, which keeps all the buttons from starting a
    // second claim.
    co_await PlayfabManager::Instance->SetDailyBonusAvailability(false, Finish);
    *collecting = false;
}

void DailyBonusButton::Finish() {
    // The row is chosen before anything is granted, so a level gained from these rewards cannot
    // change which ones are paid.
    const RewardList& rewards = RewardsOfLevel(PersistentData::Instance->AllPlayerData->PlayerDataPublic->Level);
    // The popup only displays, so the grant below goes ahead without one.
    if (RewardsPresentation::Instance) {
        RewardsPresentation::Instance->Open(rewards);
    }
    QuestManager::UpdateEvent(QuestEventName::OpenFreeContainer);
    ReceiveRewards(rewards);
    PersistentData::Instance->SendDailyRewardNotification();
    // Must use the same id that Collect raised the overlay with.
    PlayfabManager::Instance->DeactivateServerLoadingFullScreen(OverlayID);
}

} // namespace Quorvex
