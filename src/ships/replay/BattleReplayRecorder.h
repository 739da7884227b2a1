#pragma once

#include "engine/routines/Routine.h"
#include "ships/replay/Tracks.h"

#include <memory>

namespace Quorvex {

struct PlayerDataPublic;

/// The tracks of one kind. Whoever writes or plays a track shares it.
template <class T>
using TrackList = std::vector<std::shared_ptr<T>>;

/// Appends an empty track.
template <class T>
std::shared_ptr<T> AddTrack(TrackList<T>& tracks, const decltype(T::i)& id) {
    return tracks.emplace_back(std::make_shared<T>(T{.i = id}));
}

/// The first with this id, or null.
template <class T>
std::shared_ptr<T> FindTrack(const TrackList<T>& tracks, const decltype(T::i)& id) {
    const auto found = std::ranges::find_if(tracks, [&](const auto& track) { return track && track->i == id; });
    return found != tracks.end() ? *found : nullptr;
}

/// The record of a friend challenge: both sides, and all that their ships did.
class BattleReplayRecorder {
public:
    /// The record that `PersistentData` holds; an empty one is put there if it holds none.
    static BattleReplayRecorder& Current();

    // The two files in the data folder: the record as JSON text, and that text compressed.
    static constexpr std::string_view GetReplayFileNormalLocation() { return "/replayData.txt"; }
    static constexpr std::string_view GetReplayFileCompressedLocation() { return "/replayDataCompressed.gz"; }
    /// Its name among the challenger's player files; the id is that of the player who recorded.
    static std::string GetReplayFileName(std::string_view playfabID) { return std::string(playfabID) + "_Replay.gz"; }

    /// Runs the clock on the current battle until that is over. The record must last as long.
    void StartTime();

    void Fields(Base::JsonFields& fields);

    /// Seconds of game time since the battle began. It is not stored.
    float GameTime = 0;
    /// The side that watches, and the side that recorded.
    std::shared_ptr<PlayerDataPublic> PlayerData;
    std::shared_ptr<PlayerDataPublic> EnemyData;
    TrackList<ShipMovementData> md;
    TrackList<TurretData> td;
    TrackList<HealthData> hd;
    TrackList<FTLData> fd;

private:
    Engine::Routine Coroutine_Time();
};

} // namespace Quorvex
