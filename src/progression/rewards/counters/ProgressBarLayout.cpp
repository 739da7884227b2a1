// The look of the bar of progress battles.

#include "core/ui/Kit.h"
#include "progression/rewards/counters/ProgressBar.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::RectTransform;
using Engine::ShapeForm;

// A diamond centred in its parent, with a halo of its own colour at 35% opacity.
Engine::Shape& BuildGem(Kit::Parent parent, std::string name, Engine::Color color, float size) {
    Engine::Shape& gem = Kit::Fill(parent, std::move(name), color, ShapeForm::Diamond);
    gem.GlowSize = 14.0f;
    gem.GlowColor = color.WithAlpha(0.35f);
    gem.GetRect().Place(Anchor::Center, {}, Vector2(size));
    return gem;
}

} // namespace

ProgressBarPoint& ProgressBarPoint::Build(RectTransform& cell, bool milestone, bool leadsOn) {
    auto& point = cell.Add<ProgressBarPoint>();
    if (leadsOn) {
        Engine::Shape& line = Kit::Fill(cell, "Line", Theme::Line.Scaled(1.4f));
        line.GetRect().Stretch({0.5f, 0.5f}, {1.5f, 0.5f}, {0.0f, -1.5f});
        // Listed with the glow images, so winning this battle also lights the way to the next.
        point._GlowImages.emplace_back(Kit::Fill(line, "Lit", Theme::Cyan));
    }
    // Added after the line so that it covers the line's start.
    Engine::Shape& frame = Kit::Fill(cell, "Frame", Theme::Ground, ShapeForm::Diamond);
    frame.GetRect().Place(Anchor::Center, {}, Vector2(milestone ? 44.0f : 28.0f));
    point._Images.emplace_back(frame);
    point._GlowImages.emplace_back(BuildGem(frame, "Glow", Theme::Cyan, milestone ? 24.0f : 26.0f));
    point.PositionObj = frame.GetTransform();
    if (milestone) {
        // An unwon milestone is outlined in amber. Once won it takes the same active colour as the
        // others.
        point._InactiveColor = Theme::Amber;
    }
    return point;
}

ProgressBar& ProgressBar::Build(Engine::Object& parent) {
    const Engine::BuildScope scope;
    RectTransform& rect = Kit::Box(parent, "ProgressBar").Place(Anchor::Center, {}, {600, 48});
    auto& bar = rect.Add<ProgressBar>();
    for (int step = 1; step <= BattlesToAStage; ++step) {
        const float end = static_cast<float>(step) / BattlesToAStage;
        // Each cell is a tenth of the width: step 4 spans 0.3 to 0.4, which is 180 to 240 of 600
        // units.
        RectTransform& cell = Kit::Box(rect, "Point").Stretch({end - 1.0f / BattlesToAStage, 0.0f}, {end, 1.0f});
        // Steps 5 and 10 are milestones. Points are stored in battle order, which SetProgress and
        // PlaceBadge rely on for their indices.
        const bool milestone = step % (BattlesToAStage / 2) == 0;
        bar._ProgressBarPoints.emplace_back(ProgressBarPoint::Build(cell, milestone, step < BattlesToAStage));
    }
    // Built after the cells, so the badge and its marker are drawn over the points.
    bar.BuildBadge();
    return bar;
}

void ProgressBar::BuildBadge() {
    RectTransform& badge = Kit::Row(*this, "Badge", 10.0f, {}, Anchor::Center).Place(Anchor::Center, {}, {300, 48});
    _LevelObj = badge.GetTransform();
    Kit::Label(badge, "Battle", TextKind::Button).ShadowColor = Theme::Ground;
    _LevelText = Kit::Value(badge, "Level");
    _LevelText->Color = Theme::Amber;
    _LevelText->ShadowColor = Theme::Ground;
    _ArenaRewardIcon = Kit::Icon(badge, Theme::Icon::ArenaEnergy, 36.0f, Theme::Amber).GetObject();
    _ArenaRewardIcon->SetName("ArenaRewardIcon");
    // PlaceBadge lifts the badge by _LevelOffset above a point, and the marker hangs the same
    // distance below the badge, so it lands on the point itself. Both must use the same offset.
    Kit::Float(BuildGem(badge, "Marker", Theme::Amber, 30.0f)).SetAnchoredPosition({0.0f, -_LevelOffset});
}

} // namespace Quorvex
