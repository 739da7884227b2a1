/*
 * Mounts a component in a ship's slot in stages: `Initialize` clears the slot and requests the
 * prefab, `Mount` instantiates it, and a routine waits if the component is not initialized yet.
 * Unless a newer `Initialize` overtakes it, each way ends in `ReportReady`, which calls everyone
 * who waits. `Bind` must come first, since mounting uses the record and the owner that it sets.
 */
#include "ships/Field.h"

#include "base/Log.h"
#include "core/loading/AssetReferenceExtention.h"
#include "ships/Battlefield.h"
#include "ships/Ship.h"
#include "ships/components/ShipComponent.h"

namespace Quorvex {

void Field::Bind(Ship& ship, std::size_t index) {
    OwnerShip = ship;
    _fieldData = {ship.ShipData, &ship.ShipData->Fields.at(index)};
    GetTransform().SetLocalPosition(_fieldData->LocalPosition);
    GetTransform().SetLocalEulerAngles(_fieldData->LocalRotation);
}

void Field::Initialize(int id, std::function<void()> onFinish) {
    ID = id;
    const int request = ++_request;
    if (onFinish) {
        _waiting.push_back(std::move(onFinish));
    }
    // Ends a wait for the component that is about to go. Its callbacks stay in `_waiting` and are
    // called for the new one.
    StopAllRoutines();
    if (AssignedComponent) {
        AssignedComponent->GetObject().DestroyNow();
    }
    const ShipComponentData* data = AssignedComponentData;
    if (data == nullptr) {
        ReportReady();
        return;
    }

    _fieldData->SetAssignedComponentData(data);
    const auto onLoaded = [this, request, data](const auto& prefab) {
        if (request == _request) {
            Mount(*prefab, *data);
        }
    };
    // A failed load counts as ready with an empty slot, so that whoever waits is not held up.
    const auto onFailed = Engine::Guarded(this, [this, request] {
        if (request == _request) {
            ReportReady();
        }
    });
    AssetReferenceExtention::GetAsset<Engine::Template<ShipComponent>>(data->ComponentPrefab, onLoaded, this, onFailed);
}

void Field::Mount(const Engine::Template<ShipComponent>& prefab, const ShipComponentData& data) {
    ShipComponent& component = prefab.Instantiate(&GetObject());
    const float worldScale = ComponentScale * GetObject().Root().GetTransform().LocalScale().x;
    // Dividing by the slot's scale cancels it out: with a root scale of 2 and a slot scale of 0.5,
    // 0.03 becomes a local 0.06.
    component.GetTransform().SetLocalScale(Vector3(worldScale) / GetTransform().Scale());
    component.Data = &data;
    component.ShipField = this;
    AssignedComponent = component;
    component.AssignShip(*OwnerShip);

    if (component.IsInitialized()) {
        ReportReady();
    } else {
        StartRoutine(Coroutine_WaitForComponent());
    }
}

Engine::Routine Field::Coroutine_WaitForComponent() {
    constexpr float PatienceSeconds = 5;
    // In a battle in steps, so that a fighter launched in the fight joins it at the same moment at any frame rate.
    const bool inBattle = Battlefield::Current() != nullptr;
    for (float waited = 0; !AssignedComponent->IsInitialized();) {
        // After five seconds the slot is reported ready anyway, with the component still mounted.
        if (waited >= PatienceSeconds) {
            Base::Log::Error("Component not initialized {}", AssignedComponent->Data->Name);
            break;
        }
        if (inBattle) {
            co_await Engine::PhysicsStep();
            waited += Engine::Time::PhysicsDelta;
        } else {
            co_await Engine::NextFrame();
            waited += Engine::Time::Delta();
        }
    }
    ReportReady();
}

void Field::ReportReady() {
    // The list is emptied before the first call, so a callback that calls `Initialize` again adds
    // to a fresh list and not to the one being walked.
    for (const auto& onFinish : std::exchange(_waiting, {})) {
        onFinish();
    }
}

} // namespace Quorvex
