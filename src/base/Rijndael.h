#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

/// Rijndael with a 256-bit block and key, in CBC mode. This is not AES, whose block has 128 bits; the local save files
/// use it. It detects no tampering. A key or vector that is not `BlockSize` bytes throws `std::invalid_argument`.
namespace Base::Rijndael {

inline constexpr std::size_t BlockSize = 32;

/// Fills the last block with zeros; adds nothing to a whole number of blocks.
std::string EncryptCbc(std::string_view plain, std::string_view key, std::string_view initialVector);
/// The zero fill stays. Fails when `cipher` ends in a partial block.
Result<std::string> DecryptCbc(std::string_view cipher, std::string_view key, std::string_view initialVector);

} // namespace Base::Rijndael
