/*
 * Builds the login scene in code, with a start screen and a login screen on one canvas. BuildScene
 * makes both boxes first, then an object with the two managers, and then fills the boxes with
 * buttons and inputs wired to those managers. Moving between the screens and typing credentials
 * reach both managers, while the buttons that log in are wired to LoginSceneManager alone.
 */
#include "online/accounts/LoginSceneManager.h"

#include "core/display/RuntimePlatform.h"
#include "core/localization/LanguageScreen.h"
#include "core/startup/ReturningUserSceneManager.h"
#include "core/startup/TitleArt.h"
#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::InputField;
using Engine::RectTransform;

constexpr float SectionGap = 24.0f;

struct LoginParts {
    LoginSceneManager& Manager;
    ReturningUserSceneManager& Returning;
};

void BuildStartScreen(RectTransform& screen, const LoginParts& parts) {
    TitleArt::BuildLogo(screen).SetAnchoredPosition({0, 144});

    auto& newPlayer = Kit::Button(screen, "NewPlayer", "New player", ButtonStyle::Primary, "rocket");
    newPlayer.GetRect().Place(Anchor::Center, {0, -144}, {640, 112});
    newPlayer.OnClick.Add(&parts.Manager, &LoginSceneManager::Button_NewPlayer);

    auto& login = Kit::Button(screen, "OpenLogin", "I have an account", ButtonStyle::Secondary, "login");
    login.GetRect().Place(Anchor::Center, {0, -272}, {640, Theme::Control});
    login.OnClick.Add(&parts.Returning, &ReturningUserSceneManager::Button_Login);
    login.OnClick.Add(&parts.Manager, &LoginSceneManager::Button_LoginScreenOpen);

    auto& language = Kit::IconButton(screen, "ChooseLanguage", "translate", ButtonStyle::Card, Theme::Control);
    language.GetRect().Place(Anchor::TopRight, {-Theme::Margin, -Theme::Margin}, {Theme::Control, Theme::Control});
    // Looks the language screen up at the press, since BuildScene creates it only after this
    // button.
    language.OnClick.Add(&parts.Manager, [] { LanguageScreen::Instance->ShowPopup(); });
}

RectTransform& BuildHalf(RectTransform& screen, std::string name, float side, std::string_view headingKey) {
    Engine::Shape& panel = Kit::Panel(screen, std::move(name));
    // With `side` at -1 and 1 the centres lie at -344 and 344. At a width of 656 the halves reach
    // from -672 to -16 and from 16 to 672, which leaves a gap of 32 between them.
    panel.GetRect().Place(Anchor::Center, {side * 344.0f, 0}, {656, 648});
    panel.GetObject().Add<EaseIn>();
    RectTransform& column = Kit::Column(panel, "Column", SectionGap, 40.0f).Stretch();
    Kit::Label(column, headingKey, TextKind::Heading);
    Kit::Divider(column);
    return column;
}

void BuildEmailLogin(RectTransform& column, const LoginParts& parts) {
    InputField& email = Kit::Input(column, "Email", "Email");
    InputField& password = Kit::Input(column, "Password", "Password").SetMasked(true);
    email.Next = password;
    password.Next = email;
    // Captures `parts` by value, as the struct in BuildScene is gone by the time the player types.
    // The copy holds references, so it still reaches the same two managers, and each of them
    // receives the text.
    email.OnValueChanged.Add(&parts.Manager, [parts, &email](const std::string&) {
        parts.Manager.InputField_Email(email);
        parts.Returning.InputField_Email(email);
    });
    password.OnValueChanged.Add(&parts.Manager, [parts, &password](const std::string&) {
        parts.Manager.InputField_Password(password);
        parts.Returning.InputField_Password(password);
    });
    password.OnSubmit.Add(&parts.Manager, &LoginSceneManager::Button_LoginWithEmail);

    Kit::Label(column, "You can add an email login to your account in the settings.", TextKind::Small);
    Kit::Spacer(column);
    Kit::Button(column, "LoginWithEmail", "Log in", ButtonStyle::Primary, "login")
        .OnClick.Add(&parts.Manager, &LoginSceneManager::Button_LoginWithEmail);
}

void BuildOtherLogins(RectTransform& column, LoginSceneManager& manager) {
    // Returns the button's object by reference, so that a caller can hide the entry. `press` is a
    // pointer to a member function of LoginSceneManager.
    const auto addWay = [&](std::string name, std::string_view key, std::string_view icon, auto press) -> auto& {
        ThemedButton& button = Kit::Button(column, std::move(name), key, ButtonStyle::Secondary, icon);
        button.OnClick.Add(&manager, press);
        return button.GetObject();
    };
    const bool onIPhone = RunningPlatform() == RuntimePlatform::IPhonePlayer;
    addWay("LoginWithDeviceID", "This device", "laptop", &LoginSceneManager::Button_LoginWithDeviceID);
    addWay("LoginWithGoogle", "Google", "google", &LoginSceneManager::Button_LoginWithGoogle);
    // Off an iPhone this entry is built but inactive; the sandbox note below is shown in just the
    // opposite case.
    addWay("LoginWithApple", "Apple", "apple", &LoginSceneManager::Button_LoginWithApple).SetActive(onIPhone);
    addWay("LoginWithFacebook", "Facebook", "facebook", &LoginSceneManager::Button_LoginWithFacebook);
    Kit::Spacer(column);
    Kit::Label(column, "The sign-in services are sandboxes: no real account is used.", TextKind::Small)
        .GetObject()
        .SetActive(!onIPhone);
}

void BuildLoginScreen(RectTransform& screen, const LoginParts& parts) {
    ThemedButton& back = Kit::BackAndTitle(Kit::TopBar(screen).Left, "Welcome back");
    back.OnClick.Add(&parts.Returning, &ReturningUserSceneManager::Button_BackToMain);
    back.OnClick.Add(&parts.Manager, &LoginSceneManager::Button_BackToStartScreen);
    BuildEmailLogin(BuildHalf(screen, "ByEmail", -1.0f, "Log in with email"), parts);
    BuildOtherLogins(BuildHalf(screen, "OtherWays", 1.0f, "Or continue with"), parts.Manager);
}

} // namespace

void LoginSceneManager::BuildScene() {
    TitleArt::BuildBackdrop();
    RectTransform& canvas = Kit::Screen("LoginCanvas");
    RectTransform& start = Kit::Box(canvas, StartScreen);
    RectTransform& login = Kit::Box(canvas, LoginScreen);
    login.GetObject().SetActive(false);

    Engine::Object& object = Engine::Object::Create("LoginSceneManager");
    // ReturningUserSceneManager is given both screens as it is added, so they are made before it.
    // Braced initialisers run in order, which adds LoginSceneManager first.
    const LoginParts parts{object.Add<LoginSceneManager>(),
                           object.Add<ReturningUserSceneManager>(start.GetObject(), login.GetObject())};
    // OpenScreen compares these keys with the name it is given and deactivates every screen that
    // differs, so a name that matches no key would leave neither screen visible.
    parts.Manager._Screens = {{StartScreen, start.GetObject()}, {LoginScreen, login.GetObject()}};
    BuildStartScreen(start, parts);
    BuildLoginScreen(login, parts);
    // OnStart opens this popup when no language is stored, so it has to exist by then.
    LanguageScreen::Build(canvas.GetObject());
}

} // namespace Quorvex
