#pragma once

#include "building/ship/ShipBuildManager.h"

namespace Quorvex {

/// The ship editor of a friend challenge. It edits a ship of the temporary challenge player, and saves and
/// auto-equips without the backend.
class ShipBuildChallengeManager : public ShipBuildManager {
public:
    /// Fills the scene `SceneNames::ShipEditChallenge`.
    static void BuildScene();

    void SaveShipChanges() override;
    void Button_AutoEquip() override;
    /// Leaves without saving.
    void Button_Cancel();

private:
    void OnStart() override;
};

} // namespace Quorvex
