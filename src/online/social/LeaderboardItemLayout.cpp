// The look of a leaderboard's row.

#include "online/social/LeaderboardItem.h"

#include "core/ui/Kit.h"

namespace Quorvex {

using Engine::Anchor;
using Engine::RectTransform;

// The parts are placed by hand and have to be moved together. From the left, the place ends at 16
// + 96 = 112, the avatar takes 128 to 192, the flag 216 to 264, and the name begins at 288. On the
// right, the score takes 136 units from 88 inward, up to 224, so the name stops at 232.
LeaderboardItem& LeaderboardItem::Build(Engine::Object& object) {
    Engine::RectOf(object).SetHeight(Height);
    auto& item = object.Add<LeaderboardItem>();
    item._BackgroundImage = Kit::Panel(object, "Background", PanelStyle::Inset);

    RectTransform& place = Kit::Box(object, "Place").Place(Anchor::Left, {16, 0}, {96, Height});
    item._PlacementTextRegular = Kit::Value(place, "Number").SetAlignment(Anchor::Center);
    item._PlacementTextRegular->Color = Theme::DimText;
    item._MedalImage = Kit::Picture(place, "Medal");
    item._MedalImage->GetRect().Place(Anchor::Center, {}, {80, 80});
    // The medal's number is a child of this object, so hiding the medal hides its number too.
    item._MedalObject = item._MedalImage->GetObject();
    item._MedalObject->SetActive(false);
    item._PlacementTextMedal = Kit::Value(*item._MedalObject, "MedalNumber").SetFontSize(28.0f);
    item._PlacementTextMedal->SetAlignment(Anchor::Center).Color = Theme::Ink;

    item._AvatarImage = Kit::Picture(object, "Avatar");
    item._AvatarImage->GetRect().Place(Anchor::Left, {128, 0}, {64, 64});
    item._FlagImage = Kit::Picture(object, "Flag");
    item._FlagImage->GetRect().Place(Anchor::Left, {216, 0}, {48, 36});
    item._Name = Kit::Value(object, "Name");
    item._Name->GetRect().Stretch({288, 0, 232, 0});

    item._Score = Kit::Value(object, "Score").SetFontSize(36.0f).SetAlignment(Anchor::Right);
    item._Score->GetRect().Place(Anchor::Right, {-88, 0}, {136, Height});
    Kit::Icon(object, "trophy", 36.0f, Theme::Amber).GetRect().Place(Anchor::Right, {-Theme::Padding, 0}, {36, 36});
    return item;
}

// Sets the fill and the outline for both cases, so a row that showed the player loses the
// highlight when it is filled with someone else.
void LeaderboardItem::ShowBackground(bool isLocalPlayer) {
    _BackgroundImage->Color = isLocalPlayer ? Theme::OwnSide.Scaled(0.26f) : Theme::Raised.WithAlpha(0.55f);
    _BackgroundImage->BottomColor.reset();
    _BackgroundImage->OutlineWidth = Theme::LineWidth;
    _BackgroundImage->OutlineColor = isLocalPlayer ? Theme::OwnSide : Theme::Line.WithAlpha(0.6f);
}

} // namespace Quorvex
