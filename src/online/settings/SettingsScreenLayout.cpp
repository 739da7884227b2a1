/*
 * Builds the controls of the settings tab in two columns and binds them to the handlers of
 * `SettingsScreenManager`. `Build` adds the component to the page, then runs the constructor of
 * `Layout`, which fills the screen's private references section by section. The screen later uses
 * those references to show the stored choices. It selects the quality and frame rate items by
 * index, so the order in which they are added here is part of the agreement between the two
 * classes.
 */
#include "online/settings/SettingsScreenManager.h"

#include "core/display/OutlineToggleButton.h"
#include "core/localization/LanguageButton.h"
#include "core/localization/Languages.h"
#include "core/quality/QualityManager.h"
#include "core/ui/Kit.h"
#include "core/ui/widgets/Dropdown.h"
#include "core/ui/widgets/MySlider.h"
#include "core/ui/widgets/MyToggle.h"
#include "engine/scene/PerRun.h"
#include "online/accounts/ConnectAccountsPanel.h"
#include "online/accounts/RegisterScreenManager.h"
#include "online/settings/NeedsAccount.h"
#include "platform/Settings.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

// Shared by `AddControl` and the outline card, so that the controls at the right of the rows line
// up.
const Vector2 ControlSize(304.0f, Theme::SmallControl);
constexpr float Spacing = 24.0f;
constexpr float CaptionSize = 26.0f;

/// A well with a heading; gives its column.
RectTransform& Section(Kit::Parent column, std::string_view key) {
    RectTransform& section = Kit::Column(column, fmt::format("{}Section", key), 12.0f, {Spacing, 20.0f});
    // Floating takes the panel out of the column's flow, so it can stretch behind the whole
    // section without using up a row.
    Kit::Float(Kit::Panel(section, "Well", PanelStyle::Inset)).Stretch();
    Kit::Label(section, key, TextKind::Tag).GetRect().SetHeight(36.0f);
    return section;
}

/// An icon and a label, with room for a control at the right.
Object& SettingRow(Kit::Parent section, std::string_view key, std::string_view icon) {
    RectTransform& row = Kit::Row(section, "Setting").SetHeight(Theme::SmallControl);
    Kit::Icon(row, icon, 40.0f, Theme::Cyan);
    // The label takes the free width and so pushes whatever is added next to the right edge.
    // Wrapping is off because the row has a fixed height.
    Kit::GrowWide(Kit::Label(row, key).SetWrap(false));
    return row.GetObject();
}

// `Control` needs a static `Build` that takes the row and a name and returns a reference to the
// new widget, and a `GetRect`.
template <class Control>
Control& AddControl(Object& row, std::string name) {
    Control& control = Control::Build(row, std::move(name));
    control.GetRect().SetSize(ControlSize);
    return control;
}

// Sets only the height, so the same button serves at full width in a section and side by side in
// an equal row.
ThemedButton& Action(Kit::Parent parent, std::string name, std::string_view key, std::string_view icon,
                     ButtonStyle style = ButtonStyle::Secondary) {
    ThemedButton& button = Kit::Button(parent, std::move(name), key, style, icon);
    button.GetRect().SetHeight(Theme::SmallControl);
    button.Caption().SetFontSize(CaptionSize);
    return button;
}

/// One state of the outline button, as an icon and a word.
Object& OutlineState(Kit::Parent button, std::string_view key, std::string_view icon, Engine::Color color) {
    // Each state stretches over the whole button, so the two lie on top of each other and
    // `OutlineToggleButton` receives both to switch between.
    RectTransform& row = Kit::Row(button, std::string(key), 12.0f, {}, Anchor::Center).Stretch();
    Kit::Icon(row, icon, 36.0f, color);
    Kit::Label(row, key, TextKind::Button).SetFontSize(CaptionSize).Color = color;
    return row.GetObject();
}

} // namespace

