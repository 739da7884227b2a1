#include "progression/missions/JournyElement.h"

#include "core/localization/Localization.h"
#include "core/ui/ClearChildren.h"
#include "core/ui/Kit.h"
#include "data/PersistentData.h"
#include "data/records/JournyData.h"
#include "progression/missions/MissionSceneManager.h"
#include "progression/missions/PlanetPortraits.h"
#include "progression/missions/panels/MissionLockedSegment.h"
#include "progression/missions/panels/MissionMainRewardSegment.h"
#include "progression/missions/path/MissionObject.h"
#include "progression/missions/path/MissionProgressLine.h"
#include "progression/missions/path/MissionRewardObject.h"
#include "progression/rewards/RewardUI.h"

#include <ranges>

namespace Quorvex {
namespace {

AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

/// The planet at which the journey's last battle is fought; null without a battle.
Engine::SpritePtr EmblemOf(const JournyData& journey) {
    for (const auto& element : journey.MissionElements | std::views::reverse) {
        if (const auto* mission = dynamic_cast<const MissionData*>(element.get())) {
            return PlanetPortraits::Instance->Of(mission->WorldData->PlanetIndex);
        }
    }
    return nullptr;
}

MissionElementState StateOf(int node, int completed) {
    if (node == completed) {
        return MissionElementState::Active;
    }
    return node < completed ? MissionElementState::Passed : MissionElementState::Locked;
}

} // namespace

void JournyElement::SetData(std::shared_ptr<const Quorvex::JournyData> journey) {
    Deactivate();
    JournyData = std::move(journey);
    GetSaveData();
    ShowRewards(JournyData->GetMissionRewards(PersistentData::Instance->DataHolder), *_RewardsContent);
    Kit::SetKey(*_JourneyName, JournyData->Name);
    _Emblem->SetSprite(EmblemOf(*JournyData));
    ShowUnfolded(false);
    ShowCompleted(IsFinished());
    ShowProgress();
}

void JournyElement::GetSaveData() {
    const std::vector<JourneySaveData>& saves = Records().JourneySaveDatas;
    const auto save = std::ranges::find(saves, JournyData->Name, &JourneySaveData::JourneyName);
    _journeySaveData = save == saves.end() ? JourneySaveData() : *save;
}

int JournyElement::NodeCount() const {
    return static_cast<int>(JournyData->MissionElements.size());
}

bool JournyElement::IsFinished() const {
    return _journeySaveData.ElementsCompleted >= NodeCount() && _journeySaveData.MainRewardPickedUp;
}

bool JournyElement::IsOutOfReach() const {
    return Records().PlayerDataPublic->Level < JournyData->RequiredLevel;
}

void JournyElement::CheckForInitialActive() {
    Engine::Ref<JournyElement>& chosen = MissionSceneManager::Instance->InitialActiveElement;
    if (!chosen && !IsOutOfReach() && !IsFinished()) {
        chosen = this;
    }
}

void JournyElement::InstantiateElements() {
    DestroyElements();
    Engine::Object* path = &_ContentTransform->GetObject();
    int missionNumber = 0;
    float pathHeight = 0.0f;
    for (const auto& element : JournyData->MissionElements) {
        MissionProgressElement* node = nullptr;
        if (const auto mission = std::dynamic_pointer_cast<const MissionData>(element)) {
            MissionObject& object = _MissionObjectPrefab.Instantiate(path);
            object.SetData(mission, JournyData, ++missionNumber);
            node = &object;
        } else {
            MissionRewardObject& object = _MissionRewardPrefab.Instantiate(path);
            object.SetData(std::static_pointer_cast<const MissionReward>(element), JournyData, *this);
            node = &object;
        }
        node->RectTransform->SetAnchoredPosition(Vector2(element->UIPosition));
        pathHeight = std::max(pathHeight, -element->UIPosition.y);
        if (!ProgressElementList.empty()) {
            Connect(*ProgressElementList.back(), *node);
        }
        ProgressElementList.emplace_back(node);
    }
    _ContentTransform->SetHeight(pathHeight + BottomPadding);
    ConfigureStates();
}

void JournyElement::Connect(MissionProgressElement& from, const MissionProgressElement& to) {
    MissionProgressLine& line = _MissionProgressLinePrefab.Instantiate(&_ContentTransform->GetObject());
    line.GetObject().SetAsFirstSibling();
    from.NextElement = to.RectTransform;
    from.ConnectionLine = line;
    from.ConfigureLine();
}

void JournyElement::DestroyElements() {
    ClearChildren(_ContentTransform->GetObject());
    ProgressElementList.clear();
}

void JournyElement::ConfigureStates() {
    IsCompleted = IsFinished();
    if (IsCompleted) {
        SetCompleted();
    } else {
        SetIncomplete();
    }
    IsLocked = IsOutOfReach();
    ShowProgress();
    for (int index = 0; index < std::ssize(ProgressElementList); ++index) {
        ProgressElementList[index]->SetState(IsLocked ? MissionElementState::Locked
                                                      : StateOf(index, _journeySaveData.ElementsCompleted));
    }
}

void JournyElement::Refresh() {
    GetSaveData();
    ConfigureStates();
}

void JournyElement::ShowCompleted(bool completed) {
    _ReqularBackground->SetActive(!completed);
    _DropdownArrow->SetActive(!completed);
    _CompletedBackground->SetActive(completed);
    _Checkmark->SetActive(completed);
}

void JournyElement::ShowProgress() {
    const bool locked = IsOutOfReach();
    const int done = std::min(_journeySaveData.ElementsCompleted, NodeCount());
    _ProgressText->SetText(
        locked ? Kit::WithIcon(Theme::Icon::Lock, Localization::Format("{0} LVL", JournyData->RequiredLevel))
               : fmt::format("{} / {}", done, NodeCount()));
    _ProgressText->Color = locked ? Theme::DimText : Theme::Cyan;
    _JourneyName->Color = locked ? Theme::DimText : Theme::Text;
}

void JournyElement::ShowUnfolded(bool unfolded) {
    for (const auto& object : _ForActivation) {
        object->SetActive(unfolded);
    }
    _DropdownArrow->Get<Engine::Image>()->SetIcon(unfolded ? "chevron-up" : "chevron-down");
}

void JournyElement::OpenSegment() {
    const MissionSceneManager& screen = *MissionSceneManager::Instance;
    if (IsCompleted) {
        screen.CompletedSegment->Activate();
    }
    if (IsLocked) {
        screen.LockedSegment->SetData(JournyData);
    } else if (_journeySaveData.ElementsCompleted < NodeCount()) {
        ProgressElementList[std::max(0, _journeySaveData.ElementsCompleted)]->Activate();
    } else if (!_journeySaveData.MainRewardPickedUp) {
        screen.MainRewardSegment->SetData(JournyData);
    }
}

void JournyElement::Select() {
    if (CurrentActive.Get() == this) {
        OpenSegment();
    } else {
        Activate();
    }
}

void JournyElement::Activate() {
    InstantiateElements();
    OpenSegment();
    if (CurrentActive && CurrentActive.Get() != this) {
        CurrentActive->Deactivate();
    }
    ShowUnfolded(true);
    StopAllRoutines();
    StartRoutine(Coroutine_Expand());
    CurrentActive = this;
}

void JournyElement::Deactivate() {
    StopAllRoutines();
    StartRoutine(Coroutine_Collapse());
}

Engine::Routine JournyElement::Coroutine_Expand() {
    const Engine::RoutineHandle growing = StartRoutine(Coroutine_Resize(_ContentTransform->Height()));
    // The list follows for one frame more, since it is laid out after the row has its last height.
    Engine::ScrollRect& list = *GetObject().GetInParents<Engine::ScrollRect>();
    for (bool following = true; following;) {
        following = growing.IsRunning();
        co_await Engine::NextFrame();
        list.ScrollTo(*_RectTransform);
    }
}

Engine::Routine JournyElement::Coroutine_Collapse() {
    co_await Coroutine_Resize(_OriginalHeight);
    DestroyElements();
    ShowUnfolded(false);
}

Engine::Routine JournyElement::Coroutine_Resize(float height) {
    const float start = _RectTransform->Height();
    for (float factor = 0.0f; factor < 1.0f;) {
        factor += Engine::Time::Delta() * _AnimSpeed;
        _RectTransform->SetHeight(std::lerp(start, height, std::min(factor, 1.0f)));
        co_await Engine::NextFrame();
    }
}

} // namespace Quorvex
