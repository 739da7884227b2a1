#pragma once

#include "data/records/ConfigurationData.h"

namespace Quorvex {

/// The countries under their names in the player's language, sorted by those. The names come from the system's ISO 3166
/// catalogues; what these lack is in content/texts.
std::vector<FlagData> TranslateCountries(std::vector<FlagData> flags);

} // namespace Quorvex
