// The look of a journey's nodes and connectors in each of their states.

#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "progression/missions/PlanetPortraits.h"
#include "progression/missions/path/MissionObject.h"
#include "progression/missions/path/MissionProgressLine.h"
#include "progression/missions/path/MissionRewardObject.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Color;
using Engine::Object;
using Engine::ShapeForm;

// The colours of one state. Glow also colours the number plate and the connector, while Name is
// read by mission nodes only.
struct NodeLook {
    Color Glow;
    /// Multiplies the node's picture.
    Color Icon;
    Color Name;
};

/// By `MissionElementState`.
constexpr std::array Looks{
    NodeLook{.Glow = Theme::Amber, .Icon = Color::Hex(0xFFFFFF), .Name = Theme::Amber},
    NodeLook{.Glow = Theme::Cyan, .Icon = Color::Hex(0xFFFFFF), .Name = Theme::Text},
    NodeLook{.Glow = Color::Hex(0x3A5478), .Icon = Color::Hex(0x8A98B4), .Name = Theme::DimText},
};

constexpr float MissionDiameter = 120.0f;
constexpr float RewardDiameter = 96.0f;
// The width of the globe itself, not of its picture: Build divides it by the globe's share of the
// picture. A share of 0.8 would give a picture 120 wide.
constexpr float GlobeDiameter = 96.0f;

// The state's numeric value is the index and is not checked, so Looks needs one entry for each
// state, in the order of the enum.
const NodeLook& LookOf(MissionElementState state) {
    return Looks[static_cast<std::size_t>(state)];
}

// Sets only the colours. The size of the glow belongs to OnFrame, which overwrites it on each
// frame.
void Light(Engine::Shape& glow, MissionElementState state) {
    glow.OutlineColor = LookOf(state).Glow;
    glow.GlowColor = LookOf(state).Glow.WithAlpha(state == MissionElementState::Active ? 0.5f : 0.16f);
}

// Sits 4 beyond the node's upper right corner. The node's SetState decides whether it is visible.
Object& BuildPassedMark(Object& node) {
    Engine::Shape& mark = Kit::Fill(node, "PassedMark", Theme::Gain, ShapeForm::Circle);
    mark.GetRect().Place(Anchor::TopRight, {4, 4}, {36, 36});
    Kit::Icon(mark, Theme::Icon::Check, 28.0f, Theme::Ink).GetRect().Place(Anchor::Center, {}, {28, 28});
    return mark.GetObject();
}

} // namespace

// Each Build calls this first. It sets RectTransform, the glow and the ring, which OnFrame,
// SetState and ConfigureLine dereference without a check.
void MissionProgressElement::BuildFrame(float diameter) {
    Object& node = GetObject();
    // With the pivot in the middle, the anchored position is the node's centre. ConfigureLine
    // relies on this when it measures from node to node.
    RectTransform = Engine::RectOf(node).Place(Anchor::Top, {}, Engine::Vector2(diameter)).SetPivot({0.5f, 0.5f});
    ThemedButton::AddTo(node, ButtonStyle::Quiet).Frame().Form = ShapeForm::Circle;

    _GlowImage = Kit::Fill(node, "Glow", Theme::Ground.WithAlpha(0.6f), ShapeForm::Circle);
    _GlowImage->OutlineWidth = 3.0f;
    _SelectionRing = Kit::Fill(node, "Selection", Theme::Text, ShapeForm::Circle);
    _SelectionRing->Thickness = Theme::LineWidth;
    // The negative inset puts the ring outside the node: 138 wide around a mission's 120.
    _SelectionRing->GetRect().Stretch(-9.0f);
    // Stays off until OnFrame finds that this node is the selected one.
    _SelectionRing->SetEnabled(false);
}

