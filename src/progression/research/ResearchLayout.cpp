// The looks of the research screen and of everything in its tree.

#include "building/ship/LevelBadge.h"
#include "core/localization/Localization.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/challenge/ChallengeTopBar.h"
#include "progression/research/ResearchCategory.h"
#include "progression/research/ResearchComponentInfo.h"
#include "progression/research/ResearchObjectChallenge.h"
#include "progression/research/ResearchObjectUIEmpty.h"
#include "progression/research/ResearchTreeChallengeManager.h"
#include "progression/research/UILine.h"
#include "progression/rewards/PlayerHud.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Color;
using Engine::Object;
using Engine::RectTransform;
using Engine::Shape;

// A row takes 192 + 48 = 240 of height. The gap also holds the plate that hangs from the lower
// edge of a card, so it has to stay larger than the plate's overhang.
constexpr Vector2 CardSize{224.0f, 192.0f};
constexpr float RowGap = 48.0f;
/// Holds a fork of two.
constexpr float ColumnWidth = 400.0f;
// Used for the header itself, for the strip that holds it and for the space left free above the
// tree. The three have to agree, or the strip would overlap the tree's view or leave a gap above
// it.
constexpr float HeaderHeight = 88.0f;
/// Left of the tree, for the level marker's caption.
constexpr float GutterWidth = 128.0f;
constexpr Color LitLine = Theme::Cyan;
constexpr Color UnlitLine = Theme::Line;

/// One of a card's looks: a frame of this colour, and on the lower edge a plate, whose row it gives.
RectTransform& BuildLook(Object& look, Color wash, Color line, Color plateColor) {
    Shape& frame = Kit::Fill(look, "Frame", wash);
    frame.Corners = Kit::CutCorners(16.0f);
    frame.OutlineWidth = Theme::LineWidth;
    frame.OutlineColor = line;

    Shape& plate = Kit::Fill(look, "Plate", plateColor);
    plate.Corners = Kit::CutCorners(8.0f);
    plate.OutlineWidth = Theme::LineWidth;
    plate.OutlineColor = line;
    // The offset of -24 hangs the plate over the card's edge into the gap between rows. Its width
    // of 0 is only a start: the fitter below widens it to its contents and insets.
    RectTransform& row = plate.GetRect().Place(Anchor::Bottom, {0.0f, -24.0f}, {0.0f, 32.0f});
    row.Add<Engine::HorizontalLayoutGroup>(4.0f, Engine::Insets(12.0f, 0.0f), Anchor::Center);
    row.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Width);
    return row;
}

Engine::Text& PlateText(Kit::Parent plate, std::string name, Color color) {
    Engine::Text& text = Kit::Value(plate, std::move(name), TextKind::Tag);
    text.Color = color;
    return text;
}

Object& BuildColumn(Object& object) {
    // The insets leave 32 above the first row and 56 below the last one, where the plates of the
    // last cards still need room.
    Engine::RectOf(object).Add<Engine::VerticalLayoutGroup>(RowGap, Engine::Insets(0.0f, 32.0f, 0.0f, 56.0f),
                                                            Anchor::Top);
    return object;
}

Object& BuildFork(Object& object) {
    Engine::RectOf(object).Add<Engine::HorizontalLayoutGroup>(8.0f);
    return object;
}

RectTransform& BuildLevelMarker(Kit::Parent view) {
    Shape& band = Kit::Fill(view, "LevelLine", Theme::Cyan.WithAlpha(0.1f));
    // The anchors span the view's width at half its height, so a width of 0 in the size delta
    // means full width. The height is 192 + 48 = 240, one whole row. With the pivot at 0.55, 240 *
    // 0.55 = 132 of it lies below the anchor and 108 above.
    RectTransform& marker = band.GetRect().SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // It lies a little low, for the plates under the cards.
    marker.SetPivot({0.5f, 0.55f}).SetSizeDelta({0.0f, CardSize.y + RowGap});
    Kit::Fill(marker, "Edge", Theme::Cyan.WithAlpha(0.5f)).GetRect().DockBottom(Theme::LineWidth);
    Kit::Fill(marker, "Bar", Theme::Cyan).GetRect().DockLeft(6.0f);
    Kit::Icon(marker, Theme::Icon::Experience, 40.0f, Theme::Cyan)
        .GetRect()
        .Place(Anchor::Left, {GutterWidth / 2 - 16.0f, 36.0f}, Vector2(40.0f));
    Engine::Text& caption = Kit::Label(marker, "Your level", TextKind::Tag).SetWrap(true).SetAlignment(Anchor::Top);
    caption.Color = Theme::Cyan;
    caption.GetRect().Place(Anchor::Left, {12.0f, -24.0f}, {GutterWidth - 16.0f, 64.0f});
    return marker;
}

