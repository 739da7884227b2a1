#pragma once

#include "ships/Ship.h"
#include "ships/components/ShipComponent.h"

namespace Engine {
class Curve;
}

namespace Quorvex {

/// An engine that makes its ship jump now and then, and brings it into the battle. During a jump the ship cannot be hit
/// and its other components are off. Only a ship's best drive jumps.
class FTLDriveComponent : public ShipComponent {
public:
    using Point = JumpPoint;

    void Fields(Base::JsonFields& fields) override;
    void AssignShip(Ship& ship) override;
    void Use() override;
    /// Jumps now, if the cooldown allows. Such a jump is not recorded.
    void SpecialActionUse() override;
    void Disable() override;
    void SetupRecording() override;
    void SetupReplay() override;

    /// Sets the ship far back and jumps to `exitPos`.
    void UseToEnterBattle(Vector3 exitPos, Ship::Callback onFinish);
    virtual Point GetExitPoint() const = 0;
    /// A preview of the jump, which moves the model alone.
    virtual Engine::Routine Coroutine_UseTest();

    float MoveSpeed = 0;
    float TurnSpeed = 0;
    /// Another drive of the ship is the one that jumps.
    bool DisabledDrive = false;

protected:
    /// How small a ship is while it is away.
    static constexpr float VanishedScale = 0.1f;

    /// The flight into the battle, which takes the ship to `_exitPoint`.
    virtual Engine::Routine Coroutine_Jump() = 0;
    /// The jump in battle; it ends when the ship steers as usual again.
    virtual Engine::Routine Coroutine_Implementation() = 0;

    /// For `Fields`: refuses a rate curve with which a flight would never end.
    static void RequirePositiveCurve(const Base::JsonFields& fields, std::string_view name, const Engine::Curve& curve);
    /// Moves `body` towards `to` in each physics step, at `speed` times the curve; it ends up to one step short.
    static Engine::Routine Coroutine_Fly(Engine::Transform* body, Vector3 to, float speed, const Engine::Curve* curve,
                                         std::function<void(float progress)> onStep = {});

    Engine::Transform& ShipTransform() const { return _ownerShip->GetTransform(); }
    Vector3 ShipBounds() const { return _ownerShip->ShipData->ModelBounds; }
    /// `_Range` ahead of the model.
    Vector3 PreviewExit() const;
    /// Moves the ship or its model in an instant, drawing no trail.
    void Place(Engine::Transform& body, Vector3 position);
    void HideShip();
    void ShowShip();

    float _Range = 0;
    Engine::Ref<ShipModel> _shipModel;
    Point _exitPoint;

private:
    void DisableComponents();
    void EnableComponents();
    void BeginJump(std::optional<Point> recordedExit);
    Engine::Routine Coroutine_FinishJump();
    Engine::Routine Coroutine_Use();
    Engine::Routine Coroutine_Replay();
    Engine::Routine Coroutine_EnterBattle(Vector3 exitPos, Ship::Callback onFinish);

    std::shared_ptr<FTLData> _ftlData;
    std::size_t _nextInstruction = 0;
    Engine::RoutineHandle _loop;
    std::vector<Engine::Ref<Engine::Component>> _hiddenRenderers;
    bool _disabled = false;
};

} // namespace Quorvex
