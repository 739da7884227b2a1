#include "online/social/StatisticItem.h"

#include "core/ui/Kit.h"

namespace Quorvex {

StatisticItem& StatisticItem::Build(Engine::Object& parent, std::string_view nameKey, std::string_view icon) {
    Engine::Text& value = Kit::StatRow(parent, nameKey, icon);
    auto& item = value.GetObject().Parent()->Add<StatisticItem>();
    item.Name = nameKey;
    item._Value = value;
    return item;
}

void StatisticItem::SetValue(std::string value) {
    _Value->SetText(std::move(value));
}

} // namespace Quorvex
