#include "base/Text.h"
#include "protocol/DataRequests.h"
#include "server/Routes.h"
#include "server/accounts/Accounts.h"
#include "server/functions/StoredRecord.h"

#include <algorithm>
#include <array>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

/// Refuses a value that the game could not read back.
using Check = void (*)(std::string_view value);

template <class T>
void CheckRecord(std::string_view value) {
    ReadRecord<T>(value);
}

void CheckPublicRecord(std::string_view value) {
    RequireBounded(ReadRecord<PlayerDataPublic>(value));
}

void CheckInteger(std::string_view value) {
    Require(value.size() <= MaxRecordBytes && Base::Text::ParseInt(value), "The value must be a whole number.");
}

void OnlyClear(std::string_view) {
    throw Refusal("This key can only be cleared.", ErrorCode::NotAllowed);
}

struct WritableKey {
    std::string_view Name;
    Check CheckValue;
};

constexpr std::array WritableKeys = {
    WritableKey{UserDataKey::PlayerData, CheckRecord<PlayerData>},
    WritableKey{UserDataKey::PlayerDataPublic, CheckPublicRecord},
    WritableKey{UserDataKey::PlayerQuests, CheckRecord<PlayerQuestData>},
    WritableKey{UserDataKey::TutorialData, CheckRecord<Base::Json>},
    WritableKey{UserDataKey::JourneyData, CheckRecord<std::vector<JourneySaveData>>},
    WritableKey{UserDataKey::BattleResultsData, OnlyClear},
    WritableKey{UserDataKey::MadeFirstPurchase, CheckRecord<Base::Json>},
    WritableKey{UserDataKey::RewardedVideoPromo, CheckInteger},
    WritableKey{UserDataKey::GameVersion, CheckInteger},
};

EmptyResult UpdateUserData(Context& context, const UpdateUserDataRequest& request) {
    for (const auto& [name, value] : request.Data) {
        const auto key = std::ranges::find(WritableKeys, name, &WritableKey::Name);
        Require(key != WritableKeys.end(), "This key cannot be written.", ErrorCode::NotAllowed);
        if (value) {
            key->CheckValue(*value);
            context.Store.UserData.Set(context.Caller, name, *value);
        } else {
            context.Store.UserData.Remove(context.Caller, name);
        }
    }
    return {};
}

GetUserDataResult GetUserData(Context& context, const GetUserDataRequest& request) {
    GetUserDataResult result{.Data = UserDataOf(context.Store, context.Caller)};
    if (!request.Keys.empty()) {
        // A client that finds no list keeps the one that it has, though those challenges are gone.
        result.Data.emplace(UserDataKey::ChallengeData, "[]");
        std::erase_if(result.Data,
                      [&](const auto& entry) { return std::ranges::count(request.Keys, entry.first) == 0; });
    }
    return result;
}

GetTimeResult GetTime(Context& context, const GetTimeRequest&) {
    return {.Time = context.Now};
}

} // namespace

void AddUserDataRoutes(Routes& routes) {
    routes.AddRequest(UpdateUserData);
    routes.AddRequest(GetUserData);
    routes.AddRequest(GetTime);
}

} // namespace Quorvex::Server
