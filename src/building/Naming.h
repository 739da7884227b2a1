#pragma once

#include <string>
#include <string_view>

namespace Engine {
class InputField;
class RectTransform;
} // namespace Engine

/// What the names of ships and of fleets share.
namespace Quorvex::Naming {

/// Counts characters, spaces included.
bool IsLongEnough(std::string_view name);
/// Says so in the open `InputTextPrompt`.
void ShowTooShort();

/// A field with a pencil at its end, as the next entry of `column`.
Engine::InputField& BuildField(Engine::RectTransform& column, std::string objectName, std::string_view placeholderKey);

} // namespace Quorvex::Naming
