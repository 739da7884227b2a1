// The look of the quest card and the quests screen.

#include "core/ui/Kit.h"
#include "core/ui/widgets/FillBar.h"
#include "core/ui/widgets/Tab.h"
#include "progression/quests/views/DailyQuestsPanel.h"
#include "progression/quests/views/QuestPanel.h"
#include "progression/quests/views/QuestRow.h"
#include "progression/quests/views/QuestUI.h"
#include "progression/quests/views/QuestsScreen.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// Also sets where the list of the other quests begins, so a change here moves that list too.
constexpr float MainRowHeight = 136.0f;
constexpr float RowHeight = 112.0f;
constexpr float RowGap = 8.0f;

// Binds the click to the shared claim of QuestView, whose virtual OnQuestClaimed then gives the
// card or the row its own ending.
ThemedButton& BuildClaimButton(QuestView& view, ButtonStyle style) {
    ThemedButton& claim = Kit::Button(view, "Claim", "Claim", style);
    claim.Caption().SetFontSize(28.0f);
    claim.OnClick.Add(&view, &QuestView::Button_Claim);
    return claim;
}

} // namespace

// Sets the references that SetData and UpdateUI dereference, so each must be assigned before the
// card is given a quest.
QuestUI& QuestUI::Build(Object& object) {
    Engine::RectOf(object).Stretch();
    auto& card = object.Add<QuestUI>();
    // Makes the card's own object the button, so a tap outside the claim button leads to the daily
    // tasks.
    ThemedButton::AddTo(object, ButtonStyle::Card).OnClick.Add(&card, &QuestUI::OnPointerClick);

    // Needs no hiding here, because SetData begins with the uncompleted state, which switches it
    // off.
    Engine::Shape& highlight = Kit::Fill(object, "Highlight", Theme::Gain);
    highlight.Corners = Kit::CutCorners(16.0f);
    highlight.Thickness = Theme::LineWidth;
    card._QuestHightlight = highlight.GetObject();

    Kit::Icon(object, "clipboard-check", 36.0f, Theme::Cyan).GetRect().Place(Anchor::TopLeft, {20, -16}, {36, 36});
    card._Title = Kit::Value(object, "Title", TextKind::Body).SetWrap(false).SetFontSize(28.0f);
    // The left inset of 68 clears the icon, which starts at 20 and is 36 wide, and leaves a gap of
    // 12.
    card._Title->GetRect().DockTop(44.0f, {68, 12, 16, 0});
    card._RewardsContainer =
        Kit::Row(object, "Rewards", 12.0f).Place(Anchor::BottomLeft, {20, 12}, {272, Theme::SmallControl}).GetObject();

    card._CompletionText = Kit::Value(object, "Progress").SetFontSize(28.0f).SetAlignment(Anchor::Right);
    card._CompletionText->GetRect().Place(Anchor::BottomRight, {-24, 40}, {128, 36});
    card._bar = Kit::Bar(object, "Bar", Theme::Gain);
    // Has the counter's right offset of 24 and width of 128, so the two line up.
    card._bar->GetRect().Place(Anchor::BottomRight, {-24, 26}, {128, 10});

    ThemedButton& claim = BuildClaimButton(card, ButtonStyle::Secondary);
    claim.SetAccent(Theme::Gain);
    // Lies over the corner of the counter and bar, which works because ShowClaim shows either them
    // or the button. With 272 for the rewards from 20 and 184 for the button from 12, the card
    // needs a width of 488 to keep the two apart.
    card._ClaimRewardButton =
        claim.GetRect().Place(Anchor::BottomRight, {-12, 12}, {184, Theme::SmallControl}).GetObject();
    return card;
}

QuestPanel& QuestPanel::Build(Object& parent) {
    const Engine::BuildScope scope;
    auto& panel = Kit::Box(parent, "QuestPanel").Add<QuestPanel>();
    // The panel is its own container, and its children are cleared with each new card, so nothing
    // lasting may be placed under it.
    panel._Container = panel.GetObject();
    panel._QuestUIPrefab = {"QuestCard", QuestUI::Build};
    return panel;
}

