#pragma once

#include "data/records/ConfigurationData.h"

namespace Quorvex {

/// The countries under their names in a language, sorted by those. The names come from the system's ISO 3166
/// catalogues; what these lack stays in English.
std::vector<FlagData> TranslateCountries(std::vector<FlagData> flags, std::string_view language);

} // namespace Quorvex
