/*
 * These tests act as game clients against a real backend in a temporary folder and check how
 * accounts are opened, joined, found and removed. Requests pass through the fixture, which starts
 * the backend when it is first needed and again after a Stop, so whatever is seen after a Stop has
 * come from the files. Expiry and login times follow the fixture's hand-moved clock, so no test
 * sleeps. The last three tests go below the requests and alter the database file itself before the
 * next opening.
 */
#include "tests/server/BackendTest.h"

#include "protocol/FriendFunctions.h"
#include "protocol/PlayerFunctions.h"
#include "protocol/SocialRequests.h"
#include "server/store/Store.h"

#include <fstream>
#include <future>

namespace Quorvex::Server {
namespace {

using namespace Protocol;
using namespace testing;

using Accounts = BackendTest;

constexpr const char* Email = "ada@example.org";
constexpr const char* Password = "correct horse";

TEST_F(Accounts, ALoginBringsTheRecordsTheTablesAndThePreviousLoginTime) {
    // A device login does not open an account by itself: the unknown device is turned away, while
    // LogIn below gets an account for it.
    EXPECT_EQ(Stranger().ErrorOf(LoginWithAndroidDeviceIDRequest{"new"}), "AccountNotFound");

    TestPlayer player = Stranger("new");
    const DateTime firstTime = Clock->Now();
    const LoginResult first = player.LogIn();
    EXPECT_FALSE(first.LastLoginTime);
    // The clock stands still during a login, so the expiry can be compared exactly.
    EXPECT_EQ(first.EntityToken.TokenExpiration, firstTime.AddDays(1));
    EXPECT_THAT(first.InfoResultPayload.UserData, IsEmpty());
    EXPECT_FALSE(first.InfoResultPayload.PlayerProfile->AvatarUrl);
    EXPECT_EQ(DataHolder::FromTitleData(first.InfoResultPayload.TitleData.at(DefaultGameDataID))->ShipSlotPrices,
              Tables.ShipSlotPrices);

    player.Run(UpdateStatisticsPlayerArguments{"Level", 3}); // Before there are records.
    player.Save(UserDataKey::GameVersion, 1);
    // Dropping the backend makes the second login start a fresh one on the same folder, which
    // proves that the records and the login time were stored.
    Stop();
    Clock->Advance(TimeSpan::FromHours(30));
    const LoginResult second = player.LogIn();
    EXPECT_EQ(second.PlayFabId, first.PlayFabId);
    // The answer carries the time of the login before this one, 30 hours back, and not the time
    // just written.
    EXPECT_EQ(second.LastLoginTime, firstTime);
    EXPECT_THAT(second.InfoResultPayload.UserData, ElementsAre(Pair("GameVersion", "1")));
    // Just Level was ever set; both arena statistics are still listed, at 0.
    EXPECT_THAT(second.InfoResultPayload.PlayerStatistics,
                UnorderedElementsAre(FieldsAre("Level", 3, _), FieldsAre("ArenaScore", 0, _),
                                     FieldsAre("ArenaScoreMatchmaking", 0, _)));
}

// The end of the day is exclusive: one millisecond short of 24 hours the ticket serves, at 24
// hours it has expired. The successful request in between does not prolong it.
TEST_F(Accounts, ATicketLastsExactlyOneDay) {
    const TestPlayer ada = Join("Ada");
    Clock->Advance(TimeSpan::FromHours(24) - TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(ada.Call(GetTimeRequest{}).Time, Clock->Now());
    Clock->Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(ada.ErrorOf(GetTimeRequest{}), "TicketExpired");
}

TEST_F(Accounts, AnEmailAddressOpensOneAccountAndNoSecretIsStored) {
    const TestPlayer ada = Join("Ada");
    ada.Call(AddUsernamePasswordRequest{Email, Password, "Player1"});
    // Addresses are matched without regard to case, so this spelling finds the account that was
    // linked in lower case.
    EXPECT_EQ(Stranger().Call(LoginWithEmailAddressRequest{"ADA@example.org", Password}).PlayFabId, ada.Id);
    EXPECT_EQ(Stranger().ErrorOf(LoginWithEmailAddressRequest{"nobody@example.org", Password}), "AccountNotFound");
    // The new address is free, so the refusal comes from Ada already having one.
    EXPECT_EQ(ada.ErrorOf(AddUsernamePasswordRequest{"other@example.org", Password}), "AlreadyLinked");

    const TestPlayer bo = Join("Bob");
    // Bob has no address yet, so here it is the address that is taken. The next two fail on their
    // form: nothing stands before the @, and the password has just seven characters.
    EXPECT_EQ(bo.ErrorOf(AddUsernamePasswordRequest{Email, Password}), "IdentityInUse");
    EXPECT_EQ(bo.ErrorOf(AddUsernamePasswordRequest{"@example.org", Password}), "InvalidParams");
    EXPECT_EQ(bo.ErrorOf(AddUsernamePasswordRequest{"bob@example.org", "1234567"}), "InvalidParams");
    EXPECT_EQ(bo.ErrorOf(AddUsernamePasswordRequest{"bob@example.org", Password, "Player1"}), "");

    const std::string disk = BytesOnDisk();
    // Finding the hash's prefix shows that the password's record is among the bytes read. Without
    // it, the searches below could succeed on files that hold no account.
    EXPECT_TRUE(disk.find("$argon2id$") != disk.npos);
    for (const std::string& secret : {std::string(Password), ada.Ticket, std::string("device-of-Ada")}) {
        EXPECT_EQ(disk.find(secret), disk.npos) << secret;
    }
}

// Hashing a password is slow work done beside the backend's thread, so the test looks at two
// limits: how many guesses may be hashed at once, and how many may fail before the account makes
// callers wait.
TEST_F(Accounts, WrongPasswordsAreSlowedWithoutStallingOtherRequests) {
    const TestPlayer ada = Join("Ada");
    ada.Call(AddUsernamePasswordRequest{Email, Password});

    std::vector<std::string> answers;
    // The callbacks append to the list without a lock, so it may be read only once WaitUntilIdle
    // has returned.
    const auto submit = [&](const WireRequest& request) {
        Running().Submit(request, [&](const WireReply& reply) {
            answers.push_back(reply.Succeeded() ? "served" : ReadError(reply).Name());
        });
    };
    // The backend's thread is held until all are queued, so that the order of the answers owes nothing to luck.
    std::promise<void> allQueued;
    // The reply callback blocks until the promise is set. Were it never set, WaitUntilIdle would
    // not return.
    Running().Submit(HealthCheck(), [&](const WireReply&) { allQueued.get_future().wait(); });
    for (int guess = 0; guess < 6; ++guess) {
        submit(Encode(LoginWithEmailAddressRequest{Email, "a guess"}));
    }
    // Queued last, yet answered before the two guesses that are being hashed. Of six guesses two
    // are taken and four are refused at once, which gives the order expected below.
    submit(Encode(GetTimeRequest{}, ada.Ticket));
    allQueued.set_value();
    Running().WaitUntilIdle();
    // One address has but two of the hashing threads' places at a time.
    EXPECT_THAT(answers, ElementsAre("ServerBusy", "ServerBusy", "ServerBusy", "ServerBusy", "served", "WrongPassword",
                                     "WrongPassword"));

    // Counting starts at 2 because two guesses above were really checked. With these three there
    // are five failures; the four ServerBusy answers do not count, or the refusal would come
    // sooner.
    for (int guess = 2; guess < 5; ++guess) {
        EXPECT_EQ(Stranger().ErrorOf(LoginWithEmailAddressRequest{Email, "a guess"}), "WrongPassword");
    }
    // Even the right password is refused now, so the wait is decided before the password matters.
    EXPECT_EQ(Stranger().ErrorOf(LoginWithEmailAddressRequest{Email, Password}), "TooManyAttempts");
    Clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Stranger().ErrorOf(LoginWithEmailAddressRequest{Email, Password}), "");
    // The clock has not moved since the successful login, and still this slip is judged on its
    // password and not met with TooManyAttempts: the login has cleared the earlier failures.
    EXPECT_EQ(Stranger().ErrorOf(LoginWithEmailAddressRequest{Email, "a slip"}), "WrongPassword");
}

// One token string serves for three providers, which shows that an identity is the provider
// together with the token. Linking it to a second account is refused unless an Apple link asks for
// the move.
TEST_F(Accounts, AnIdentityBelongsToOneAccountUnlessAppleMovesIt) {
    const TestPlayer ada = Join("Ada");
    const TestPlayer bob = Join("Bob");
    const std::string token = "sandbox:ada";
    ada.Call(LinkGoogleAccountRequest{token});
    ada.Call(LinkFacebookAccountRequest{token});
    ada.Call(LinkAppleRequest{token});
    ada.Call(LinkAndroidDeviceIDRequest{"tablet"});
    // Linked as an Android device and found as an iOS one: both kinds of request look among the
    // same device identities.
    EXPECT_EQ(Stranger().Call(LoginWithIOSDeviceIDRequest{"tablet"}).PlayFabId, ada.Id);

    EXPECT_EQ(bob.ErrorOf(LinkGoogleAccountRequest{token}), "IdentityInUse");
    EXPECT_EQ(bob.ErrorOf(LinkAppleRequest{token}), "IdentityInUse");
    EXPECT_EQ(bob.ErrorOf(LinkAndroidDeviceIDRequest{"tablet"}), "IdentityInUse");
    EXPECT_EQ(bob.ErrorOf(LinkGoogleAccountRequest{"forged"}), "SignInTokenRefused");
    // The same link without the flag was refused above. With it the identity leaves Ada, and the
    // login that follows opens Bob's account.
    bob.Call(LinkAppleRequest{token, true});
    EXPECT_EQ(Stranger().Call(LoginWithAppleRequest{token}).PlayFabId, bob.Id);

    ada.Call(UnlinkGoogleAccountRequest{});
    EXPECT_EQ(Stranger().ErrorOf(LoginWithGoogleAccountRequest{token}), "AccountNotFound");
    const LoginResult login =
        Stranger().Call(LoginWithFacebookRequest{.AccessToken = token, .InfoRequestParameters = InfoRequest{}});
    // One flag is left standing: Google was unlinked, Apple has gone to Bob, and no email address
    // was added.
    EXPECT_THAT(*login.InfoResultPayload.AccountInfo, FieldsAre(ada.Id, "Ada", false, false, false, true));

    // Options are handed over when a backend starts, so the running one must go before the
    // verifier is taken away. Without a verifier a token that worked a moment ago is refused.
    Stop();
    Options.SignInVerifier = nullptr;
    EXPECT_EQ(Stranger().ErrorOf(LoginWithFacebookRequest{token}), "SignInTokenRefused");
}

TEST_F(Accounts, TheGoogleProbeIsNoLogin) {
    TestPlayer ada = Join("Ada");
    ada.Call(LinkGoogleAccountRequest{"sandbox:ada"});
    const DateTime loggedIn = Clock->Now();
    // The clock must move here, or the time of joining and the time of the probe would be equal
    // and the last check could not tell them apart.
    Clock->Advance(TimeSpan::FromHours(13));
    const LoginResult probe = Stranger().Call(LoginWithGoogleAccountRequest{"sandbox:ada"});
    EXPECT_EQ(probe.PlayFabId, ada.Id);
    EXPECT_EQ(probe.SessionTicket, "");
    EXPECT_EQ(ada.LogIn().LastLoginTime, loggedIn);
}

TEST_F(Accounts, TheProfileAndThePublicRecordChangeTogether) {
    // This must precede the first Join, which starts the backend with the options as they then
    // are.
    Options.DefaultCountry = "NZ";
    TestPlayer ada = Join("Ada");
    const TestPlayer bob = Join("Bob");
    EXPECT_EQ(ada.ErrorOf(UpdateUserTitleDisplayNameRequest{"Bob"}), "NameNotAvailable");
    EXPECT_TRUE(ada.IsRefused(ChangeNicknameArguments{"Bob"}));
    EXPECT_EQ(ada.Call(GetAccountInfoRequest{"Bob"}).AccountInfo.PlayFabId, bob.Id);
    EXPECT_EQ(ada.ErrorOf(GetAccountInfoRequest{"Nobody"}), "AccountNotFound");

    // These are 24 characters but 34 bytes in UTF-8, as each Cyrillic letter takes two. They are
    // accepted and a 25th character is refused.
    const std::string longest = "Ада Лавлейс ab+/cd0123==";
    EXPECT_EQ(ada.ErrorOf(UpdateUserTitleDisplayNameRequest{longest + "x"}), "InvalidParams");
    ada.Run(ChangeNicknameArguments{longest});
    ada.Run(UpdateAvatarArguments{"avatar_03"});
    EXPECT_EQ(ada.Run(SetCountryCodeArguments{}).countryCode, "NZ");
    EXPECT_EQ(ada.Run(SetCountryCodeArguments{"fr", 7}).countryCode, "fr");
    // The default fills in only while no country is stored; after "fr" it no longer applies.
    EXPECT_EQ(ada.Run(SetCountryCodeArguments{}).countryCode, "fr");

    EXPECT_THAT(ada.Public(), FieldsAre(ada.Id, longest, "fr", "avatar_03", _, _, _));
    // The number sent along with the country code comes back as the statistic CountryID.
    EXPECT_THAT(
        *ada.LogIn().InfoResultPayload.PlayerProfile,
        FieldsAre(ada.Id, longest, Optional(Eq("avatar_03")), SizeIs(1), Contains(FieldsAre("CountryID", 7, _))));
}

TEST_F(Accounts, DeletionLeavesNothingBehind) {
    // A longer name than elsewhere, because three letters could turn up among the bytes by chance.
    const TestPlayer ada = Join("Adalberta");
    const TestPlayer bob = Join("Bob");
    ada.Call(AddUsernamePasswordRequest{Email, Password});
    // The friendship and the challenge also put traces of Ada into Bob's data, which the deletion
    // has to reach.
    Befriend(ada, bob);
    ada.Run(SendChallengeRequestArguments{bob.Id, R"({"ChallengePlayer": {}})"});

    ada.Run(DeleteMasterPlayerArguments{});
    EXPECT_EQ(ada.ErrorOf(GetTimeRequest{}), "NotLoggedIn");
    EXPECT_EQ(Stranger().ErrorOf(LoginWithAndroidDeviceIDRequest{"device-of-Adalberta"}), "AccountNotFound");
    EXPECT_THAT(bob.Call(GetFriendsListRequest{}).Friends, IsEmpty());
    // The raw files are searched because SQLite can leave deleted content in pages it no longer
    // uses, where no query would show it.
    const std::string disk = BytesOnDisk();
    for (const std::string& trace : {ada.Id, std::string("Adalberta"), std::string(Email)}) {
        EXPECT_EQ(disk.find(trace), disk.npos) << trace;
    }

    const TestPlayer again = Join("Adalberta");
    // The same name and device get a new identity, so nothing of the old account is revived.
    EXPECT_NE(again.Id, ada.Id);
    again.Run(DeleteThisPlayerArguments{});
    EXPECT_EQ(again.ErrorOf(GetTimeRequest{}), "NotLoggedIn");
}

TEST_F(Accounts, NamesStoredBeforeTheyWereComparedAlikeAreComparedSoToo) {
    const TestPlayer ada = Join("Ada");
    const TestPlayer bob = Join("Bob");
    Stop();
    // Puts the database back into its version 1 form, to be upgraded at the next start. The index
    // goes first, since SQLite will not drop a column that an index uses. The temporary Store is
    // destroyed at the end of the statement, before the backend opens the file.
    Store(Folder.Path())
        .Database.RunScript(
            "DROP INDEX players_by_name_key; ALTER TABLE players DROP COLUMN name_key; PRAGMA user_version = 1");
    EXPECT_EQ(bob.ErrorOf(UpdateUserTitleDisplayNameRequest{"ada"}), "NameNotAvailable");
    EXPECT_EQ(bob.Call(GetAccountInfoRequest{"ADA"}).AccountInfo.PlayFabId, ada.Id);
}

TEST_F(Accounts, ADatabaseOfANewerVersionIsLeftAlone) {
    // Opening a Store directly creates the database without a backend, so Running below is the
    // first start and meets the version already raised.
    Store(Folder.Path()).Database.RunScript("PRAGMA user_version = 999");
    EXPECT_THAT([&] { Running(); }, ThrowsMessage<std::runtime_error>(HasSubstr("newer version")));
}

TEST_F(Accounts, ADatabaseWithABrokenPageIsDamagedRatherThanFull) {
    for (int i = 0; i < 20; ++i) {
        Join(fmt::format("Player {}", i));
    }
    Stop();
    const std::string file = (std::filesystem::path(Folder.Path()) / Store::FileName).string();
    // A premise of the test: the file must exceed 32768 bytes, so that the page overwritten below,
    // bytes 20480 to 24575, lies inside it.
    ASSERT_GT(std::filesystem::file_size(file), 8 * 4096);
    {
        // A page in the middle, of a kind that no page has.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        // Skips five pages. The first, with SQLite's file header, stays whole, so the file is
        // still recognised as a database.
        bytes.seekp(5 * 4096);
        bytes << std::string(4096, '\xff');
    }
    try {
        // No query follows, so the damage has to be noticed during the opening itself.
        const Store opened(Folder.Path(), true);
        ADD_FAILURE() << "the broken page went unseen";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.IsDamage()) << error.what();
        EXPECT_FALSE(error.IsFull()) << error.what();
    }
}

} // namespace
} // namespace Quorvex::Server
