// The look of the tabbed dialog and of its profile tab.

#include "core/ui/Kit.h"
#include "core/ui/widgets/FillBar.h"
#include "core/ui/widgets/Tab.h"
#include "online/profile/ChangeYourAvatar.h"
#include "online/profile/ChangeYourFlag.h"
#include "online/profile/ProfileAndSettingsScreen.h"
#include "online/profile/ProfileScreenManager.h"
#include "online/settings/NeedsAccount.h"
#include "online/settings/SettingsScreenManager.h"
#include "online/social/AvatarUI.h"
#include "online/social/StatisticItem.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

const Vector2 DialogSize(1536.0f, 840.0f);
constexpr float IdentityHeight = 328.0f;
// The avatar is a square that fills the panel's height between the paddings.
constexpr float AvatarSide = IdentityHeight - 2.0f * Theme::Padding;
/// Where the texts beside the avatar begin, and how wide they may be.
constexpr float TextLeft = AvatarSide + 2.0f * Theme::Padding + 8.0f;
constexpr float TextWidth = 1104.0f;

void AddEditMark(Kit::Parent card, float side) {
    Engine::Shape& mark = Kit::Fill(card, "EditMark", Theme::Cyan, Engine::ShapeForm::Circle);
    // The offset moves the mark 12 units out over the card's lower right corner. The pencil takes
    // 60 percent of the circle, 33.6 units for a side of 56.
    mark.GetRect().Place(Anchor::BottomRight, {12.0f, -12.0f}, Vector2(side));
    Kit::Icon(mark, Theme::Icon::Edit, side * 0.6f, Theme::Ink);
}

StatisticItem& AddStatistic(Kit::Parent row, std::string_view key, std::string_view icon) {
    RectTransform& tile = Kit::Column(row, "Statistic", 0.0f, {Theme::Padding, 0.0f}, Anchor::Left).SetHeight(100.0f);
    // The panel is stretched over the tile and made before the item, so that it lies behind the
    // icon and the texts.
    Kit::Float(Kit::Panel(tile, "Well", PanelStyle::Inset)).Stretch();
    StatisticItem& item = StatisticItem::Build(tile.GetObject(), key, icon);
    // Shown until the screen sets a real value.
    item.SetValue("-");
    return item;
}

} // namespace

/// Makes the tab's parts, and hands them to it.
class ProfileScreenManager::Layout {
public:
    // The constructor does the whole work, and what it makes belongs to the scene. The layout
    // object holds just references, so it can go as soon as it is built. The pickers are built on
    // the canvas, not on the page, because they are dialogs of their own.
    Layout(ProfileScreenManager& screen, Object& canvas)
        : _screen(screen),
          _identity(Kit::Panel(screen, "Identity", PanelStyle::Inset).GetRect().DockTop(IdentityHeight)),
          _guard(_identity.Add<NeedsAccount>()) {
        AddAvatar(ChangeYourAvatar::Build(canvas, screen));
        AddName();
        AddFlag(ChangeYourFlag::Build(canvas, screen));
        AddLevel();
        AddStatistics();
    }

private:
    void AddAvatar(ChangeYourAvatar& picker) {
        ThemedButton& card = Kit::Card(_identity, "EditAvatar", {});
        card.SetStyle(ButtonStyle::Secondary);
        card.GetRect().Place(Anchor::Left, {Theme::Padding, 0.0f}, Vector2(AvatarSide));
        card.OnClick.Add(&picker, &ChangeYourAvatar::ShowPopup);
        // The mask crops what is inside this window. The edit mark is added to the card instead,
        // as it would otherwise lose the part that juts out.
        Engine::Shape& window = Kit::Fill(card, "Window", Theme::Raised);
        window.Corners = Kit::CutCorners(12.0f);
        window.GetRect().Stretch(8.0f).Add<Engine::Mask>();
        Engine::Image& picture = Kit::Picture(window, "Avatar");
        // Choosing an entry in the avatar picker calls AvatarUI::RefreshAvatar, so this picture
        // has the component too.
        picture.GetObject().Add<AvatarUI>(picture);
        AddEditMark(card, 56.0f);
        _screen._AvatarImage = picture;
        // The avatar card, the nickname button and the flag card are registered with the same
        // guard, which also gets the note in the Id row. A further control that needs an account
        // belongs in this list as well.
        _guard.Controls.emplace_back(card);
    }

    void AddName() {
        RectTransform& row = Kit::Row(_identity, "Name", 24.0f);
        // The row is 184 narrower than the other texts, 920 units: it leaves out the width of the
        // flag card in the corner, 152, and 32 more.
        row.Place(Anchor::TopLeft, {TextLeft, -Theme::Padding}, {TextWidth - 184.0f, Theme::SmallControl});
        Engine::Text& name = Kit::Value(row, "Nickname", TextKind::Title).SetFontSize(56.0f);
        // The style is copied after the font size is set, so the copy keeps that size and differs
        // in the ellipsis alone. A long nickname is then shortened and does not push against the
        // edit button.
        Engine::TextStyle style = name.Style();
        style.Ellipsis = true;
        _screen._NicknameText = name.SetStyle(style);
        ThemedButton& edit = Kit::IconButton(row, "EditNickname", Theme::Icon::Edit, ButtonStyle::Secondary);
        edit.OnClick.Add(&_screen, &ProfileScreenManager::Button_NicknameEdit);
        _guard.Controls.emplace_back(edit);

        RectTransform& id = Kit::Row(_identity, "Id").Place(Anchor::TopLeft, {TextLeft, -112.0f}, {880.0f, 40.0f});
        Kit::Label(id, "Player ID", TextKind::Tag);
        // Without wrapping the id stays on one line, as the row is just 40 high.
        _screen._ServerIDText = Kit::Value(id, "ServerID", TextKind::Body).SetWrap(false);
        // The note shares the row with the id, and the guard gets its object so that it can be
        // switched as one.
        _guard.Note = Kit::Label(id, "You get an account after your first battles.", TextKind::Small).GetObject();
    }

