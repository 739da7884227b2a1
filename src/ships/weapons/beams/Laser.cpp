/*
 * Assembles a beam from a ribbon, a flare, sparks and sounds, and drives its width through a shot.
 * The weapon sets length and width, and OnLateFrame carries them to the renderers. A shot goes
 * through LaserPulse in order: Begin, Burn until IsBurning is false, then Fade until the width is
 * 0. Once dark the component disables itself, and Activate wakes it.
 */
#include "ships/weapons/beams/Laser.h"

#include "core/audio/AudioEffectLoop.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"

namespace Quorvex {
namespace {

// Multiples of the beam's width.
constexpr float FlareSize = 3;
constexpr float HitEffectScale = 2.8f;
/// From afar a beam keeps this many pixels for each unit of its width.
constexpr float PixelsPerWidth = 28;

} // namespace

Laser& Laser::Build(Engine::Object& object, const LaserLook& look, Engine::Color color) {
    auto& laser = object.Add<Laser>();
    laser.Thickness = look.Thickness;
    laser.SetEnabled(false);

    auto& body = object.Add<Engine::LineRenderer>();
    body.WorldSpace = true;
    body.Paint.Heat = look.Heat;
    body.StartColor = body.EndColor = color;
    body.SetEnabled(false);
    laser._LaserBody = body;

    auto& flare = object.Add<Engine::SpriteRenderer>();
    flare.Paint = {.Shape = Engine::EffectShape::Flare, .Heat = 1};
    flare.Tint = color;
    flare.SetEnabled(false);
    laser._SourceEffect = flare;
    laser._shootingSFXSource = object.Add<AudioEffectLoop>();

    Engine::ParticleSystem& sparks = look.HitEffect.AddTo(object, false);
    sparks.Tint = color;
    sparks.SetEnabled(false);
    laser._HitEffect = sparks;
    // The sparks have an object of their own, so this sound moves with the far end of the beam.
    laser._shootingSFXHit = sparks.GetObject().Add<AudioEffectLoop>();
    return laser;
}

void Laser::Activate() {
    _SourceEffect->SetEnabled(true);
    SetEnabled(true);
}

void Laser::Deactivate() {
    _SourceEffect->SetEnabled(false);
}

void Laser::HitActivate() {
    // Called in each step of a burning shot, so only the first call may start the effect and the
    // sounds.
    if (!_HitEffect->IsPlaying()) {
        _HitEffect->SetEnabled(true);
        _HitEffect->Play();
        _shootingSFXSource->Play();
        _shootingSFXHit->Play();
    }
}

void Laser::HitDeactivate() {
    // The effect stays enabled so that sparks already in flight can die out; OnLateFrame disables
    // it after the last one.
    _HitEffect->Stop();
    _shootingSFXSource->Stop();
    _shootingSFXHit->Stop();
}

void Laser::SwitchOff() {
    HitDeactivate();
    Deactivate();
    ResetLaser();
}

void Laser::SetWidth(float width) {
    _width = width;
    _LaserBody->SetEnabled(width > 0);
}

void Laser::OnLateFrame() {
    // A width of 0 is not enough to sleep: a shot that has just begun has no width yet, but its
    // flare is on.
    if (_width <= 0 && !_SourceEffect->IsEnabled() && !_HitEffect->HasParticles()) {
        // Most beams are dark most of the time, and then cost nothing.
        _HitEffect->SetEnabled(false);
        SetEnabled(false);
        return;
    }
    const Engine::Transform& transform = GetTransform();
    _scaleFactor = 1;
    CalcScaleFactor(transform);
    // The sizes below are divided by the scale.
    if (_scaleFactor <= 0) {
        return;
    }
    _LaserBody->Points[0] = transform.Position();
    _LaserBody->Points[1] = transform.Position() + transform.Forward() * Length;
    _LaserBody->StartWidth = _LaserBody->EndWidth = _width;
    _LaserBody->MinPixels = _width * PixelsPerWidth;
    // The ribbon is in world space, but the flare is scaled with its object. At a width of 0.2 and
    // a scale of 0.5 the size is 0.6 / 0.5 = 1.2, which shows as 0.6 in the world.
    _SourceEffect->Size = Vector2(_width * FlareSize / _scaleFactor);

    Engine::Transform& hitPoint = _HitEffect->GetTransform();
    hitPoint.SetLocalPosition({0, 0, Length / _scaleFactor});
    hitPoint.SetLocalScale(Thickness * HitEffectScale / _scaleFactor);
}

void LaserPulse::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, _LaserActiveTime, _LaserScaleCurve);
    fields("_Laser", Look);
    // Burn and Fade divide by the time, and a fading shot is over only when the curve brings the
    // width to 0.
    if (fields.IsReading() && (_LaserActiveTime <= 0 || _LaserScaleCurve(0) != 0)) {
        Base::RefuseJson("a beam needs a _LaserActiveTime above 0, and a _LaserScaleCurve that starts at 0");
    }
}

void LaserPulse::Begin(Laser& laser) {
    _time = 0;
    // Otherwise the beam would open with the length of the shot before.
    laser.Length = 0;
    laser.ResetLaser();
    laser.Activate();
}

void LaserPulse::Burn(Laser& laser, float seconds) {
    // Time moves before the width is read, and in Fade after it, so the first fading step repeats
    // the last burning width without a jump. At 0.25 s of 0.5 s the curve is read at 0.5; a value
    // of 0.8 there and a thickness of 0.5 give a width of 0.4.
    _time += seconds;
    laser.SetWidth(_LaserScaleCurve(_time / _LaserActiveTime) * laser.Thickness);
}

void LaserPulse::Fade(Laser& laser, float seconds) {
    laser.SetWidth(_LaserScaleCurve(_time / _LaserActiveTime) * laser.Thickness);
    _time -= seconds;
}

} // namespace Quorvex
