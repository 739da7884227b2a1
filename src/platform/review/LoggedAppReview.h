#pragma once

#include "platform/review/AppReview.h"

namespace Platform {

/// A desktop has no review sheet: this writes a line to the log where one would show.
class LoggedAppReview final : public AppReview {
public:
    std::unique_ptr<ReviewManager> CreateManager() override;
};

} // namespace Platform
