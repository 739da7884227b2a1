#pragma once

#include "engine/ui/Sprite.h"

namespace Quorvex {

class ContentReader;
struct GameContent;

/// The sprite that an id stands for, or null:
/// - "Glyphs/<name>", an icon of the icon font, and "Flags/<code>", a country's flag;
/// - "HullIcons/<Name>" and "HullSilhouettes/<Name>", drawn from a hull's model;
/// - any other, the drawing content/pictures/<id>.svg.
Engine::SpritePtr LoadPicture(const std::string& id);

/// Names each picture id of the catalogue that stands for nothing. The hull recipes must have been read.
void CheckPictures(ContentReader& reader, const GameContent& content);

} // namespace Quorvex
