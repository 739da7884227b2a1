// The look of the avatar and flag pickers, and of their entries.

#include "core/ui/Kit.h"
#include "core/ui/widgets/InputFieldIcons.h"
#include "online/profile/AvatarPickObject.h"
#include "online/profile/ChangeYourAvatar.h"
#include "online/profile/ChangeYourFlag.h"
#include "online/profile/FlagPickObject.h"
#include "online/profile/ProfileScreenManager.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;

/// Above the profile, from which they open.
constexpr int PickerOrder = Theme::Order::Popup + 10;
// The strip that both pickers keep free below their lists, for the Done button and, with the
// flags, the search field: the height of a control and a gap of 24.
constexpr float FooterHeight = Theme::Control + 24.0f;

/// Makes the object a card that chooses its entry.
template <class Entry>
Entry& AddEntry(Object& object) {
    Engine::RectOf(object);
    auto& entry = object.Add<Entry>();
    // The button must be on the object before AddLooks runs, which takes the shape of the corners
    // from it.
    ThemedButton::AddTo(object, ButtonStyle::Card).OnClick.Add(&entry, &Entry::Activate);
    return entry;
}

/// Over the entry's picture: a thin line, or a bright one with a check mark.
template <class Entry>
void AddLooks(Entry& entry) {
    // Both looks are the same outline in different colour and thickness, with the corners of the
    // card's frame, so they follow its edge.
    const auto line = [&entry](std::string name, Engine::Color color, float thickness) -> Engine::Shape& {
        Engine::Shape& shape = Kit::Fill(entry, std::move(name), color);
        shape.Corners = entry.GetObject().template Get<ThemedButton>()->Frame().Corners;
        shape.Thickness = thickness;
        return shape;
    };
    entry.Unselected = line("Unselected", Theme::Line.WithAlpha(0.5f), Theme::LineWidth).GetObject();
    Engine::Shape& highlight = line("Highlight", Theme::Cyan, 5.0f);
    // A child of the highlight, so that showing or hiding the highlight takes the check mark
    // along.
    Engine::Shape& mark = Kit::Fill(highlight, "Mark", Theme::Cyan);
    mark.GetRect().Place(Anchor::TopRight, {}, Vector2(40.0f));
    Kit::Icon(mark, Theme::Icon::Check, 32.0f, Theme::Ink);
    entry.Highlight = highlight.GetObject();
    // Entries start without the highlight; PickObject's OnStart then selects the one that matches
    // the player's data.
    entry.Highlight->SetActive(false);
}

template <class Picker>
Picker& AddPicker(const Kit::Dialog& dialog) {
    // Works for both pickers, as each has a HidePopup. The close button and Done do the same, so
    // either way of leaving sends the choice; there is no way to cancel.
    auto& picker = dialog.Root.Add<Picker>();
    dialog.Close.OnClick.Add(&picker, &Picker::HidePopup);
    ThemedButton& done = Kit::Button(dialog.Body, "Done", "Done", ButtonStyle::Primary);
    done.GetRect().Place(Anchor::BottomRight, {}, {320.0f, Theme::Control});
    done.OnClick.Add(&picker, &Picker::HidePopup);
    return picker;
}

} // namespace

// The order of the parts matters: the card first, then the picture, and the looks last so that
// they lie on top.
AvatarPickObject& AvatarPickObject::Build(Object& object) {
    auto& entry = AddEntry<AvatarPickObject>(object);
    Engine::Shape& window = Kit::Fill(object, "Window", Theme::Raised);
    window.Corners = Kit::CutCorners(12.0f);
    // The mask crops the picture to the window's cut corners, 8 units inside the card.
    window.GetRect().Stretch(8.0f).Add<Engine::Mask>();
    entry.AvatarImage = Kit::Picture(window, "Picture");
    AddLooks(entry);
    return entry;
}

FlagPickObject& FlagPickObject::Build(Object& object) {
    auto& entry = AddEntry<FlagPickObject>(object);
    entry.FlagImage = Kit::Picture(object, "Picture");
    entry.FlagImage->GetRect().Place(Anchor::Left, {Theme::Gap, 0.0f}, {88.0f, 66.0f});
    entry._nameText = Kit::Value(object, "Name", TextKind::Body).SetFontSize(26.0f);
    // The text begins at 120, to the right of the 88 wide picture, and ends 44 before the right
    // edge, which leaves room for the 40 wide check mark.
    entry._nameText->GetRect().Stretch({120.0f, 4.0f, 44.0f, 4.0f});
    AddLooks(entry);
    return entry;
}

ChangeYourAvatar& ChangeYourAvatar::Build(Object& canvas, ProfileScreenManager& profile) {
    const Kit::Dialog dialog = Kit::Modal(canvas, "ChangeYourAvatar", "Change your avatar", {1408, 720}, PickerOrder);
    auto& picker = AddPicker<ChangeYourAvatar>(dialog);
    const Kit::List list = Kit::ScrollGrid(dialog.Body, "Avatars", Vector2(200.0f));
    list.GetRect().Stretch({0.0f, 0.0f, 0.0f, FooterHeight});
    picker.Container = list.Content.GetObject();
    // Holds the recipe only; the entries are made when ShowPopup instantiates it.
    picker._AvatarPrefab = {"Avatar", AvatarPickObject::Build};
    picker._ProfileScreen = profile;
    return picker;
}

ChangeYourFlag& ChangeYourFlag::Build(Object& canvas, ProfileScreenManager& profile) {
    const Kit::Dialog dialog = Kit::Modal(canvas, "ChangeYourFlag", "Change your flag", {1408, 952}, PickerOrder);
    auto& picker = AddPicker<ChangeYourFlag>(dialog);
    // Three cells with two gaps take 3 * 424 + 2 * 12 = 1296 units, which a dialog 1408 wide can
    // hold; a fourth column would need 1732.
    const Kit::List list = Kit::ScrollGrid(dialog.Body, "Flags", {424.0f, 96.0f}, 12.0f);
    list.GetRect().Stretch({0.0f, 0.0f, 0.0f, FooterHeight});
    picker.Container = list.Content.GetObject();
    picker._FlagPrefab = {"Flag", FlagPickObject::Build};
    picker._ProfileScreen = profile;
    // The parent is kept, not the text itself, so that the whole note is switched by
    // InputField_Search.
    picker._noMatchNote = Kit::EmptyNote(list.View, "No country begins like that.", "earth-off").GetObject().Parent();
    // Hidden from the start, because a search has to fail before it applies.
    picker._noMatchNote->SetActive(false);

    Engine::InputField& search = Kit::Input(dialog.Body, "Search", "Search for a country");
    Engine::RectOf(search).Place(Anchor::BottomLeft, {}, {640.0f, Theme::Control});
    InputFieldIcons::Build(search, "magnify");
    // Runs on each change of the text, so the list narrows while the player types.
    search.OnValueChanged.Add(picker, [&picker, &search, &view = list.View](const std::string&) {
        picker.InputField_Search(search);
        // Back to the top, where the matches begin; a position kept from the longer list could
        // leave them out of view.
        view.SetVerticalNormalizedPosition(1.0f);
    });
    return picker;
}

} // namespace Quorvex
