/*
 * Builds the ship editor's scene: camera rig, slot canvases, top bar, side panels, component
 * picker and upgrade dialog. BuildScene creates the manager and the top bar, then BuildLayout
 * nests the screen's boxes and hands them to the smaller builders. Those builders keep the texts,
 * gauges and buttons that change later in the manager's fields, and connect clicks to its methods.
 * The order matters at the end, where the camera rig needs both the stage box and the overlay
 * canvas made earlier.
 */
#include "building/ship/ShipBuildManager.h"

#include "building/Naming.h"
#include "building/ship/CircleStat.h"
#include "building/ship/DockFloor.h"
#include "building/ship/SlotLook.h"
#include "building/ship/UIShip.h"
#include "building/ship/UpgradePanel.h"
#include "building/ship/camera/CameraOrtoPerspSwich.h"
#include "building/ship/picker/ComponentCategories.h"
#include "building/ship/picker/ComponentsPanel.h"
#include "core/loading/SceneLoader.h"
#include "core/ui/Kit.h"
#include "core/ui/widgets/Dropdown.h"
#include "core/ui/widgets/ViewSwich.h"
#include "progression/rewards/PlayerHud.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// Serves both as the gap between a side panel and the screen's edge and as the padding inside that
// panel's column.
constexpr float Edge = 24.0f;
constexpr Vector2 SidePanelSize{384.0f, 704.0f};
// Used twice and must agree: the picker takes this height at the bottom, and the middle box leaves
// the same height free above it.
constexpr float PickerHeight = 248.0f;
constexpr float LegendHeight = 48.0f;

// Returns the column inside the panel, not the panel itself, so callers add rows directly to it.
// The offset is signed along x: the left panel passes +24 and the right one -24, and both thus
// move inwards.
RectTransform& SidePanel(Kit::Parent parent, std::string name, Anchor side, float offset) {
    RectTransform& panel = Kit::Panel(parent, std::move(name)).GetRect().Place(side, {offset, 0.0f}, SidePanelSize);
    return Kit::Column(panel, "Column", 8.0f, Edge).Stretch();
}

// Explains the slot markers by drawing a small sample of each kind with the same SlotLook
// functions as the real overlays, so a change of shape, icon or colour there shows up here too.
void BuildLegend(Kit::Parent parent) {
    constexpr float Sample = 36.0f;
    RectTransform& legend = Kit::Row(parent, "Legend", 40.0f, {}, Anchor::Center).DockBottom(LegendHeight);
    for (const FieldType type : {FieldType::Weapon, FieldType::Utility, FieldType::DefenceSlot, FieldType::Engines}) {
        // ColorOf is empty while there is no game data or no entry for the kind; the sample is
        // then drawn in the dim text colour.
        const Engine::Color color = SlotLook::ColorOf(type).value_or(Theme::DimText);
        RectTransform& entry = Kit::Row(legend, "Entry", 10.0f);
        Engine::Shape& sample = Kit::Fill(entry, "Sample", Theme::Ground.WithAlpha(0.7f));
        sample.GetRect().Place(Anchor::Center, {}, Vector2(Sample));
        sample.OutlineWidth = Theme::LineWidth;
        sample.OutlineColor = color;
        SlotLook::ShapeAs(sample, type, Sample);
        Kit::Icon(sample, SlotLook::IconOf(type), 22.0f, color);
        Kit::Label(entry, SlotLook::NameOf(type), TextKind::Small).SetWrap(false);
    }
}

void BuildPicker(Kit::Parent screen) {
    RectTransform& picker = Kit::Box(screen, "Picker").DockBottom(PickerHeight);
    picker.Add<Engine::Shape>(Theme::Ground.WithAlpha(0.92f));
    Kit::Divider(picker).GetRect().DockTop(Theme::LineWidth);
    ComponentCategories::Build(picker.GetObject());
    ComponentsPanel::Build(picker.GetObject());
}

// Connects the switch to the camera rig. Each option has an animated and an instant event, and all
// four need a handler so that the camera follows the switch however it is set.
void BuildViewSwitch(Kit::Parent row, CameraOrtoPerspSwich& view) {
    Kit::Spacer(row);
    ViewSwich& control = ViewSwich::Build(row.Object, "View", {"Slots", "view-grid"}, {"3D", "rotate-3d"});
    control.GetRect().SetWidth(360.0f);
    control.OnFirstOption.Add(&view, &CameraOrtoPerspSwich::SwichToOrtho);
    control.OnSecondOption.Add(&view, &CameraOrtoPerspSwich::SwichToPerspective);
    control.OnFirstOptionInstant.Add(&view, &CameraOrtoPerspSwich::SwichToOrthoInstant);
    control.OnSecondOptionInstant.Add(&view, &CameraOrtoPerspSwich::SwichToPerspInstant);
    Kit::Spacer(row);
}

