#include "online/analytics/PolledPushMessaging.h"

#include "base/Guid.h"
#include "engine/scene/PerRun.h"
#include "online/backend/PlayfabManager.h"
#include "protocol/SocialRequests.h"
#include "protocol/Transport.h"

namespace Quorvex {

Engine::Task<std::string> PolledPushMessaging::GetToken() {
    // By then everybody who starts with the first scene is listening.
    co_await Engine::NextFrame();
    if (_token.empty()) {
        _token = Base::NewGuid();
        TokenReceived.Raise(_token);
        Poll();
    }
    co_return _token;
}

Engine::Task<> PolledPushMessaging::Poll() {
    using Protocol::GetPushMessagesRequest;
    for (;;) {
        co_await Engine::RealSeconds(SecondsBetweenPolls);
        if (!PlayfabManager::Instance || !PlayfabManager::Instance->LoggedIn) {
            continue;
        }
        // Past the client, since a poll that fails is nothing to tell the player or to log in again for.
        const Engine::Completion<Protocol::WireReply> arrival;
        Engine::Service<Protocol::Transport>().Send(
            Protocol::Encode(GetPushMessagesRequest(), PlayfabManager::Instance->SessionTicket), arrival);
        const auto answer = Protocol::Decode<GetPushMessagesRequest>(co_await arrival.GetTask());
        for (const Protocol::PushMessage& message : answer.Value.Messages) {
            MessageReceived.Raise({.From = "backend", .Data = message.Data, .Notification = message.Notification});
        }
    }
}

} // namespace Quorvex
