/*
 * Runs a shield from fitting to collapse. `BuildParts` makes the shell, collider and sounds;
 * `AssignShip` sizes them to the hull, adds to the ship's pool and picks which shield is visible.
 * `TakeDamage` then shows hits at a limited rate and, once the ship's pool is empty, starts the
 * collapse, whose look the subclass draws through `Collapse`. `Destroyed` makes that a one-time
 * path.
 */
#include "ships/shields/ShieldCompnent.h"

#include "core/audio/AudioEffect.h"
#include "core/framework/PersonalUtility.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "ships/Battlefield.h"
#include "ships/ShipLayers.h"
#include "ships/effects/ParticleEffect.h"
#include "ships/models/ShipModel.h"
#include "ships/shields/ShieldHit.h"
#include "ships/shields/ShieldShell.h"

namespace Quorvex {

void ShieldCompnent::Fields(Base::JsonFields& fields) {
    ShipComponent::Fields(fields);
    JSON_MEMBERS(fields, ShieldHitTimer, _Look, _HitFlare, _CollapseGlow, _HitSound, _CollapseSound);
}

void ShieldCompnent::BuildParts() {
    Engine::Object& object = GetObject();
    _Rend = AddShieldShell(object.AddChild("Shell"), _Look);
    // In the editor and in previews a shell would only veil the ship.
    _Rend->SetEnabled(Battlefield::Current() != nullptr);

    Engine::Object& collider = object.AddChild("Collider");
    collider.SetLayer(ShipLayers::Shields);
    collider.Add<Engine::SphereCollider>().IsTrigger = true;

    constexpr float HitVolume = 0.5f;
    _hitAudio = object.Add<AudioEffect>(_HitSound, HitVolume);
    _collapseAudio = object.Add<AudioEffect>(_CollapseSound);
}

void ShieldCompnent::AssignShip(Ship& ship) {
    ShipComponent::AssignShip(ship);
    // Must come before the check of `IsActiveSelf` below, as it decides which shield is active.
    ChooseVisibleShield(ship);

    // The ellipsoid through the corners of the model's box.
    const Engine::Transform& model = ship.ShipModel->GetTransform();
    // A box corner lies at √3 times the half-size on a unit sphere's scale, so bounds of 2, 1 and
    // 4 give diameters of about 3.46, 1.73 and 6.93 before the division.
    GetTransform().SetLocalScale(ship.ShipData->ModelBounds * std::numbers::sqrt3_v<float> / model.LocalScale().x);
    GetTransform().SetPosition(model.Position());
    GetTransform().SetLocalRotation({});

    Ownership = Quorvex::Ownership::InitOwnership(Ownership.Get(), GetObject(), ship.Owner());
    // Hidden shields add to the pool too; only the shell is exclusive.
    ship.Shields += Data->GetStat(Stats::Shields);
    if (Battlefield::Current() != nullptr && GetObject().IsActiveSelf()) {
        PrepareHits(HitsAtOnce(ShieldHit::Seconds));
    }
}

int ShieldCompnent::HitsAtOnce(float seconds) const {
    // Without a pause between hits, a few are made ready and any more are added as they come.
    constexpr int WithoutPause = 4;
    // Rounds up: a 1 s mark with a 0.3 s pause needs 4, as 3.33 would leave the last hit without
    // one. The minimum of 1 covers an effect of no length.
    return ShieldHitTimer > 0 ? std::max(static_cast<int>(std::ceil(seconds / ShieldHitTimer)), 1) : WithoutPause;
}

// Marks and particles last for different times, so they are counted apart. With a 0.5 s pause, 1 s
// marks need 2 but a 2 s effect needs 4.
void ShieldCompnent::PrepareShownHits(const ParticleEffect& effect, int count) {
    ShieldHit::Prepare(_hits, GetObject(), _HitFlare, count);
    if (effect) {
        _hitEffects.Prepare(effect, &GetObject(), HitsAtOnce(effect.Seconds()));
    }
}

void ShieldCompnent::ChooseVisibleShield(Ship& ship) {
    const std::vector<ShieldCompnent*> shields = ship.ComponentsOf<ShieldCompnent>();
    // Starting from this shield with a strict comparison lets the one just assigned win a tie with
    // an equal tier.
    ShieldCompnent* best = this;
    for (ShieldCompnent* shield : shields) {
        if (shield->Tier() > best->Tier()) {
            best = shield;
        }
    }
    for (ShieldCompnent* shield : shields) {
        shield->GetObject().SetActive(shield == best);
    }
    ship.ActiveShield = best;
}

void ShieldCompnent::TakeDamage(Vector3 hitPoint) {
    if (Destroyed) {
        return;
    }
    if (std::exchange(_instantiateShieldHit, false)) {
        InstantiateShieldHit(hitPoint);
        _hitAudio->Play();
        // Tied to this component, the delay reopens the gate for the next shown hit.
        PersonalUtility::Delay([this] { _instantiateShieldHit = true; }, ShieldHitTimer, *this);
    }
    // Outside the rate limit, so that a hit too soon to be shown can still bring the shield down.
    if (_ownerShip->Shields <= 0) {
        DestroyShield();
    }
}

void ShieldCompnent::DestroyShield() {
    if (std::exchange(Destroyed, true)) {
        return;
    }
    // From here on shots pass the shell and meet the hull's own collider instead.
    GetObject().GetInChildren<Engine::Collider>()->SetEnabled(false);
    _ownerShip->ShipModel->Collider->SetEnabled(true);
    _Rend->Values.Tint = _Rend->Values.Tint.Scaled(_CollapseGlow);
    _collapseAudio->Play();
    DestroyShieldEffect();
}

void ShieldCompnent::ShowHit(const ParticleEffect& effect, Vector3 hitPoint, Vector3 facing) {
    ShieldHit::Show(_hits, GetObject(), _HitFlare, hitPoint);
    Engine::ParticleSystem& particles = _hitEffects.Play(effect, &GetObject());
    particles.Tint = _Look.Tint;
    particles.GetTransform().SetPositionAndRotation(hitPoint, Engine::LookRotation(facing));
}

void ShieldCompnent::Collapse(std::function<void(float)> draw, float speed, std::function<void()> end) {
    StartRoutine(Coroutine_Collapse(std::move(draw), speed, std::move(end)));
}

void ShieldCompnent::CollapseByDissolving() {
    Collapse([this](float progress) { _Rend->Values.Disolve = progress; });
}

// Takes its functions by value because they must outlive the caller across the waits. `draw` gets
// 0 first but never 1, and `speed` must be positive or the loop doesn't end.
Engine::Routine ShieldCompnent::Coroutine_Collapse(std::function<void(float)> draw, float speed,
                                                   std::function<void()> end) {
    for (float progress = 0; progress < 1;) {
        draw(progress);
        progress += Engine::Time::PhysicsDelta * speed;
        co_await Engine::PhysicsStep();
    }
    if (end) {
        end();
    }
    GetObject().SetActive(false);
}

} // namespace Quorvex
