#pragma once

namespace Quorvex {

class ContentReader;
struct GameContent;

/// Reads and checks catalogue/quests.json; a `GameContent::Loader`.
void LoadQuestCatalogue(ContentReader& reader, GameContent& content);

} // namespace Quorvex
