#pragma once

#include <string>

namespace Quorvex {

/// Reads and checks the effects and templates of the content folder, and tells the run's assets how to make ships,
/// models, wrecks, components and explosions. Throws `std::runtime_error`, naming file and entry, for broken content.
void RegisterShipAssets(const std::string& contentFolder);

} // namespace Quorvex
