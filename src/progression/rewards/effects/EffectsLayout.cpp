// The look of the fly effects, and the camera that draws them.

#include "core/display/UICamera.h"
#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/effects/ParticleSystem.h"
#include "progression/rewards/RewardPicture.h"
#include "progression/rewards/effects/FlyEffectRecipe.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

/// Beyond the far plane of the scene's own cameras, which may see every layer.
const Vector3 OffStage(0.0f, 0.0f, -50'000.0f);
// How far in front of the effects camera the canvas lies. The camera is orthographic, so this does
// not change the size of the items.
constexpr float StageDistance = 100.0f;
/// The flashes of a cloud land on one spot and add up.
constexpr float FlashBrightness = 0.6f;

// The recipe's sparkle is one unit across, so the scale is the size itself: 120 makes it 120
// canvas units wide.
Engine::ParticleSystem& AddSparkle(Engine::Object& parent, const ParticleEffect& look, Engine::Color color,
                                   float size) {
    Engine::ParticleSystem& sparkle = look.AddTo(parent, false);
    sparkle.Tint = color;
    sparkle.GetTransform().SetLocalScale(size);
    return sparkle;
}

} // namespace

BurstItemEffect& BurstItemEffect::Build(Engine::Object& object, const FlyEffectRecipe& recipe) {
    auto& item = object.Add<BurstItemEffect>();
    item._SpriteRenderer = BuildRewardPicture(object, recipe.Kind, recipe.ItemSize);
    // Only the landing flashes are toned down: a color channel of 1.0 becomes 0.6 here, while the
    // single burst at the start keeps its full color.
    item.Flash = AddSparkle(object, recipe.Sparkle, recipe.SparkleColor.Scaled(FlashBrightness), recipe.FlashSize);
    item.DestroyAfter = recipe.DestroyAfter;
    return item;
}

ItemBurstEffect& ItemBurstEffect::Build(Engine::Object& object, const FlyEffectRecipe& recipe) {
    auto& effect = object.Add<ItemBurstEffect>();
    // The recipe is captured by value, because items are instantiated in `SpreadItems`, long after
    // the reference passed to this method may have ended.
    effect._Item = {"Item", [recipe](Engine::Object& item) -> auto& { return BurstItemEffect::Build(item, recipe); }};
    effect._Count = recipe.Count;
    effect._MinRadius = recipe.MinRadius;
    effect._MaxRadius = recipe.MaxRadius;
    effect.BurstSpeed = recipe.BurstSpeed;
    effect.MoveSpeed = recipe.MoveSpeed;
    effect._BurstCurve = recipe.BurstCurve;
    effect._MoveCurve = recipe.MoveCurve;
    effect.BurstParticle = AddSparkle(object, recipe.Sparkle, recipe.SparkleColor, recipe.BurstSize);
    effect._BurstAudioClip = Engine::Assets::Get().LoadNow<const Engine::AudioClip>(recipe.BurstSound);
    effect._CollectAudioClip = Engine::Assets::Get().LoadNow<const Engine::AudioClip>(recipe.CollectSound);
    return effect;
}

// Sets up a second camera and a canvas that only it draws, so that the items fly above the
// interface. `Parent` must be set before the first burst, since the effects are instantiated under
// it.
UIEffectsController& UIEffectsController::Build() {
    const Engine::BuildScope scope;
    UICamera::Build();
    Engine::Object& object = Engine::Object::Create("UIEffectsController");
    auto& controller = object.Add<UIEffectsController>();

    controller._CameraObject = object.AddChild("EffectsCamera");
    // Stays off until `ActivateCamera`, so the extra camera is on only around an effect.
    controller._CameraObject->SetActive(false);
    controller._CameraObject->GetTransform().SetPosition(OffStage);
    auto& camera = controller._CameraObject->Add<Engine::Camera>();
    camera.Orthographic = true;
    camera.IsMain = false;
    camera.OverOverlay = true;
    // Clears the depth but not the colors, so the interface drawn before stays visible behind the
    // items.
    camera.Clear = Engine::ClearMode::Depth;
    camera.Layers = Engine::MaskOf(Engine::Layer::UI);

    Engine::Canvas& stage = Engine::Canvas::Create("Effects", Theme::Order::Effects);
    // Without this the canvas, which lies over the whole interface, could take clicks meant for
    // the buttons below.
    stage.SetCameraSpace(camera, StageDistance).RaycasterEnabled = false;
    controller.Parent = stage.GetObject();
    return controller;
}

} // namespace Quorvex
