/*
 * Keeps, for one grid point, the claims of the agents that mean to pass it, and settles who gives
 * way. A claim stores a delay and the moment it was made, so the time left is worked out on
 * reading and nothing has to be counted down. CheckPointAvailability tests a planned arrival
 * against the claims, while CheckForIntersections compares the claims with one another. Both first
 * drop claims whose agent is gone, since they read the rank through that reference.
 */
#include "ships/pathfinding/Point.h"

#include "ships/pathfinding/AStarAgent.h"

namespace Quorvex::Pathfinding3D {

float MovingData::TrueTimeToReach() const {
    return std::max(TimeToReach - (Engine::Time::Now() - TimeStarted), 0.0f);
}

void Point::AddMovingData(AStarAgent& agent, float timeToReach, bool stationary) {
    const Pathfinding3D::MovingData claim{agent, timeToReach, Engine::Time::Now(), stationary};
    const auto held = std::ranges::find_if(MovingData, [&](const auto& each) { return each.MovingObj == &agent; });
    if (held != MovingData.end()) {
        *held = claim;
    } else {
        MovingData.push_back(claim);
    }
}

void Point::RemoveMovingData(const AStarAgent& agent) {
    std::erase_if(MovingData, [&](const auto& claim) { return claim.MovingObj == &agent; });
}

void Point::DropRemovedAgents() {
    std::erase_if(MovingData, [](const auto& claim) { return !claim.MovingObj; });
}

bool Point::CheckPointAvailability(float timeToReach, int priority) {
    DropRemovedAgents();
    for (auto claim = MovingData.begin(); claim != MovingData.end();) {
        if (claim->Stationary) {
            return false;
        }
        if (claim->MovingObj->Priority > priority) {
            const float remaining = claim->TrueTimeToReach();
            // A higher-ranked claim whose arrival has passed no longer blocks. The erase already
            // yields the next claim, so the increment below must be skipped.
            if (remaining <= 0.0f) {
                claim = MovingData.erase(claim);
                continue;
            }
            // With a factor of 0.5, arrivals at 2.0 and 2.4 seconds clash, while 2.0 and 2.5 do
            // not.
            if (std::abs(remaining - timeToReach) < distanceFactor) {
                return false;
            }
        }
        ++claim;
    }
    return true;
}

bool Point::Beats(const Pathfinding3D::MovingData& winner, const Pathfinding3D::MovingData& loser) const {
    const float winnerTime = winner.TrueTimeToReach();
    const float loserTime = loser.TrueTimeToReach();
    const bool clash = winnerTime > 0.0f && loserTime > 0.0f && std::abs(winnerTime - loserTime) < distanceFactor;
    return &winner != &loser &&
           (winner.Stationary || (clash && winner.MovingObj->Priority > loser.MovingObj->Priority));
}

void Point::CheckForIntersections() {
    DropRemovedAgents();
    std::vector<Engine::Ref<AStarAgent>> evicted;
    for (const auto& claim : MovingData) {
        if (std::ranges::any_of(MovingData, [&](const auto& other) { return Beats(other, claim); })) {
            evicted.push_back(claim.MovingObj);
        }
    }
    // The losers are collected first, because erasing inside the loop above would invalidate its
    // iterators.
    for (const auto& agent : evicted) {
        RemoveMovingData(*agent);
    }
    for (const auto& agent : evicted) {
        if (agent) {
            agent->RePath();
        }
    }
}

} // namespace Quorvex::Pathfinding3D
