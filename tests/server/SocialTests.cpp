/*
 * Plays three players against each other in process, to check friendships, challenges, push
 * messages and file transfers, and above all who may do what to whom. Most tests build up a state
 * step by step, so the order of their calls matters: a challenge needs a confirmed friendship, and
 * a replay needs an open challenge. A file takes three steps: begin, which gives an address, send
 * the bytes there, and finalize, which makes it appear. Refusals show up as error names, and
 * snapshots show that nothing else changed.
 */
#include "tests/server/BackendTest.h"

#include "protocol/FileRequests.h"
#include "protocol/FriendFunctions.h"
#include "protocol/SocialRequests.h"

namespace Quorvex::Server {
namespace {

using namespace Protocol;
using namespace testing;

class Social : public BackendTest {
protected:
    // Reads the first friend only, so it suits a player with a single one; with none, at(0)
    // throws.
    static std::vector<std::string> Tags(const TestPlayer& player) {
        return player.Call(GetFriendsListRequest{}).Friends.at(0).Tags;
    }

    // Fetching also empties the list, so some tests call this just to drop older messages before
    // they check for new ones. A message's function and notification are joined into one text, and
    // an absent function adds nothing.
    static std::vector<std::string> Pushes(const TestPlayer& player) {
        std::vector<std::string> functions;
        for (PushMessage& message : player.Call(GetPushMessagesRequest{}).Messages) {
            functions.push_back(message.Data[PushFunction::Key] + message.Notification);
        }
        return functions;
    }

    /// The terms claim to come from someone else.
    static SendChallengeRequestArguments Challenge(const TestPlayer& receiver, int budget = 1000) {
        // The forged id and name let a test see that the stored challenge carries the real sender
        // instead.
        const auto impostor =
            std::make_shared<PlayerDataPublic>(PlayerDataPublic{.PlayfabID = "FORGED", .PlayerName = "Forged"});
        return {receiver.Id, Base::ToJsonText(ChallengeRequestData{budget, budget, impostor}), "Forged"};
    }

    static std::vector<ChallengeRequestData> Challenges(const TestPlayer& player) {
        return player.Load<std::vector<ChallengeRequestData>>(UserDataKey::ChallengeData);
    }

    template <class T>
    static std::string RefusalOf(const TestPlayer& player, const T& arguments) {
        // The script call itself succeeds; this kind of refusal is a field in its result.
        return player.Call(Invoke(arguments)).FunctionResult["error"].AsString();
    }

    static std::string BeginOwnUpload(const TestPlayer& player, const std::string& name) {
        return player.Call(InitiateFileUploadsRequest{{player.Id}, {name}}).UploadDetails.at(0).UploadUrl;
    }

    static void UploadOwn(const TestPlayer& player, const std::string& name, const std::string& bytes) {
        player.Send(Upload(BeginOwnUpload(player, name), bytes));
        player.Call(FinalizeFileUploadsRequest{{player.Id}, {name}});
    }

