/*
 * Plays the review flow through without a platform: both steps call back before they return, and
 * the ticket that passes between them is empty and ignored.
 */
#include "platform/review/LoggedAppReview.h"

#include "base/Log.h"

namespace Platform {
namespace {

class LoggedReviewManager final : public ReviewManager {
public:
    // An optional that holds a value, since one without would report an error.
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) override { onDone(ReviewInfo{}); }

    void LaunchReviewFlow(const ReviewInfo&, std::function<void()> onDone) override {
        Base::Log::Info("The player would now be asked to review the game.");
        onDone();
    }
};

} // namespace

std::unique_ptr<ReviewManager> LoggedAppReview::CreateManager() {
    return std::make_unique<LoggedReviewManager>();
}

} // namespace Platform
