#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

struct IncomingMessage;

/// Keeps the messaging service's token for the login to register, and logs the messages that arrive.
/// `FirebaseManager` is the one that acts on them.
class PlayfabPushNotifications : public Engine::Component {
private:
    void OnStart() override;
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const IncomingMessage& message);
};

} // namespace Quorvex
