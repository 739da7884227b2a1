#pragma once

#include "core/ui/Theme.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

/// One battle on the `ProgressBar`, lit once it has been won.
class ProgressBarPoint : public Engine::Component {
public:
    /// A milestone pays more than its neighbours, and is drawn larger. `leadsOn` adds the line to the next point.
    static ProgressBarPoint& Build(Engine::RectTransform& cell, bool milestone, bool leadsOn);

    void Activate();
    void Deactivate();

    Engine::Ref<Engine::Transform> PositionObj;

private:
    void Paint(Engine::Color color, float strokeWidth);

    std::vector<Engine::Ref<Engine::Shape>> _Images;
    std::vector<Engine::Ref<Engine::Shape>> _GlowImages;
    Engine::Color _ActiveColor = Theme::Cyan;
    Engine::Color _InactiveColor = Theme::DimText.Scaled(0.7f);
    float _StrokeWidthActive = 4.0f;
    float _StrokeWidthInactive = 2.0f;
};

/// The ten battles of the present stage, with a badge over the one that comes next.
class ProgressBar : public Engine::Component {
public:
    static constexpr int BattlesToAStage = 10;
    static constexpr int BattlesToAnArenaReward = 50;

    /// 600 x 48 until it is placed; the badge stands above that.
    static ProgressBar& Build(Engine::Object& parent);

    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }
    /// Takes the number of battles won.
    void SetProgress(int progressLvl);

private:
    void OnStart() override;
    void PlaceBadge(int progressLvl);
    void BuildBadge();

    std::vector<Engine::Ref<ProgressBarPoint>> _ProgressBarPoints;
    Engine::Ref<Engine::Transform> _LevelObj;
    Engine::Ref<Engine::Text> _LevelText;
    /// In canvas units.
    float _LevelOffset = 52.0f;
    Engine::Ref<Engine::Object> _ArenaRewardIcon;
};

} // namespace Quorvex
