/*
 * Sets up the backend that the server tests run against and offers them ways to send requests,
 * read its files and capture a player's state. Requests made through the lines call Running, so
 * the first one after a Stop starts a new backend on the same folder.
 */
#include "tests/server/BackendTest.h"

#include "protocol/FileRequests.h"
#include "protocol/FriendFunctions.h"
#include "protocol/SocialRequests.h"
#include "server/accounts/TokenVerifier.h"

namespace Quorvex::Server {

using namespace Protocol;

// Folder and Clock are declared before Options, and Options before Catalogue, so each is ready
// when the next one uses it.
BackendTest::BackendTest()
    : Options{.DataFolder = Folder.Path(),
              .ContentFolder = Base::Files::ShareFolder() / "content",
              .Clock = Clock,
              .SignInVerifier = std::make_shared<SandboxTokenVerifier>(),
              .HouseOpponents = false},
      Catalogue(*Quorvex::Catalogue::Load(Options.ContentFolder.string())) {}

// Changes to Options take effect only when there is no backend yet or after a Stop.
Backend& BackendTest::Running() {
    return _backend ? *_backend : _backend.emplace(Options);
}

Line BackendTest::InProcess() {
    return [this](WireRequest request) { return Running().Handle(std::move(request)); };
}

Line BackendTest::InProcessFrom(std::string source) {
    return [this, source = std::move(source)](WireRequest request) {
        request.Source = source;
        return Running().Handle(std::move(request));
    };
}

std::string BackendTest::BytesOnDisk() {
    // Stopping closes the backend's files before they are read.
    Stop();
    std::string bytes;
    for (const std::string& name : Base::Files::List(Folder.Path())) {
        bytes += *Base::Files::Read(Folder.Path() + "/" + name);
    }
    return bytes;
}

std::string BackendTest::Snapshot(const TestPlayer& player) {
    constexpr ProfileConstraints everything{true, true, true, true, true};
    std::string text =
        Base::ToJsonText(player.Call(GetUserDataRequest{})) + Base::ToJsonText(player.Call(GetFriendsListRequest{}));
    text += Base::ToJsonText(player
                                 .Call(GetLeaderboardAroundPlayerRequest{.StatisticName = Statistic::ArenaScore,
                                                                         .ProfileConstraints = everything})
                                 .Leaderboard);
    // The file list gives just names and addresses, so each file is downloaded to compare its
    // content too.
    for (const auto& [name, file] : player.Run(GetPlayerFilesArguments{player.Id}).Metadata) {
        text += name + player.Send(Download(file.DownloadUrl)).Body;
    }
    return text;
}

void BackendTest::Befriend(const TestPlayer& first, const TestPlayer& second) {
    first.Run(SendFriendRequestArguments{second.Id});
    second.Run(AcceptFriendRequestArguments{first.Id});
}

} // namespace Quorvex::Server
