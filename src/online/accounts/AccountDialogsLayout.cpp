// The look of the registration form, the connected accounts, the sandbox sign-in and the connectivity box.

#include "core/display/RuntimePlatform.h"
#include "core/ui/Kit.h"
#include "online/accounts/ConnectAccountsPanel.h"
#include "online/accounts/NetworkConnectivityInfoBox.h"
#include "online/accounts/RegisterScreenManager.h"
#include "online/accounts/sandbox/SandboxSignInDialog.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::InputField;
using Engine::RectTransform;

// Shared by all four dialogs built here, so a change of width reaches each of them.
const Vector2 DialogSize(880.0f, 0.0f);
/// Above the settings, from which they open.
constexpr int AccountOrder = Theme::Order::Popup + 10;
constexpr int MaxSandboxNameLength = 32;

Engine::Text& Explain(Kit::Parent parent, std::string_view key, TextKind kind = TextKind::Dim) {
    return Kit::Label(parent, key, kind).SetAlignment(Anchor::Center);
}

RectTransform& CentredRow(Kit::Parent parent, std::string name) {
    return Kit::Row(parent, std::move(name), Theme::Gap, {}, Anchor::Center);
}

// Refers to objects of the dialog and owns none. It lasts only while Build runs, which passes on
// what the screen needs later as Refs.
struct FormField {
    InputField& Input;
    Engine::Graphic& Wash;
    Engine::Object& Error;
};

// Stacks the input above its error text and adds the wash that colours a wrong input. The object
// names derive from `name`: "Email" gives the column "EmailField" and the input "Email". The field
// starts in the state that Mark sets for a valid input, with a clear wash and no error.
FormField BuildField(const Kit::Dialog& dialog, const std::string& name, std::string_view placeholderKey,
                     std::string_view errorKey) {
    RectTransform& column = Kit::Column(dialog.Body, name + "Field", 8.0f);
    InputField& input = Kit::Input(column, name, placeholderKey);
    Engine::Shape& wash = Kit::Fill(input, "Wash", Theme::Text.WithAlpha(0.0f));
    // Takes over the input's own corners, or the wash would show past a rounded background. The
    // result of Get is used unchecked, so the object that Kit::Input returns must carry a Shape.
    wash.Corners = input.GetObject().Get<Engine::Shape>()->Corners;
    // As the first sibling the wash lies beneath the input's text instead of tinting it.
    wash.GetObject().SetAsFirstSibling();

    Engine::Text& error = Kit::Label(column, errorKey, TextKind::Small);
    error.Color = Theme::Danger;
    error.GetObject().SetActive(false);
    return {input, wash, error.GetObject()};
}

struct ServiceRow {
    Engine::Object& Row;
    ThemedButton& Link;
    ThemedButton& Unlink;
};

// Builds both buttons of a service at once, in the state of an account that is not linked.
// ConnectAccountsPanel::ShowPopup later sets them for Google and Facebook from the stored flags.
ServiceRow BuildServiceRow(const Kit::Dialog& dialog, const std::string& service, std::string_view icon) {
    RectTransform& row = Kit::EqualRow(dialog.Body, service);
    // The braces matter: their initialisers run from left to right, so Link is created before
    // Unlink and comes first in the row. The arguments of a function call have no such fixed
    // order.
    const ServiceRow parts{row.GetObject(), Kit::Button(row, "Link" + service, service, ButtonStyle::Secondary, icon),
                           Kit::Button(row, "Unlink" + service, "Unlink", ButtonStyle::Danger, "link-variant-off")};
    parts.Unlink.GetObject().SetActive(false);
    return parts;
}

} // namespace

RegisterScreenManager& RegisterScreenManager::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = Kit::Modal(canvas, "RegisterScreen", "Add an email login", DialogSize, AccountOrder);
    auto& screen = dialog.Root.Add<RegisterScreenManager>();
    // Back only deactivates the form; it clears neither the typed text nor the error marks.
    dialog.Close.OnClick.Add(&screen, &RegisterScreenManager::Button_Back);
    Explain(dialog.Body, "With an email and a password you can reach your fleet from any device.");

    const FormField email = BuildField(dialog, "Email", "Email", "Enter a valid email address.");
    // The 8 in this text must agree with MinPasswordLength, which the actual check uses.
    const FormField password = BuildField(dialog, "Password", "Password", "Use at least 8 characters.");
    const FormField confirm = BuildField(dialog, "ConfirmPassword", "Confirm password", "The passwords do not match.");
    // Mark dereferences these Refs at the first edit, so they have to be set before the form is
    // used.
    screen.EmailError = email.Error;
    screen.EmailInputImage = email.Wash;
    screen.PasswordError = password.Error;
    screen.PasswordInputImage = password.Wash;
    screen.ConfirmPasswordError = confirm.Error;
    screen.ConfirmPasswordInputImage = confirm.Wash;

    // OnValueChanged passes a string, while the handlers take the input itself, so the lambda
    // bridges the two. It captures `handler` by value because that parameter is gone when the
    // first event comes; `screen` and `input` refer to objects of the dialog.
    const auto connect = [&screen](InputField& input, auto handler, InputField& next) {
        input.OnValueChanged.Add(screen, [&screen, &input, handler](const std::string&) { (screen.*handler)(input); });
        input.Next = next;
    };
    // The Next links form a ring: email, password, confirmation and back to email.
    connect(email.Input, &RegisterScreenManager::InputField_Email, password.Input);
    connect(password.Input.SetMasked(true), &RegisterScreenManager::InputField_Password, confirm.Input);
    connect(confirm.Input.SetMasked(true), &RegisterScreenManager::InputField_ConfirmPassword, email.Input);
    confirm.Input.OnSubmit.Add(&screen, &RegisterScreenManager::Button_CreateAccount);

    Kit::Button(dialog.Body, "CreateAccount", "Create account", ButtonStyle::Primary)
        .OnClick.Add(&screen, &RegisterScreenManager::Button_CreateAccount);
    Explain(dialog.Body, "Sandbox: no mail is sent, and the login works at once.", TextKind::Small);
    return screen;
}

