#pragma once

#include "data/records/Enums.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// The counter of the player's coins or crystals.
class CurrencyUI : public Engine::Component {
public:
    /// Named "CoinCounter" or "CrystalCounter", with a size of its own. With `leadsToShop` a tap loads the shop.
    static CurrencyUI& Build(Engine::Object& parent, CurrencyType currency, bool leadsToShop = false);

    /// "999", "1.00k", "2.50m".
    static std::string FormatAmount(int amount);
    /// The active counters of a currency in the loaded scenes.
    static std::vector<CurrencyUI*> FindActive(CurrencyType currency);
    static void RefreshAll();

    void Refresh();
    /// Shows this in place of the balance, until the next refresh.
    void ShowText(std::string_view text);
    /// Where flying rewards land.
    Engine::Transform& Icon() const { return *_icon; }

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }

    CurrencyType _Currency = CurrencyType::Coins;
    Engine::Ref<Engine::Text> _Value;
    Engine::Ref<Engine::Transform> _icon;
};

} // namespace Quorvex
