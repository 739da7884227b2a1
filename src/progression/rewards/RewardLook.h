#pragma once

#include "data/records/Enums.h"

#include <string>

namespace Quorvex {

/// The asset ids that belong to one kind of reward; each is empty where the kind has none.
struct RewardLook {
    static RewardLook Of(RewardType type);

    std::string SummaryTemplate;
    std::string Image;
    std::string Effect;
};

} // namespace Quorvex
