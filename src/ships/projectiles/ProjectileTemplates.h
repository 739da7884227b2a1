#pragma once

namespace Quorvex {

class ContentReader;

/// Adds a `ProjectileTemplate` for each entry of content/templates/projectiles.json to the run's assets.
void RegisterProjectileTemplates(ContentReader& content);

} // namespace Quorvex
