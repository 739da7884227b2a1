#pragma once

#include "data/records/Enums.h"
#include "engine/math/Color.h"

#include <optional>
#include <string_view>

namespace Engine {
class Image;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

struct ShipComponentData;

/// How the kinds of slot are told apart, and what every picture of a component shares.
namespace SlotLook {

/// Empty before the game's data exists, and for a kind that the catalogue gives no colour.
std::optional<Engine::Color> ColorOf(FieldType type);
/// A name in the icon font.
std::string_view IconOf(FieldType type);
/// A localization key.
std::string_view NameOf(FieldType type);
/// Gives a square with this side the outline by which the kind is known.
void ShapeAs(Engine::Shape& square, FieldType type, float side);

/// The image gets the sprite with this asset id, now or when it has loaded.
void LoadIcon(Engine::Image& image, const std::string& id);
/// Shows the component's mark in a text whose parent is a badge, or hides the badge when it has none.
void ShowLevel(Engine::Text& levelText, const ShipComponentData& component);

} // namespace SlotLook
} // namespace Quorvex
