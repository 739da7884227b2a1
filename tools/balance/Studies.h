#pragma once

#include "tools/balance/PlainStrategy.h"
#include "tools/balance/Report.h"
#include "tools/balance/Simulator.h"

/// The measurements of docs/balance.md. Each fights its battles and judges its figures.
namespace Quorvex::Balance {

// ProgressStudies.cpp
/// The tutorial's three ships against the first opponent, with each hull that a new player can buy in turn.
void MeasureFirstBattle(Simulator& game, Report& report, int battles);
/// New players who follow the plain strategy.
void MeasureCampaigns(Simulator& game, Report& report, int runs, int battlesEach, PlainStrategy::Priority priority);

// DesignStudies.cpp. Both sides get the same hulls and tier; the battles go round all player levels.
/// Weapons aimed at the weakest defence against weapons aimed at the strongest.
void MeasureCounters(Simulator& game, Report& report, int battles);
/// Each weapon family against each other, through evenly shared defences.
void MeasureFamilies(Simulator& game, Report& report, int battlesEachPair);

} // namespace Quorvex::Balance
