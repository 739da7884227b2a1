#pragma once

#include "building/fleet/editor/FleetEditSceneManager.h"

namespace Quorvex {

class BattleChallengeSceneManager;

/// The fleet editor as the last step in setting up a friend challenge. It works on the challenge player and the ships
/// budget, and ends by sending the challenge or, when the player answers one, by starting its battle.
class FleetEditSceneChallengeManager : public FleetEditSceneManager {
public:
    /// Fills the scene `SceneNames::FleetEditChallenge`.
    static void BuildScene();

    void InitializeFleetEditScene(Action onFinish) override;
    /// Refunds the hull. The board goes back to the layout that was last kept.
    void SellShip(UIShipCard& shipCard, Engine::RectTransform& scrollMenuRect) override;
    void EditShip(const std::string& playerShipID) override;
    void BuyShip(int slotIndex) override;
    AllPlayerData& Owner() const override { return *_player; }

    void Button_Next();
    /// Warns, then returns to the research.
    void Button_Back();

private:
    void OnStart() override;
    void StartBattle();
    void SendChallenge();

    Engine::Ref<BattleChallengeSceneManager> _ChallengeGameMode;
    /// `PersistentData` lets go of the challenge player a moment before this scene ends.
    std::shared_ptr<AllPlayerData> _player;
};

} // namespace Quorvex
