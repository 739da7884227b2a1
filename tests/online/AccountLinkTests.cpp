/*
 * Plays account linking, unlinking, registration and deletion through the started game against the
 * test backend. The tests begin with a logged-in veteran whose account id is kept in Owner, and
 * most of them then change the device, the preferred login or the platform and log in again to see
 * which account answers. Sandbox sign-ins stand for the outside identity: the same name means the
 * same identity, so "ada" leads back to whoever linked her first. Errors that a step will provoke
 * are announced before that step, and message boxes are read and closed in the order in which they
 * open.
 */
#include "core/display/RuntimePlatform.h"
#include "engine/ui/Ui.h"
#include "online/accounts/AppleManager.h"
#include "online/accounts/ConnectAccountsPanel.h"
#include "online/accounts/RegisterScreenManager.h"
#include "tests/online/LoginTest.h"

namespace Quorvex {
namespace {

class AccountLinks : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        Drive::BecomeVeteran(Game());
        // Read after BecomeVeteran has played its login, so this is the id of the account that the
        // tests go on to link, leave or delete.
        Owner = Client().MyPlayFabID;
    }

    static void OpenPanel() { ConnectAccountsPanel::Instance->ShowPopup(); }

    std::string Owner;
};

// The parameter is joined into control names ("Link" + service, "LoginWith" + service) and
// compared with the stored preferred login, so a new value has to fit all three uses.
class ServiceLogin : public AccountLinks, public testing::WithParamInterface<std::string> {};

TEST_P(ServiceLogin, WorksOnceLinkedAndReportsItsFailures) {
    const std::string service = GetParam();
    if (service == "Apple") {
        // The platform is switched before the scene is loaded again, so whatever the scene decides
        // while loading is decided for an iPhone. On the default platform the panel has no
        // LinkApple button, as the unlinking test checks.
        RunningPlatform() = RuntimePlatform::IPhonePlayer;
        Engine::Scenes::Get().LoadNow(SceneNames::Fleet);
        Game().Errors().Announce("cancelled", false);
    }
    OpenPanel();
    Game().Tap("Link" + service);
    SignInToSandbox("ada");
    ReadMessage("account was linked successfully!");
    EXPECT_EQ(PrefsManager::GetPreferedLogin(), service);
    EXPECT_FALSE(Client().IsServerLoadingFullScreenShown());

    LogOut();
    AppleManager::Instance->Token.clear();
    // Linking has made the service the preferred login. Going back to the device login means the
    // last check of the preference can pass only if the login by service stores it again.
    PrefsManager::SetPreferedLogin(PrefsManager::DeviceIDLogin);
    Play("expect-error cancelled\n tap OpenLogin\n tap LoginWith" + service + "\n tap SandboxSignIn/Cancel");
    ReadMessage("The sign-in was cancelled.");
    EXPECT_FALSE(Client().LoggedIn);

    // Nobody has linked this sandbox identity, so the sign-in itself works and the backend's
    // answer is the failure. The game stays where the same button can be tapped once more.
    Game().Tap("LoginWith" + service);
    SignInToSandbox("nobody");
    ReadMessage("AccountNotFound");

    Game().Tap("LoginWith" + service);
    // The identity that was linked above, so it has to open the owner's account and not a new one.
    SignInToSandbox("ada");
    Drive::WaitForLogin(Game());
    EXPECT_EQ(Client().MyPlayFabID, Owner);
    EXPECT_EQ(PrefsManager::GetPreferedLogin(), service);

    // Who is signed in is not asked again, and hears of it once.
    int successes = 0;
    Client().Login([&] { ++successes; });
    // Half a second leaves room for a late second callback, so a count of one also rules out a
    // repeat.
    Game().Wait(0.5f);
    EXPECT_EQ(successes, 1);
}

INSTANTIATE_TEST_SUITE_P(Each, ServiceLogin, testing::Values("Google", "Facebook", "Apple"));

// One Google identity may belong to one player. The owner links it first, and the fresh account's
// attempt has to fail without stopping that account's login or marking it as linked.
TEST_F(AccountLinks, GoogleIdentityOfAnotherPlayerIsAFailedLink) {
    Client().LinkAccountWithGoogle();
    SignInToSandbox("ada");
    ReadMessage("linked successfully");
    // No sandbox sign-in follows this call: the identity is still signed in, and the message comes
    // straight away.
    Client().LinkAccountWithGoogle();
    ReadMessage("already linked");

    // Still signed in, so the other account's login tries the link by itself.
    PrefsManager::SetPreferedLogin(PrefsManager::DeviceIDLogin);
    // Announced before the switch, because the link is tried during the login inside
    // SwitchToFreshAccount.
    Game().Errors().Announce("IdentityInUse", true);
    SwitchToFreshAccount();
    EXPECT_NE(Client().MyPlayFabID, Owner);
    // The new account's own public data has reached the backend, so the login ran to its end
    // despite the refused link.
    EXPECT_EQ(Stored<PlayerDataPublic>("PlayerDataPublic").PlayfabID, Client().MyPlayFabID);
    EXPECT_FALSE(PrefsManager::GetLinkedGoogleAcc());
    EXPECT_EQ(PrefsManager::GetPreferedLogin(), "DeviceID");
}

