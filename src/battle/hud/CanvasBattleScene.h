#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class FullControlEnemyShipUI;
class GameShipInfoUI;
class Ship;
class ShipComponent;
class SpecialActionButton;

/// The overlay of a battle: the begin button, the countdown, speed and camera, a card for each ship, the selected
/// ship's special actions, and the screen for flying by hand.
class CanvasBattleScene : public SceneSingleton<CanvasBattleScene> {
public:
    /// The tutorial's has no countdown and no surrender.
    enum class Kind { Battle, Tutorial };

    struct FastForwardData {
        /// The time scale.
        float Value = 1.0f;
        /// A name in the icon font.
        std::string Icon;
    };

    /// Makes its canvas, with the pause screen.
    static CanvasBattleScene& Build(Kind kind);

    /// Gives a ship its cards.
    void ConfigureShipUI(Ship& ship, bool isOwner);
    void SelectShip(Ship& ship);
    /// The message is shown as it is.
    void ShowSpecialActionMessage(const std::string& message);
    float GetFastForwardTime() const;
    /// Back from the screen for flying by hand.
    void FullControlDisable();
    void ShowCameraName();
    /// Leaves the picture to a result panel.
    void Hide();

    void Button_BeginBattle();
    void Button_Fastforward();
    void Button_CinematicCamera();
    void Button_FullControll();
    void Button_ExitFullControl();

    Engine::Ref<Engine::Text> TimerText;
    Engine::Ref<Engine::Object> BattleButton;
    Engine::Ref<Engine::Object> _FullControlButton;

private:
    class Layout;

    void OnStart() override;
    void OnDestroy() override;
    /// A negative count keeps the counter.
    void InitFastforwardButton(int count);
    void ShowSpecialActions(const Ship& ship);
    void ShowFullControlCards(const Ship& ship);

    std::vector<FastForwardData> _FastForwardTimes;
    Engine::Ref<Engine::Image> _FastForwardButton;
    Engine::Ref<Engine::Text> _FastForwardText;
    int fastForwardCounter = 0;
    Engine::Ref<Engine::Object> _SpecialActionsUI;
    /// Its first child is its backing.
    Engine::Ref<Engine::Object> _SpecialActionsContainer;
    Engine::Template<SpecialActionButton> _SpecialActionsButtonPrefab;
    Engine::Ref<Engine::Object> _SpecialActionMessageContainer;
    Engine::Template<Engine::Text> _SpecialActionMessage;
    Engine::Ref<Engine::Object> _AutoBattleScreen;
    Engine::Ref<Engine::Object> _FullControlScreen;
    Engine::Ref<Engine::Object> PlayerShipUIs;
    Engine::Ref<Engine::Object> EnemyShipUIs;
    Engine::Ref<Engine::Object> FullControlPlayerShipUIs;
    Engine::Ref<Engine::Object> FullControlEnemyShipUIs;
    Engine::Template<GameShipInfoUI> _GameShipInfoUIPrefab;
    Engine::Template<FullControlEnemyShipUI> _FullControlEnemyShipUIPrefab;
    std::vector<Engine::Ref<GameShipInfoUI>> fullControlUIs;
    Engine::Ref<Engine::Text> _CameraName;
    bool _battleBegun = false;
};

} // namespace Quorvex
