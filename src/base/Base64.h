#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

/// The standard alphabet of RFC 4648, padded, without line breaks.
namespace Base::Base64 {

std::string Encode(std::string_view bytes);
/// White space around the text is passed over; any other departure is an error.
Result<std::string> Decode(std::string_view text);

} // namespace Base::Base64
