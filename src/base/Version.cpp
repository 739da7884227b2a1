/*
 * Hands out the text of `QUORVEX_VERSION` as a view.
 */
#include "base/Version.h"

namespace Base {

std::string_view Version() {
    return QUORVEX_VERSION;
}

} // namespace Base
