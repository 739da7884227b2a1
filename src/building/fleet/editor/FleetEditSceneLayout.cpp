/*
 * Builds the interface of the fleet editor: the ship list on the left, the board in the middle and
 * a column of controls on the right. `BuildLayout` makes what both editors share and returns the
 * column, to which `BuildScene` adds the name field, the buy button and the save button. The order
 * of these calls matters, because entries are placed relative to those already in the column. The
 * cards themselves come later, from the builders stored here.
 */
#include "building/fleet/editor/FleetEditSceneManager.h"

#include "building/Naming.h"
#include "building/fleet/editor/FleetGrid.h"
#include "building/fleet/editor/ShipFleetMenu.h"
#include "building/fleet/editor/SlotCards.h"
#include "building/fleet/editor/UIShipCard.h"
#include "building/fleet/shop/BuyShipSlot.h"
#include "core/ui/Kit.h"
#include "progression/rewards/PlayerHud.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

constexpr float Edge = 24.0f;
constexpr float ListWidth = 536.0f;
constexpr float SideWidth = 416.0f;
/// The room between the two panels that the board is fitted into, seen from them.
constexpr float BoardMargin = 32.0f;

/// Gives the list of cards.
Kit::List BuildShipList(RectTransform& panel) {
    // Used twice below: as the height of the heading and as the top inset of the list, so that the
    // list starts where the heading ends.
    constexpr float HeadHeight = 104.0f;
    RectTransform& head = Kit::Column(panel, "Head", 0.0f, {Edge, 0.0f}, Anchor::Left).DockTop(HeadHeight);
    Kit::Label(head, "Your ships", TextKind::Heading);
    Kit::Label(head, "Drag a ship onto the grid", TextKind::Small).SetWrap(false);
    const Kit::List list = Kit::ScrollList(panel, "Ships", Engine::ScrollAxes::Vertical, 12.0f);
    list.GetRect().Stretch({Theme::Gap, HeadHeight, 4.0f, Theme::Gap});
    return list;
}

/// No button to press, but a place to drop a ship.
Engine::Shape& BuildSellButton(RectTransform& column) {
    // A plain panel, as the drop is handled by `ShipFleetMenu`, which receives this rectangle in
    // `BuildLayout`.
    Engine::Shape& well = Kit::Panel(column, "Sell", PanelStyle::Inset);
    well.GetRect().SetSize({0.0f, 200.0f});
    well.GlowColor = Theme::Coins.WithAlpha(0.35f);
    RectTransform& lines = Kit::Column(well, "Lines", 4.0f, {Theme::Gap, 0.0f}, Anchor::Center).Stretch();
    Kit::Icon(lines, "cash-multiple", 56.0f, Theme::Coins);
    Kit::Label(lines, "Sell", TextKind::Button);
    Kit::Label(lines, "Drop a ship here", TextKind::Small).SetAlignment(Anchor::Center);
    return well;
}

} // namespace

void FleetEditSceneManager::BuildScene() {
    auto& editor = Object::Create("FleetEditSceneManager").Add<FleetEditSceneManager>();
    RectTransform& column = editor.BuildLayout();
    editor.BuildNameField(column);
    editor.BuildBuyButton(column);
    BuildMainButton(column, "Save", "Save").OnClick.Add(&editor, &FleetEditSceneManager::Button_CreateFleet);
    PlayerHud::BuildWithBack("Fleet Editor").Back->OnClick.Add(&editor, &FleetEditSceneManager::Button_Close);
}

