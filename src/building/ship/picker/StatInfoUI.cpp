/*
 * Builds the template for a row of a component's statistics and fills the rows made from it.
 */
#include "building/ship/picker/StatInfoUI.h"

#include "building/ship/SlotLook.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"

namespace Quorvex {

Engine::Template<StatInfoUI> StatInfoUI::Prefab() {
    return {"Stat", [](Engine::Object& object) -> StatInfoUI& {
                Engine::RectOf(object).SetHeight(52.0f);
                object.Add<Engine::HorizontalLayoutGroup>(Theme::Gap, Engine::Insets(), Engine::Anchor::Left);
                auto& row = object.Add<StatInfoUI>();
                row._Icon = Kit::Icon(object, {}, 36.0f, Theme::Cyan);
                row.Name = Kit::Value(object, "Name", TextKind::Dim).SetWrap(false);
                // The name takes the spare width, which pushes the figure to the right.
                Kit::GrowWide(*row.Name);
                row.Value = Kit::Value(object, "Value").SetAlignment(Engine::Anchor::Right);
                return row;
            }};
}

void StatInfoUI::SetData(const StatInfo& info) {
    const bool negative = info.StatData.IsNegative;
    const GameDataManager& game = *GameDataManager::Instance;
    SlotLook::LoadIcon(*_Icon, info.StatData.Icon);
    Kit::SetKey(*Name, info.StatData.Name);
    // Sign and colour come from the kind of statistic and not from the figure, so the text in
    // Value has to be unsigned: 12 becomes -12 for a negative kind and +12 for the others.
    Value->SetText((negative ? "-" : "+") + info.Value);
    Value->Color = negative ? game.StatNegativeColor : game.StatPositiveColor;
}

} // namespace Quorvex
