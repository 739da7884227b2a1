#pragma once

#include "data/records/ChallengeData.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "protocol/SocialRequests.h"

namespace Engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine

namespace Quorvex {

/// One row of the list of friends: a friend, a pending request, or the player. It offers the one group of buttons that
/// fits where the two stand, and a swipe to the right removes a friend.
class FriendElement : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static constexpr float Height = 120.0f;

    /// The template of a friend's row.
    static FriendElement& Build(Engine::Object& object);
    static FriendElement& BuildOwn(Engine::Object& object);

    static bool HasTag(const Protocol::FriendInfo& friendInfo, std::string_view tag);

    void SetData(const Protocol::FriendInfo& friendInfo);
    /// For the player's own row.
    void SetData();

    void Button_AcceptFriend();
    void Button_DeclineFriend() { EndFriendship(); }
    void Button_CancelRequest() { EndFriendship(); }
    void Button_Challenge();
    /// A challenge whose fleet cannot be fought is refused with a message, and can still be declined.
    void Button_AcceptChallenge();
    void Button_DeclineChallenge();
    void Button_WatchResults();
    /// Asks first.
    void DeleteFriend();

    void OnPointerDown(const Engine::PointerEvent& event) override;

    bool PlayerElement = false;
    /// Empty on the player's own row.
    Protocol::FriendInfo FriendInfo;

private:
    void OnDisable() override;

    void BuildReveal();
    void BuildIdentity();
    void BuildButtons();

    void DeactivateAllButtonSegment();
    void SetButtonSegment();
    void ShowOnly(Engine::Object& group);
    void EndFriendship();

    Engine::Routine Coroutine_Drag();
    /// How far the pointer has come since the last call, in pixels.
    Vector2 TakePointerMovement();
    void Reveal(float width);

    /// What slides aside in a swipe.
    Engine::Ref<Engine::RectTransform> _Content;
    Engine::Ref<Engine::Image> _AvatarImage;
    Engine::Ref<Engine::Text> _NameText;
    Engine::Ref<Engine::Text> _LevelText;
    Engine::Ref<Engine::Text> _RankText;
    /// Its children are the six groups below.
    Engine::Ref<Engine::Object> _ButtonSegment;
    Engine::Ref<Engine::Object> _AcceptDeclineButtons;
    Engine::Ref<Engine::Object> _ChallengeButton;
    Engine::Ref<Engine::Object> _CancelRequestButton;
    Engine::Ref<Engine::Object> _ChallengeRequestButtons;
    Engine::Ref<Engine::Object> _WatchResultsButton;
    Engine::Ref<Engine::Object> _ChallengeSent;
    Engine::Ref<Engine::RectTransform> _DeleteMask;
    Engine::Ref<Engine::RectTransform> _DeleteImage;
    /// A swipe starts with more than this many pixels in one frame.
    float _Sensitivity = 2.0f;

    bool _dragEnabled = false;
    ChallengeRequestData _challengeRequest;
    FileMetadata _replayFile;
    bool _replayFileAvailable = false;
    Engine::Ref<Engine::RectTransform> _CanvasRect;
    Engine::Ref<Engine::ScrollRect> _ScrollRect;
    Engine::RoutineHandle _drag;
    /// In canvas units.
    float dragValue = 0.0f;
    /// Where the pointer was in the previous frame.
    Vector2 _startMousePos;
};

} // namespace Quorvex
