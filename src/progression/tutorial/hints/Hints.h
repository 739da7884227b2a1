#pragma once

// The tutorial's hints. Each of these is called when its scene has been built, and finds the controls by their names.
// content/tutorial/tasks.json says which task waits for which.

namespace Quorvex {

void AddHomeHints();
void AddFleetEditorHints();
void AddShipShopHints();
void AddShipEditorHints();
void AddResearchHints();

} // namespace Quorvex
