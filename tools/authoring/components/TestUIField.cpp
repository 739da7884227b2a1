/*
 * Builds a weapon slot's outline with its icon inside, taking shape, colour and icon from
 * SlotLook, and keeps references to the parts.
 */
#include "tools/authoring/components/TestUIField.h"

#include "building/ship/SlotLook.h"
#include "core/ui/Kit.h"

namespace Quorvex::Authoring {

TestUIField& TestUIField::Build(Engine::Object& object, float side) {
    constexpr FieldType Kind = FieldType::Weapon;
    auto& field = object.Add<TestUIField>();
    field.RTransform = Engine::RectOf(object).SetSize(Vector2(side));
    Engine::Shape& outline = Kit::Fill(object, "Outline", Theme::Ground);
    SlotLook::ShapeAs(outline, Kind, side);
    outline.OutlineWidth = 4.0f;
    outline.OutlineColor = SlotLook::ColorOf(Kind).value_or(Theme::DimText);
    field._OutlineImg = outline;
    // The icon takes the outline's colour, so that must be set first; at a side of 48 the icon's
    // size is 24.
    field._Icon = Kit::Icon(outline, SlotLook::IconOf(Kind), side / 2.0f, outline.OutlineColor);
    return field;
}

} // namespace Quorvex::Authoring
