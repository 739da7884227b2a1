#pragma once

#include "engine/routines/Task.h"
#include "engine/scene/Event.h"

#include <map>
#include <string>

namespace Quorvex {

struct IncomingMessage {
    std::string From;
    std::map<std::string, std::string> Data;
    /// Empty for a message that has only data.
    std::string Notification;
};

/// Brings the backend's push messages to this device: `Engine::Service<PushMessaging>()`.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// The address of this device, for the backend. Never log it.
    virtual Engine::Task<std::string> GetToken() = 0;

    /// Lets the service fetch a token by itself.
    bool TokenRegistrationOnInitEnabled = false;
    Engine::Event<const std::string&> TokenReceived;
    Engine::Event<const IncomingMessage&> MessageReceived;
};

} // namespace Quorvex