/// Makes the tab's controls, and hands them to it.
class SettingsScreenManager::Layout {
public:
    Layout(SettingsScreenManager& screen, Object& canvas) : _screen(screen) {
        RectTransform& left = Kit::Column(screen, "Left", Spacing);
        // Each column covers half of the width and gives up half of `Spacing` on its inner side:
        // 12 and 12 make the same gap of 24 that separates the sections vertically.
        left.Stretch({0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f, Spacing / 2.0f, 0.0f});
        AddSound(Section(left, "Sound"));
        AddGraphics(Section(left, "Graphics"));

        RectTransform& right = Kit::Column(screen, "Right", Spacing);
        right.Stretch({0.5f, 0.0f}, {1.0f, 1.0f}, {Spacing / 2.0f, 0.0f, 0.0f, 0.0f});
        AddLanguage(Section(right, "Game"));
        AddAccount(Section(right, "Account"), canvas);
        AddLinks(right);
        // The spacer takes the height that is left over, which keeps the build version at the
        // bottom of the column.
        Kit::Spacer(right);
        // Has no text yet; `ShowBuildVersion` writes it when the screen starts.
        screen._BuildVersionText = Kit::Value(right, "BuildVersion", TextKind::Small).SetAlignment(Anchor::Right);
    }

private:
    using Self = SettingsScreenManager;

    void AddSound(RectTransform& section) {
        auto& effects = AddControl<MyToggle>(SettingRow(section, "Sound effects", "volume-high"), "EffectsToggle");
        // The first option stands for on and the second for off. `ShowSwitch` depends on this
        // order when it shows the stored state.
        effects.OnFirstOption.Add(&_screen, &Self::Toggle_SFXOn);
        effects.OnSecondOption.Add(&_screen, &Self::Toggle_SFXOff);
        _screen._SFXToggle = effects;

        auto& music = AddControl<MyToggle>(SettingRow(section, "Music", "music-note"), "MusicToggle");
        music.OnFirstOption.Add(&_screen, &Self::Toggle_MusicOn);
        music.OnSecondOption.Add(&_screen, &Self::Toggle_MusicOff);
        _screen._MusicToggle = music;

        auto& volume = AddControl<MySlider>(SettingRow(section, "Music volume", "volume-medium"), "MusicVolume");
        // `&screen = _screen` binds to the screen itself. Capturing `this` would leave a dangling
        // pointer, because the `Layout` is a local of `Build` and is gone when the player moves
        // the slider. The other lambdas here that serve as listeners follow the same rule.
        volume.OnValueChangeFinish.Add(_screen, [&screen = _screen, &volume] { screen.Slider_MusicVolume(volume); });
        _screen._MusicVolumeSlider = volume;
    }

    void AddGraphics(RectTransform& section) {
        auto& quality = AddControl<Dropdown>(SettingRow(section, "Quality", "monitor"), "QualityMenu");
        const std::vector<QualitySetting>& presets = QualityManager::Instance->QualitySettingsList;
        // The last preset comes first: with three presets, items 0, 1 and 2 stand for levels 2, 1
        // and 0, and `OnEnable` mirrors the index in the same way. The counter is signed so that
        // it can fall to -1 and end the loop; an empty list starts there and adds nothing.
        for (int level = static_cast<int>(presets.size()) - 1; level >= 0; --level) {
            quality.AddItem(presets[static_cast<std::size_t>(level)].Name)
                .OnSelect.Add(_screen, [&screen = _screen, level] { screen.SetQualityLevel(level); });
        }
        _screen._QualityDropdown = quality;

        auto& frameRate = AddControl<Dropdown>(SettingRow(section, "Frame rate", "speedometer"), "FrameRateMenu");
        // `OnEnable` expects the full rate as item 0 and the half rate as item 1.
        for (const int fps : {FullFrameRate, HalfFrameRate}) {
            frameRate.AddItem(fmt::format("{} FPS", fps)).OnSelect.Add(_screen, [&screen = _screen, fps] {
                screen.SetFps(fps);
            });
        }
        _screen._FpsDropdown = frameRate;

        // The screen keeps no reference to this button, so its `OnEnable` does not touch it; the
        // state is left to `OutlineToggleButton`.
        ThemedButton& outlines =
            Kit::Card(SettingRow(section, "Ship outlines", "vector-square"), "Outlines", ControlSize);
        Object& off = OutlineState(outlines, "Off", "eye-off", Theme::DimText);
        Object& on = OutlineState(outlines, "On", "eye", Theme::Cyan);
        outlines.GetObject().Add<OutlineToggleButton>(off, on);
    }

