/*
 * Builds and runs the dialog that compares the ship's present level with the next one and sells
 * the upgrade. ShowPopup fills both columns and the price from the upgrade table each time it
 * opens. The button sends the purchase to the server, and its callback updates the active ship,
 * rebuilds the one on display and uploads the player's public data. The editor and its active ship
 * must exist before the dialog is shown.
 */
#include "building/ship/UpgradePanel.h"

#include "base/NumberFormat.h"
#include "building/ship/ShipBuildManager.h"
#include "building/ship/UIShip.h"
#include "core/audio/AudioContoller.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "data/PersistentData.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "online/backend/PlayfabManager.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Text;

// Names this wait on the loading screen; the calls that start and end it must use the same id.
constexpr const char* OverlayID = "Button_UpgradeShip";

// Groups one column's texts so that both levels are filled by the same code. It holds references,
// so it must not outlive the texts; the panel keeps its own Ref to each.
struct LevelTexts {
    Text& Level;
    Text& Mass;
    Text& Health;
};

LevelTexts BuildLevel(Kit::Parent row, std::string name, Engine::Color color) {
    Engine::Shape& well = Kit::Panel(row, std::move(name), PanelStyle::Inset);
    well.GetRect().Place(Anchor::Center, {}, {392.0f, 224.0f});
    Engine::RectTransform& column = Kit::Column(well, "Column", 8.0f, 24.0f).Stretch();
    Text& level = Kit::Value(column, "Level", TextKind::Heading);
    Kit::Divider(column);
    const LevelTexts texts{level, Kit::StatRow(column, "Mass", "weight", Theme::Cyan),
                           Kit::StatRow(column, "Health", "heart", Theme::Health)};
    texts.Level.Color = texts.Mass.Color = texts.Health.Color = color;
    return texts;
}

// Fills one column. Mass is the level's allowance per slot times the number of slots: 5 with 6
// slots gives 30. Health is the level's bonus on top of the template's value: 150 and 400 give
// 550.
void ShowLevel(const ShipData& ship, int level, const LevelTexts& texts) {
    const ShipUgradeStats& stats = PersistentData::Instance->DataHolder.GetUpgradeStats(level);
    // Levels count from 0 in the data and from 1 on screen, so a stored 2 reads as level 3.
    texts.Level.SetText(Localization::Format("Level {0}", level + 1));
    texts.Mass.SetText(Base::FormatGeneral(stats.SlotMass * static_cast<float>(ship.Fields.size())));
    texts.Health.SetText(Base::FormatGeneral(stats.HealthUpgrade + ship.TemplateStats()->ShipHealth));
}

// The price is stored with the level being reached, so going from 2 to 3 costs what entry 3 says.
int PriceOf(int level) {
    return PersistentData::Instance->DataHolder.GetUpgradeStats(level).CoinPrice;
}

} // namespace

UpgradePanel& UpgradePanel::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = Kit::Modal(canvas, "UpgradePanel", "Upgrade Ship", {944.0f, 0.0f});
    auto& panel = dialog.Root.Add<UpgradePanel>();
    panel._UpgradeSound = "Upgrade";
    dialog.Close.OnClick.Add(&panel, &UpgradePanel::HidePopup);

    Kit::Label(dialog.Body, "A higher level carries more mass and has a stronger hull.", TextKind::Dim);
    Engine::RectTransform& levels = Kit::Row(dialog.Body, "Levels", Theme::Gap, {}, Anchor::Center);
    const LevelTexts now = BuildLevel(levels, "Now", Theme::Text);
    Kit::Icon(levels, "chevron-double-right", 64.0f, Theme::Gain);
    const LevelTexts next = BuildLevel(levels, "Next", Theme::Gain);
    panel._OldLvl = now.Level;
    panel._OldMass = now.Mass;
    panel._OldHealth = now.Health;
    panel._NewLvl = next.Level;
    panel._NewMass = next.Mass;
    panel._NewHealth = next.Health;

    ThemedButton& buy = Kit::Button(Kit::EqualRow(dialog.Body, "Buttons"), "Buy", "Upgrade", ButtonStyle::Primary);
    buy.OnClick.Add(&panel, &UpgradePanel::Button_UpgradeShip);
    panel._PriceText = buy.Price();
    return panel;
}

void UpgradePanel::ShowPopup() {
    Popup::ShowPopup();
    const ShipData& ship = *ShipBuildManager::Instance->ActiveShip->ShipData;
    // The panel's references are gathered into a temporary LevelTexts; they must already be set,
    // which Build does.
    ShowLevel(ship, ship.ShipLevel, {*_OldLvl, *_OldMass, *_OldHealth});
    ShowLevel(ship, ship.ShipLevel + 1, {*_NewLvl, *_NewMass, *_NewHealth});
    _PriceText->SetText(Kit::WithIcon(Theme::Icon::Coins, std::to_string(PriceOf(ship.ShipLevel + 1))));
}

void UpgradePanel::Button_UpgradeShip() {
    const std::shared_ptr<PlayerShipData> record = ShipBuildManager::RecordOfWorkingShip();
    if (!record) {
        return;
    }
    const int level = ++record->ShipLevel;
    const int price = PriceOf(level);
    if (!ShipBuildManager::CheckCoins(price)) {
        return;
    }

    // Held from the moment of the click, so the callback changes this ship even if another has
    // become active before the server answers.
    const std::shared_ptr<PlayerShipData> active = PersistentData::Instance->ActiveShipData;
    PlayfabManager::Instance->ActivateServerLoadingFullScreen(OverlayID);
    // The level has been paid for, so the record takes it even if the editor has been left meanwhile.
    PlayfabManager::Instance->BuyShipUpgrade(record, price, [panel = Engine::Ref(this), active, level] {
        // Sets the captured number instead of adding one, so the result does not depend on what
        // the cached data holds by then.
        active->GetCachedShipData()->ShipLevel = level;
        active->ApplyChanges();
        // The dialog may be gone when the answer comes. Only the display is skipped then; the data
        // is still updated and uploaded.
        if (panel) {
            panel->ShowUpgradedShip();
        }
        const AllPlayerData& player = *PersistentData::Instance->AllPlayerData;
        PlayfabManager::Instance->DeactivateServerLoadingFullScreen(OverlayID);
        PlayfabManager::Instance->CreateOrReplacePlayerData_MongoDB(player.PlayerDataPublic->PlayfabID,
                                                                    player.GetPlayerPublicDataJson());
    });
}

void UpgradePanel::ShowUpgradedShip() {
    const PersistentData& data = *PersistentData::Instance;
    ShipBuildManager& editor = *ShipBuildManager::Instance;
    UIShip& ship = *editor.ActiveShip;
    ship.ResetStats();
    // With no overlays left, the count differs from the number of slots, so ShowUI makes fresh
    // ones once the new model is ready.
    ship.DestroyOverlays();
    // The data is built from the active ship after the callback has applied the new level, so the
    // order of those steps matters. The stats are shown only when the assignment has finished.
    ship.AssignShipData(data.ActiveShipData->ToShipData(), data.AllPlayerData->PlayerDataPublic,
                        Engine::Guarded(editor, [&editor] { editor.SetStats(); }));
    editor.ShowUpgradeEntry();
    AudioContoller::Instance->PlaySFX(Engine::Assets::Get().LoadNow(_UpgradeSound), 1.0f);
    HidePopup();
}

} // namespace Quorvex
