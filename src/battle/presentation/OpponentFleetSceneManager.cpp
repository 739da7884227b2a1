/*
 * Fits a preview of each fleet between two screen markers, fills the labels of both players and
 * waits until both previews are ready. `OnStart` and, after a skip, `OnSkipped` go through `Init`,
 * which reads both players from `PersistentData`, so these must be set beforehand.
 * `CalculateStats` hands a fleet to its preview and counts it in `_initializationCount` once it is
 * ready; the second one leads to `InitFinished`, which sizes the ships and closes the loading
 * screen. The count must stand at zero before `Init` runs again.
 */
#include "battle/presentation/OpponentFleetSceneManager.h"

#include "battle/modes/BattleArenaSceneManager.h"
#include "battle/opponents/ArenaFailure.h"
#include "battle/results/EnemyAvatarUI.h"
#include "battle/space/RandomWorldCreator.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/StatsUI.h"
#include "core/loading/LoadingScreen.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "core/ui/dialogs/Prompt.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/store/energy/EnergyBuyPanel.h"
#include "protocol/Names.h"
#include "protocol/SocialRequests.h"

namespace Quorvex {
namespace {

constexpr const char* SkipOverlay = "Button_Skip";
constexpr float GridWidth = 10.0f;
constexpr int PreviewCount = 2;
// Negative, so that `ShowRank` hides the badge; 0 would be the first place.
constexpr int UnknownRank = -1;

PersistentData& Data() {
    return *PersistentData::Instance;
}

// Goes by the type of the mode object. `dynamic_cast` turns null into null, so having no mode
// counts as not being in the arena.
bool IsArenaBattle() {
    return dynamic_cast<BattleArenaSceneManager*>(Data().GameModeObject.Get()) != nullptr;
}

/// An empty one for a player who has none.
FleetConfigurationData FirstFleet(const PlayerDataPublic& player) {
    // Covers both an empty list and a null first entry. The caller gets a copy and may change it
    // freely.
    return player.PlayerFleeets.empty() || !player.PlayerFleeets.front() ? FleetConfigurationData()
                                                                         : *player.PlayerFleeets.front();
}

/// The x and z of what is seen behind the marker; (0, 0) for nothing.
Vector2 PointBehind(const Engine::RectTransform& marker, Engine::LayerMask layers) {
    // The ray goes through the marker's own origin. Height is dropped from the hit, because
    // `Place` puts the previews at y = 0.
    const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(marker.LocalToScreen({}));
    const auto hit = Engine::Physics::Raycast(ray, Engine::Physics::Unlimited, layers);
    return hit ? Vector2(hit->Point.x, hit->Point.z) : Vector2();
}

void StartBattle() {
    Data().GameModeObject->InstantiateWorld();
}

void OnSkipFailed(const std::string& error) {
    // A server error is explained as a possible lack of currency only if the crystals at hand are
    // below the price of a skip.
    const bool isShort = Data().AllPlayerData->PlayerData.Crystals < Data().DataHolder.SkipFleetOpponentPrice;
    if (error == ArenaFailure::ServerError && isShort) {
        InfoBox::Instance->Show(
            Localization::GetText("Server Error!"),
            Localization::GetText("You don't have enough currency! Or your opponent is invalid, please try again!"));
    } else if (error == ArenaFailure::NotEnoughCurrency) {
        PlayfabManager::ShowMessage("Not enough currency.", "You don't have enough currency!");
    }
    // Reached after every failure, with or without a message, since `Button_Skip` has raised this
    // overlay and nothing else here would lower it.
    PlayfabManager::Instance->DeactivateServerLoadingFullScreen(SkipOverlay);
}

} // namespace

void OpponentFleetSceneManager::OnStart() {
    RandomWorldCreator::Instance->CreateDefault();
    Init();
    _SkipButton->SetActive(Data().EnableSkipButton);
    _EnergyCostObj->SetActive(Data().EnableEnergyCost);
    _EnergyValue->SetText(std::to_string(Data().DataHolder.EnergyForOneBattle));
    _EnergyValue->GetObject().SetActive(Data().EnableEnergyCost);

    // By the next frame the canvases have followed the window.
    Engine::Screen::OnResized().Add(this, [this] {
        PersonalUtility::DelayByFrames(
            [this] {
                SetPositionOfPlayerFleet();
                SetPositionOfEnemyFleet();
                // Comes last, because `Place` has just put the plates back to their built scale.
                FillPlates();
            },
            1, *this);
    });
}

void OpponentFleetSceneManager::Init() {
    SetPositionOfPlayerFleet();
    SetPositionOfEnemyFleet();

    ShowRank(_player, Data().PlayerLeaderboardRank);
    GetEnemyLeaderboardPosition(Data().EnemyData->PlayfabID);
    CalculateStatsPlayer();
    CalculateStatsEnemy();

    ShowLabels(_player, *Data().BattlePlayerData);
    ShowLabels(_enemy, *Data().EnemyData);
    EnemyAvatarUI::RefreshAvatar();
    _SkipPrice->SetText(std::to_string(Data().DataHolder.SkipFleetOpponentPrice));
}

void OpponentFleetSceneManager::Place(const Side& side, bool mirrored) {
    const Vector2 upperRight = PointBehind(*side.UpperRight, Engine::MaskOf(WaterLayer));
    const Vector2 lowerLeft = PointBehind(*side.LowerLeft, Engine::AllLayers);
    const Vector2 middle = (upperRight + lowerLeft) / 2.0f;
    const Vector2 extent = upperRight - lowerLeft;

    // A negative scale would turn the meshes inside out: `CalculateStats` completes the mirroring.
    Engine::Transform& preview = side.FleetPickUI->GetTransform();
    preview.SetPositionAndRotation({middle.x, 0.0f, middle.y}, Engine::FromEuler(0.0f, mirrored ? 180.0f : 0.0f, 0.0f));
    // The shorter side decides, so the grid stays square and fits both ways: markers 12 by 8 units
    // apart give 8 / 10 = 0.8.
    preview.SetLocalScale(std::min(extent.x, extent.y) / GridWidth);
    // As it was built, for `FillPlates`.
    Engine::Transform& plate = preview.GetObject().Child(0).GetTransform();
    plate.SetLocalScale(FleetPickUI::PlateRadius);
    plate.SetLocalPosition({});
}

void OpponentFleetSceneManager::FillPlates() {
    // A resize can come while a preview is still loading. Nothing is drawn then, and
    // `InitFinished` makes up for it when the second one is ready.
    if (_initializationCount == PreviewCount) {
        FleetPickUI::FillPlates(*_player.FleetPickUI, *_enemy.FleetPickUI);
    }
}

void OpponentFleetSceneManager::ShowLabels(const Side& side, const PlayerDataPublic& player) {
    side.Name->SetText(Engine::Text::Escape(player.PlayerName));
    side.ShipName->SetText(Engine::Text::Escape(FirstFleet(player).FleetName));
    side.Lvl->SetText(Localization::Format("{0} LVL", player.Level));
    GameDataManager::Instance->SetFlagToImage(player.CountryCode, *side.FlagImage);
}

void OpponentFleetSceneManager::ShowRank(const Side& side, int position) {
    // Positions count from zero: 0 shows the badge with "1", while -1 hides the badge.
    side.RankBadge->SetActive(position >= 0);
    side.LeaderboardRank->SetText(std::to_string(position + 1));
}

void OpponentFleetSceneManager::GetEnemyLeaderboardPosition(const std::string& enemyID) {
    // Clears the rank of the previous opponent, which would otherwise stay until the answer
    // arrives.
    ShowRank(_enemy, UnknownRank);
    const auto show = [this, enemyID](const Protocol::LeaderboardEntry& entry) {
        // A skip may have changed the opponent while the request was under way, so an answer for
        // another id is dropped. A score of zero counts as unranked and leaves the badge hidden.
        if (entry.StatValue != 0 && Data().EnemyData->PlayfabID == enemyID) {
            Data().EnemyLeaderboardRank = entry.Position;
            ShowRank(_enemy, entry.Position);
        }
    };
    PlayfabManager::Instance->GetLeaderboardEntry(enemyID, Protocol::Statistic::ArenaScore,
                                                  Engine::Guarded(this, show));
}

void OpponentFleetSceneManager::CalculateStatsPlayer() {
    CalculateStats(_player, Data().BattlePlayerData);
}

void OpponentFleetSceneManager::CalculateStatsEnemy() {
    CalculateStats(_enemy, Data().EnemyData);
}

void OpponentFleetSceneManager::CalculateStats(const Side& side, const std::shared_ptr<PlayerDataPublic>& player) {
    // A copy, because the positions may be flipped below and the player's own record has to keep
    // its layout.
    const auto fleet = std::make_shared<FleetConfigurationData>(FirstFleet(*player));
    // The side is told by its address, and `onReady` keeps a reference to it, so callers must pass
    // `_player` or `_enemy` itself and never a temporary copy.
    if (&side == &_enemy) {
        for (ShipInFleetData& entry : fleet->ShipsList) {
            // Together with the half turn in `Place` this mirrors the fleet front to back: a ship
            // at x 3, z 2 moves to x -3, z 2, and the turn brings it to x 3, z -2.
            entry.LocalPosition.x = -entry.LocalPosition.x;
        }
    }
    const auto onReady = [this, &side] {
        side.Stats->SetData(side.FleetPickUI->Ships);
        if (++_initializationCount == PreviewCount) {
            InitFinished();
        }
    };
    side.FleetPickUI->AssignData(fleet, player, Engine::Guarded(this, onReady));
    // A side without ships has nothing to wait for and is counted at once; the loading screen
    // closes only after both sides have been counted.
    if (fleet->ShipsList.empty()) {
        onReady();
    }
}

void OpponentFleetSceneManager::InitFinished() {
    // Before the loading screen goes, so that the ships are not seen changing size.
    FillPlates();
    LoadingScreen::Instance->Close();
}

void OpponentFleetSceneManager::Button_Attack() {
    if (Data().EnableEnergyCost) {
        // With a cost, the battle starts only from the success callback; a refusal goes to the
        // energy panel and the player stays on this screen.
        PlayfabManager::Instance->SpendEnergy(Data().DataHolder.EnergyForOneBattle, Engine::Guarded(this, StartBattle),
                                              Engine::Guarded(this, EnergyBuyPanel::OnEnergyRefused));
        return;
    }
    FirebaseManager::Instance->LogPlayGameMode("ArenaBattle");
    StartBattle();
}

void OpponentFleetSceneManager::Button_Skip() {
    PlayfabManager::Instance->ActivateServerLoadingFullScreen(SkipOverlay);
    _initializationCount = 0;
    const auto onSkipped = [this](std::shared_ptr<PlayerDataPublic> opponent) { OnSkipped(std::move(opponent)); };
    GameDataManager::Instance->InitializeArenaBattle(Engine::Guarded(this, onSkipped), OnSkipFailed, true);
}

void OpponentFleetSceneManager::OnSkipped(std::shared_ptr<PlayerDataPublic> opponent) {
    // Must precede `Init`, which reads the opponent from here for the labels, the rank request and
    // the preview.
    Data().EnemyData = std::move(opponent);
    Init();
    PlayfabManager::Instance->DeactivateServerLoadingFullScreen(SkipOverlay);
}

void OpponentFleetSceneManager::Button_Back() {
    // Captures nothing, so the prompt can hold it without depending on this component.
    const auto leave = [] { Data().GameModeObject->ReturnToMainScreen(); };
    if (IsArenaBattle()) {
        Prompt::Instance->Show(Localization::GetText("Return to Fleet Menu?"),
                               Localization::GetText("Your energy is already spent. Are you sure you want to go back?"),
                               leave);
    } else {
        leave();
    }
}

} // namespace Quorvex