// A small button whose price text is styled as coins. The amount is not set here: callers keep
// Price() in a field for that.
ThemedButton& PricedButton(Kit::Parent parent, std::string name, std::string_view key) {
    ThemedButton& button = Kit::SmallButton(parent, std::move(name), key);
    button.Price().SetFontSize(26.0f).Color = Theme::Coins;
    return button;
}

} // namespace

void ShipBuildManager::BuildScene() {
    auto& editor = Object::Create("ShipBuildManager").Add<ShipBuildManager>();
    const PlayerHud hud = PlayerHud::BuildWithBack("Ship Editor");
    // Leaving by the back button only loads the fleet scene; this handler does not call
    // Button_Save.
    hud.Back->OnClick.Add(editor, [] { SceneLoader::LoadScene(SceneNames::FleetEdit); });
    editor.BuildLayout(hud.Left);
}

void ShipBuildManager::BuildLayout(RectTransform& topBarRow) {
    _ShipTemplate = UIShip::Prefab();
    BuildDockFloor();
    GraphicRaycaster = UIShip::BuildOverlayCanvas();
    // A second canvas for components lifted off a slot, sorted above the first so that they are
    // drawn over the overlays.
    Engine::Canvas& carriedSlots = UIShip::BuildOverlayCanvas().SetSortOrder(1);
    carriedSlots.GetObject().SetName("CarriedSlots");
    // BuildOverlayCanvas gives each canvas the overlay tag, and UIShip::ShowUI finds its container
    // by that tag. Clearing it here leaves one canvas with the tag, so the overlays cannot land
    // among the carried copies.
    carriedSlots.GetObject().SetTag({});
    DragComponentWorldContainer = carriedSlots.GetObject();

    RectTransform& screen = Kit::Screen("ShipEditor");
    RectTransform& middle = Kit::Box(screen, "Middle").Stretch({0.0f, Theme::TopBarHeight, 0.0f, PickerHeight});
    // The space left between the side panels: 24 + 384 = 408 units are kept free on both sides.
    RectTransform& between = Kit::Box(middle, "Between").Stretch({Edge + SidePanelSize.x, 0.0f});
    // The part given to the camera rig. Its bottom inset is 48 + 8 = 56, which keeps the ship
    // clear of the legend.
    RectTransform& stage = Kit::Box(between, "Stage").Stretch({Edge, Edge, Edge, LegendHeight + 8.0f});
    BuildLegend(between);
    BuildShipPanel(SidePanel(middle, "ShipPanel", Anchor::Left, Edge));
    BuildActionPanel(SidePanel(middle, "ActionPanel", Anchor::Right, -Edge));
    BuildPicker(screen);
    UpgradePanel::Build(screen.GetObject());
    // Cards dragged from the picker get their own screen at the effects order, apart from the
    // world-space container used for components lifted off a slot.
    DragComponentContainer = Kit::Screen("CarriedCards", Theme::Order::Effects).GetObject();

    // One group on the overlay canvas lets the rig treat all the slot overlays together.
    auto& overlays = GraphicRaycaster->GetObject().Add<Engine::CanvasGroup>();
    BuildViewSwitch(topBarRow, CameraOrtoPerspSwich::BuildRig(stage, overlays));
}

