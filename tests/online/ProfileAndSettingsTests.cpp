/*
 * Drives the profile and settings screens as a player would and checks what is shown, what is sent
 * and what is stored. The fixture logs in through LoginTest and then makes the player a veteran,
 * after which tests tap through scripts given to Play or call the screen directly. Several tests
 * clear Backend().Requests just before the step they examine, so that only the traffic of that
 * step is counted. Logout and deletion also look at the client's queue of waiting calls, since
 * both have to deal with calls that were made earlier.
 */
#include "core/audio/AudioContoller.h"
#include "core/quality/QualityManager.h"
#include "core/ui/widgets/FillBar.h"
#include "engine/render/Texture.h"
#include "online/profile/AvatarPickObject.h"
#include "online/profile/ChangeYourAvatar.h"
#include "online/profile/FlagPickObject.h"
#include "online/profile/ProfileAndSettingsScreen.h"
#include "online/social/AvatarUI.h"
#include "platform/Settings.h"
#include "platform/browser/RecordingBrowser.h"
#include "tests/online/LoginTest.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

class ProfileAndSettings : public LoginTest {
protected:
    // BecomeVeteran works on the running game, so the base set-up has to come first.
    void SetUp() override {
        LoginTest::SetUp();
        Drive::BecomeVeteran(Game());
    }

    // Looked up afresh on each call, so it still finds the screen after a scene has been loaded
    // again. The result is dereferenced directly: a scene with the screen has to be open.
    static ProfileAndSettingsScreen& Screen() {
        return *PersonalUtility::FindComponentInScene<ProfileAndSettingsScreen>();
    }
    // The fallback text turns a missing target into an ordinary failed comparison that names the
    // problem.
    static std::string TextOf(std::string_view target) { return Drive::Sight::TextOf(target).ValueOr("(not shown)"); }

    void OpenProfile() {
        Screen().Open();
        Game().Wait(0.5f);
    }

    // Gives the filled share of the experience bar by comparing the width of its first child with
    // its own: 50 within 200 is 0.25. The fill therefore has to remain the bar's first child.
    static float ShownFill() {
        const Engine::Object& bar = Screen().GetObject().GetInChildren<FillBar>()->GetObject();
        return Engine::RectOf(bar.Child(0)).Width() / bar.Get<Engine::RectTransform>()->Width();
    }
};

TEST_F(ProfileAndSettings, LogoutSavesWhatWaitsThenEndsTheLoginOnBothSides) {
    // Copied now because logging out clears the client's ticket, and the old one is needed below
    // to ask the backend directly.
    const std::string ticket = Client().SessionTicket;
    PrefsManager::SetPassword("tide-lantern-42");
    Player().Energy = 0;
    // Two updates are queued and neither is awaited. The later one, Defeats, reaching 7 shows that
    // logging out let the queue run to its end.
    Client().UpdatePlayerStatistics(StatisticsClass::Victories, 5);
    Client().UpdatePlayerStatistics(StatisticsClass::Defeats, 7);
    LogOut();

    EXPECT_EQ(Records().GetStat(StatisticsClass::Defeats), 7);
    EXPECT_FALSE(Client().LoggedIn);
    EXPECT_EQ(Client().SessionTicket, "");
    EXPECT_EQ(PrefsManager::GetPassword(), "");
    // Logging out undoes the player's loading but not the splash screen, so the next login does
    // not wait for the splash again.
    EXPECT_TRUE(InitializationController::Instance->HasFinished(LoadingCheckEnum::SplashScreen));
    EXPECT_FALSE(InitializationController::Instance->HasFinished(LoadingCheckEnum::PlayerLoading));

    // Goes to the backend without the client's own login check, which proves that the ticket has
    // ended on the server too.
    const Engine::Completion<Protocol::WireReply> reply;
    Backend().Send(Protocol::Encode(Protocol::GetUserDataRequest(), ticket), reply);
    EXPECT_EQ(Protocol::ReadError(Finish(reply.GetTask())).Code, Protocol::ErrorCode::NotLoggedIn);

    Backend().Requests.clear();
    // The countdown is one second short of granting energy and the store is empty, so a timer
    // still running would pass the mark within the wait of 3. No request and an unchanged counter
    // show that it stands still.
    Data().CurrentEnergyElapsedTime = Data().DataHolder.EnergyIncreaseTime - 1;
    Play("wait 3\n away 30\n wait 1");
    EXPECT_THAT(Backend().Requests, testing::IsEmpty());
    EXPECT_EQ(Data().CurrentEnergyElapsedTime, Data().DataHolder.EnergyIncreaseTime - 1);
}

