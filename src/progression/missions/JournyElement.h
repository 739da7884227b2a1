#pragma once

#include "data/records/AllPlayerData.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class MissionObject;
class MissionProgressElement;
class MissionProgressLine;
class MissionRewardObject;
struct JournyData;

/// One journey's row in the list. Folded it shows the name and the main reward; unfolded, the path of nodes too.
class JournyElement : public Engine::Component, public Engine::IPointerClickHandler {
public:
    /// The row that is unfolded.
    static inline Engine::Ref<JournyElement> CurrentActive;

    static JournyElement& Build(Engine::Object& object);

    void SetData(std::shared_ptr<const Quorvex::JournyData> journey);
    /// Reads the player's progress on this journey.
    void GetSaveData();
    void InstantiateElements();
    void DestroyElements();
    void ConfigureStates();
    void Refresh();
    void SetCompleted() { ShowCompleted(true); }
    void SetIncomplete() { ShowCompleted(false); }
    /// Opens the panel of whatever comes next on this journey.
    void OpenSegment();
    /// Rebuilds the path and unfolds the row; the one that was unfolded folds.
    void Activate();
    void Deactivate();
    /// Offers itself as the row to open first, if it can be played and is not finished.
    void CheckForInitialActive();

    std::shared_ptr<const Quorvex::JournyData> JournyData;
    /// The path's nodes in order; empty while the row is folded.
    std::vector<Engine::Ref<MissionProgressElement>> ProgressElementList;
    // Both are false until the states are first configured.
    bool IsCompleted = false;
    bool IsLocked = false;

private:
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { Select(); }

    void BuildHead(Engine::RectTransform& head);
    void Select();
    int NodeCount() const;
    bool IsFinished() const;
    bool IsOutOfReach() const;
    void ShowCompleted(bool completed);
    void ShowProgress();
    void ShowUnfolded(bool unfolded);
    void Connect(MissionProgressElement& from, const MissionProgressElement& to);
    Engine::Routine Coroutine_Expand();
    Engine::Routine Coroutine_Collapse();
    Engine::Routine Coroutine_Resize(float height);

    Engine::Ref<Engine::RectTransform> _RectTransform;
    /// Nodes are placed from the middle of its top edge.
    Engine::Ref<Engine::RectTransform> _ContentTransform;
    float _OriginalHeight = 0.0f;
    /// Whole foldings a second.
    float _AnimSpeed = 5.0f;
    float BottomPadding = 116.0f;
    std::vector<Engine::Ref<Engine::Object>> _ForActivation;
    Engine::Ref<Engine::Object> _RewardsContent;
    Engine::Ref<Engine::Text> _JourneyName;
    Engine::Ref<Engine::Text> _ProgressText;
    Engine::Ref<Engine::Image> _Emblem;
    Engine::Template<MissionObject> _MissionObjectPrefab;
    Engine::Template<MissionRewardObject> _MissionRewardPrefab;
    Engine::Template<MissionProgressLine> _MissionProgressLinePrefab;
    Engine::Ref<Engine::Object> _ReqularBackground;
    Engine::Ref<Engine::Object> _DropdownArrow;
    Engine::Ref<Engine::Object> _CompletedBackground;
    Engine::Ref<Engine::Object> _Checkmark;
    JourneySaveData _journeySaveData;
};

} // namespace Quorvex