// Creates the parts that both kinds of row share and sets the references that Show and UpdateUI
// use, so it must run before the row gets its quest.
Engine::Shape& QuestRow::BuildParts(float height, std::string_view icon) {
    Object& object = GetObject();
    Engine::RectOf(object).SetHeight(height);
    // Lets Show fade the row as a whole through one alpha value.
    _CanvasGroup = object.Add<Engine::CanvasGroup>();
    Engine::Shape& frame = Kit::Panel(object, "Frame", PanelStyle::Inset);
    Kit::Icon(object, icon, 56.0f, Theme::Cyan).GetRect().Place(Anchor::Left, {24, 0}, {56, 56});

    _Title = Kit::Value(object, "Title", TextKind::Body).SetWrap(false);
    // Starts 24 after the icon, which ends at 24 + 56 = 80, and ends at 104 + 560 = 664. The line
    // below has the same edges: the bar runs from 104 to 544, and the counter from 560 to 664.
    _Title->GetRect().Place(Anchor::Left, {104, 20}, {560, 44});
    _FillBar = FillBar::Build(object, "Bar", Theme::Gain, {440, 14});
    _FillBar->GetRect().Place(Anchor::Left, {104, -24}, {440, 14});
    _CompletionText = Kit::Value(object, "Progress").SetFontSize(28.0f);
    _CompletionText->GetRect().Place(Anchor::Left, {560, -24}, {104, 36});
    _RewardsContainer =
        Kit::Row(object, "Rewards", 32.0f).Place(Anchor::Left, {712, 0}, {400, Theme::SmallControl}).GetObject();

    // Shared by the button and the claimed label, which take the same spot at the right edge; the
    // calls to Show never turn on both. The rewards end at 712 + 400 = 1112 and this spot takes
    // 224 + 24 = 248, so a row needs a width of 1360 to avoid an overlap.
    const Vector2 claimSize(224.0f, Theme::SmallControl);
    _ClaimRewardButton =
        BuildClaimButton(*this, ButtonStyle::Primary).GetRect().Place(Anchor::Right, {-24, 0}, claimSize).GetObject();
    RectTransform& claimed =
        Kit::Row(object, "Claimed", 8.0f, {}, Anchor::Center).Place(Anchor::Right, {-24, 0}, claimSize);
    Kit::Icon(claimed, Theme::Icon::Check, 36.0f, Theme::Gain);
    Kit::Label(claimed, "Claimed", TextKind::Button).SetFontSize(28.0f).Color = Theme::Gain;
    _CompletedText = claimed.GetObject();
    return frame;
}

QuestItemUI& QuestItemUI::Build(Object& object) {
    auto& row = object.Add<QuestItemUI>();
    row.BuildParts(RowHeight, "clipboard-check");
    return row;
}

MainQuestUI& MainQuestUI::Build(Object& object) {
    auto& row = object.Add<MainQuestUI>();
    // BuildParts hands back the frame so that this row can be given its outline and glow.
    Engine::Shape& frame = row.BuildParts(MainRowHeight, "trophy");
    frame.OutlineColor = Theme::Cyan;
    frame.GlowSize = 12.0f;
    frame.GlowColor = Theme::Cyan.WithAlpha(0.2f);
    row._Title->SetFont(Engine::Font::Title);
    return row;
}

DailyQuestsPanel& DailyQuestsPanel::Build(Object& parent) {
    const Engine::BuildScope scope;
    RectTransform& page = Kit::Box(parent, "DailyQuests");
    auto& panel = page.Add<DailyQuestsPanel>();
    // As wide as the rows of the list, which leave room for its thumb.
    panel._MainQuest =
        MainQuestUI::Build(Kit::Box(page, "MainQuest").DockTop(MainRowHeight, {0, 0, 12, 0}).GetObject());
    const Kit::List list = Kit::ScrollList(page, "List", Engine::ScrollAxes::Vertical, RowGap);
    // The second inset is the top one: the list begins below the 136 of the main row plus the
    // theme's gap.
    list.GetRect().Stretch({0.0f, MainRowHeight + Theme::Gap, 0.0f, 0.0f});
    // Rows go into the list's content while the empty note is built under its view, so clearing
    // the rows does not remove the note.
    panel._Container = list.Content.GetObject();
    panel._QuestItemPrefab = {"Quest", QuestItemUI::Build};
    // Keeps the note's parent, so that switching it off hides the note together with what
    // surrounds it.
    panel._emptyNote = Kit::EmptyNote(list.View, "No tasks for now. New ones arrive every day.", "calendar-check")
                           .GetObject()
                           .Parent();
    return panel;
}

QuestsScreen& QuestsScreen::Build(Object& canvas) {
    const Engine::BuildScope scope;
    const Kit::Dialog dialog = Kit::Modal(canvas, "QuestsScreen", "Quests", {1456, 904});
    // The screen sits on the dialog's root, so its SetActive calls show and hide the whole dialog.
    auto& screen = dialog.Root.Add<QuestsScreen>();
    dialog.Close.OnClick.Add(&screen, &QuestsScreen::Button_Close);

    Object& page = DailyQuestsPanel::Build(dialog.Body.GetObject()).GetObject();
    screen._DailyTasksTab = Tab::Build(dialog.Panel.GetObject(), "DailyTasksTab", "Daily tasks", page);
    screen._DailyTasksTab->GetRect().Place(Anchor::Top, {0, -32}, {400, Theme::SmallControl});
    // Open takes the first entry without a check, so this list must not be empty.
    screen._Tabs = {screen._DailyTasksTab};
    return screen;
}

} // namespace Quorvex
