/*
 * Fills one cell of the streak from its table row and sets its state by comparing its index with
 * the player's count of login days. The state methods all end in `Show`, which sets every state
 * part each time, so nothing is left over from an earlier state.
 */
#include "progression/rewards/daily/DaliLoginRewardObject.h"

#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rewards/RewardPicture.h"

namespace Quorvex {
namespace {

// Hides the text's parent, which is the row with the currency picture, so a zero amount leaves no
// lone picture behind.
void ShowAmount(Engine::Text& text, int amount) {
    text.GetObject().Parent()->SetActive(amount != 0);
    text.SetText(std::to_string(amount));
}

} // namespace

void DaliLoginRewardObject::SetData(const DailyLoginRewardData& data, int index) {
    const AllRewardsData bundle = BundleRewards(data.Rewards);
    const std::string& icon = ClampedRow(GameDataManager::Instance->DailyLoginRewardIcons, index);
    ShowRewardPicture(*_Icon, Engine::Assets::Get().LoadNow<const Engine::Sprite>(icon),
                      bundle.Coins != 0 ? RewardType::Coin : RewardType::Crystal);
    _dayText->SetText(Localization::Format("Day {0}", index + 1));
    ShowAmount(*_CreditsText, bundle.Coins);
    ShowAmount(*_CrystalsText, bundle.Crystals);

    const PersistentData& persistent = *PersistentData::Instance;
    const int today = persistent.AllPlayerData->PlayerData.ConsecutiveLoginDays;
    // The index starts at 0 and the label at 1. With a count of 2, indexes 0 and 1 are passed and
    // index 2, labelled as day 3, is today.
    if (index < today) {
        StatePassed();
    } else if (index == today) {
        StateCurrent();
    } else {
        StateLocked();
    }
    // The last day leads nowhere: with 7 rows, index 6 gives 7 < 7 and hides the chevron.
    _Divider->SetActive(index + 1 < std::ssize(persistent.DataHolder.DailyLoginRewards));
}

void DaliLoginRewardObject::Show(State state) {
    _CheckmarkIcon->SetActive(state == State::Passed);
    _Gradient->SetActive(state == State::Passed);
    _Highlight->SetActive(state == State::Current);
    _LockIcon->SetActive(state == State::Locked);
}

} // namespace Quorvex
