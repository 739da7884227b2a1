/*
 * Runs the friends screen: it asks the backend for the friend list, sorts the entries into
 * confirmed and pending rows, and handles the buttons for adding, inviting, sharing and
 * refreshing. OnStart clears both lists and requests the data; the answer arrives later in
 * ShowFriends. OnFrame then derives the headings and the empty note from the rows that exist, so
 * code that adds or removes a row need not touch them.
 */
#include "progression/challenge/ChallengeSceneManager.h"

#include "base/Log.h"
#include "core/loading/LoadingScreen.h"
#include "core/ui/ClearChildren.h"
#include "core/ui/Kit.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "online/social/FriendElement.h"
#include "online/social/PushNotificationFunctions.h"
#include "platform/share/ShareSheet.h"
#include "platform/signin/FacebookLogin.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

constexpr int FrameRate = 60;
// The overlay has to be switched off with the same ID that switched it on.
constexpr const char* ListOverlayID = "SetFriendList";

// The data sent along with a Facebook invitation, as JSON holding the sender's ID.
struct Invitation {
    std::string PlayfabID;
    JSON_FIELDS(PlayfabID)
};

const std::string& OwnID() {
    return PersistentData::Instance->AllPlayerData->PlayerDataPublic->PlayfabID;
}

} // namespace

void ChallengeSceneManager::OnStart() {
    // The time scale is global, so a value set by an earlier scene would still apply here.
    Engine::Time::SetScale(1.0f);
    Engine::Time::SetTargetFrameRate(FrameRate);
    _YourIDText->SetText(OwnID());
    // The ID has just changed the text's size, so the layouts around it are computed again.
    PersonalUtility::RebuildLayoutBottomUp(_YourIDText->GetObject());
    _PlayerElement->SetData();
    _inviteButton->SetActive(CanInvite());
    ClearChildren(*_Content);
    ClearChildren(*_PendingContent);
    SetFriendList();
    // The callback uses nothing of this screen, so it may arrive after the screen is gone. An
    // empty result leaves the stored rank as it was.
    PlayfabManager::Instance->GetLeaderboardForPlayerPlayfab([](const Protocol::GetLeaderboardResult& result) {
        if (!result.Leaderboard.empty()) {
            PersistentData::Instance->PlayerLeaderboardRank = result.Leaderboard.front().Position;
        }
    });
    LoadingScreen::Instance->Close();
    if (PrefsManager::GetProgressRewardFlag()) {
        RewardEffect();
        // Cleared at once, so that one reward plays its effect once and not on each visit.
        PrefsManager::SetProgressRewardFlag(false);
    }
}

void ChallengeSceneManager::OnFrame() {
    const bool hasPending = _PendingContent->ChildCount() > 0;
    const bool hasFriends = _Content->ChildCount() > 0;
    _pendingBlock->SetActive(hasPending);
    // With friends alone the list needs no heading; it is there to part them from pending
    // requests.
    _friendsHeading->SetActive(hasPending && hasFriends);
    _emptyNote->SetActive(_listArrived && !hasPending && !hasFriends);
}

void ChallengeSceneManager::SetFriendList() {
    PlayfabManager::Instance->ActivateServerLoadingFullScreen(ListOverlayID);
    // The answer may come after the screen has closed, hence the reference that is tested before
    // use.
    PlayfabManager::Instance->GetFriendList([self = Engine::Ref(this)](const auto& friends) {
        if (self) {
            self->ShowFriends(friends);
        }
        // Outside the test on purpose: the overlay belongs to PlayfabManager and would stay up if
        // the screen had closed in the meantime.
        PlayfabManager::Instance->DeactivateServerLoadingFullScreen(ListOverlayID);
    });
}

void ChallengeSceneManager::ShowFriends(const std::vector<Protocol::FriendInfo>& friends) {
    namespace Tag = Protocol::FriendTag;
    _listArrived = true;
    // For a player without any entries, adding a friend is the main thing to do, so the button
    // stands out.
    _addButton->SetStyle(friends.empty() ? ButtonStyle::Primary : ButtonStyle::Secondary);
    // Both lists are emptied first, or a second call would show each friend twice.
    ClearChildren(*_Content);
    ClearChildren(*_PendingContent);
    for (const Protocol::FriendInfo& entry : friends) {
        // Confirmed is tested first and so wins over a request tag. An entry with none of the
        // three tags gets no row.
        if (FriendElement::HasTag(entry, Tag::Confirmed)) {
            _FriendElementPrefab.Instantiate(_Content.Get()).SetData(entry);
        } else if (FriendElement::HasTag(entry, Tag::RequestReceiver) ||
                   FriendElement::HasTag(entry, Tag::RequestSender)) {
            _FriendElementPrefab.Instantiate(_PendingContent.Get()).SetData(entry);
        }
    }
}

void ChallengeSceneManager::RewardEffect() {
    UIEffectsController::Instance->DelayedCoinEffect();
}

void ChallengeSceneManager::Button_AddFriend() {
    // The guard drops the callback if this screen is gone by then. Until it runs, the typed ID
    // stays in the field.
    PlayfabManager::Instance->SendFriendRequest(_AddFriendInputField->GetText(), Engine::Guarded(this, [this] {
                                                    _AddFriendInputField->SetTextWithoutNotify({});
                                                    SetFriendList();
                                                }));
}

bool ChallengeSceneManager::CanInvite() {
    const auto& facebook = Engine::Service<Platform::FacebookLogin>();
    return facebook.IsInitialized() && facebook.IsLoggedIn();
}

void ChallengeSceneManager::Button_FacebookInvite() {
    // Asked again here, because the login may have ended since OnStart showed the button.
    if (CanInvite()) {
        Engine::Service<Platform::FacebookLogin>().AppRequest(
            "Download Quorvex!", Base::ToJsonText(Invitation{OwnID()}),
            [](const std::string& rawResult) { Base::Log::Info("{}", rawResult); });
    }
}

void ChallengeSceneManager::Button_Share() {
    Engine::Service<Platform::ShareSheet>().Share("Quorvex ID", OwnID());
}

void ChallengeSceneManager::Button_Refresh() {
    PushNotificationFunctions::ReceiveChallengeRequest();
    PushNotificationFunctions::ReceiveChallengeResponse();
    PushNotificationFunctions::ReceiveFriendRequest();
}

} // namespace Quorvex
