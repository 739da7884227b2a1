#pragma once

#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace Quorvex {

class Ship;
struct PlayerDataPublic;

/// Every ship that has taken part in a battle, in the order of joining. An entry keeps its place and its marks after
/// the ship's object has gone. Fighters join during the fight, so hold no iterator across a wait.
class ShipRoster {
public:
    class Entry {
    public:
        explicit Entry(Quorvex::Ship& ship);

        int BattleID() const;
        /// 0 for a destroyed ship.
        float Health() const;

        /// Empty once the object has gone; never empty while `IsDestroyed` is false.
        Engine::Ref<Quorvex::Ship> Ship;
        std::shared_ptr<PlayerDataPublic> Owner;
        bool IsFighter = false;
        bool IsDestroyed = false;

    private:
        friend class ShipRoster;

        int _lastBattleID = 0;
    };

    /// The ship must have been given its owner.
    void Add(Ship& ship) { _entries.emplace_back(ship); }
    void Clear() { _entries.clear(); }
    /// Ships call this themselves.
    void MarkDestroyed(const Ship& ship);

    /// -1 for a ship that is not listed.
    int IndexOf(const Ship& ship) const;
    /// Null when no ship has this number.
    const Entry* FindByBattleID(int battleID) const;

    int Count() const { return static_cast<int>(_entries.size()); }
    const Entry& operator[](int index) const { return _entries[static_cast<std::size_t>(index)]; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Quorvex