TEST_F(ProfileAndSettings, AFailedDeletionIsReportedAndTheGameGoesOn) {
    // The backend starts refusing only once the prompt is open, so the deletion itself is the call
    // that fails.
    Play("tap Settings\n tap DeleteAccount\n backend refuse\n allow-error \"\"\n tap Prompt/Ok");
    ReadMessage("Server Error");
    EXPECT_FALSE(Game().HasQuit());
    EXPECT_TRUE(Client().LoggedIn);
    EXPECT_EQ(PrefsManager::GetLanguage(), "");
}

/// Whether the session has run out before the deletion.
class Deletion : public ProfileAndSettings, public testing::WithParamInterface<bool> {};

// Runs once with a live session and once with one that ran out, and expects the same course: the
// queue is emptied, later calls leave no trace, and the game quits only when the notice is
// confirmed.
TEST_P(Deletion, DropsWhatWaitsBehindItAndItsNoticeQuits) {
    Play("tap Settings\n tap DeleteAccount");
    if (GetParam()) {
        // A minute more than a day, which is enough for the session to run out.
        Game().AdvanceClock(86400 + 60);
    }
    // The first call is under way when the deletion is sent, and the second is sent after the account has gone.
    Backend().Slow(1.0f);
    Client().UpdatePlayerStatistics(StatisticsClass::Victories, 5);
    Client().UpdatePlayerStatistics(StatisticsClass::Defeats, 7);
    Client().UpdatePlayerStatistics(StatisticsClass::Defeats, 8);
    Play("tap Prompt/Ok\n wait-text \"Account Deletion Requested\"\n wait 4");
    EXPECT_THAT(Client().AsyncMethodsAwait, testing::IsEmpty());
    // A call made after the deletion must not stay in the queue, show the loading sign or cover
    // the notice with a server error.
    Client().AddEnergy(1, 20, true);
    Play("wait 3\n expect-text \"Account Deletion Requested\"\n expect-no-text \"Server Error\"");
    EXPECT_THAT(Client().AsyncMethodsAwait, testing::IsEmpty());
    EXPECT_FALSE(Client().IsServerLoadingShown());
    EXPECT_FALSE(Game().HasQuit());
    Play("tap InfoBox/Ok\n wait-quit");
}

