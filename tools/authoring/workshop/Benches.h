#pragma once

#include "core/ui/Kit.h"
#include "data/records/ShipData.h"
#include "tools/authoring/workshop/Workshop.h"

namespace Quorvex::Authoring {

// Each of these fills the work scene, and makes its side panel last.

void BuildSlotsBench(const ShipData& hull);
void BuildTrialBench(const ShipData& hull, const std::vector<std::string>& fit);
void BuildResearchBench(int category);
void BuildNormalsBench(const ShipData& hull);
void BuildLeadBench();

/// What the arrows at the top of the side panel step through.
enum class Arrows { None, Hulls, Categories };

/// The tabs and the side panel, with a title and a note. Gives the panel's column, for more.
Engine::RectTransform& BuildPanel(std::string_view title, std::string_view note, Arrows arrows);
/// A main camera that looks straight down, with +z up, and has the origin in the middle of the room beside the panel.
Engine::Camera& BuildTopCamera(float halfHeight);

} // namespace Quorvex::Authoring
