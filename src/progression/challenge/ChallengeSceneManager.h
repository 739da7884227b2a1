#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace Engine {
class InputField;
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

class BattleChallengeSceneManager;
class FriendElement;
class ThemedButton;

namespace Protocol {
struct FriendInfo;
}

/// The list of friends, from which challenges are sent, answered and watched, beside the player's id and the field
/// for adding a friend.
class ChallengeSceneManager : public SceneSingleton<ChallengeSceneManager> {
public:
    /// Fills the scene `SceneNames::Challenge`.
    static void BuildScene();

    /// Rebuilds both lists from the backend. If that fails they stay as they are.
    void SetFriendList();
    /// Lets the coins of the last battle fly to their counter.
    void RewardEffect();

    void Button_AddFriend();
    /// Does nothing without a Facebook login.
    void Button_FacebookInvite();
    void Button_Share();
    void Button_Refresh();

    /// The template through which replays are played.
    Engine::Ref<BattleChallengeSceneManager> ChallengeMode;
    /// Holds the rows of the confirmed friends.
    Engine::Ref<Engine::Object> _Content;

private:
    void OnStart() override;
    /// Shows each heading only over rows, which come and go by themselves.
    void OnFrame() override;

    void BuildList(Engine::RectTransform& panel);
    void BuildSide(Engine::RectTransform& column);
    void ShowFriends(const std::vector<Protocol::FriendInfo>& friends);
    static bool CanInvite();

    Engine::Ref<Engine::Object> _PendingContent;
    Engine::Template<FriendElement> _FriendElementPrefab;
    Engine::Ref<FriendElement> _PlayerElement;
    Engine::Ref<Engine::Text> _YourIDText;
    Engine::Ref<Engine::InputField> _AddFriendInputField;

    Engine::Ref<Engine::Object> _pendingBlock;
    Engine::Ref<Engine::Object> _friendsHeading;
    Engine::Ref<Engine::Object> _emptyNote;
    Engine::Ref<Engine::Object> _inviteButton;
    Engine::Ref<ThemedButton> _addButton;
    /// Until then the list is not known to be empty.
    bool _listArrived = false;
};

} // namespace Quorvex
