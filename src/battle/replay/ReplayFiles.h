#pragma once

#include "base/Result.h"

#include <memory>
#include <string_view>

namespace Quorvex {

class BattleReplayRecorder;

/// Turns a replay record into its two files in the data folder, and downloaded bytes back into a record.
namespace ReplayFiles {

/// The most JSON text that a replay may unpack to.
inline constexpr std::size_t MaxTextBytes = std::size_t{16} << 20;

/// Replaces the text file and the compressed file. After a failure no compressed file is left.
Base::Result<> Save(const BattleReplayRecorder& record);
/// Keeps the bytes as the compressed file, and gives their record. It fails only for a replay that is not sound or was
/// not recorded by that player, never for a fault of the data folder.
Base::Result<std::shared_ptr<BattleReplayRecorder>> Unpack(std::string_view bytes, std::string_view recorderID);

} // namespace ReplayFiles
} // namespace Quorvex