ConnectAccountsPanel& ConnectAccountsPanel::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog =
        Kit::Modal(canvas, "ConnectAccountsPanel", "Connected accounts", DialogSize, AccountOrder);
    auto& panel = dialog.Root.Add<ConnectAccountsPanel>();
    dialog.Close.OnClick.Add(&panel, &ConnectAccountsPanel::HidePopup);
    Explain(dialog.Body, "Link an account to keep your fleet when you change devices.");

    const ServiceRow google = BuildServiceRow(dialog, "Google", "google");
    google.Link.OnClick.Add(&panel, &ConnectAccountsPanel::Button_LinkAccountWithGoogle);
    google.Unlink.OnClick.Add(&panel, &ConnectAccountsPanel::Button_LogoutAccountWithGoogle);
    panel._GoogleAccountButton = google.Link;
    panel._UnlinkGoogle = google.Unlink;

    const ServiceRow facebook = BuildServiceRow(dialog, "Facebook", "facebook");
    facebook.Link.OnClick.Add(&panel, &ConnectAccountsPanel::Button_LinkAccountWithFacebook);
    facebook.Unlink.OnClick.Add(&panel, &ConnectAccountsPanel::Button_LogoutAccountWithFacebook);
    panel._FacebookAccountButton = facebook.Link;
    panel._UnlinkFacebook = facebook.Unlink;

    // A link makes Apple the stored way of logging in, which works only on an iPhone.
    const ServiceRow apple = BuildServiceRow(dialog, "Apple", "apple");
    // The whole row is hidden, but its buttons are still built and wired, so the panel's Refs are
    // set on every platform.
    apple.Row.SetActive(RunningPlatform() == RuntimePlatform::IPhonePlayer);
    apple.Link.OnClick.Add(&panel, &ConnectAccountsPanel::Button_LinkAccountWithApple);
    apple.Unlink.OnClick.Add(&panel, &ConnectAccountsPanel::Button_LogoutAccountWithApple);
    panel._AppleAccountButton = apple.Link;
    panel._UnlinkApple = apple.Unlink;

    Explain(dialog.Body, "The sign-in services are sandboxes: no real account is used.", TextKind::Small);
    return panel;
}

SandboxSignInDialog& SandboxSignInDialog::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog = Kit::Modal(canvas, "SandboxSignIn", {}, DialogSize, Theme::Order::Dialog + 10);
    auto& signIn = dialog.Root.Add<SandboxSignInDialog>();
    // The title starts empty and is kept, since one dialog serves several services and Ask
    // receives the name of the one that needs it.
    signIn._title = dialog.Title;
    // The close button gets no handler here and is hidden, which leaves Cancel and Sign in as the
    // ways out.
    dialog.Close.GetObject().SetActive(false);
    Kit::Icon(CentredRow(dialog.Body, "Mark"), "flask", 88.0f, Theme::Amber);
    Explain(dialog.Body, "This is not a real sign-in. Make up an account name, and never enter a password here.",
            TextKind::Body);

    InputField& name = Kit::Input(dialog.Body, "AccountName", "Account name");
    name.CharacterLimit = MaxSandboxNameLength;
    name.OnValueChanged.Add(&signIn, &SandboxSignInDialog::OnNameChanged);
    name.OnSubmit.Add(&signIn, &SandboxSignInDialog::Button_SignIn);
    signIn._name = name;

    RectTransform& buttons = Kit::EqualRow(dialog.Body, "Buttons", 24.0f);
    Kit::Button(buttons, "Cancel", "Cancel").OnClick.Add(&signIn, &SandboxSignInDialog::Button_Cancel);
    signIn._signIn = Kit::Button(buttons, "SignIn", "Sign in", ButtonStyle::Primary);
    signIn._signIn->OnClick.Add(&signIn, &SandboxSignInDialog::Button_SignIn);
    return signIn;
}

NetworkConnectivityInfoBox& NetworkConnectivityInfoBox::Build(Engine::Object& canvas) {
    const Kit::Dialog dialog =
        Kit::Modal(canvas, "NetworkConnectivityInfoBox", "No connection", DialogSize, Theme::Order::Connectivity);
    auto& box = dialog.Root.Add<NetworkConnectivityInfoBox>();
    // The player cannot dismiss this box: it goes away when a check succeeds and OnSuccess hides
    // it.
    dialog.Close.GetObject().SetActive(false);
    Kit::Icon(CentredRow(dialog.Body, "Mark"), "wifi-off", 112.0f, Theme::Danger);
    Explain(dialog.Body, "The server cannot be reached. Check your connection and try again.", TextKind::Body);

    RectTransform& buttons = CentredRow(dialog.Body, "Buttons");
    ThemedButton& retry = Kit::Button(buttons, "Retry", "Retry", ButtonStyle::Primary, "refresh");
    retry.OnClick.Add(&box, &NetworkConnectivityInfoBox::Button_Retry);
    box._RetryButton = retry.GetObject();
    // The spinner and the retry button share the row, and ShowChecking shows one of them at a
    // time. The state set here is that of ShowChecking(false).
    box._Loading = Kit::Spinner(buttons, Theme::Control).GetObject();
    box._Loading->SetActive(false);
    return box;
}

} // namespace Quorvex