void ShipBuildManager::BuildShipPanel(RectTransform& panel) {
    RectTransform& head = Kit::Row(panel, "Head").SetHeight(36.0f);
    _HullText = Kit::Value(head, "Class", TextKind::Tag);
    Kit::GrowWide(*_HullText);
    _ShipLevelText = Kit::Value(head, "ShipLevel", TextKind::Tag).SetAlignment(Anchor::Right);
    _ShipLevelText->Color = Theme::Cyan;

    Engine::InputField& name = Naming::BuildField(panel, "ShipName", "Ship Name");
    // The handler ignores the new text it is given and passes the field itself, read through
    // _NameField. That reference is set on the next line, so nothing may change the text in
    // between.
    name.OnValueChanged.Add(this, [this](const std::string&) { InputField_NameYourShip(*_NameField); });
    _NameField = name;

    const auto heading = [&panel](std::string_view key) {
        Kit::Spacer(panel);
        Engine::Text& text = Kit::Label(panel, key, TextKind::Tag);
        Kit::Divider(panel);
        text.Color = Theme::Text;
    };
    heading("Defence");
    RectTransform& defence = Kit::Column(panel, "Defence", 0.0f);
    _HealthText = Kit::StatRow(defence, "Health", "heart", Theme::Health);
    _ArmorStat = Kit::StatRow(defence, "Armor", "hexagon", Theme::Armor);
    _ShieldsStat = Kit::StatRow(defence, "Shields", "shield", Theme::Shields);
    _AntiMissileStat = Kit::StatRow(defence, "Point defence", "radar", Theme::Violet);
    _EvasionStat = Kit::StatRow(defence, "Evasion", "run", Theme::Text);
    heading("Damage per second");
    RectTransform& damage = Kit::Column(panel, "Damage", 0.0f);
    _BallisticStat = Kit::StatRow(damage, "Ballistic", "crosshairs", Theme::Amber);
    _EnergyStat = Kit::StatRow(damage, "Energy", "white-balance-sunny", Theme::Cyan);
    _MissileStat = Kit::StatRow(damage, "Missile", "rocket", Theme::Violet);
}

void ShipBuildManager::BuildActionPanel(RectTransform& panel) {
    RectTransform& gauges = Kit::EqualRow(panel, "Gauges");
    _PowerFill = CircleStat::Build(gauges.GetObject(), {.Key = "Power",
                                                        .OverKey = "Low power",
                                                        .WarningKey = "Not enough power. Add more reactors",
                                                        .Icon = "flash",
                                                        .Color = Theme::Green});
    _MassFill = CircleStat::Build(gauges.GetObject(), {.Key = "Mass",
                                                       .OverKey = "Too heavy",
                                                       .WarningKey = "Too much mass. Upgrade or add more thrusters",
                                                       .Icon = "weight",
                                                       .Color = Theme::Cyan});
    // The warnings stand beside the panel, one under the other.
    float top = 0.0f;
    // Goes through the gauges in the order power, mass; `top` carries the position for the next
    // warning.
    for (const CircleStat* gauge : {_PowerFill.Get(), _MassFill.Get()}) {
        RectTransform& warning = gauge->Warning();
        // `panel` is the inner column, so its parent is the framed panel. Moving the warning there
        // takes it out of the column's rows.
        warning.GetObject().SetParent(panel.GetObject().Parent(), Engine::Keep::Local);
        // The warning's top right corner is tied to the panel's top left corner, one gap further
        // left, so it grows away from the panel.
        warning.SetAnchors({0.0f, 1.0f}).SetPivot({1.0f, 1.0f}).SetAnchoredPosition({-Theme::Gap, top});
        // Y points up, so lower means smaller: after a warning 60 units high, the next starts at
        // -68.
        top -= warning.Height() + 8.0f;
    }

    Kit::Spacer(panel);
    Kit::Label(panel, "Fighting distance", TextKind::Tag);
    _ShipTacticsDropdown = Dropdown::Build(panel.GetObject(), "Tactic");
    _ShipTacticsDropdown->GetRect().SetSize({0.0f, Theme::SmallControl});
    // The position in this list is the tactic's number: 0 for close, 1 for medium, 2 for long.
    // Reordering the keys changes what a choice means. Each handler captures its own copy of
    // `value`, so the later increment does not affect it.
    for (int value = 0; const char* key : {"Close range", "Medium range", "Long range"}) {
        _ShipTacticsDropdown->AddItem(key, std::to_string(value)).OnSelect.Add(this, [this, value] {
            OnShipTacticsChange(value);
        });
        ++value;
    }

    Kit::Spacer(panel);
    RectTransform& buttons = Kit::Column(panel, "Buttons");
    ThemedButton& upgrade = PricedButton(Kit::Column(buttons, "UpgradePlace"), "Upgrade", "Upgrade");
    upgrade.OnClick.Add(this, &ShipBuildManager::Button_UpgradeShip);
    // The object is kept as well as the price text, so that the whole button can be reached later.
    _UpgradeButton = upgrade.GetObject();
    _UpgradePrice = upgrade.Price();
    ThemedButton& autoEquip = PricedButton(buttons, "AutoEquip", "Auto Equip");
    autoEquip.OnClick.Add(this, &ShipBuildManager::Button_AutoEquip);
    _AutoEquipPriceText = autoEquip.Price();
    ThemedButton& save = Kit::Button(buttons, "Save", "Save", ButtonStyle::Primary);
    save.GetRect().SetWidth(0.0f);
    save.OnClick.Add(this, &ShipBuildManager::Button_Save);
}

} // namespace Quorvex
