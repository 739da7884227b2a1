#pragma once

#include "online/analytics/PushMessaging.h"

namespace Quorvex {

/// A desktop has no push service, so the game asks its backend for messages every few seconds while it is logged in.
class PolledPushMessaging : public PushMessaging {
public:
    static constexpr float SecondsBetweenPolls = 5.0f;

    /// The first call starts the polling, which lasts for the run.
    Engine::Task<std::string> GetToken() override;

private:
    Engine::Task<> Poll();

    std::string _token;
};

} // namespace Quorvex
