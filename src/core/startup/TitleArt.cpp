/*
 * Builds the 3D backdrop and the logo of the title. The backdrop is one root object that holds the
 * camera, a turning sky and a turning planet, whose look comes from a function that other scenes
 * can call with their own light, ice and air. The logo is a fixed-size box with its parts placed
 * relative to its centre, so moving the box moves the whole composition.
 */
#include "core/startup/TitleArt.h"

#include "core/ui/Kit.h"
#include "core/ui/Spin.h"
#include "engine/camera/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Looks.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex::TitleArt {

using Engine::Anchor;
using Engine::RectTransform;

namespace {

void BuildEmblem(const RectTransform& logo) {
    Engine::Shape& frame = Kit::Fill(logo, "Emblem", Theme::Raised, Engine::ShapeForm::Hexagon);
    frame.BottomColor = Theme::Ground;
    frame.OutlineWidth = 5.0f;
    frame.OutlineColor = Theme::Cyan;
    frame.GlowSize = 40.0f;
    frame.GlowColor = Theme::Cyan.WithAlpha(0.3f);
    frame.GetRect().Place(Anchor::Center, {0, 200}, {152, 176});

    // Three ships in formation.
    Kit::Icon(frame, "navigation", 84.0f, Theme::Amber).GetRect().SetAnchoredPosition({0, 18});
    // The wingmen sit at x = -38 and x = 38, both 48 below the leader, which is at y = 18.
    for (const float side : {-1.0f, 1.0f}) {
        Kit::Icon(frame, "navigation", 40.0f, Theme::Cyan).GetRect().SetAnchoredPosition({side * 38.0f, -30.0f});
    }
}

} // namespace

Engine::Object& BuildBackdrop() {
    Engine::Object& backdrop = Engine::Object::Create("Backdrop");
    auto& camera = backdrop.AddChild("Camera").Add<Engine::Camera>();
    camera.FieldOfView = 40.0f;
    Engine::Object& sky = backdrop.AddChild("Sky");
    sky.Add<Engine::Sky>();
    sky.Add<Spin>(Vector3(0.0f, 0.4f, 0.0f));

    constexpr float AirScale = 1.025f;
    const Vector3 toSun(0.2f, 0.25f, 0.95f);
    Engine::Object& planet = backdrop.AddChild("Planet");
    planet.GetTransform().SetPositionAndRotation({0.0f, -43.0f, 58.0f}, Engine::FromEuler(0.0f, 0.0f, 70.0f));
    planet.GetTransform().SetLocalScale(68.0f);
    planet.Add<Spin>(Vector3(0.0f, 0.8f, 0.0f));
    AddHomePlanet(planet, toSun, 0.0f, AirScale);
    return backdrop;
}

// The globe and its air get the same light direction; with different ones their lit sides would
// not line up.
void AddHomePlanet(Engine::Object& planet, Vector3 toSun, float iceCaps, float airScale) {
    planet.Add<Engine::MeshRenderer>(Engine::Mesh::Globe(), Engine::Material::Planet({.Seed = 7, .IceCaps = iceCaps}))
        .Values.LightSource = toSun;
    Engine::Object& air = planet.AddChild("Air");
    // The scale is relative to the planet: under the backdrop's 68 an air scale of 1.025 gives
    // 69.7. The material gets the same number, so the two must be changed together.
    air.GetTransform().SetLocalScale(airScale);
    air.Add<Engine::MeshRenderer>(Engine::Mesh::Globe(), Engine::Material::Atmosphere(Theme::Cyan, airScale))
        .Values.LightSource = toSun;
}

RectTransform& BuildLogo(const RectTransform& parent) {
    RectTransform& logo = Kit::Box(parent, "Logo").Place(Anchor::Center, {0, 96}, {1500, 600});
    // On the first start a battle rages behind the letters.
    Engine::Shape& shade = Kit::Fill(logo, "Shade", Theme::Ground.WithAlpha(0.55f), Engine::ShapeForm::Rounded);
    shade.Corners = Engine::CornerSizes::All(100.0f);
    shade.GlowSize = 160.0f;
    shade.GlowColor = shade.Color;
    // Reaches from -164 to 52 around the logo's centre, behind the motto and the lower part of the
    // name. The glow in the same colour softens its edge.
    shade.GetRect().Place(Anchor::Center, {0, -56}, {960, 216});
    BuildEmblem(logo);

    Engine::Text& name = Kit::Value(logo, "Name", TextKind::Display).SetText("QUORVEX");
    // This is a copy, so the changes below count only once `SetStyle` hands it back.
    Engine::TextStyle style = name.Style();
    style.Size = 184.0f;
    style.LetterSpacing = 0.12f;
    name.SetStyle(style).ShadowColor = Theme::Cyan.Scaled(0.55f);
    name.GetRect().Place(Anchor::Center, {}, {1500, 232});

    Engine::Text& motto = Kit::Label(logo, "Design. Deploy. Prevail.", TextKind::Button);
    // Reloaded from the motto, or the name's size of 184 would carry over.
    style = motto.Style();
    style.LetterSpacing = 0.25f;
    motto.SetStyle(style).Color = Theme::Cyan;
    motto.GetRect().Place(Anchor::Center, {0, -136}, {1100, 48});
    return logo;
}

} // namespace Quorvex::TitleArt
