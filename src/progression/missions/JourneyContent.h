#pragma once

namespace Quorvex {

class ContentReader;
struct GameContent;

/// A loader for `GameDataManager::AddContentLoader`, to follow that of content/space. It reads and checks
/// catalogue/journeys.json, and makes each mission's opponent and star system.
void LoadJourneys(ContentReader& reader, GameContent& content);

} // namespace Quorvex
