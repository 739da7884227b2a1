#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

namespace Base::Gzip {

inline constexpr std::size_t DefaultSizeLimit = std::size_t{64} << 20;

std::string Compress(std::string_view bytes);
/// Fails for a damaged or cut stream, and as soon as the contents pass `sizeLimit` bytes.
Result<std::string> Decompress(std::string_view packed, std::size_t sizeLimit = DefaultSizeLimit);

} // namespace Base::Gzip