    void AddFlag(ChangeYourFlag& picker) {
        ThemedButton& card = Kit::Card(_identity, "EditFlag", {});
        card.SetStyle(ButtonStyle::Secondary);
        // The negative padding on both axes moves the card inwards from the upper right corner.
        card.GetRect().Place(Anchor::TopRight, Vector2(-Theme::Padding), {152.0f, 120.0f});
        card.OnClick.Add(&picker, &ChangeYourFlag::ShowPopup);
        // Made before the picture and so lying beneath it: a flag that has loaded covers the icon.
        Kit::Icon(card, "flag", 56.0f, Theme::DimText);
        _screen._FlagImage = Kit::Picture(card, "Flag");
        _screen._FlagImage->GetRect().Stretch(12.0f);
        // Added after the picture, so that it stays visible on top of the flag.
        AddEditMark(card, 44.0f);
        _guard.Controls.emplace_back(card);
    }

    void AddLevel() {
        // The level and the experience text share this box, one at its start and the other aligned
        // to the right. It begins 68 above the panel's lower edge, to stand over the bar.
        RectTransform& line =
            Kit::Box(_identity, "Progress").Place(Anchor::BottomLeft, {TextLeft, 68.0f}, {TextWidth, 48.0f});
        _screen._LevelText = Kit::Value(line, "Level", TextKind::Heading).SetFontSize(40.0f);
        _screen._LevelText->Color = Theme::Experience;
        _screen._ExperienceBarText = Kit::Value(line, "ExperienceToNext").SetAlignment(Anchor::Right);
        // Used both to build the bar and to place it; the two must agree for the fill to match the
        // frame.
        const Vector2 barSize(TextWidth, 24.0f);
        _screen._ExperienceBar = FillBar::Build(_identity.GetObject(), "ExperienceBar", Theme::Experience, barSize);
        _screen._ExperienceBar->GetRect().Place(Anchor::BottomLeft, {TextLeft, Theme::Padding}, barSize);
    }

    void AddStatistics() {
        // The column begins 24 below the identity panel, at 328 + 24 = 352 from the top, and takes
        // the rest of the page.
        RectTransform& column = Kit::Column(_screen, "Statistics").Stretch({0.0f, IdentityHeight + 24.0f, 0.0f, 0.0f});
        // Three rows of two tiles. The tiles of a row share its width equally, so a third tile in
        // one row would no longer line up with the others.
        RectTransform& first = Kit::EqualRow(column, "Row");
        _screen._VictoriesItem = AddStatistic(first, "Victories", "trophy");
        _screen._DefeatsItem = AddStatistic(first, "Defeats", "flag-variant");
        RectTransform& second = Kit::EqualRow(column, "Row");
        _screen._ShipsDestroyedItem = AddStatistic(second, "Ships destroyed", "target");
        _screen._TechUnlockedItem = AddStatistic(second, "Tech unlocked", "flask");
        RectTransform& third = Kit::EqualRow(column, "Row");
        _screen._ExperienceItem = AddStatistic(third, "Experience", Theme::Icon::Experience);
        _screen._RaitingItem = AddStatistic(third, "Arena rank", "chart-bar");
    }

    // Members are initialised in the order of declaration: the guard is added to the identity
    // panel, which is built on the screen. Changing this order would use a reference before it is
    // bound.
    ProfileScreenManager& _screen;
    RectTransform& _identity;
    NeedsAccount& _guard;
};

ProfileScreenManager& ProfileScreenManager::Build(Object& page, Object& canvas) {
    // The scope has a name so that it lasts until the function returns; an unnamed one would end
    // on this line.
    const Engine::BuildScope scope;
    auto& screen = page.Add<ProfileScreenManager>();
    // Creating it is the whole effect. It fills in the screen's private parts, which it may reach
    // as a nested class.
    const Layout layout(screen, canvas);
    return screen;
}

ProfileAndSettingsScreen& ProfileAndSettingsScreen::Build(Object& canvas) {
    const Engine::BuildScope scope;
    // The title is left empty, since the tabs take its place further down.
    const Kit::Dialog dialog = Kit::Modal(canvas, "ProfileAndSettings", {}, DialogSize);
    auto& screen = dialog.Root.Add<ProfileAndSettingsScreen>();
    dialog.Close.OnClick.Add(&screen, &ProfileAndSettingsScreen::Button_Close);

    Object& profile = Kit::Box(dialog.Body, "ProfilePage").GetObject();
    Object& settings = Kit::Box(dialog.Body, "SettingsPage").GetObject();
    // The page and the canvas are both passed on: the tab's content goes on the page, the pickers
    // on the canvas.
    screen._profile = ProfileScreenManager::Build(profile, canvas);
    SettingsScreenManager::Build(settings, canvas);

    // The tabs stand in place of the title.
    Object& header = *dialog.Title.GetObject().Parent();
    // The result is used unchecked, so the dialog's header must keep a descendant of this name.
    header.FindDescendant("Accent")->SetActive(false);
    Object& tabs =
        Kit::EqualRow(header, "Tabs", 0.0f).Place(Anchor::BottomLeft, {}, {720.0f, Theme::SmallControl}).GetObject();
    // The order counts: Open takes the first tab and Button_OpenSettings the last. A new tab has
    // to go between them, or those two methods must change.
    screen._Tabs = {Tab::Build(tabs, "ProfileTab", "Profile", profile),
                    Tab::Build(tabs, "SettingsTab", "Settings", settings)};
    return screen;
}

} // namespace Quorvex
