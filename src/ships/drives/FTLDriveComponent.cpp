/*
 * Times a drive's jumps and wraps each in the same steps. `Use` starts one loop: `Coroutine_Use`
 * jumps when the cooldown allows, while `Coroutine_Replay` takes times and exits from a track.
 * Both, like the button, go through `BeginJump`, which runs without a pause, and then
 * `Coroutine_FinishJump`, which awaits the subclass's `Coroutine_Implementation`. `SetupRecording`
 * or `SetupReplay` has to come before `Use`, which picks its loop by `BattleReplayState`.
 */
#include "ships/drives/FTLDriveComponent.h"

#include "engine/animation/Curve.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "ships/Battlefield.h"
#include "ships/Field.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipModel.h"
#include "ships/projectiles/ProjectileManager.h"
#include "ships/replay/BattleReplayRecorder.h"

namespace Quorvex {

void FTLDriveComponent::Fields(Base::JsonFields& fields) {
    ShipComponent::Fields(fields);
    JSON_MEMBERS(fields, _Range, MoveSpeed, TurnSpeed);
    RequirePositive(fields, "_CooldownMin", _CooldownMin);
}

// `Coroutine_Fly` multiplies each step of its progress by the curve's value, so a 0 at the start
// would hold the body there for good.
void FTLDriveComponent::RequirePositiveCurve(const Base::JsonFields& fields, std::string_view name,
                                             const Engine::Curve& curve) {
    RequirePositive(fields, name, curve(0));
    for (const Engine::Curve::Key& key : curve.Keys()) {
        RequirePositive(fields, name, key.Value);
    }
}

void FTLDriveComponent::AssignShip(Ship& ship) {
    ShipComponent::AssignShip(ship);
    _shipModel = ship.ShipModel;
    ship.Evasion += Data->GetStat(Stats::Evasion);
    ship.ShipAgent->MoveSpeed += MoveSpeed;
    ship.ShipAgent->TurnSpeed += TurnSpeed;
    ship.ShipAgent->SetInitalValues();

    const auto setActive = [](FTLDriveComponent& drive, bool active) {
        drive.Enabled = active;
        drive.DisabledDrive = !active;
    };
    // The newcomer yields only to a strictly higher tier. Tier 3 mounted after tier 2 switches
    // that one off and takes over, tier 2 after tier 3 switches itself off, and of two equal tiers
    // the later one wins.
    for (FTLDriveComponent* other : ship.ComponentsOf<FTLDriveComponent>()) {
        if (other->ShipField->FieldData().FieldTypes != FieldType::Engines) {
            continue;
        }
        if (Tier() < other->Tier()) {
            setActive(*this, false);
            return;
        }
        setActive(*other, false);
    }
    setActive(*this, true);
}

void FTLDriveComponent::Use() {
    if (DisabledDrive) {
        return;
    }
    ShipComponent::Use();
    _disabled = false;
    if (!_loop.IsRunning()) {
        const bool replaying = BattleReplayState == Quorvex::BattleReplayState::Replay;
        _loop = StartRoutine(replaying ? Coroutine_Replay() : Coroutine_Use());
    }
}

void FTLDriveComponent::SpecialActionUse() {
    if (Cooldown() <= 0 && !_ownerShip->IsDestroyed()) {
        BeginJump(std::nullopt);
        StartRoutine(Coroutine_FinishJump());
    }
}

void FTLDriveComponent::Disable() {
    ShipComponent::Disable();
    // This stops no routine. A jump under way still finishes, and `Coroutine_Use` ends when it
    // next sees the flag with `AutoBattle` on. If `Use` clears the flag before that, the same loop
    // carries on.
    _disabled = true;
}

void FTLDriveComponent::SetupRecording() {
    ShipComponent::SetupRecording();
    _ftlData = AddTrack(BattleReplayRecorder::Current().fd, TrackID());
}

void FTLDriveComponent::SetupReplay() {
    ShipComponent::SetupReplay();
    _ftlData = FindTrack(BattleReplayRecorder::Current().fd, TrackID());
}

void FTLDriveComponent::UseToEnterBattle(Vector3 exitPos, Ship::Callback onFinish) {
    constexpr float Setback = 1000;
    Place(ShipTransform(), ShipTransform().Position() - ShipTransform().Forward() * Setback);
    StartRoutine(Coroutine_EnterBattle(exitPos, std::move(onFinish)));
}

Engine::Routine FTLDriveComponent::Coroutine_EnterBattle(Vector3 exitPos, Ship::Callback onFinish) {
    _ownerShip->ShipAgent->StopMoving();
    _exitPoint = {exitPos, ShipTransform().Forward()};
    co_await Coroutine_Jump();
    // `Coroutine_Jump` may end by setting the agent moving, as the hyperspace and blink drives'
    // do, so it is stopped again before `onFinish` runs.
    _ownerShip->ShipAgent->StopMoving();
    if (onFinish) {
        onFinish();
    }
}

Engine::Routine FTLDriveComponent::Coroutine_Use() {
    constexpr float ShortestWait = 3;
    constexpr float LongestWait = 6;
    co_await Engine::StepSeconds(Engine::Random().Range(ShortestWait, LongestWait));
    while (true) {
        if (_ownerShip->AutoBattle) {
            if (_disabled || _ownerShip->IsDestroyed()) {
                break;
            }
            if (Cooldown() <= 0) {
                BeginJump(std::nullopt);
                if (BattleReplayState == Quorvex::BattleReplayState::Record) {
                    // Written after `BeginJump`, which chooses `_exitPoint`, and before the
                    // flight, so the time is that of the jump's start.
                    _ftlData->c.push_back({BattleReplayRecorder::Current().GameTime, _exitPoint});
                }
                co_await Coroutine_FinishJump();
            }
        }
        co_await Engine::PhysicsStep();
    }
}

Engine::Routine FTLDriveComponent::Coroutine_Replay() {
    float clock = 0;
    // Without a track there is nothing to replay. The clock compared below was read before the
    // last wait, so a jump starts one step after the game time is first seen beyond its recorded
    // time.
    while (_ftlData && _nextInstruction < _ftlData->c.size() && !Battlefield::HasEnded()) {
        if (clock > _ftlData->c[_nextInstruction].t) {
            BeginJump(_ftlData->c[_nextInstruction++].p);
            co_await Coroutine_FinishJump();
        }
        clock = BattleReplayRecorder::Current().GameTime;
        co_await Engine::PhysicsStep();
    }
}

// The cooldown starts with the jump, not after it, so the jump itself uses some of it up. A replay
// passes the recorded exit, since `GetExitPoint` may draw at random and would then give another.
void FTLDriveComponent::BeginJump(std::optional<Point> recordedExit) {
    StartCooldownCounter(0);
    DisableComponents();
    _exitPoint = recordedExit ? *recordedExit : GetExitPoint();
    if (ProjectileManager::Instance) {
        ProjectileManager::Instance->MissAllAimedAt(*_ownerShip);
    }
    _ownerShip->Unhittable = true;
}

Engine::Routine FTLDriveComponent::Coroutine_FinishJump() {
    co_await Coroutine_Implementation();
    _ownerShip->Unhittable = false;
    if (!_disabled) {
        EnableComponents();
    }
}

void FTLDriveComponent::DisableComponents() {
    for (ShipComponent* component : _ownerShip->Components()) {
        // The drive skips itself: its own `Disable` would set `_disabled`, and
        // `Coroutine_FinishJump` would then leave the other components off.
        if (component != this) {
            component->Disable();
        }
    }
}

void FTLDriveComponent::EnableComponents() {
    for (ShipComponent* component : _ownerShip->Components()) {
        if (component != this) {
            component->Use();
        }
    }
}

Engine::Routine FTLDriveComponent::Coroutine_UseTest() {
    co_await Engine::PhysicsStep();
}

Engine::Routine FTLDriveComponent::Coroutine_Fly(Engine::Transform* body, Vector3 to, float speed,
                                                 const Engine::Curve* curve, std::function<void(float)> onStep) {
    const Vector3 from = body->Position();
    // With steps of 0.25 the body is placed at 0, 0.25, 0.5 and 0.75 of the way, and the loop
    // ends. `body` and `curve` are plain pointers and must outlive the flight.
    for (float progress = 0; progress < 1;) {
        body->SetPosition(Engine::Lerp(from, to, progress));
        if (onStep) {
            onStep(progress);
        }
        progress += Engine::Time::PhysicsDelta * speed * curve->Evaluate(progress);
        co_await Engine::PhysicsStep();
    }
}

Vector3 FTLDriveComponent::PreviewExit() const {
    const Engine::Transform& model = _shipModel->GetTransform();
    return model.Position() + model.Forward() * _Range;
}

void FTLDriveComponent::Place(Engine::Transform& body, Vector3 position) {
    body.SetPosition(position);
    _shipModel->ClearTrails();
}

void FTLDriveComponent::HideShip() {
    const auto hide = [this](const auto& renderers) {
        for (Engine::Component* renderer : renderers) {
            if (renderer->IsEnabled()) {
                renderer->SetEnabled(false);
                _hiddenRenderers.emplace_back(renderer);
            }
        }
    };
    hide(_ownerShip->GetObject().GetAllInChildren<Engine::MeshRenderer>());
    hide(_ownerShip->GetObject().GetAllInChildren<Engine::SpriteRenderer>());
}

void FTLDriveComponent::ShowShip() {
    // The list holds only renderers that `HideShip` found on, so those that were off before stay
    // off. Emptying it makes a second call do nothing, and a renderer destroyed in between is
    // passed over.
    for (const auto& renderer : std::exchange(_hiddenRenderers, {})) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
}

} // namespace Quorvex