    const TestPlayer Ada = Join("Ada");
    const TestPlayer Bob = Join("Bob");
    const TestPlayer Eve = Join("Eve");
    // Named after Bob's id, so it must be declared after Bob.
    const std::string Replay = ReplayFileName(Bob.Id);
};

TEST_F(Social, AFriendshipIsRequestedAcceptedAndEnded) {
    Bob.Call(AndroidDevicePushNotificationRegistrationRequest{"token", true, "Registered"});
    EXPECT_EQ(RefusalOf(Ada, SendFriendRequestArguments{Ada.Id}), "CannotBefriendYourself");
    EXPECT_EQ(RefusalOf(Ada, SendFriendRequestArguments{""}), "PlayerNotFound");
    // The space before the id is deliberate: the request must still reach Bob, as the repeat with
    // the clean id shows.
    Ada.Run(SendFriendRequestArguments{" " + Bob.Id});
    EXPECT_EQ(RefusalOf(Ada, SendFriendRequestArguments{Bob.Id}), "RequestAlreadyPending");
    // Only the receiver can accept, so Ada cannot confirm the request she sent herself.
    EXPECT_EQ(RefusalOf(Ada, AcceptFriendRequestArguments{Bob.Id}), "RequestNotFound");
    EXPECT_EQ(RefusalOf(Ada, Challenge(Bob)), "NotFriends");
    EXPECT_THAT(Tags(Ada), ElementsAre("Request Receiver"));
    EXPECT_THAT(Tags(Bob), ElementsAre("Request Sender"));
    EXPECT_THAT(Pushes(Bob), ElementsAre("Registered", "ReceiveFriendRequest"));
    EXPECT_THAT(Pushes(Bob), IsEmpty());

    Bob.Run(AcceptFriendRequestArguments{Ada.Id});
    EXPECT_THAT(Tags(Bob), ElementsAre("confirmed"));
    EXPECT_THAT(Pushes(Ada), ElementsAre("ReceiveAcceptedFriendRequest"));

    Ada.Run(Challenge(Bob));
    // Denying also ends a friendship that was already confirmed, and it takes the open challenge
    // with it.
    Bob.Run(DenyFriendRequestArguments{Ada.Id});
    EXPECT_THAT(Ada.Call(GetFriendsListRequest{}).Friends, IsEmpty());
    EXPECT_THAT(Challenges(Bob), IsEmpty());
}

TEST_F(Social, TheServerStampsChallengesAndKeepsTheirList) {
    Befriend(Ada, Bob);
    Befriend(Eve, Bob);
    Ada.Run(Challenge(Bob, 1000));
    Eve.Run(Challenge(Bob, 2000));
    Ada.Run(Challenge(Bob, 3000));
    Ada.Run(Challenge(Bob, 4000));
    // Three challenges from Ada and one from Eve are open at this point, and one more from Ada is
    // too many.
    EXPECT_EQ(RefusalOf(Ada, Challenge(Bob)), "TooManyChallenges");
    EXPECT_EQ(RefusalOf(Eve, SendChallengeRequestArguments{Bob.Id, "{}"}), "InvalidChallenge");
    EXPECT_THAT(Tags(Ada), ElementsAre("confirmed", "challenged"));
    EXPECT_THAT(Pushes(Bob), Contains("ReceiveChallengeRequest"));
    // Drops what Ada has been sent so far, so that the next two checks see only the effect of
    // Bob's answers.
    Pushes(Ada);

    // Takes away Ada's oldest challenge, the one for 1000, without telling her. The response below
    // takes the next, for 3000, and does tell her. Eve's 2000 and Ada's 4000 remain, in order of
    // arrival. The "[]" claims an empty list and is passed over, or nothing would be left.
    Bob.Run(DenyChallengeRequestArguments{Ada.Id, "[]"});
    EXPECT_THAT(Pushes(Ada), IsEmpty());
    Bob.Run(SendChallengeResponseArguments{Ada.Id, "[]"});
    EXPECT_THAT(Pushes(Ada), ElementsAre("ReceiveChallengeResponse"));
    EXPECT_THAT(Challenges(Bob), ElementsAre(FieldsAre(2000, 2000, Pointee(FieldsAre(Eve.Id, "Eve", _, _, _, _, _))),
                                             FieldsAre(4000, 4000, Pointee(FieldsAre(Ada.Id, "Ada", _, _, _, _, _)))));
    Bob.Run(DenyChallengeRequestArguments{Ada.Id});
    EXPECT_THAT(Tags(Ada), ElementsAre("confirmed"));
}

TEST_F(Social, AReplayReachesTheChallengerWhileTheChallengeIsOpen) {
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    const std::string bytes("\x1f\x8b\0\xff replay", 11);
    Befriend(Ada, Bob);
    EXPECT_TRUE(Bob.IsRefused(UploadDataFilesArguments{Ada.Id, {Replay}}));
    Ada.Run(Challenge(Bob));
    EXPECT_TRUE(Bob.IsRefused(UploadDataFilesArguments{Ada.Id, {ProfilePictureName}}));

    // Beginning the same upload again makes the first address void, so the bytes sent to `stale`
    // are turned away. Finalizing before any bytes have arrived is refused as well.
    const std::string stale = Bob.Run(UploadDataFilesArguments{Ada.Id, {Replay}}).UploadDetails.at(0).UploadUrl;
    const InitiateFileUploadsResult upload = Bob.Run(UploadDataFilesArguments{Ada.Id, {Replay}});
    EXPECT_FALSE(Bob.Send(Upload(stale, bytes)).Succeeded());
    EXPECT_EQ(Bob.ErrorOf(FinalizeFileUploadsRequest{upload.Entity, {Replay}}), "InvalidParams");
    EXPECT_TRUE(Bob.Send(Upload(upload.UploadDetails.at(0).UploadUrl, bytes)).Succeeded());
    // The bytes have arrived, but until the upload is finalized Ada's listing does not show the
    // file. Afterwards the address is spent and cannot change it.
    EXPECT_THAT(Ada.Run(GetPlayerFilesArguments{Ada.Id}).Metadata, IsEmpty());
    Bob.Call(FinalizeFileUploadsRequest{upload.Entity, {Replay}});
    EXPECT_FALSE(Bob.Send(Upload(upload.UploadDetails.at(0).UploadUrl, "changed afterwards")).Succeeded());

    // An upload begun in time cannot be finished once the challenge is over.
    Bob.Send(Upload(Bob.Run(UploadDataFilesArguments{Ada.Id, {Replay}}).UploadDetails.at(0).UploadUrl, "late"));
    Bob.Run(SendChallengeResponseArguments{Ada.Id});
    EXPECT_EQ(Bob.ErrorOf(FinalizeFileUploadsRequest{upload.Entity, {Replay}}), "NotAllowed");

    const std::string address = Ada.Run(GetPlayerFilesArguments{Ada.Id}).Metadata.at(Replay).DownloadUrl;
    // Still the first replay: the "late" bytes were not finalized and so did not replace it.
    EXPECT_EQ(Ada.Send(Download(address)).Body, bytes);
    // A name that does not exist does not stop the deletion of the others.
    Ada.Run(DeleteDataFilesArguments{Ada.Id, {Replay, "never_there"}});
    EXPECT_FALSE(Ada.Send(Download(address)).Succeeded());
}

TEST_F(Social, OwnUploadsAreCappedAndTheirAddressesExpire) {
    const InitiateFileUploadsRequest picture{{Ada.Id}, {ProfilePictureName}};
    const std::string address = BeginOwnUpload(Ada, ProfilePictureName);
    EXPECT_EQ(ReadError(Ada.Send(Upload(address, std::string(MaxPictureBytes + 1, 'x')))).Name(), "RequestTooLarge");
    // The refused bytes leave the upload open, so a new one for the same name has to wait until
    // this is aborted.
    EXPECT_EQ(Ada.ErrorOf(picture), "EntityFileOperationPending");
    Ada.Call(AbortFileUploadsRequest{picture.Entity, picture.FileNames});

    const std::string second = BeginOwnUpload(Ada, ProfilePictureName);
    // Eleven minutes outlast the address. The expired upload does not block the next one, as
    // UploadOwn shows without an abort.
    Clock->Advance(TimeSpan::FromMinutes(11));
    EXPECT_FALSE(Ada.Send(Upload(second, "late")).Succeeded());
    UploadOwn(Ada, ProfilePictureName, "old");
    UploadOwn(Ada, ProfilePictureName, "new");
    const std::string download = Bob.Run(GetPlayerFilesArguments{Ada.Id}).Metadata.at(ProfilePictureName).DownloadUrl;
    EXPECT_EQ(Bob.Send(Download(download)).Body, "new");
    Clock->Advance(TimeSpan::FromMinutes(11));
    EXPECT_FALSE(Bob.Send(Download(download)).Succeeded());

    for (const char* name : {"../escape", "a/b", "..", ""}) {
        EXPECT_EQ(Ada.ErrorOf(InitiateFileUploadsRequest{{Ada.Id}, {name}}), "InvalidParams") << name;
    }
    // Eight names in one request, besides the picture already stored, go over the number of files
    // a player may have.
    EXPECT_EQ(Ada.ErrorOf(InitiateFileUploadsRequest{{Ada.Id}, {"1", "2", "3", "4", "5", "6", "7", "8"}}),
              "TooManyFiles");
}

TEST_F(Social, AThirdPlayerCanDoNothingToTheOtherTwo) {
    Befriend(Ada, Bob);
    Ada.Run(Challenge(Bob));
    UploadOwn(Ada, ProfilePictureName, "picture");
    UploadOwn(Ada, "diary", "private");
    // Left unfinished on purpose, so that Eve has an open upload to finalize or abort in Bob's
    // place.
    Bob.Send(Upload(Bob.Run(UploadDataFilesArguments{Ada.Id, {Replay}}).UploadDetails.at(0).UploadUrl, "replay"));
    Pushes(Ada);
    const std::string before = Snapshot(Ada) + Snapshot(Bob);

    EXPECT_TRUE(Eve.IsRefused(AcceptFriendRequestArguments{Ada.Id}));
    EXPECT_TRUE(Eve.IsRefused(DenyFriendRequestArguments{Ada.Id}));
    EXPECT_TRUE(Eve.IsRefused(Challenge(Ada)));
    EXPECT_TRUE(Eve.IsRefused(SendChallengeResponseArguments{Ada.Id, "[]"}));
    // Denying a challenge that does not exist is no error, so this is a Run; the snapshot below
    // shows that it did nothing.
    Eve.Run(DenyChallengeRequestArguments{Ada.Id, "[]"});
    EXPECT_TRUE(Eve.IsRefused(UploadDataFilesArguments{Ada.Id, {Replay}}));
    EXPECT_TRUE(Eve.IsRefused(UploadDataFilesArguments{Ada.Id, {ReplayFileName(Eve.Id)}}));
    EXPECT_TRUE(Eve.IsRefused(DeleteDataFilesArguments{Ada.Id, {"diary"}}));
    EXPECT_EQ(Eve.ErrorOf(InitiateFileUploadsRequest{{Ada.Id}, {"diary"}}), "NotAllowed");
    // Bob has an upload open under this very name, yet for Eve it does not exist.
    EXPECT_EQ(Eve.ErrorOf(FinalizeFileUploadsRequest{{Ada.Id}, {Replay}}), "FileNotFound");
    EXPECT_EQ(Eve.ErrorOf(AbortFileUploadsRequest{{Ada.Id}, {Replay}}), "FileNotFound");

    // Compares the raw text, because the empty listing must be an object and not null or a list.
    EXPECT_EQ(Eve.Call(Invoke(GetPlayerFilesArguments{Bob.Id})).FunctionResult.Dump(), R"({"Metadata":{}})");
    const auto listing = Eve.Run(GetPlayerFilesArguments{Ada.Id}).Metadata;
    // Eve sees the picture alone: neither the diary nor the unfinished replay is listed for her.
    ASSERT_THAT(listing, ElementsAre(Key(ProfilePictureName)));
    std::string address = listing.begin()->second.DownloadUrl;
    EXPECT_FALSE(Eve.Send(Upload(address, "defaced")).Succeeded());
    // Raises the first character behind the path, so that a row number 1 would become 2. The rest
    // of the address was made for the picture and must not open another file.
    ++address[FilesPath.size()]; // The diary is the next row.
    EXPECT_FALSE(Eve.Send(Download(address)).Succeeded());

    EXPECT_EQ(Snapshot(Ada) + Snapshot(Bob), before);
    EXPECT_THAT(Pushes(Ada), IsEmpty());
    // Bob can still finish his upload, so none of Eve's attempts has ended it.
    EXPECT_EQ(Bob.ErrorOf(FinalizeFileUploadsRequest{{Ada.Id}, {Replay}}), "");
}

} // namespace
} // namespace Quorvex::Server