/// A sideways row of columns that is as large as they are.
Object& BuildStrip(Engine::ScrollRect& view, Engine::ScrollAxes axes) {
    RectTransform& content = view.CreateContent(axes);
    content.Add<Engine::HorizontalLayoutGroup>(8.0f, Engine::Insets(0.0f, 0.0f, Theme::Gap, 0.0f), Anchor::TopLeft)
        .SetStretchAcross();
    // The tree grows both ways with its columns. The header strip scrolls sideways only, so its
    // height is left to the view.
    content.Add<Engine::ContentSizeFitter>(axes == Engine::ScrollAxes::Both ? Engine::FitAxes::Both
                                                                            : Engine::FitAxes::Width);
    return content.GetObject();
}

} // namespace

UILine& UILine::Build(Object& object) {
    auto& line = Engine::RectOf(object).Stretch().Add<UILine>();
    line.Thickness = 4.0f;
    line._UnlockedColor = LitLine;
    line._LockedColor = UnlitLine;
    line.point1 = RectTransform::Create(object, "Start");
    line.point2 = RectTransform::Create(object, "End");
    line._Image = Kit::Fill(object, "Stroke", UnlitLine);
    // With the pivot in the middle of its left edge the stroke grows and turns from its start, so
    // it can be laid from one point to another by position, length and angle. It has no size until
    // then.
    line._rectTransform = line._Image->GetRect().Place(Anchor::Center, {}, {}).SetPivot({0.0f, 0.5f});
    return line;
}

ResearchObjectUIEmpty& ResearchObjectUIEmpty::Build(Object& object) {
    const auto dot = [&object](std::string name, Color color) -> Object& {
        Shape& shape = Kit::Fill(object, std::move(name), color, Engine::ShapeForm::Diamond);
        return shape.GetRect().Place(Anchor::Center, {}, Vector2(24.0f)).GetObject();
    };
    // It takes up a whole card's space although it shows only a dot of 24, so that a row with a
    // placeholder is as high as one with cards and the rows of neighbouring columns stay level.
    auto& placeholder = Engine::RectOf(object).SetSize(CardSize).Add<ResearchObjectUIEmpty>();
    placeholder._LockedObj = dot("Locked", UnlitLine);
    placeholder._UnlockedObj = dot("Unlocked", LitLine);
    return placeholder;
}

ResearchObjectUI& ResearchObjectUI::Build(Object& object) {
    auto& research = object.Add<ResearchObjectUI>();
    research.BuildCard();
    return research;
}

ResearchObjectChallenge& ResearchObjectChallenge::Build(Object& object) {
    auto& research = object.Add<ResearchObjectChallenge>();
    research.BuildCard();
    // In a challenge a tap on the card buys or sells at once, so the popup needs a button of its
    // own.
    ThemedButton& info = Kit::IconButton(object, "Info", "information-outline", ButtonStyle::Quiet);
    info.GetRect().Place(Anchor::TopRight, {14.0f, 14.0f}, Vector2(Theme::SmallControl));
    info.Icon().GetRect().SetSize(Vector2(32.0f));
    info.OnClick.Add(&research, &ResearchObjectChallenge::Button_OpenInfo);
    return research;
}

