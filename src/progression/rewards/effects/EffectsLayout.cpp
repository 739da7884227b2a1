// The look of the fly effects, and the camera that draws them.

#include "core/display/UICamera.h"
#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/effects/ParticleSystem.h"
#include "progression/rewards/RewardPicture.h"
#include "progression/rewards/RewardUI.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "progression/rewards/effects/Sparkle.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

using Engine::EffectShape;

constexpr float ItemSize = 64.0f;
/// Beyond the far plane of the scene's own cameras, which may see every layer.
const Vector3 OffStage(0.0f, 0.0f, -50'000.0f);
constexpr float StageDistance = 100.0f;

Engine::ParticleRecipe SparkleRecipe(Engine::Color color, float size) {
    const Engine::ParticleLayer flash{.Shape = EffectShape::Glow,
                                      .Heat = 0.8f,
                                      .Burst = 1,
                                      .Lifetime = Vector2(0.3f),
                                      .Size = Vector2(size),
                                      .Growth = 1.3f,
                                      .Colors = {color}};
    const Engine::ParticleLayer ring{.Shape = EffectShape::Ring,
                                     .Burst = 1,
                                     .Lifetime = Vector2(0.35f),
                                     .Size = Vector2(size * 0.3f),
                                     .Growth = 3.0f,
                                     .Colors = {color.WithAlpha(0.6f)}};
    const Engine::ParticleLayer sparks{.Shape = EffectShape::Flare,
                                       .Heat = 0.7f,
                                       .Burst = 10,
                                       .Emitter = Engine::Emitter::Circle,
                                       .Radius = size * 0.1f,
                                       .Lifetime = {0.3f, 0.45f},
                                       .Speed = Vector2(1.0f, 2.6f) * size,
                                       .Drag = 4.0f,
                                       .Size = Vector2(0.1f, 0.22f) * size,
                                       .Colors = {color}};
    return {.Duration = 0.1f, .Layers = {flash, ring, sparks}};
}

} // namespace

Engine::ParticleSystem& AddSparkle(Engine::Object& object, Engine::Color color, float size) {
    return object.Add<Engine::ParticleSystem>(SparkleRecipe(color, size), false);
}

BurstItemEffect& BurstItemEffect::Build(Engine::Object& object, RewardType type) {
    auto& item = object.Add<BurstItemEffect>();
    item._SpriteRenderer = BuildRewardPicture(object, type, ItemSize);
    item.Flash = AddSparkle(object, RewardColor(type).Scaled(0.6f), 96.0f);
    return item;
}

ItemBurstEffect& ItemBurstEffect::Build(Engine::Object& object, RewardType type, int count, const char* collectSound) {
    auto& effect = object.Add<ItemBurstEffect>();
    effect._Item = {"Item", [type](Engine::Object& item) -> auto& { return BurstItemEffect::Build(item, type); }};
    effect._Count = count;
    effect.BurstParticle = AddSparkle(object.AddChild("Burst"), RewardColor(type), 320.0f);
    effect._BurstAudioClip = Engine::Assets::Get().LoadNow<const Engine::AudioClip>("RewardBurst");
    effect._CollectAudioClip = Engine::Assets::Get().LoadNow<const Engine::AudioClip>(collectSound);
    return effect;
}

void ItemBurstEffect::RegisterTemplates() {
    const auto add = [](const char* id, RewardType type, int count, const char* collectSound) {
        const auto build = [=](Engine::Object& object) -> auto& { return Build(object, type, count, collectSound); };
        Engine::Assets::Get().Add(id, Engine::Template<ItemBurstEffect>(id, build));
    };
    add("CoinsEffect", RewardType::Coin, 12, "Coin");
    add("CrystalsEffect", RewardType::Crystal, 8, "Crystal");
    add("EnergyEffect", RewardType::Energy, 6, "Crystal");
    add("SkipAdsEffect", RewardType::SkipAds, 3, "Coin");
}

UIEffectsController& UIEffectsController::Build() {
    const Engine::BuildScope scope;
    UICamera::Build();
    Engine::Object& object = Engine::Object::Create("UIEffectsController");
    auto& controller = object.Add<UIEffectsController>();

    controller._CameraObject = object.AddChild("EffectsCamera");
    controller._CameraObject->SetActive(false);
    controller._CameraObject->GetTransform().SetPosition(OffStage);
    auto& camera = controller._CameraObject->Add<Engine::Camera>();
    camera.Orthographic = true;
    camera.IsMain = false;
    camera.OverOverlay = true;
    camera.Clear = Engine::ClearMode::Depth;
    camera.Layers = Engine::MaskOf(Engine::Layer::UI);

    Engine::Canvas& stage = Engine::Canvas::Create("Effects", Theme::Order::Effects);
    stage.SetCameraSpace(camera, StageDistance).RaycasterEnabled = false;
    controller.Parent = stage.GetObject();
    return controller;
}

} // namespace Quorvex
