#pragma once

namespace Quorvex {

class ContentReader;
struct GameContent;

/// Reports the faults that no single file shows: where a component of the catalogue, its entry in
/// content/templates/components/, and the projectile and sounds named there do not go together.
void CheckComponentTemplates(ContentReader& reader, const GameContent& content);

} // namespace Quorvex