void ResearchObjectUI::BuildCard() {
    RectTransform& card = Engine::RectOf(*this).SetSize(CardSize);
    ThemedButton::AddTo(GetObject(), ButtonStyle::Card);
    // The lines run to the card's middle, and must not show through it.
    Shape& backing = Kit::Fill(card, "Backing", Theme::Panel);
    backing.Corners = Kit::CutCorners(16.0f);
    GetObject().Get<ThemedButton>()->OnStateChanged.Add(backing, [&backing](Engine::ControlState state) {
        backing.Color = state == Engine::ControlState::Hovered   ? Theme::Raised
                        : state == Engine::ControlState::Pressed ? Theme::Ground
                                                                 : Theme::Panel;
    });
    _Icon = Kit::Icon(card, {}, 0.0f, Color());
    _Icon->GetRect().Place(Anchor::Top, {0.0f, -8.0f}, Vector2(64.0f));
    _LevelText = BuildLevelBadge(card, Anchor::TopLeft, {8.0f, -8.0f}, 32.0f);
    // As large as the other labels, in up to three lines, clear of the plate on the lower edge.
    _NameText = Kit::Value(card, "Name", TextKind::Body).SetAlignment(Anchor::Center);
    Engine::TextStyle tight = _NameText->Style();
    tight.LineHeight = 1.0f;
    _NameText->SetStyle(tight).Color = Theme::Text;
    _NameText->GetRect().DockBottom(96.0f, {8.0f, 0.0f, 8.0f, 20.0f});

    // The looks come after the icon and the name and lie over them, so their washes have to stay
    // faint: 0.08 for bought and 0.05 for buyable, while the 0.5 of the locked look dims the whole
    // card. Nothing is hidden here, as `ShowOnly` picks the one look when a state is set.
    _UnlockedObjs = Kit::Box(card, "Bought").GetObject();
    Kit::Icon(BuildLook(*_UnlockedObjs, Theme::Cyan.WithAlpha(0.08f), Theme::Cyan, Theme::Raised), Theme::Icon::Check,
              28.0f, Theme::Cyan);

    _BuyObjs = Kit::Box(card, "Buyable").GetObject();
    RectTransform& price = BuildLook(*_BuyObjs, Theme::Amber.WithAlpha(0.05f), Theme::Amber, Theme::Ground);
    Kit::Icon(price, Theme::Icon::Coins, 24.0f, Theme::Coins);
    _PriceText = PlateText(price, "Price", Theme::Coins);

    _LockedObjs = Kit::Box(card, "Locked").GetObject();
    RectTransform& lock = BuildLook(*_LockedObjs, Theme::Ground.WithAlpha(0.5f), Theme::Line, Theme::Ground);
    Kit::Icon(lock, Theme::Icon::Lock, 22.0f, Theme::DimText);
    // `_Level` gets a row of its own because `SetData` hides the parent of that text once the
    // player's level is enough. If the text sat directly on the plate, the plate and its lock icon
    // would vanish with it.
    RectTransform& needed = Kit::Row(lock, "NeededLevel", 4.0f, {}, Anchor::Center);
    _Level = PlateText(needed, "ResearchLevel", Theme::DimText);
}

Engine::Template<ResearchCategory> ResearchCategory::Prefab(Engine::Template<ResearchObjectUI> researchObject) {
    // The function runs later, whenever a column is made, so it holds its own copy of
    // `researchObject`. That kind of card is all that differs between a column of the normal tree
    // and one of a challenge.
    return {"Category", [researchObject](Object& object) -> ResearchCategory& {
                RectTransform& rect = Engine::RectOf(object).SetSize({ColumnWidth, 0.0f});
                rect.Add<Shape>(Theme::Ground.WithAlpha(0.35f));
                rect.Add<Engine::VerticalLayoutGroup>().SetStretchAcross();
                auto& category = rect.Add<ResearchCategory>();
                // The container is made before the header and the rows, so the lines lie beneath
                // the cards, and it floats so as not to take a place in the column's layout.
                category._UILinesContainer = Kit::Float(Kit::Box(rect, "Lines")).GetObject();
                category._ResearchObjUIPrefab = researchObject;
                category._ResearchObjEmptyPrefab = {"Placeholder", ResearchObjectUIEmpty::Build};
                category._ResearchVerticalPrefab = {"Column", BuildColumn};
                category._ResearchHorizontalPrefab = {"Fork", BuildFork};
                category._UILinePrefab = {"Line", UILine::Build};

                RectTransform& header = Kit::Row(rect, "Header", 12.0f, {16.0f, 0.0f}, Anchor::Center);
                // The header keeps the column's width because it is moved into the strip, which
                // has the same spacing as the tree. Equal widths keep each header above its
                // column.
                header.SetSize({ColumnWidth, HeaderHeight});
                category.CategoryObj = header.GetTransform();
                category._Icon = Kit::Icon(header, {}, 48.0f, Color());
                category._NameText = Kit::Value(header, "Name", TextKind::Heading).SetFontSize(28.0f);
                return category;
            }};
}

