#pragma once

#include <string>
#include <string_view>

namespace Base {

class Random;

/// A new random id in the form 8-4-4-4-12, in lower case, from the secure generator.
std::string NewGuid();
/// The same from a seeded source, for ids that must repeat with the seed and need not be secret.
std::string NewGuid(Random& random);
bool IsGuid(std::string_view text);

} // namespace Base
