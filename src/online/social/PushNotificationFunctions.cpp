/*
 * Brings the local records and the open friends list up to date when a push message names a
 * function. Run picks the function by name and ignores names it does not know. The two challenge
 * functions read fresh data from the backend, store it in the shared records and then refill the
 * rows, which choose their buttons from those records. A friend request has the whole list built
 * again.
 */
#include "online/social/PushNotificationFunctions.h"

#include "data/PersistentData.h"
#include "data/records/ChallengeList.h"
#include "online/backend/BackendCall.h"
#include "online/social/FriendElement.h"
#include "progression/challenge/ChallengeSceneManager.h"
#include "protocol/DataRequests.h"
#include "protocol/FileRequests.h"

namespace Quorvex {
namespace {

using namespace Protocol;

AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

/// None unless the list of friends is open.
std::vector<FriendElement*> FriendRows() {
    if (!ChallengeSceneManager::Instance) {
        return {};
    }
    std::vector<FriendElement*> rows = PersonalUtility::FindComponentsInScene<FriendElement>();
    // The player's own row has no friend data to refill from, and inactive rows are left alone.
    std::erase_if(rows,
                  [](const FriendElement* row) { return row->PlayerElement || !row->GetObject().IsActiveSelf(); });
    return rows;
}

// Refills only the rows whose friend has a request in the list. A request from someone without a
// row is passed over.
void RefillChallengersRows() {
    const std::vector<FriendElement*> rows = FriendRows();
    for (const ChallengeRequestData& request : Records().ChallengeRequests) {
        const auto row = std::ranges::find_if(rows, [&](const FriendElement* each) {
            return IsChallengeFrom(request, each->FriendInfo.FriendPlayFabId);
        });
        if (row != rows.end()) {
            (*row)->SetData((*row)->FriendInfo);
        }
    }
}

Engine::Task<> ReadChallenges(PlayfabManager& client) {
    BackendCall call(client);
    const GetUserDataRequest request{.Keys = {UserDataKey::ChallengeData}};
    const auto result = co_await call.Send(request, [](const BackendError&) {});
    if (!result) {
        co_return;
    }
    if (const auto stored = result->Data.find(UserDataKey::ChallengeData); stored != result->Data.end()) {
        // Data that cannot be read leaves the former requests in place, as does an answer without
        // the key. The rows are refilled in both cases.
        if (auto requests = call.Read<std::vector<ChallengeRequestData>>(stored->second)) {
            Records().ChallengeRequests = std::move(*requests);
        }
    }
    RefillChallengersRows();
}

} // namespace

void PushNotificationFunctions::Run(std::string_view function) {
    if (function == PushFunction::ReceiveChallengeRequest) {
        ReceiveChallengeRequest();
    } else if (function == PushFunction::ReceiveChallengeResponse) {
        ReceiveChallengeResponse();
    } else if (function == PushFunction::ReceiveFriendRequest) {
        ReceiveFriendRequest();
    } else if (function == PushFunction::ReceiveAcceptedFriendRequest) {
        ReceiveAcceptedFriendRequest();
    }
}

void PushNotificationFunctions::ReceiveChallengeRequest() {
    if (PlayfabManager::Instance) {
        ReadChallenges(*PlayfabManager::Instance);
    }
}

void PushNotificationFunctions::ReceiveChallengeResponse() {
    if (!PlayfabManager::Instance) {
        return;
    }
    PlayfabManager::Instance->GetPlayerFiles(Records().PlayerDataPublic->PlayfabID,
                                             [](const GetPlayerFilesResult& files) {
                                                 // The new files must be stored before the rows are
                                                 // refilled, because SetData looks for each friend's
                                                 // replay among them.
                                                 Records().PlayerFilesMetadata = files.Metadata;
                                                 for (FriendElement* row : FriendRows()) {
                                                     row->SetData(row->FriendInfo);
                                                 }
                                             });
}

// Also serves as the callback when a friend is removed after the row has gone. Without the scene
// there is no list to rebuild, and nothing happens.
void PushNotificationFunctions::ReceiveFriendRequest() {
    if (ChallengeSceneManager::Instance) {
        ChallengeSceneManager::Instance->SetFriendList();
    }
}

} // namespace Quorvex