MissionObject& MissionObject::Build(Object& object) {
    auto& node = object.Add<MissionObject>();
    node.BuildFrame(MissionDiameter);
    node._IconImage = Kit::Picture(object, "Planet");
    // The picture is sized by its globe and can reach past the disc, so it must not take pointer
    // hits itself.
    node._IconImage->RaycastTarget = false;
    node._IconImage->GetRect().Place(Anchor::Center, {}, Vector2(GlobeDiameter / PlanetPortraits::GlobeShare));

    node._NumberPlate = Kit::Fill(object, "NumberPlate", Theme::Line, ShapeForm::Hexagon);
    // Rises 20 above the disc's top edge and covers 26 of the disc.
    node._NumberPlate->GetRect().Place(Anchor::Top, {0, 20}, {40, 46});
    node._MissionObjectIDCount =
        Kit::Value(*node._NumberPlate, "Number").SetFontSize(26.0f).SetAlignment(Anchor::Center);
    node._NameText = Kit::Value(object, "Name", TextKind::Small).SetWrap(false).SetAlignment(Anchor::Center);
    node._NameText->ShadowColor = Theme::Ground;
    // The name hangs below the disc, from 12 to 46 under its edge, and may be wider than the node.
    node._NameText->GetRect().Place(Anchor::Bottom, {0, -46}, {256, 34});
    node._PassedMark = BuildPassedMark(object);
    return node;
}

// The base call stores the state and updates the connector; the rest recolours the parts that
// Build created, so Build must have run.
void MissionObject::SetState(MissionElementState state) {
    MissionProgressElement::SetState(state);
    Light(*_GlowImage, state);
    _IconImage->Color = LookOf(state).Icon;
    _NameText->Color = LookOf(state).Name;
    _NumberPlate->Color = LookOf(state).Glow;
    // The plate has the state's glow colour, which is dark when locked and bright otherwise, so
    // the number takes the opposite tone.
    _MissionObjectIDCount->Color = state == MissionElementState::Locked ? Theme::Text : Theme::Ink;
    _PassedMark->SetActive(state == MissionElementState::Passed);
}

MissionRewardObject& MissionRewardObject::Build(Object& object) {
    auto& node = object.Add<MissionRewardObject>();
    node.BuildFrame(RewardDiameter);
    node._RewardIcon = Kit::Picture(object, "Container");
    node._RewardIcon->GetRect().Stretch(14.0f);
    node._PassedMark = BuildPassedMark(object);
    return node;
}

// Can be called again with any state, as each call sets picture, colour and mark anew.
void MissionRewardObject::SetState(MissionElementState state) {
    MissionProgressElement::SetState(state);
    Light(*_GlowImage, state);
    if (state == MissionElementState::Locked) {
        _RewardIcon->SetIcon("gift");
    } else {
        _RewardIcon->SetSprite(Engine::Assets::Get().LoadNow<const Engine::Sprite>("Rewards/Container"));
    }
    // Applied after the picture has been chosen, so the tint holds for the icon and the sprite
    // alike.
    _RewardIcon->Color = LookOf(state).Icon;
    _PassedMark->SetActive(state == MissionElementState::Passed);
}

MissionProgressLine& MissionProgressLine::Build(Object& object) {
    auto& line = object.Add<MissionProgressLine>();
    // The width of 100 is provisional, since ConfigureLine sets the real one. The centred pivot
    // lets it place the line at the midpoint and turn it there.
    line.RectTransform = Engine::RectOf(object).Place(Anchor::Top, {}, {100, 4}).SetPivot({0.5f, 0.5f});
    line._LineImage = Kit::Fill(object, "Line", Theme::Line);
    line._LineImage->GlowSize = 10.0f;

    Engine::Shape& lock = Kit::Fill(object, "Lock", Theme::Panel, ShapeForm::Circle);
    // Kept apart from the line's own transform so that ConfigureLine can undo the rotation for the
    // lock.
    line.LockTransform = lock.GetRect().Place(Anchor::Center, {}, {36, 36});
    line._LockObject = lock.GetObject();
    Kit::Icon(lock, Theme::Icon::Lock, 22.0f, Theme::DimText).GetRect().Place(Anchor::Center, {}, {22, 22});
    return line;
}

// A node passes in only Passed or Locked. Without Passed the glow is made fully transparent, and
// the lock is shown.
void MissionProgressLine::SetState(MissionElementState state) {
    const bool passed = state == MissionElementState::Passed;
    _LineImage->Color = LookOf(state).Glow;
    _LineImage->GlowColor = Theme::Cyan.WithAlpha(passed ? 0.3f : 0.0f);
    _LockObject->SetActive(!passed);
}

} // namespace Quorvex