    void AddLanguage(RectTransform& section) {
        Object& row = SettingRow(section, "Language", "translate");
        ThemedButton& card = Kit::Card(row, "BackToEnglish", Vector2(Theme::SmallControl));
        auto& english = card.GetObject().Add<LanguageButton>();
        english.Language = Localization::English;
        english.LanguageNameTxt =
            Kit::Value(card, "Name", TextKind::Button).SetFontSize(CaptionSize).SetText(english.Language);
        // Kept so that `ShowLanguage` can hide the button while the game is already in English.
        _screen._englishButton = card.GetObject();

        auto& languages = AddControl<Dropdown>(row, "LanguageMenu");
        for (const auto& [key, name] : Languages) {
            // The name is what the player reads, and the key becomes the item's `Value`, which
            // `ShowLanguage` compares with the current language. The listener may hold the item by
            // reference because it is stored in that item's own event.
            DropdownItem& item = languages.AddItem(name, key);
            item.OnSelect.Add(_screen, [&screen = _screen, &item] { screen.ChangeLanquage(item.Value); });
        }
        _screen._LanguageDropdown = languages;
    }

    void AddAccount(RectTransform& section, Object& canvas) {
        // The dialog is built under the canvas rather than in the section;
        // `Button_LinkAccountWithEmail` only has to activate it.
        _screen._RegisterScreen = RegisterScreenManager::Build(canvas).GetObject();
        ThemedButton& email = Action(section, "LinkEmail", "Add an email login", "email");
        email.OnClick.Add(&_screen, &Self::Button_LinkAccountWithEmail);
        ThemedButton& connect = Action(section, "ConnectAccounts", "Connected accounts", "link-variant");
        connect.OnClick.Add(&ConnectAccountsPanel::Build(canvas), &ConnectAccountsPanel::ShowPopup);

        RectTransform& row = Kit::EqualRow(section, "Leave", 12.0f);
        Action(row, "LogOut", "Log out", "logout").OnClick.Add(&_screen, &Self::Button_LogoutFromAccount);
        ThemedButton& remove = Action(row, "DeleteAccount", "Delete account", "delete", ButtonStyle::Danger);
        remove.OnClick.Add(&_screen, &Self::Button_DeleteAllUserData);

        // The guard is enabled along with the section, and then disables these three buttons and
        // shows the note if the offline backend is serving. "Log out" is not in the list, so it
        // stays usable.
        auto& guard = section.Add<NeedsAccount>();
        guard.Controls = {email, connect, remove};
        guard.Note = Kit::Label(section, "You get an account after your first battles.", TextKind::Small).GetObject();
    }

    /// Only those that have an address.
    void AddLinks(RectTransform& column) {
        const auto& settings = Engine::Service<Platform::Settings>();
        RectTransform* row = nullptr;
        const auto add = [&](const std::string& address, const char* name, const char* key, const char* icon,
                             void (Self::*open)()) {
            if (address.empty()) {
                return;
            }
            // The row is made by the first link that has an address and reused by the rest. If all
            // four addresses are empty, the column gets no empty row.
            row = row != nullptr ? row : &Kit::EqualRow(column, "Links", 8.0f);
            ThemedButton& link = Kit::Card(*row, name, {0.0f, Theme::Control});
            link.SetStyle(ButtonStyle::Quiet);
            // The icon takes 36 units from 8 below the top edge and the label the lowest 40, so a
            // card needs a height of 84 to keep them apart.
            Kit::Icon(link, icon, 36.0f, Theme::Cyan).GetRect().Place(Anchor::Top, {0.0f, -8.0f}, Vector2(36.0f));
            Kit::Label(link, key, TextKind::Small)
                .SetAlignment(Anchor::Center)
                .SetWrap(false)
                .GetRect()
                .DockBottom(40.0f);
            link.OnClick.Add(&_screen, open);
        };
        add(settings.PrivacyPolicyUrl, "PrivacyPolicy", "Privacy", "shield-outline", &Self::Button_PrivacyPolicy);
        add(settings.TermsOfServiceUrl, "Terms", "Terms", "file-document", &Self::Button_Terms);
        add(settings.CommunityUrl, "Community", "Community", "forum", &Self::Button_DiscordLink);
        add(settings.BugReportAddress, "ReportABug", "Report a bug", "bug", &Self::Button_ReportABug);
    }

    Self& _screen;
};

SettingsScreenManager& SettingsScreenManager::Build(Object& page, Object& canvas) {
    // The component is added before its controls exist, and its `OnStart` and `OnEnable`
    // dereference them, so neither may run before `Layout` is done. The scope therefore opens
    // ahead of `Add` and lasts until the return.
    const Engine::BuildScope scope;
    auto& screen = page.Add<SettingsScreenManager>();
    const Layout layout(screen, canvas);
    return screen;
}

} // namespace Quorvex
