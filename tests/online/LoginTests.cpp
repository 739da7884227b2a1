/*
 * Tests the login from start to end: the daily streak, expired tickets, lost connections, stored
 * logins that fail, changes of account and the repair of old accounts. Most tests prepare a
 * veteran, change the clock, the stored data or the backend, and log in again. They then compare
 * the game's memory with the backend's copy, because many of the rules decide which of the two
 * wins. A change made in memory has to be saved, and sometimes drained, before a restart can find
 * it.
 */
#include "base/Text.h"
#include "base/Utf8.h"
#include "online/accounts/NetworkConnectivityInfoBox.h"
#include "platform/Settings.h"
#include "protocol/Names.h"
#include "tests/online/LoginTest.h"

namespace Quorvex {
namespace {

using namespace Protocol;
using Login = LoginTest;

constexpr double Day = 86400;

TEST_F(Login, CountsTheStreakAcrossDays) {
    Drive::BecomeVeteran(Game());
    const auto days = Data().DataHolder.DailyLoginRewards;
    const auto expectAfter = [&](double seconds, int streak, bool paid) {
        // Taken before the restart, so the difference below is what the login paid. It is measured
        // on the backend's copy, which shows that the reward was saved as well.
        const int coins = Player().Coins;
        Game().AdvanceClock(seconds);
        RestartAndLogIn();
        EXPECT_EQ(Player().ConsecutiveLoginDays, streak);
        EXPECT_EQ(Data().OpenDailyLoginPanel, paid);
        EXPECT_EQ(Stored<PlayerData>("PlayerData").Coins - coins, paid ? BundleRewards(days[streak].Rewards).Coins : 0);
    };
    // A minute later nothing is paid. One day leads to streak 1, another to 2, and a gap of two
    // days back to 0, which is still paid as a first day.
    expectAfter(60, 0, false);
    expectAfter(Day, 1, true);
    expectAfter(Day, 2, true);
    expectAfter(2 * Day, 0, true);
    // Puts the streak on the last day of the table. The next day has to wrap round to 0 and not
    // read past the end.
    Player().ConsecutiveLoginDays = static_cast<int>(days.size()) - 1;
    Save();
    expectAfter(Day, 0, true);
}

TEST_F(Login, RenewsAnExpiredTicketAndSendsTheRequestAgain) {
    Drive::BecomeVeteran(Game(), {.Coins = 500});
    const std::string ticket = Client().SessionTicket;
    Game().AdvanceClock(Day + 60);

    // Changed in memory and not yet sent. The renewal logs in again and must not load the
    // backend's older name over it.
    Profile().PlayerFleeets.front()->FleetName = "Unsaved";
    int answers = 0;
    Client().AddFleet(Profile().PlayerFleeets.front(), [&] { ++answers; });
    Client().GetLeaderboardPlayfab([&](const auto&) { ++answers; });
    Client().GetCurrencies([&] { ++answers; });
    // Three calls with the expired ticket, and each is answered once: the requests are repeated
    // after the renewal, not dropped or doubled.
    Drain();

    EXPECT_EQ(answers, 3);
    EXPECT_NE(Client().SessionTicket, ticket);
    EXPECT_EQ(Profile().PlayerFleeets.front()->FleetName, "Unsaved");
    EXPECT_EQ(Stored<PlayerDataPublic>("PlayerDataPublic").PlayerFleeets.front()->FleetName, "Unsaved");
    // The clock has passed into the next day, so the renewal counts as a login with streak 1. Its
    // reward is added to the 500 coins once, although three calls were waiting.
    const int reward = BundleRewards(Data().DataHolder.DailyLoginRewards.at(1).Rewards).Coins;
    EXPECT_EQ(Stored<PlayerData>("PlayerData").Coins, 500 + reward);
    EXPECT_FALSE(Client().IsServerLoadingShown());
}

TEST_F(Login, ARenewalKeepsWhatTheBackendHasPaid) {
    Drive::BecomeVeteran(Game(), {.Coins = 500});
    PlayerData withPrize = Player();
    withPrize.Coins += 9000;
    // The backend now holds 9500 coins while the game still believes in 500. A plain repeat of the
    // save below would wipe out the prize.
    Store("PlayerData", withPrize.GetPlayerDataJson());
    // A ticket the backend does not know forces the renewal without moving the clock, so no daily
    // reward mixes with the sum.
    Client().SessionTicket = "forgotten";
    Save();
    Drain();
    EXPECT_EQ(Player().Coins, 9500);
    EXPECT_EQ(Stored<PlayerData>("PlayerData").Coins, 9500);
}

TEST_F(Login, IsRepeatedByTheConnectivityRetry) {
    Drive::BecomeVeteran(Game(), {.Coins = 77});
    // The first retry meets a backend that is still down and has to bring the box back, ready for
    // another try.
    Play("restart\n backend down\n wait-text \"No connection\"\n tap Retry\n wait 1\n expect-text \"No connection\"");
    EXPECT_FALSE(Client().LoggedIn);
    Play("backend up\n tap Retry\n wait-player\n expect-no-text \"No connection\"\n expect-player coins=77");
}

TEST_F(Login, LeadsToTheLoginSceneWhenTheStoredWayFails) {
    Drive::BecomeVeteran(Game());
    // The account gets an email login that works, so the wrong password stored below is the only
    // reason for the failure.
    Finish(Client().LingAccountWithEmail("ada@example.org", "right password"));
    PrefsManager::SetPreferedLogin(PrefsManager::EmailPasswordLogin);
    PrefsManager::SetEmail("ada@example.org");
    PrefsManager::SetPassword("wrong password");
    Play("expect-error WrongPassword\n restart\n wait-scene LoginScene\n tap OpenLogin\n tap LoginWithEmail");
    ReadMessage("Please enter your email and password.");
    Play("tap LoginWithDeviceID\n wait-player");
    // The device login worked and has replaced the email login that failed, so the next restart
    // will not try the wrong password again.
    EXPECT_EQ(PrefsManager::GetPreferedLogin(), "DeviceID");

    // A backend that answers with an internal error also ends at the login scene once the message
    // is closed.
    Play("expect-error InternalError\n restart\n backend refuse\n wait-text \"Server Error!\"\n backend up");
    Play("tap Retry\n tap InfoBox/Ok\n wait-scene LoginScene");
}

TEST_F(Login, ByDeviceWithoutAnAccountSaysSo) {
    Play("wait-scene LoginScene\n expect-no LanguageScreen\n tap OpenLogin\n tap LoginWithDeviceID");
    ReadMessage("Login With Device ID Error");
    EXPECT_FALSE(Client().IsServerLoadingShown());

    const std::string id = Engine::Service<Platform::DeviceIdentity>().UniqueIdentifier;
    // Makes an account under the id with digits appended, the form that
    // LoginWithDeviceIDBadDeviceID is expected to find.
    const std::string early =
        Ask(LoginWithAndroidDeviceIDRequest{.AndroidDeviceId = id + "735068", .CreateAccount = true}).PlayFabId;
    Client().LoginWithDeviceIDBadDeviceID();
    Drive::WaitForLogin(Game());
    // The restart logs in with the plain id, and reaches the same account only if the login before
    // has linked it.
    RestartAndLogIn();
    EXPECT_EQ(Client().MyPlayFabID, early) << "the plain id has been linked";
}

TEST_F(Login, CarriesNothingFromOneAccountToTheNext) {
    Drive::BecomeVeteran(Game(), {.Level = 9});
    const std::string first = Client().MyPlayFabID;
    Records().UpdateJourney("Frontier", false);
    Client().MadeFirstPurchase();
    // The journey and the purchase have to reach the backend before the switch, or the return to
    // this account would not find them.
    Drain();

    SwitchToFreshAccount();
    EXPECT_NE(Client().MyPlayFabID, first);
    EXPECT_EQ(Profile().Level, 1);
    EXPECT_TRUE(Records().JourneySaveDatas.empty());
    EXPECT_FALSE(Data().FirstPurchaseMade);
    EXPECT_FALSE(Tutorial().IsComplete("MapMenu"));

    // Removes the letter that SwitchToFreshAccount appended, which makes this the first device
    // again.
    Engine::Service<Platform::DeviceIdentity>().UniqueIdentifier.pop_back();
    Client().Login();
    Game().WaitUntil([&] { return Client().MyPlayFabID == first; }, "the first account");
    // Loaded from the backend, since the fresh account had left the records empty.
    EXPECT_EQ(Records().JourneySaveDatas.size(), 1U);
    EXPECT_TRUE(Tutorial().IsComplete("MapMenu"));
}

TEST_F(Login, ANewPlayerIsFoundAgainWhoeverLoggedInBefore) {
    // A preference left by somebody else. The new player has no email login, so the restart has to
    // find the account in another way.
    PrefsManager::SetPreferedLogin(PrefsManager::EmailPasswordLogin);
    Game().Restart();
    StartOffline();
    const std::string name = Profile().PlayerName;
    Play("restart\n wait-player");
    EXPECT_EQ(Profile().PlayerName, name);
}

TEST_F(Login, TheConnectivityCheckAsksThePageThatIsSet) {
    Drive::BecomeVeteran(Game());
    std::string outcomes;
    std::string& page = Engine::Service<Platform::Settings>().ConnectivityUrl;
    // Nothing is expected to listen on port 1 of this machine, so the check fails at once and
    // needs no outside network.
    page = "http://127.0.0.1:1/";
    NetworkConnectivityInfoBox::Instance->CheckConnectivity([&] { outcomes += 'y'; }, [&] { outcomes += 'n'; });
    Game().WaitForText("No connection");
    // The variable refers to the live settings, so the retry sees the change. It repeats the same
    // check with the same callbacks, which makes "n" into "ny".
    page.clear();
    Play("tap Retry\n wait-no-text \"No connection\"");
    EXPECT_EQ(outcomes, "ny");
}

TEST_F(Login, RepairsAnOldAccountAndMarksItOnlyOnceSaved) {
    Drive::BecomeVeteran(Game(), {.Coins = 9999});
    // Makes an account with one ship, one place in the fleet and one slot. Without a stored
    // version, the next login treats it as old.
    Profile().PlayerShips.pop_back();
    Profile().PlayerFleeets.front()->ShipsList.pop_back();
    Player().ShipSlots.resize(1);
    Save();
    Store("GameVersion", std::nullopt);

    // The backend starts to refuse as soon as the login reports success, so the repair is made but
    // its save fails. The version must then stay unset, or the repair would not be tried again.
    Client().Login([] { Backend().Refuse(); });
    Play("expect-error InternalError\n wait 0.5\n backend up");
    EXPECT_EQ(StoredText("GameVersion"), "");

    RestartAndLogIn();
    const auto profile = Stored<PlayerDataPublic>("PlayerDataPublic");
    const auto& placed = profile.PlayerFleeets.front()->ShipsList;
    ASSERT_EQ(profile.PlayerShips.size(), 2U);
    ASSERT_EQ(placed.size(), 2U);
    // The restored ship has to be the same one in the list, in the fleet and in the slot, which is
    // why the three ids are compared.
    EXPECT_EQ(placed[1].ShipDataUniqueID, profile.PlayerShips[1]->UniqueID);
    EXPECT_EQ(Player().ShipSlots.at(1).AssignedID, profile.PlayerShips[1]->UniqueID);
    EXPECT_EQ(Player().Coins, 15000);
    EXPECT_EQ(StoredText("GameVersion"), std::to_string(Data().DataHolder.GameVersion));
}

TEST_F(Login, KeepsTheShippedTablesWithoutTitleData) {
    Drive::BecomeVeteran(Game());
    const std::string tables = Data().DataHolder.ToTitleData();
    Game().Errors().Announce("title data", true);
    // Empty title data must be reported as an error and leave the tables as they were, not clear
    // them.
    Client().ConfigureTitleData({});
    EXPECT_EQ(Data().DataHolder.ToTitleData(), tables);
}

TEST_F(Login, GivesATakenDisplayNameAnEnding) {
    Drive::BecomeVeteran(Game());
    const std::string taken = Profile().PlayerName;
    // Confirms that the backend knows the name as taken before another account asks for it.
    EXPECT_EQ(Ask(GetAccountInfoRequest{.TitleDisplayName = taken}).AccountInfo.PlayFabId, Client().MyPlayFabID);

    SwitchToFreshAccount();
    Backend().Requests.clear();
    Finish(Client().UpdatePlayerName_CreateNewIfUsed(taken));
    // The first rename request already carries the ending, so the client looked the name up
    // beforehand and did not wait for a refusal.
    const auto rename = std::ranges::find(Backend().Requests, "/api/UpdateUserTitleDisplayName", &WireRequest::Path);
    ASSERT_NE(rename, Backend().Requests.end());
    const std::string name = Base::FromJsonText<UpdateUserTitleDisplayNameRequest>(rename->Body)->DisplayName;
    EXPECT_TRUE(name.starts_with(taken + " ")) << name;
    // Counted in characters and not in bytes, as a name may hold letters of more than one byte.
    EXPECT_EQ(Base::Utf8::Length(name), 24U);

    // A name that differs only in case is taken as well.
    const std::string lookalike = Base::Text::ToUpper(taken);
    // Cleared so that the search below cannot find the first rename again.
    Backend().Requests.clear();
    Finish(Client().UpdatePlayerName_CreateNewIfUsed(lookalike));
    const auto second = std::ranges::find(Backend().Requests, "/api/UpdateUserTitleDisplayName", &WireRequest::Path);
    ASSERT_NE(second, Backend().Requests.end());
    const std::string renamed = Base::FromJsonText<UpdateUserTitleDisplayNameRequest>(second->Body)->DisplayName;
    EXPECT_TRUE(renamed.starts_with(lookalike + " ")) << renamed;

    // The plain rename adds no ending. It tells the player that the name is in use.
    Finish(Client().UpdatePlayerName(taken));
    Game().WaitForText("The nickname is already in use!");
}

} // namespace
} // namespace Quorvex
