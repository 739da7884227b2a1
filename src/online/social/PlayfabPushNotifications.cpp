/*
 * Subscribes to the messaging service at the start and handles what it delivers. A token goes to
 * FirebaseManager, while a message is only written to the log.
 */
#include "online/social/PlayfabPushNotifications.h"

#include "base/Log.h"
#include "engine/scene/World.h"
#include "online/analytics/FirebaseManager.h"
#include "online/analytics/PushMessaging.h"

namespace Quorvex {

void PlayfabPushNotifications::OnStart() {
    auto& messaging = Engine::Service<PushMessaging>();
    messaging.TokenReceived.Add(this, [](const std::string& token) { OnTokenReceived(token); });
    messaging.MessageReceived.Add(this, [](const IncomingMessage& message) { OnMessageReceived(message); });
}

// A later token replaces the one kept before. The log line tells that one came, without its value.
void PlayfabPushNotifications::OnTokenReceived(const std::string& token) {
    Base::Log::Info("PlayFab: Received Registration Token: ");
    FirebaseManager::Instance->PushToken = token;
}

// Data and notification are looked at separately, since a message may carry either, both or
// neither.
void PlayfabPushNotifications::OnMessageReceived(const IncomingMessage& message) {
    Base::Log::Info("PlayFab: Received a new message from: {}", message.From);
    if (!message.Data.empty()) {
        Base::Log::Info("PlayFab: Received a message with data:");
    }
    for (const auto& [key, value] : message.Data) {
        Base::Log::Info("PlayFab data element: {},{}", key, value);
    }
    if (!message.Notification.empty()) {
        Base::Log::Info("PlayFab: Received a notification:");
    }
}

} // namespace Quorvex
