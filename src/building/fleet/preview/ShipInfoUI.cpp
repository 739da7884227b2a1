/*
 * Builds and fills a two-line label, with a small line above a large one that is given the lower
 * 58 percent of the height. Text reaches both lines through the second `SetData`, which the ship
 * overload calls after translating the size name; the ship's own name is passed on untranslated.
 */
#include "building/fleet/preview/ShipInfoUI.h"

#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "data/records/ShipData.h"

namespace Quorvex {

ShipInfoUI& ShipInfoUI::Build(Engine::Object& parent, std::string name, Vector2 size) {
    constexpr float NameShare = 0.58f;
    constexpr float SmallestName = 24.0f;
    Engine::RectTransform& box = Kit::Box(parent, std::move(name)).Place(Engine::Anchor::Center, {}, size);
    auto& label = box.Add<ShipInfoUI>();
    label._SizeNameText = Kit::Value(box, "SmallerLine", TextKind::Tag);
    label._SizeNameText->GetRect().Stretch({0.0f, NameShare}, {1.0f, 1.0f});

    label._NameText = Kit::Value(box, "LargerLine", TextKind::Heading);
    label._NameText->GetRect().Stretch({0.0f, 0.0f}, {1.0f, NameShare});
    Engine::TextStyle style = label._NameText->Style();
    // Follows the height of the box: 100 units give 100 * 0.58 * 0.75 = 43.5, which leaves a
    // margin within the line's 58.
    style.Size = size.y * NameShare * 0.75f;
    style.MinSize = SmallestName;
    style.Ellipsis = true;
    label._NameText->SetStyle(style);
    return label;
}

void ShipInfoUI::SetData(const ShipData& shipData) {
    SetData(Localization::GetText(shipData.SizeName), shipData.Name);
}

void ShipInfoUI::SetData(std::string_view smallerText, std::string_view biggerText) {
    // Escaped, so that markup characters in a name appear as plain text.
    _SizeNameText->SetText(Engine::Text::Escape(smallerText));
    _NameText->SetText(Engine::Text::Escape(biggerText));
    GetObject().SetActive(true);
}

} // namespace Quorvex
