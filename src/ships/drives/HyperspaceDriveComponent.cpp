/*
 * Flies a body into one gate and out of another while two curves set its size. `Coroutine_Jump`
 * does this to the ship, hidden between the gates and with its agent stopped, both on entry and in
 * battle; `Coroutine_UseTest` does it to the model. `_gate` holds one gate at a time, so
 * `Coroutine_Enter` closes its own before `Coroutine_Leave` opens the next.
 */
#include "ships/drives/HyperspaceDriveComponent.h"

#include "core/audio/AudioEffect.h"
#include "ships/ShipAgent.h"
#include "ships/effects/DestroyAnimationCallback.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

constexpr float GateSeconds = 0.45f;

void SetOpening(Engine::Object& gate, float opening) {
    gate.Child(0).GetTransform().SetLocalScale(opening);
}

Engine::Animator& BuildGate(Engine::Object& gate, const ParticleEffect& swirl, const SoundReference& sound) {
    // Added first, as `SetOpening` scales the gate's first child; the gate itself keeps the size
    // that `OpenGate` gives it.
    swirl.AddTo(gate);
    gate.Add<AudioEffect>(sound).PlayOnStart = true;
    gate.Add<DestroyAnimationCallback>();
    auto& animator = gate.Add<Engine::Animator>();
    animator.AddClip("Open", {.Seconds = GateSeconds, .Easing = Engine::Curve::EaseOut(), .Pose = SetOpening});
    animator.AddClip("Close", {.Seconds = GateSeconds,
                               .Easing = Engine::Curve::EaseIn(1, 0),
                               .Pose = SetOpening,
                               .Events = {DestroyAnimationCallback::AtEnd()}});
    animator.EntryTrigger = "Open";
    return animator;
}

} // namespace

void HyperspaceDriveComponent::Fields(Base::JsonFields& fields) {
    FlightDriveComponent::Fields(fields);
    JSON_MEMBERS(fields, _ScaleCurve, _ExitScaleCurve, _HyperspaceGateEffect, _GateSound, _EffectScaleFactor,
                 _EffectDistanceFactor);
}

Engine::Routine HyperspaceDriveComponent::Coroutine_Jump() {
    Engine::Transform* ship = &ShipTransform();
    const Vector3 scale = ship->LocalScale();
    // A curve value of 1.3 counts as 1 and one of -0.2 as 0.1, so the ship neither outgrows its
    // own size nor turns inside out.
    const Vector2 limits{VanishedScale, 1};
    _ownerShip->ShipAgent->StopMoving();
    co_await Coroutine_Enter(ship, scale, limits);
    ship->SetLocalScale(VanishedScale);
    HideShip();
    co_await Engine::StepSeconds(_DelayToExit);
    // The second gate stands one `GateRun` short of the exit. For a ship 20 long and an
    // `_EffectDistanceFactor` of 1.5 that is 30: the ship starts 10 behind the gate and flies 40,
    // to end at the exit.
    co_await Coroutine_Leave(ship, _exitPoint.position - GateRun(*ship), scale, limits);
    _ownerShip->ShipAgent->StartMoving();
}

Engine::Routine HyperspaceDriveComponent::Coroutine_UseTest() {
    Engine::Transform* model = &_shipModel->GetTransform();
    const Vector3 exit = PreviewExit();
    const Vector3 scale = model->LocalScale();
    const Vector2 limits{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    co_await Coroutine_Enter(model, scale, limits);
    model->SetLocalScale(0);
    co_await Engine::StepSeconds(_DelayToExit);
    // Here the gate stands at `PreviewExit` itself, so the model ends one `GateRun` beyond it.
    co_await Coroutine_Leave(model, exit, scale, limits);
}

Engine::Routine HyperspaceDriveComponent::Coroutine_Enter(Engine::Transform* body, Vector3 scale, Vector2 limits) {
    const Vector3 gate = body->Position() + GateRun(*body);
    OpenGate(gate, body->Forward());
    co_await Engine::StepSeconds(_DelayTime);

    const auto shrink = [=, this](float progress) {
        body->SetLocalScale(scale * std::clamp(_ScaleCurve(progress), limits.x, limits.y));
    };
    // The flight goes on for half a ship's length past the gate, so that a model centred on its
    // position is wholly through before the gate closes.
    co_await Coroutine_Fly(body, gate + body->Forward() * ShipBounds().z / 2.0f, _Speed, &_SpeedCurve, shrink);
    CloseGate();
}

Engine::Routine HyperspaceDriveComponent::Coroutine_Leave(Engine::Transform* body, Vector3 gate, Vector3 scale,
                                                          Vector2 limits) {
    OpenGate(gate, -body->Forward());
    co_await Engine::StepSeconds(_DelayTime);

    ShowShip();
    Place(*body, gate - body->Forward() * ShipBounds().z / 2.0f);
    const auto grow = [=, this](float progress) {
        body->SetLocalScale(scale * std::clamp(_ExitScaleCurve(progress), limits.x, limits.y));
    };
    co_await Coroutine_Fly(body, gate + GateRun(*body), _Speed, &_SpeedCurve, grow);
    // The flight stops short of progress 1 and the curve need not end at 1, so the full size is
    // set here.
    body->SetLocalScale(scale);
    CloseGate();
}

Vector3 HyperspaceDriveComponent::GateRun(const Engine::Transform& body) const {
    return body.Forward() * ShipBounds().z * _EffectDistanceFactor;
}

void HyperspaceDriveComponent::OpenGate(Vector3 position, Vector3 facing) {
    const Engine::BuildScope scope;
    Engine::Object& gate = Engine::Object::Create("HyperspaceGate");
    gate.GetTransform().SetPositionAndRotation(position, Engine::LookRotation(facing));
    gate.GetTransform().SetLocalScale(_EffectScaleFactor * ShipBounds().x);
    _gate = BuildGate(gate, _HyperspaceGateEffect, _GateSound);
}

void HyperspaceDriveComponent::CloseGate() {
    // Emptying `_gate` makes a second call do nothing. `OnDestroy` can therefore call this whether
    // or not a gate is open, and one left open by an unfinished jump still closes.
    if (const auto gate = std::exchange(_gate, nullptr)) {
        gate->SetTrigger("Close");
    }
}

} // namespace Quorvex
