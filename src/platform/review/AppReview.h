#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// The ticket between the request for a review and its launch.
struct ReviewInfo {
    std::string Ticket;
};

/// Asks for the platform's review sheet; whether that is really shown is up to the platform. Callbacks come on the
/// main thread, perhaps within the call.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    /// An error gives no ticket.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onDone) = 0;
};

/// The platform's service for rating the game without leaving it.
class AppReview {
public:
    virtual ~AppReview() = default;

    virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

} // namespace Platform
