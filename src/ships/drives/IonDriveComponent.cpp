/*
 * Burns the stern flash for as long as a boost or an entry flight lasts, and previews it by moving
 * the model ahead.
 */
#include "ships/drives/IonDriveComponent.h"

#include "core/framework/PersonalUtility.h"
#include "engine/effects/ParticleSystem.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

void IonDriveComponent::StopEffects() {
    constexpr float AfterglowSeconds = 0.5f;
    _flash->Stop();
    // Particles already out get half a second to fade before the object goes inactive. If
    // `PlayFlash` has started the flash again by then, `IsPlaying` keeps it active.
    PersonalUtility::Delay([this] { _flash->GetObject().SetActive(_flash->IsPlaying()); }, AfterglowSeconds, *this);
}

Engine::Routine IonDriveComponent::Coroutine_UseTest() {
    PlayFlash();
    co_await Engine::StepSeconds(_DelayTime);
    Engine::Transform& model = _shipModel->GetTransform();
    const Vector3 from = model.Position();
    const Vector3 to = PreviewExit();
    for (float progress = 0; progress < 1;) {
        model.SetPosition(Engine::Lerp(from, to, progress));
        progress += Engine::Time::PhysicsDelta * _Speed * _SpeedCurve(progress);
        co_await Engine::PhysicsStep();
    }
    _flash->Stop();
}

} // namespace Quorvex