RectTransform& ResearchTreeManager::BuildLayout(Engine::Template<ResearchObjectUI> researchObject) {
    constexpr int SkySeed = 4;
    _ResearchCategoryPrefab = ResearchCategory::Prefab(std::move(researchObject));
    Kit::Backdrop(SkySeed);
    RectTransform& screen = Kit::Screen("Research");
    RectTransform& body = Kit::Box(screen, "Body");
    body.Stretch({0.0f, Theme::TopBarHeight, 0.0f, Theme::NavigationBarHeight});

    // The view starts 88 below the top of the body, just where the strip ends. The tree and the
    // strip both keep the gutter of 128 free on their left, so equal scroll offsets put headers
    // and columns in line.
    RectTransform& view = Kit::Box(body, "View").Stretch({0.0f, HeaderHeight, 0.0f, 0.0f});
    view.Add<Engine::Mask>();
    // Made before the tree, so that the marker lies behind the cards.
    _LevelLine = BuildLevelMarker(view).GetTransform();
    _ResearchScrollRect = Kit::Box(view, "Tree").Stretch({GutterWidth, 0.0f, 0.0f, 0.0f}).Add<Engine::ScrollRect>();
    _ResearchScrollRect->Elastic = false;
    _Contents = BuildStrip(*_ResearchScrollRect, Engine::ScrollAxes::Both);

    RectTransform& strip = Kit::Fill(body, "Headers", Theme::Panel.WithAlpha(0.92f)).GetRect().DockTop(HeaderHeight);
    Kit::Fill(strip, "Edge", Theme::Line).GetRect().DockBottom(Theme::LineWidth);
    _CategoryScrollRect = Kit::Box(strip, "Strip").Stretch({GutterWidth, 0.0f, 0.0f, 0.0f}).Add<Engine::ScrollRect>();
    _CategoryObjHolder = BuildStrip(*_CategoryScrollRect, Engine::ScrollAxes::Horizontal);
    RectTransform& track = Kit::Box(strip, "Track").DockBottom(6.0f, {GutterWidth, 0.0f, Theme::Gap, 0.0f});
    _CategoryScrollRect->Thumb = Kit::Fill(track, "Thumb", Theme::Cyan.WithAlpha(0.7f)).GetRect();
    // The strip only follows the tree.
    strip.Add<Engine::CanvasGroup>().BlocksRaycasts = false;

    ResearchComponentInfo::Build(screen.GetObject());
    return screen;
}

void ResearchTreeManager::BuildScene() {
    Object::Create("ResearchTreeManager").Add<ResearchTreeManager>().BuildLayout({"Research", ResearchObjectUI::Build});
    PlayerHud::Build();
    BuildMainNavigation();
}

void ResearchTreeChallengeManager::BuildScene() {
    // The cards reach for `ChallengeManager::Instance` when they trade, so it is built before the
    // screen.
    ChallengeManager::Build();
    auto& manager = Object::Create("ResearchTreeManager").Add<ResearchTreeChallengeManager>();
    RectTransform& screen = manager.BuildLayout({"Research", ResearchObjectChallenge::Build});
    ChallengeTopBar::Build("Research").Back.OnClick.Add(manager, [] {
        ChallengeTopBar::Instance->Button_CancelChallenge();
    });

    RectTransform& foot = Kit::Row(screen, "Foot", Theme::Gap, {Theme::Margin, 0.0f});
    // The body leaves this height free at the bottom. The normal scene has its main navigation
    // there, the challenge its hint and the button to go on.
    foot.DockBottom(Theme::NavigationBarHeight).Add<Shape>(Theme::Ground.WithAlpha(0.92f));
    Kit::Float(Kit::Fill(foot, "Edge", Theme::Line)).DockTop(Theme::LineWidth);
    Kit::Icon(foot, "flask", 48.0f, Theme::Cyan);
    Kit::GrowWide(
        Kit::Label(foot, "Tap a component to research it with all that leads to it. Tap it again to sell it back."));
    Kit::Button(foot, "Next", "Next", ButtonStyle::Primary)
        .OnClick.Add(&manager, &ResearchTreeChallengeManager::Button_Next);
}

} // namespace Quorvex
