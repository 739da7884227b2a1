#pragma once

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
};

} // namespace Quorvex
