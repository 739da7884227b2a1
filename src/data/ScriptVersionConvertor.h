#pragma once

#include "base/Result.h"
#include "data/records/PlayerData.h"
#include "data/records/PlayerDataPublic.h"

#include <string_view>

namespace Quorvex {

/// Reads a player's stored records. Saves of version 0 name components instead of numbering them: those get their ids
/// filled in, and the backend client is told to write the records back after the login.
class ScriptVersionConvertor {
public:
    static Base::Result<PlayerData> PlayerDataConvertor(std::string_view json, int scriptVersion);
    static Base::Result<PlayerDataPublic> PlayerDataPublicConvertor(std::string_view json, int scriptVersion);
};

} // namespace Quorvex