RectTransform& FleetEditSceneManager::BuildLayout() {
    // Each entry pairs an object name with the function that builds the card. They have to be set
    // before the first `AddSlotCards`, which instantiates from them.
    _ShipFleetMenuPrefab = {"ShipCard", UIShipCard::Build};
    _BuyShipCardPrefab = {"BuyShipCard", BuyShipCard::Build};
    _UnlockShipCardPrefab = {"UnlockShipCard", UnlockShipCard::Build};

    RectTransform& body = Kit::Box(Kit::Screen("FleetEditor"), "Body");
    body.Stretch({Edge, Theme::TopBarHeight + Edge, Edge, Edge});
    RectTransform& listPanel = Kit::Panel(body, "ShipList").GetRect().DockLeft(ListWidth);
    _ShipFleetMenuContents = BuildShipList(listPanel).Content.GetObject();

    RectTransform& side = Kit::Panel(body, "FleetPanel").GetRect().DockRight(SideWidth);
    RectTransform& column = Kit::Column(side, "Column", Theme::Gap, Edge).Stretch();
    // The insets equal the widths of the two panels, so the board takes exactly the room between
    // them. A change of either width carries over.
    RectTransform& board = Kit::Box(body, "Board").Stretch({ListWidth, 0.0f, SideWidth, 0.0f});
    // The grid gets the column before the other controls are built, so anything it adds there
    // stands above the sell area.
    FleetGrid::Build(Kit::Box(board, "Stage").Stretch({BoardMargin, 0.0f, BoardMargin, 8.0f}), column);

    Engine::Shape& sell = BuildSellButton(column);
    auto& menu = Object::Create("ShipFleetMenu").Add<ShipFleetMenu>(listPanel, board, sell.GetRect());
    // Lights up the sell area while a ship is held over it and restores the plain line when it
    // leaves.
    menu.OnOverSellButton.Add(sell, [&sell](bool over) {
        sell.OutlineColor = over ? Theme::Coins : Theme::Line;
        sell.GlowSize = over ? Edge : 0.0f;
    });

    // Takes up the free height, which pushes the buttons after it to the lower end of the column.
    Kit::Spacer(column);
    Kit::SmallButton(column, "ClearGrid", "Clear grid", ButtonStyle::Secondary, "eraser")
        .OnClick.Add(this, &FleetEditSceneManager::Button_ClearGrid);
    return column;
}

// Returns the button without a handler, because the two editors attach different ones: save here,
// next in the challenge.
ThemedButton& FleetEditSceneManager::BuildMainButton(RectTransform& column, std::string name, std::string_view key) {
    ThemedButton& button = Kit::Button(column, std::move(name), key, ButtonStyle::Primary);
    button.GetRect().SetWidth(0.0f);
    return button;
}

void FleetEditSceneManager::BuildNameField(RectTransform& column) {
    RectTransform& group = Kit::Column(column, "Naming", 8.0f);
    // The column already has entries by now, so the name group is moved to the top.
    group.GetObject().SetAsFirstSibling();
    Kit::Label(group, "Fleet name", TextKind::Tag);
    Engine::InputField& name = Naming::BuildField(group, "FleetName", "Enter fleet name");
    // Each change is written straight to the fleet being edited. Code that sets the text itself
    // uses `SetTextWithoutNotify` and so does not come through here.
    name.OnValueChanged.Add(this, [this](const std::string&) { InputField_NameFleet(*_NameInput); });
    _NameInput = name;
}

void FleetEditSceneManager::BuildBuyButton(RectTransform& column) {
    ThemedButton& button = Kit::SmallButton(column, "BuyShipSlot", "Buy a ship", ButtonStyle::Secondary, "cart");
    // New entries go to the end, so one step back puts this button above "Clear grid". That holds
    // as long as it is built before the save button.
    button.GetObject().SetSiblingIndex(button.GetObject().SiblingIndex() - 1);
    // Hidden until `ShowOwnControls` finds an empty slot and gives the button its index.
    button.GetObject().SetActive(false);
    _BuyButton = button.GetObject().Add<BuyShipSlot>();
    // Attached ahead of the purchase, so that the current layout is in the working copy before the
    // player goes to buy.
    button.OnClick.Add(this, &FleetEditSceneManager::KeepLayout);
    button.OnClick.Add(_BuyButton.Get(), &BuyShipSlot::Button_BuyShip);
}

} // namespace Quorvex
