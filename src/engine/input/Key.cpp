/*
 * Finds a key by its exact, case-sensitive name, by arithmetic for letters and from a table for
 * the rest.
 */
#include "engine/input/Key.h"

#include <array>

namespace Engine {

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Needs A to Z in unbroken order: "C" is two past Key::A.
        return static_cast<Key>(static_cast<int>(Key::A) + name[0] - 'A');
    }
    constexpr std::array namesFromSpace{"Space",       "Return",       "Escape",    "Tab",       "Backspace", "Delete",
                                        "Home",        "End",          "Left",      "Right",     "Up",        "Down",
                                        "LeftControl", "RightControl", "LeftShift", "RightShift"};
    // Catches a missing name but not a swapped one, so the table must follow the order of the
    // enum.
    static_assert(static_cast<std::size_t>(Key::Space) + namesFromSpace.size() == static_cast<std::size_t>(Key::Count));
    for (std::size_t index = 0; index < namesFromSpace.size(); ++index) {
        if (name == namesFromSpace[index]) {
            return static_cast<Key>(static_cast<std::size_t>(Key::Space) + index);
        }
    }
    return std::nullopt;
}

} // namespace Engine
