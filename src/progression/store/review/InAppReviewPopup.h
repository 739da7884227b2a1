#pragma once

#include "core/framework/Popup.h"

namespace Quorvex {

/// The place for a question of the game's own before a review. It is idle: the review goes straight to the platform.
class InAppReviewPopup : public Popup<InAppReviewPopup> {
public:
    void Button_Ok() {}
    void Button_Cancel() {}
    void DontShowAgain() {}
};

} // namespace Quorvex
