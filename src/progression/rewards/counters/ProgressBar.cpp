/*
 * Lights the points of the battles won in the present stage and places a badge at the next one.
 * OnStart sets figures and points at once and moves the badge a frame later.
 */
#include "progression/rewards/counters/ProgressBar.h"

#include "data/PersistentData.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void ProgressBarPoint::Activate() {
    Paint(_ActiveColor, _StrokeWidthActive);
    for (const auto& glow : _GlowImages) {
        glow->Color = _ActiveColor;
        glow->GetObject().SetActive(true);
    }
}

void ProgressBarPoint::Deactivate() {
    Paint(_InactiveColor, _StrokeWidthInactive);
    for (const auto& glow : _GlowImages) {
        glow->GetObject().SetActive(false);
    }
}

// Touches only the outline, so the fill of the frame stays the same in both states.
void ProgressBarPoint::Paint(Engine::Color color, float strokeWidth) {
    for (const auto& image : _Images) {
        image->OutlineColor = color;
        image->OutlineWidth = strokeWidth;
    }
}

void ProgressBar::SetProgress(int progressLvl) {
    _LevelText->SetText(std::to_string(progressLvl + 1));
    // With 49 battles won the next is the 50th, so the icon shows.
    _ArenaRewardIcon->SetActive((progressLvl + 1) % BattlesToAnArenaReward == 0);
    for (int index = 0; const auto& point : _ProgressBarPoints) {
        // The old index is compared: 23 battles won light points 0, 1 and 2, and 20 light none.
        index++ < progressLvl % BattlesToAStage ? point->Activate() : point->Deactivate();
    }
}

void ProgressBar::OnStart() {
    const int progress = PersistentData::Instance->AllPlayerData->PlayerData.ProgressLevel;
    SetProgress(progress);
    PersonalUtility::DelayByFrames([this, progress] { PlaceBadge(progress); }, 1, *this);
}

void ProgressBar::PlaceBadge(int progressLvl) {
    constexpr int FirstNumberTooLong = 10'000;
    // The remainder is the index of the next battle's point: 23 battles won pick index 3, the
    // fourth.
    const Engine::Transform& point = *ClampedRow(_ProgressBarPoints, progressLvl % BattlesToAStage)->PositionObj;
    // The offset is applied in the point's own space, so it scales with the canvas.
    _LevelObj->SetPosition(point.TransformPoint(Engine::Axis::Up * _LevelOffset));
    _LevelText->SetText(std::to_string((progressLvl + 1) % FirstNumberTooLong));
}

} // namespace Quorvex
