#include "battle/replay/ReplayFiles.h"

#include "base/Gzip.h"
#include "base/Log.h"
#include "battle/replay/ForeignRecords.h"
#include "data/records/PlayerDataPublic.h"
#include "engine/scene/World.h"
#include "platform/DataFolder.h"
#include "protocol/Wire.h"
#include "ships/replay/BattleReplayRecorder.h"

namespace Quorvex::ReplayFiles {
namespace {

using Base::Error;
using Base::Result;

constexpr std::string_view TextFile = BattleReplayRecorder::GetReplayFileNormalLocation();
constexpr std::string_view CompressedFile = BattleReplayRecorder::GetReplayFileCompressedLocation();

/// The longest battle of the largest fleets writes about a sixth of this. The text's size alone is no bound on the
/// work: each "{}" in a list becomes a whole record in memory.
constexpr int MaxRecords = 200'000;

const Platform::DataFolder& Folder() {
    return Engine::Service<Platform::DataFolder>();
}

void WarnOf(const Result<>& outcome) {
    if (!outcome) {
        Base::Log::Warning("{}", outcome.Message());
    }
}

} // namespace

Result<> Save(const BattleReplayRecorder& record) {
    // An earlier battle's file must never pass for this one's.
    if (Result<> deleted = Folder().Delete(CompressedFile); !deleted) {
        return deleted;
    }
    const std::string text = Base::ToJsonText(record);
    if (Result<> written = Folder().Write(TextFile, text); !written) {
        return written;
    }
    return Folder().Write(CompressedFile, Base::Gzip::Compress(text));
}

Result<std::shared_ptr<BattleReplayRecorder>> Unpack(std::string_view bytes, std::string_view recorderID) {
    if (bytes.size() > Protocol::MaxFileBytes) {
        return Error{"it is too large"};
    }
    WarnOf(Folder().Write(CompressedFile, bytes));
    const Result<std::string> text = Base::Gzip::Decompress(bytes, MaxTextBytes);
    if (!text) {
        return Error{text.Message()};
    }
    if (std::ranges::count(*text, '{') > MaxRecords) {
        return Error{"it holds too many records"};
    }
    WarnOf(Folder().Write(TextFile, *text));
    auto record = Base::FromJsonText<BattleReplayRecorder>(*text);
    WarnOf(Folder().Delete(TextFile));
    if (!record) {
        return Error{record.Message()};
    }
    if (const Result<> check = ForeignRecords::CheckReplay(*record, recorderID); !check) {
        return Error{check.Message()};
    }
    return std::make_shared<BattleReplayRecorder>(std::move(*record));
}

} // namespace Quorvex::ReplayFiles
