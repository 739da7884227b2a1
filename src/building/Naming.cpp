/*
 * Checks the length of ship and fleet names and builds the input field they are typed into.
 */
#include "building/Naming.h"

#include "base/Utf8.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/dialogs/InputTextPrompt.h"

namespace Quorvex::Naming {
namespace {

// The message in `ShowTooShort` spells out this number, so the two have to change together.
constexpr std::size_t ShortestName = 3;
constexpr int LongestName = 24;

} // namespace

bool IsLongEnough(std::string_view name) {
    return Base::Utf8::Length(name) >= ShortestName;
}

void ShowTooShort() {
    InputTextPrompt::Instance->ShowErrorText(Localization::GetText("The name must be at least 3 characters long."));
}

Engine::InputField& BuildField(Engine::RectTransform& column, std::string objectName, std::string_view placeholderKey) {
    constexpr float Inset = 16.0f;
    constexpr float Pencil = 32.0f;
    Engine::InputField& field = Kit::Input(column, std::move(objectName), placeholderKey);
    field.GetRect().SetSize({0.0f, Theme::SmallControl});
    field.CharacterLimit = LongestName;
    // Room for a default name in every language, such as "Flotte von Player 1234".
    field.Line()->SetFont(Engine::Font::Title).SetFontSize(24.0f);
    // The right inset is 32 + 1.5 * 16 = 56 units: the pencil covers 16 to 48 from the right edge,
    // which leaves 8 between it and the text.
    Engine::RectOf(*field.Line()->GetObject().Parent()).Stretch({Inset, 0.0f, Pencil + 1.5f * Inset, 0.0f});
    Engine::Image& pencil = Kit::Icon(field, Theme::Icon::Edit, Pencil, Theme::DimText);
    pencil.GetRect().Place(Engine::Anchor::Right, {-Inset, 0.0f}, Vector2(Pencil));
    return field;
}

} // namespace Quorvex::Naming
