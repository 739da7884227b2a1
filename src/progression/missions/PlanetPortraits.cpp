/*
 * Takes a picture of a planet model the first time its index is asked for, and hands out the same
 * sprite from then on. Each planet gets a seat with its own light, camera and render texture, and
 * the sprite shows that texture. The camera runs for a short while and is then set still.
 */
#include "progression/missions/PlanetPortraits.h"

#include "battle/space/LightSource.h"
#include "battle/space/SpaceAssets.h"
#include "battle/space/SpaceDraws.h"
#include "data/GameDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/render/Texture.h"

namespace Quorvex {
namespace {

constexpr int Pixels = 320;
// The portrait cameras all look at the same layer, so only distance keeps neighbours out of a
// picture: planet 3 sits at x = 150, planet 4 at x = 200.
constexpr float SeatSpacing = 50.0f;
constexpr float CameraDistance = 8.0f;
constexpr Vector3 PlanetTilt{-20.0f, 0.0f, 18.0f};
constexpr Vector3 LightPlace{-600.0f, 500.0f, -700.0f};

} // namespace

Engine::SpritePtr PlanetPortraits::Of(int planetIndex) {
    // Adds an empty entry for a new index. The reference stays valid, as a map does not move its
    // entries, and is filled at the end.
    Engine::SpritePtr& portrait = _portraits[planetIndex];
    if (portrait) {
        return portrait;
    }
    Engine::Object& seat = GetObject().AddChild("Seat");
    seat.GetTransform().SetLocalPosition({SeatSpacing * static_cast<float>(planetIndex), 0.0f, 0.0f});
    Engine::Object& light = seat.AddChild("Light");
    light.GetTransform().SetLocalPosition(LightPlace);

    const std::string& id = SpaceDraws::ClampedAt(GameDataManager::Instance->PlanetsModels, planetIndex);
    Engine::Object& planet = Engine::Assets::Get().LoadNow<SpaceModel>(id)->Instantiate(&seat);
    planet.GetTransform().SetLocalEulerAngles(PlanetTilt);
    planet.Get<LightSource>()->Sun = light;

    auto& camera = seat.AddChild("Camera").Add<Engine::Camera>();
    camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -CameraDistance});
    // Makes a globe of diameter 1 take up GlobeShare of the width: the view must be 1 / 0.54 =
    // 1.85 units wide at distance 8, so the angle is 2 * atan(0.926 / 8), about 13.2 degrees.
    camera.FieldOfView = 2.0f * glm::degrees(std::atan(0.5f / GlobeShare / CameraDistance));
    camera.IsMain = false;
    camera.Layers = Engine::MaskOf(StudioLayer);
    camera.Clear = Engine::ClearMode::Color;
    camera.Background = Engine::Color::Clear();
    camera.AntiAliasing = Engine::AntiAliasingMode::Multisample;
    camera.Target = std::make_shared<Engine::RenderTexture>(Pixels, Pixels);
    // Comes after the planet, light and camera were added, so that it reaches the whole seat.
    seat.SetLayerOfTree(StudioLayer);
    // The planet learns of its light in its first frame.
    PersonalUtility::DelayByFrames([&camera] { camera.Still = true; }, 2, camera);

    portrait = Engine::Sprite::FromTexture(camera.Target);
    return portrait;
}

} // namespace Quorvex
