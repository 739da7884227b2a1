/*
 * Plays the friends screen of the challenge scene from both sides: the game acts for the player,
 * while others such as Ben call the backend directly. What they do reaches the screen without a
 * tap, so the scripts wait for a button to appear before they use it. Requests, challenges,
 * replays and profile pictures are then checked on the screen, in the game's records and among the
 * stored files. Single backend requests are also slowed or cut off to separate a failed download
 * from bad contents.
 */
#include "base/Gzip.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "online/social/FriendElement.h"
#include "progression/challenge/ChallengeSceneManager.h"
#include "tests/support/FriendsTest.h"

namespace Quorvex {
namespace {

using namespace Protocol;

class FriendList : public FriendsTest {
protected:
    static int FriendRows() { return ChallengeSceneManager::Instance->_Content->ChildCount(); }

    // A replay as the game can read it: the record as JSON text, compressed with gzip. The damaged
    // replay further down is this one cut short.
    static std::string SoundReplay(const Other& recorder) {
        const BattleReplayRecorder record{.PlayerData = Commander(OwnID()), .EnemyData = Commander(recorder.Id)};
        return Base::Gzip::Compress(Base::ToJsonText(record));
    }

    Engine::SpritePtr PictureOf(const std::string& playerID) {
        // Held by a shared pointer that the callback copies, so an answer that comes after the
        // wait does not write to a variable that is gone. If nothing has arrived by then, the
        // result is an empty sprite.
        const auto picture = std::make_shared<Engine::SpritePtr>();
        GameDataManager::Instance->GetProfilePicture(playerID, ProfilePictureName,
                                                     [picture](Engine::SpritePtr sprite) { *picture = sprite; });
        Game().Wait(0.3f);
        return *picture;
    }
};

TEST_F(FriendList, RequestsArriveByThemselvesAndAreAcceptedDeclinedOrCancelled) {
    Friend("Ada");
    const Other ben = Stranger("Ben"), cleo = Stranger("Cleo"), dan = Stranger("Dan");
    OpenFriends();
    ben.Run(SendFriendRequestArguments{.friendPlayFabId = OwnID()});
    Play("wait-for AcceptFriend 10\n tap AcceptFriend\n wait 0.5\n expect-no-text \"Pending requests\"");
    ASSERT_EQ(FriendRows(), 2);
    // The friend accepted last stands in the first row, ahead of Ada.
    EXPECT_EQ(ChallengeSceneManager::Instance->_Content->Child(0).Get<FriendElement>()->FriendInfo.FriendPlayFabId,
              ben.Id);

    cleo.Run(SendFriendRequestArguments{.friendPlayFabId = OwnID()});
    // One request is withdrawn and one is turned down, and the refresh then fetches the list
    // again, so names that vanished only from the screen would come back.
    Play("tap FriendId\n type " + dan.Id + "\n tap AddFriend\n tap CancelRequest\n tap DeclineFriend\n wait 0.5");
    Play("tap Refresh\n wait 0.5\n expect-no-text Cleo\n expect-no-text Dan");

    Game().Errors().Announce("PlayerNotFound", true);
    Play("tap FriendId\n type nobody\n tap AddFriend\n wait-text \"Player Not Found\"\n tap OK\n tap Share");
    EXPECT_EQ(Engine::Input::Clipboard(), OwnID());
}

TEST_F(FriendList, OnlyAFullSwipeToTheRightAsksToRemoveAFriend) {
    const Other ben = Friend("Ben");
    OpenFriends();
    // The refused drags use the same row as the accepted one after them, so they must not leave it
    // moved or half swiped.
    for (const std::string tooShortOrWrong : {"20%,25%", "30%,95%", "1%,25%"}) {
        Play("drag Ben " + tooShortOrWrong + "\n wait 1.2\n expect-no-text \"Remove Friend\"");
    }
    Play("drag Ben 50%,25%\n wait-text \"Remove Friend\" 1\n tap OK\n wait-text \"No friends yet\"");
    // Asked as Ben: the removal has ended the friendship on his side too.
    EXPECT_TRUE(ben.Call(GetFriendsListRequest{}).Friends.empty());
}

TEST_F(FriendList, AChallengeGoesBeforeAReplayAndEachDeclineTakesOne) {
    const Other ben = Friend("Ben");
    OpenFriends();
    ReceiveReplay(ben, SoundReplay(ben));
    Play("wait-for WatchResults 10");
    // Two challenges with the same terms, so a decline that removed them by their contents would
    // take both.
    Challenge(ben, Terms(Commander(ben.Id)));
    Challenge(ben, Terms(Commander(ben.Id)));
    // The replay was there first, yet its button gives way to the challenge. It returns after the
    // second decline, so it was hidden and not lost.
    Play("wait-for AcceptChallenge 10\n tap Refresh\n wait 0.5\n expect-no WatchResults\n tap DeclineChallenge\n wait "
         "0.5");
    EXPECT_EQ(Records().ChallengeRequests.size(), 1);
    Play("tap DeclineChallenge\n wait-for WatchResults");
    EXPECT_TRUE(Records().ChallengeRequests.empty());
}

TEST_F(FriendList, AChallengeThatCannotBeFoughtIsRefusedAndCanBeDeclined) {
    const Other ben = Friend("Ben");
    const auto hollow = Commander(ben.Id);
    // A fleet without ships. Accepting is refused before any challenge data is set, and the
    // challenge stays in the list so that it can still be declined.
    hollow->PlayerFleeets.front()->ShipsList.clear();
    Challenge(ben, Terms(hollow));
    OpenFriends();
    Play("wait-for AcceptChallenge 10\n tap AcceptChallenge\n wait-text \"cannot be fought\"\n tap OK");
    EXPECT_FALSE(Data().ChallengeData);
    Play("tap DeclineChallenge\n wait-for ChallengeFriend");
}

TEST_F(FriendList, ADamagedReplayIsDeletedButOneThatFailedToDownloadStays) {
    const Other ben = Friend("Ben");
    // The first 100 bytes of a gzip stream: the download will work, but the contents cannot be
    // unpacked.
    ReceiveReplay(ben, SoundReplay(ben).substr(0, 100));
    OpenFriends();
    Play("wait-for WatchResults 10\n wait 0.5");

    Game().Errors().Announce("Server Error", true);
    Backend().Requests.clear();
    // Slowed so that the backend can go down between the listing and the download. The request
    // list is cleared first, or the wait below would end on an older request.
    Backend().Slow(0.3f);
    Play("tap WatchResults");
    Game().WaitUntil([] { return !Backend().Requests.empty(); }, "the listing");
    Backend().Down();
    Play("wait-text \"Server Error\"\n backend up\n tap OK");
    EXPECT_EQ(StoredFiles().size(), 1);

    // Now the file arrives and proves unreadable, which is what allows its deletion. The failed
    // download before said nothing about the contents.
    Play("tap WatchResults\n wait-text \"cannot be watched\"\n tap OK\n wait-for ChallengeFriend");
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(FriendList, AnUploadedPictureIsFetchedOnceAndABadOneIsRefused) {
    const auto upload = [](const Other& other, const std::string& bytes) {
        Put(other, other.Call(InitiateFileUploadsRequest{.Entity = {other.Id}, .FileNames = {ProfilePictureName}}),
            bytes);
    };
    const Other ben = Stranger("Ben");
    EXPECT_FALSE(PictureOf(ben.Id));
    bool isFirst = true;
    // Three ways to be bad: text that is no picture, a picture 2048 pixels wide, and a JPEG cut
    // off after 170 bytes.
    for (const std::string& bad : {std::string("no picture"), Engine::Picture(2048, 8).EncodeJpeg(75),
                                   Engine::Picture(128, 128).EncodeJpeg(75).substr(0, 170)}) {
        upload(ben, bad);
        EXPECT_FALSE(PictureOf(ben.Id));
        // The player is told of the first bad picture. For the two after it, exchange has turned
        // the flag to false and no message may appear.
        Play(std::exchange(isFirst, false) ? "expect-text \"is not shown\"\n tap OK"
                                           : "expect-no-text \"is not shown\"");
    }

    // The first upload only clears away one that was left pending.
    const auto red = std::make_shared<Engine::Texture>(Engine::Picture(128, 128, {200, 20, 20, 255}));
    // Begins an upload and does not finish it, which is the pending state that the next call has
    // to clear.
    Ask(InitiateFileUploadsRequest{.Entity = {OwnID()}, .FileNames = {ProfilePictureName}});
    Finish(Client().UploadProfilePictureToPlayfab(red));
    EXPECT_TRUE(StoredFiles().empty());
    Finish(Client().UploadProfilePictureToPlayfab(red));

    const Engine::SpritePtr picture = PictureOf(OwnID());
    ASSERT_TRUE(picture);
    // JPEG changes colours slightly, hence the tolerance of 4 around the red of 200.
    EXPECT_NEAR(picture->Texture->GetPicture().At(64, 64).r, 200, 4);
    // The same sprite object, not an equal one, so the second request was served from what had
    // been kept.
    EXPECT_EQ(PictureOf(OwnID()), picture);

    // With the address at hand, no listing is needed: Ben has no such file.
    GameDataManager::Instance->GetProfilePicture(ben.Id, ProfilePictureName,
                                                 StoredFiles().at(ProfilePictureName).DownloadUrl, {});
    Game().Wait(0.3f);
    // Found now without an address, so the picture was kept under Ben's id and his earlier
    // failures do not block it.
    EXPECT_TRUE(PictureOf(ben.Id));
}

TEST_F(FriendList, AChallengeEndsWithTheFriendship) {
    const Other ben = Friend("Ben");
    Challenge(ben, Terms(Commander(ben.Id)));
    OpenFriends();
    Play("wait-for AcceptChallenge 10");
    // Ben ends the friendship and asks again. The challenge from before must not come back once
    // the new request is accepted.
    ben.Run(DenyFriendRequestArguments{.friendPlayFabId = OwnID()});
    ben.Run(SendFriendRequestArguments{.friendPlayFabId = OwnID()});
    Play("wait-for AcceptFriend 10\n tap AcceptFriend\n wait 0.5");
    EXPECT_TRUE(Records().ChallengeRequests.empty());
}

TEST_F(FriendList, AFlagIsFoundInEitherCaseOrElseIsTheDefault) {
    // Makes a new image for each code, so a sprite left from an earlier call cannot be taken for
    // the result.
    const auto flagOf = [this](const std::string& code) {
        auto& image =
            Engine::RectTransform::Create(Engine::Canvas::Create("Flags").GetObject(), "Flag").Add<Engine::Image>();
        GameDataManager::Instance->SetFlagToImage(code, image);
        Game().Wait(0.1f);
        return image.GetSprite();
    };
    EXPECT_NE(flagOf("de"), Data().DefaultFlag);
    EXPECT_EQ(flagOf("DE"), flagOf("de"));
    EXPECT_EQ(flagOf("zz"), Data().DefaultFlag);
    EXPECT_EQ(flagOf(""), Data().DefaultFlag);
}

} // namespace
} // namespace Quorvex
