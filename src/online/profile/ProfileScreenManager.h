#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class FillBar;
class StatisticItem;

/// The profile tab: the player's public identity and statistics, read anew each time it is shown.
class ProfileScreenManager : public Engine::Component {
public:
    /// Fills `page`. The avatar and flag pickers go under `canvas`.
    static ProfileScreenManager& Build(Engine::Object& page, Engine::Object& canvas);

    void Button_NicknameEdit();
    /// Always false: the prompt closes only when the backend has taken the name.
    bool ConfimPlayerNicknameChange();
    void RefreshFlag();
    /// The avatar's `AvatarUI` keeps it up to date.
    void RefreshAvatar() {}

    Engine::Event<> OnNicknameChanged;

private:
    class Layout;

    void OnEnable() override;
    void ShowStatistics();
    void ShowExperienceBar();

    Engine::Ref<StatisticItem> _VictoriesItem;
    Engine::Ref<StatisticItem> _DefeatsItem;
    Engine::Ref<StatisticItem> _TechUnlockedItem;
    Engine::Ref<StatisticItem> _ShipsDestroyedItem;
    Engine::Ref<StatisticItem> _ExperienceItem;
    Engine::Ref<StatisticItem> _RaitingItem;
    Engine::Ref<Engine::Text> _LevelText;
    Engine::Ref<Engine::Text> _NicknameText;
    Engine::Ref<Engine::Text> _ServerIDText;
    Engine::Ref<Engine::Text> _ExperienceBarText;
    Engine::Ref<FillBar> _ExperienceBar;
    Engine::Ref<Engine::Image> _FlagImage;
    Engine::Ref<Engine::Image> _AvatarImage;
    /// The nickname that is being edited.
    std::string _playerNickname;
};

} // namespace Quorvex