INSTANTIATE_TEST_SUITE_P(Sessions, Deletion, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Expired" : "Running"; });

TEST_F(ProfileAndSettings, AnOfflinePlayerIsOfferedNothingThatNeedsAnAccount) {
    // Taking over from a player who is logged in leaves requests behind, so the list is cleared
    // afterwards and has to stay empty while the tabs are opened.
    PlayfabManagerOffline::TakeOver();
    Backend().Requests.clear();
    OpenProfile();
    Play("expect-no EditNickname\n expect-no EditAvatar\n expect-texts-fit\n tap SettingsTab\n wait-for LogOut\n"
         "expect-no LinkEmail\n expect-no DeleteAccount\n expect-text \"You get an account\"");
    EXPECT_THAT(Backend().Requests, testing::IsEmpty());
}

TEST_F(ProfileAndSettings, OnlyLinksWithAnAddressAreShown) {
    Play("tap Settings\n wait-for LogOut\n expect-no PrivacyPolicy\n expect-no ReportABug");
    auto& settings = Engine::Service<Platform::Settings>();
    settings.TermsOfServiceUrl = "https://example.org/terms";
    settings.BugReportAddress = "bugs@example.org";
    // The scene is loaded again so that the settings are built with the addresses just given. The
    // links that were given none stay hidden.
    Engine::Scenes::Get().LoadNow(SceneNames::Fleet);
    Play("tap Settings\n tap Terms\n tap ReportABug\n expect-no PrivacyPolicy\n expect-no Community");
    // The cast is to a reference, so it throws if the game runs with another kind of browser. The
    // expected mail link carries the player's ID in its subject, with spaces written as %20.
    EXPECT_THAT(dynamic_cast<Platform::RecordingBrowser&>(Engine::Service<Platform::Browser>()).Opened,
                testing::ElementsAre("https://example.org/terms", "mailto:bugs@example.org?subject=Bug%20Report%20" +
                                                                      Client().MyPlayFabID + "&body="));
}

TEST_F(ProfileAndSettings, ShowsTheStoredChoicesEachTime) {
    // The second case stores 45 frames per second, which the menu shows as its 30 FPS choice.
    for (const auto& [level, fps, preset, rate] : {std::tuple{3, 60, "Ultra", "60 FPS"}, {0, 45, "Low", "30 FPS"}}) {
        QualityManager::Instance->SaveQualitySetting(level, fps);
        // Switched off behind the settings' back; opening them has to bring the stored choice,
        // which is on, into force again.
        AudioContoller::Instance->SFXToggle = false;
        Screen().Button_OpenSettings();
        Game().Wait(0.5f);
        EXPECT_EQ(TextOf("QualityMenu"), preset);
        EXPECT_EQ(TextOf("FrameRateMenu"), rate);
        EXPECT_TRUE(AudioContoller::Instance->SFXToggle);
    }
}

TEST_F(ProfileAndSettings, ShowsExperienceFromTheFirstLevelToTheLast) {
    // A level is the index of the threshold that ends it, and the one before is where it starts.
    // At level 2 with 9999 experience the bar shows 9999 - 9000 = 999 of 13000 - 9000 = 4000.
    // Level 3 equals the number of thresholds, so from there on the bar is full. Totals are cut
    // and not rounded: 10999 reads 10k.
    auto& thresholds = Data().DataHolder.LevelExperience;
    thresholds.resize(3);
    thresholds[0].Experience = 100;
    thresholds[1].Experience = 9000;
    thresholds[2].Experience = 13000;
    const struct {
        int Level;
        int Experience;
        const char* Total;
        const char* Bar;
        float Fill;
    } cases[] = {{0, 25, "25", "25/100", 0.25f},        {2, 9999, "9999", "999/4000", 0.25f},
                 {2, 10000, "10k", "1000/4000", 0.25f}, {2, 10999, "10k", "1999/4000", 0.5f},
                 {3, 13500, "13k", "Top level", 1.0f},  {9, 13500, "13k", "Top level", 1.0f}};
    for (const auto& expected : cases) {
        Profile().Level = expected.Level;
        Player().Experience = expected.Experience;
        OpenProfile();
        EXPECT_EQ(TextOf("Statistics/Experience/Value"), expected.Total);
        EXPECT_EQ(TextOf("ExperienceToNext"), expected.Bar);
        EXPECT_NEAR(ShownFill(), expected.Fill, 0.01f);
    }
}

TEST_F(ProfileAndSettings, ARefusedNicknameLeavesThePromptOpen) {
    // Read before the switch, because it has to be a name that another account holds.
    const std::string taken = Profile().PlayerName;
    SwitchToFreshAccount();
    const std::string own = Profile().PlayerName;
    OpenProfile();
    Play("tap EditNickname\n type \"" + taken + "\"\n tap InputTextPrompt/Ok");
    ReadMessage("The nickname is already in use!");
    Play("expect-text \"Change your nickname\"");
    EXPECT_EQ(Profile().PlayerName, own);
}

TEST_F(ProfileAndSettings, AnUploadedPictureJoinsTheAvatars) {
    Play("tap Profile\n tap EditAvatar\n tap avatar_02\n tap ChangeYourAvatar/Done");
    // Counted before the picture exists, so that exactly one more entry can be expected after the
    // picker is opened again.
    const int catalogue = ChangeYourAvatar::Instance->Container->ChildCount();
    Data().SetProfilePicture(std::make_shared<Engine::Texture>(Engine::Picture(8, 8)));
    Play(
        "tap EditAvatar\n wait-for avatar_02/Highlight/Mark\n tap profile_picture.jpg\n expect-no avatar_02/Highlight");
    EXPECT_EQ(ChangeYourAvatar::Instance->Container->ChildCount(), catalogue + 1);
    // The choice shows on the avatars in the scene at once, before Done sends it to the server.
    for (const AvatarUI* avatar : PersonalUtility::FindComponentsInScene<AvatarUI>()) {
        EXPECT_EQ(avatar->AvatarImage->GetSprite(), Data().ProfilePictureSprite);
    }
    Play("tap ChangeYourAvatar/Done\n wait-login");
    EXPECT_EQ(Stored<PlayerDataPublic>("PlayerDataPublic").AvatarID, "profile_picture.jpg");
}

TEST_F(ProfileAndSettings, AnUpperCaseCountryIsHighlightedAndSent) {
    // The stored code is in capitals while the picker's entries use small letters, so the match
    // must ignore case. The search does the same for å and Å, but does not treat å as a plain a,
    // or Albania would appear.
    Data().CountryCode = "DE";
    Play("tap Profile\n tap EditFlag\n tap Search\n type å\n expect-text \"Åland Islands\"\n expect-no-text Albania");
    EXPECT_EQ(FlagPickObject::CurrentActive->CountryCode, "de");
    Play("key Backspace\n expect-text Albania");
    // Cleared so that request 0 is the one that Done sends.
    Backend().Requests.clear();
    Play("tap ChangeYourFlag/Done\n wait-login");
    EXPECT_THAT(Backend().Requests.at(0).Body, testing::HasSubstr("276"));
}

} // namespace
} // namespace Quorvex