TEST_F(AccountLinks, UnlinkingLeavesAWayIn) {
    OpenPanel();
    // The unlink button is missing until there is a link to undo.
    Play("expect-no UnlinkFacebook\n expect-no LinkApple\n tap LinkFacebook");
    SignInToSandbox("ada");
    ReadMessage("linked successfully");
    EXPECT_EQ(Profile().AvatarID, "profile_picture.jpg");
    Play("load-scene ChallengeScene\n tap FacebookInvite");
    ReadMessage("no real invitation");
    // The panel is opened through its Instance, so the fleet scene has to be up again before
    // OpenPanel is called.
    Play("load-scene FleetScene\n wait-for Settings");

    OpenPanel();
    Game().Tap("UnlinkFacebook");
    ReadMessage("unlinked successfully");
    // The real proof of the test: with Facebook gone, a restart still has to find a way into the
    // same account.
    RestartAndLogIn();
    EXPECT_EQ(Client().MyPlayFabID, Owner);
    EXPECT_FALSE(PrefsManager::GetLinkedFacebookAcc());
}

TEST_F(AccountLinks, AQuickAppleLoginNeedsAnEarlierSignIn) {
    RunningPlatform() = RuntimePlatform::IPhonePlayer;
    AppleManager& apple = *AppleManager::Instance;
    std::string outcomes;
    // Clears the token first, so a success cannot come from one left over, then steps one frame
    // and adds 'y' or 'n' to the outcomes. The try before any sign-in gives "n", the one after it
    // makes "ny".
    const auto tryQuickly = [&] {
        apple.Token.clear();
        apple.QuickLogin([&] { outcomes += 'y'; }, [&](const std::string&) { outcomes += 'n'; });
        Game().Step();
    };
    tryQuickly();
    Client().TryLinkPlatformAccounts();
    SignInToSandbox("ada");
    ReadMessage("Your Apple account was linked successfully!");
    // Copied because tryQuickly clears the field. Equality at the end shows that the quick login
    // brought the same token back.
    const std::string token = apple.Token;
    tryQuickly();
    EXPECT_EQ(outcomes, "ny");
    EXPECT_EQ(apple.Token, token);
}

TEST_F(AccountLinks, ASecondDeviceOpensTheAccountUntilThatIsDeleted) {
    Engine::Service<Platform::DeviceIdentity>().UniqueIdentifier = "second device";
    // With CreateAccount set, the request is answered with an account in both cases. The id alone
    // tells whether the owner's was found or a new one was made.
    const Protocol::LoginWithAndroidDeviceIDRequest login{.AndroidDeviceId = "second device", .CreateAccount = true};
    Finish(Client().LinkAccountWithDeviceID());
    EXPECT_EQ(Ask(login).PlayFabId, Owner);

    Finish(Client().DeletePlayer());
    EXPECT_FALSE(Client().LoggedIn);
    EXPECT_NE(Ask(login).PlayFabId, Owner);
}

TEST_F(AccountLinks, RegistrationMarksEachWrongFieldAndSendsNothing) {
    auto& form = *PersonalUtility::FindComponentInScene<RegisterScreenManager>();
    form.GetObject().SetActive(true);
    const auto faultsOf = [&](const char* email, const char* password, const char* confirmation) {
        // The fields are taken by their order among the children: email, password, confirmation.
        // Moving them in the form would put the texts in the wrong places.
        const auto fields = form.GetObject().GetAllInChildren<Engine::InputField>();
        fields.at(0)->SetText(email);
        fields.at(1)->SetText(password);
        fields.at(2)->SetText(confirmation);
        form.Button_CreateAccount();
        // Prints the three error marks as digits, so "100" means that the email alone is marked.
        return fmt::format("{:d}{:d}{:d}", form.EmailError->IsActive(), form.PasswordError->IsActive(),
                           form.ConfirmPasswordError->IsActive());
    };
    Backend().Requests.clear();
    // Nothing stands before the at sign, seven characters are too few where the next line's eight
    // pass, and the empty confirmation differs from the password: "111".
    EXPECT_EQ(faultsOf("@example.org", "1234567", ""), "111");
    EXPECT_EQ(faultsOf("example.org", "12345678", "12345678"), "100");
    EXPECT_EQ(faultsOf("a@example.org", "password", "Password"), "001");
    // Checked before the valid entry below, which does go on to the verification step.
    EXPECT_TRUE(Backend().Requests.empty());
    EXPECT_EQ(faultsOf("a@example.org", "password", "password"), "000");
    Game().WaitForText("Verify your email");
}

TEST_F(AccountLinks, DeletionWipesTheDeviceFirstAndFreesTheAccount) {
    const std::string device = Engine::Service<Platform::DeviceIdentity>().UniqueIdentifier;
    PrefsManager::SetPassword("a password");
    bool completed = false;
    Backend().Down();
    // Finish returns even though the backend is down: the failed deletion ends its task without
    // calling the callback. The device has been wiped by then.
    Finish(Client().DeleteMasterPlayer([&] { completed = true; }));
    EXPECT_FALSE(completed);
    // The two texts are joined, so the result is empty only if both the password and the language
    // are gone.
    EXPECT_EQ(PrefsManager::GetPassword() + PrefsManager::GetLanguage(), "");
    EXPECT_FALSE(Folder().Exists("tutData.dat"));

    Backend().Up();
    // The same call again on a device that is already wiped: a deletion that failed halfway can be
    // repeated to its end.
    Finish(Client().DeleteMasterPlayer([&] { completed = true; }));
    EXPECT_TRUE(completed);
    PrefsManager::SetQualitySettings({.SavedLevel = 0, .TargetFps = 60});
    Play("restart\n wait-scene LoginScene");
    EXPECT_EQ(Engine::Service<Platform::DeviceIdentity>().UniqueIdentifier, device);
}

} // namespace
} // namespace Quorvex
