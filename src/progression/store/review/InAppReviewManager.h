#pragma once

#include "engine/routines/Routine.h"

namespace Quorvex {

/// Asks the platform for its review sheet while the player stands at the progress level that "RatingLevel" names.
class InAppReviewManager {
public:
    /// The home screen calls this whenever it starts.
    static void ShowInAppReview();
    static Engine::Routine Coroutine_ShowInAppReview();
};

} // namespace Quorvex
