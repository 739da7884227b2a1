#pragma once

#include "tools/balance/PlainStrategy.h"
#include "tools/balance/Report.h"
#include "tools/balance/Simulator.h"

/// The measurements of docs/balance.md. Each fights its battles and judges its figures.
namespace Quorvex::Balance {

// ProgressStudies.cpp
/// The tutorial's three ships against the first opponent, with each hull that a new player can buy in turn.
void MeasureFirstBattle(Simulator& game, Report& report, int battles);
/// New players who follow the plain strategy; with `byLevel`, also the figures of each player level.
void MeasureCampaigns(Simulator& game, Report& report, int runs, int battlesEach, PlainStrategy::Priority priority,
                      bool byLevel);
/// The journeys' missions, each tried by players of the plain strategy as soon as it opens and then before each
/// progress battle until it is won. The missions' battles are forgotten; a run ends once every journey is done.
void MeasureMissions(Simulator& game, Report& report, int runs, int battlesEach, PlainStrategy::Priority priority);
/// Players of the plain strategy who differ only in how they fit: once and never again, by auto-equip before each
/// battle, and aimed at the opponent's weakest defence before each battle. Each run gives all three the same start.
void MeasureRefits(Simulator& game, Report& report, int runs, int battlesEach, PlainStrategy::Priority priority);

// DesignStudies.cpp. Both sides get the same hulls and tier; the battles go round all player levels.
/// Weapons aimed at the weakest defence against weapons aimed at the strongest.
void MeasureCounters(Simulator& game, Report& report, int battles);
/// Each weapon family against each other, through evenly shared defences.
void MeasureFamilies(Simulator& game, Report& report, int battlesEachPair);

} // namespace Quorvex::Balance
