/*
 * Runs one row of the friends list. SetData stores a friend's data, fills the texts and the
 * picture, and lets SetButtonSegment choose one group of buttons from the friend's tags, the
 * challenge requests and the replay files. The button handlers go through PlayfabManager, or store
 * ChallengeData and load the challenge scene. A press on a confirmed friend starts a coroutine
 * that tells a swipe from a scroll. Backend answers may come after the row is gone, so callbacks
 * hold it through Guarded or Ref.
 */
#include "online/social/FriendElement.h"

#include "base/Log.h"
#include "battle/replay/ForeignRecords.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/Prompt.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/ChallengeList.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "online/backend/PlayfabManager.h"
#include "online/social/PushNotificationFunctions.h"
#include "online/social/WatchReplay.h"
#include "progression/challenge/ChallengeSceneManager.h"
#include "ships/replay/BattleReplayRecorder.h"

namespace Quorvex {
namespace {

namespace Tag = Protocol::FriendTag;

AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

// A missing statistic gives "-", which keeps it apart from a real value of 0, shown as "0".
std::string StatisticText(const Protocol::PlayerProfile& profile, std::string_view name) {
    const auto found = std::ranges::find(profile.Statistics, name, &StatisticValue::StatisticName);
    return found == profile.Statistics.end() ? "-" : std::to_string(found->Value);
}

} // namespace

bool FriendElement::HasTag(const Protocol::FriendInfo& friendInfo, std::string_view tag) {
    return std::ranges::find(friendInfo.Tags, tag) != friendInfo.Tags.end();
}

// Also refills a row from its own FriendInfo after the shared records change: the buttons are then
// chosen afresh from those records.
void FriendElement::SetData(const Protocol::FriendInfo& friendInfo) {
    FriendInfo = friendInfo;
    const std::string& name = FriendInfo.TitleDisplayName;
    _NameText->SetText(name.empty() ? Localization::GetText("UNNAMED PLAYER") : Engine::Text::Escape(name));
    _RankText->SetText(StatisticText(FriendInfo.Profile, Protocol::Statistic::ArenaScore));
    _LevelText->SetText(StatisticText(FriendInfo.Profile, StatisticsClass::Level));
    GameDataManager::Instance->GetProfilePicture(
        FriendInfo.FriendPlayFabId, FriendInfo.Profile.AvatarUrl.value_or(""),
        Engine::Guarded(this, [this](Engine::SpritePtr avatar) { _AvatarImage->SetSprite(std::move(avatar)); }));

    // Both resets must come before SetButtonSegment, which turns dragging on for confirmed friends
    // alone and returns with no group shown when none of its tags is present.
    _dragEnabled = false;
    DeactivateAllButtonSegment();
    const auto& files = Records().PlayerFilesMetadata;
    const auto replay = files.find(BattleReplayRecorder::GetReplayFileName(FriendInfo.FriendPlayFabId));
    _replayFileAvailable = replay != files.end();
    _replayFile = _replayFileAvailable ? replay->second : FileMetadata();
    SetButtonSegment();
}

void FriendElement::SetData() {
    const PersistentData& data = *PersistentData::Instance;
    const PlayerDataPublic& player = *Records().PlayerDataPublic;
    _NameText->SetText(Engine::Text::Escape(player.PlayerName));
    _RankText->SetText(std::to_string(Records().GetStat(Protocol::Statistic::ArenaScore)));
    _AvatarImage->SetSprite(player.AvatarID.empty() ? data.DefaultAvatarPicture : data.AvatarPicture);
    _LevelText->SetText(std::to_string(player.Level));
    _dragEnabled = false;
    DeactivateAllButtonSegment();
}

void FriendElement::DeactivateAllButtonSegment() {
    for (Engine::Object* group : _ButtonSegment->Children()) {
        group->SetActive(false);
    }
}

void FriendElement::ShowOnly(Engine::Object& group) {
    DeactivateAllButtonSegment();
    group.SetActive(true);
}

// A later match replaces the group shown before, so Confirmed outweighs the two request tags. For
// a confirmed friend a received challenge comes first, then a replay, then the Challenged tag:
// with Confirmed, Challenged and a replay on file the row offers the replay, and without the file
// it shows that the challenge is sent.
void FriendElement::SetButtonSegment() {
    if (HasTag(FriendInfo, Tag::RequestSender)) {
        ShowOnly(*_AcceptDeclineButtons);
    }
    if (HasTag(FriendInfo, Tag::RequestReceiver)) {
        ShowOnly(*_CancelRequestButton);
    }
    if (!HasTag(FriendInfo, Tag::Confirmed)) {
        return;
    }
    _dragEnabled = true;
    const auto& requests = Records().ChallengeRequests;
    const auto received = std::ranges::find_if(
        requests, [this](const auto& request) { return IsChallengeFrom(request, FriendInfo.FriendPlayFabId); });
    if (received != requests.end()) {
        // A copy, since the iterator points into the shared list, which may be replaced before the
        // player accepts.
        _challengeRequest = *received;
        ShowOnly(*_ChallengeRequestButtons);
    } else if (_replayFileAvailable) {
        ShowOnly(*_WatchResultsButton);
    } else {
        ShowOnly(HasTag(FriendInfo, Tag::Challenged) ? *_ChallengeSent : *_ChallengeButton);
    }
}

void FriendElement::Button_AcceptFriend() {
    const auto onAccepted = [this] {
        // A later refill from this entry must not offer the request again.
        FriendInfo.Tags = {Tag::Confirmed};
        ShowOnly(*_ChallengeButton);
        GetObject().SetParent(ChallengeSceneManager::Instance->_Content.Get(), Engine::Keep::Local);
        GetObject().SetAsFirstSibling();
    };
    PlayfabManager::Instance->AcceptFriendRequest(FriendInfo.FriendPlayFabId, Engine::Guarded(this, onAccepted));
}

// Declining a request, cancelling one and removing a friend share this path. The row is destroyed
// only in the callback, so it stays in the list until then.
void FriendElement::EndFriendship() {
    PlayfabManager::Instance->DenyFriendRequest(FriendInfo.FriendPlayFabId,
                                                Engine::Guarded(this, [this] { GetObject().Destroy(); }));
}

void FriendElement::DeleteFriend() {
    // The list may be rebuilt while the question is open, and the answer still counts.
    const auto onYes = [row = Engine::Ref(this), id = FriendInfo.FriendPlayFabId] {
        if (row) {
            row->EndFriendship();
        } else {
            PlayfabManager::Instance->DenyFriendRequest(id, PushNotificationFunctions::ReceiveFriendRequest);
        }
    };
    Prompt::Instance->Show(Localization::GetText("Remove Friend"),
                           Localization::GetText("Are you sure you wish to remove your friend?"), onYes);
}

void FriendElement::Button_Challenge() {
    // Stored before the scene loads. IsChallenger goes by the friend in PlayfabID: false here,
    // true when the player answers that friend's challenge.
    PersistentData::Instance->ChallengeData =
        std::make_shared<ChallengeData>(ChallengeData{.PlayfabID = FriendInfo.FriendPlayFabId, .IsChallenger = false});
    SceneLoader::LoadScene(SceneNames::ResearchChallenge);
}

void FriendElement::Button_AcceptChallenge() {
    // The check runs before anything is stored or loaded, so a refused challenge leaves the row
    // and its decline button as they were.
    if (const Base::Result<> check = ForeignRecords::CheckChallenge(_challengeRequest); !check) {
        Base::Log::Warning("The challenge of {} is refused: {}", FriendInfo.FriendPlayFabId, check.Message());
        PlayfabManager::ShowMessage("Challenge", "This challenge is damaged and cannot be fought. You can decline it.");
        return;
    }
    PersistentData::Instance->ChallengeData = std::make_shared<ChallengeData>(ChallengeData{
        .PlayfabID = FriendInfo.FriendPlayFabId, .IsChallenger = true, .ChallengeRequestData = _challengeRequest});
    LoadingScreen::Instance->Show(0.0f, {}, true);
    SceneLoader::LoadScene(SceneNames::ResearchChallenge);
}

// The shortened list is worked out once, sent, and stored locally when the callback comes. The
// lambda owns a copy of it, so the shared list is updated even if the row is gone by then.
void FriendElement::Button_DeclineChallenge() {
    const std::vector<ChallengeRequestData> remaining =
        WithoutFirstChallengeFrom(Records().ChallengeRequests, FriendInfo.FriendPlayFabId);
    PlayfabManager::Instance->DenyChallengeRequest(FriendInfo.FriendPlayFabId, remaining,
                                                   [row = Engine::Ref(this), remaining] {
                                                       Records().ChallengeRequests = remaining;
                                                       if (row) {
                                                           row->SetData(row->FriendInfo);
                                                       }
                                                   });
}

void FriendElement::Button_WatchResults() {
    WatchReplay(FriendInfo.FriendPlayFabId);
}

void FriendElement::OnPointerDown(const Engine::PointerEvent& event) {
    if (!_dragEnabled) {
        return;
    }
    if (!_CanvasRect) {
        _CanvasRect = Engine::RectOf(*PersonalUtility::FindComponentInHierarchyBottomUp<Engine::Canvas>(GetObject()));
        _ScrollRect = PersonalUtility::FindComponentInHierarchyBottomUp<Engine::ScrollRect>(GetObject());
    }
    // An earlier routine may still be closing the row, and two at once would both move the mask
    // and take each other's pointer movement. The new one closes whatever is still uncovered.
    _drag.Stop();
    _startMousePos = event.Position;
    dragValue = 0.0f;
    _drag = StartRoutine(Coroutine_Drag());
}

void FriendElement::OnDisable() {
    // A row may go in the middle of its swipe.
    if (_ScrollRect) {
        _ScrollRect->Vertical = true;
    }
}

Vector2 FriendElement::TakePointerMovement() {
    const Vector2 position = Engine::Input::PointerPosition();
    // The exchange stores the new position and hands back the old one: going from x 100 to 130
    // gives 30, and the next call measures from 130.
    return position - std::exchange(_startMousePos, position);
}

void FriendElement::Reveal(float width) {
    _DeleteMask->SetWidth(width);
    _Content->SetAnchoredPosition({width, 0.0f});
}

Engine::Routine FriendElement::Coroutine_Drag() {
    // The pointer moves in pixels and the widths are in canvas units: a canvas 1920 wide on a
    // screen of 960 pixels gives 2 units per pixel.
    const float unitsPerPixel = _CanvasRect->Width() / static_cast<float>(Engine::Screen::Width());
    bool isSwipe = false;
    while (Engine::Input::PointerHeld()) {
        const Vector2 movement = TakePointerMovement();
        if (glm::length(movement) > _Sensitivity) {
            // The first movement above the threshold decides for the whole press: (5, 3) is a
            // swipe, while (3, -5) and (-5, 0) are not. It is used up here and adds nothing to
            // dragValue.
            isSwipe = movement.x > std::abs(movement.y);
            break;
        }
        co_await Engine::NextFrame();
    }

    if (isSwipe) {
        _ScrollRect->Vertical = false;
        const float fullWidth = _DeleteImage->Width();
        while (Engine::Input::PointerHeld()) {
            dragValue = std::clamp(dragValue + TakePointerMovement().x * unitsPerPixel, 0.0f, fullWidth);
            Reveal(dragValue);
            co_await Engine::NextFrame();
        }
        // The exact comparison works because clamp returns fullWidth itself once the value passes
        // it: at 230 of 240, 10 pixels of 2 units each make 250, cut to 240. Drawing back before
        // the release lowers the value, and nothing is asked.
        if (dragValue == fullWidth) {
            DeleteFriend();
        }
    }

    _ScrollRect->Vertical = true;
    for (float seconds = 0.0f; seconds < 1.0f; seconds += Engine::Time::Delta()) {
        // Each frame scales the width that is left, not the one at the start, so the row closes
        // faster than evenly. The last call after the loop takes away any remainder.
        Reveal(_DeleteMask->Width() * (1.0f - seconds));
        co_await Engine::NextFrame();
    }
    Reveal(0.0f);
}

} // namespace Quorvex
