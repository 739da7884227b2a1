/*
 * Handles the steps of a file transfer around the sending of the content itself. An upload is
 * begun, which yields a signed address, and is later finished or aborted by the same uploader.
 * Players upload under their own account, with one exception: a challenged player may send a
 * replay to the challenger. File lists hand out download addresses, and strangers see only the
 * profile picture. Name checks and ownership checks are shared by the handlers and come before
 * their writes.
 */
#include "protocol/FileRequests.h"
#include "server/Routes.h"
#include "server/files/FileAddresses.h"

#include <algorithm>
#include <cctype>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr std::size_t MaxNameLength = 64;
/// Replays come on top: one for each player whom the owner has challenged.
constexpr int MaxOwnFiles = 8;

void RequireNames(const std::vector<std::string>& names) {
    // Limits the names in one request; the number of files a player keeps is checked where uploads
    // begin.
    Require(!names.empty() && std::ssize(names) <= MaxOwnFiles, "There are too few or too many file names.");
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.';
    };
    for (const std::string& name : names) {
        RequireText(name, 1, MaxNameLength, "A file name");
        // Rules out slashes, "." and "..". `front()` needs the length check before it, as it is
        // undefined on an empty name.
        Require(name.front() != '.' && std::ranges::all_of(name, isPlain),
                "A file name is made of letters, digits, '_', '-' and '.'.");
    }
}

PlayerKey OwnerWithId(Context& context, std::string_view id) {
    return Required(context.Store.Players.FindById(id), "User not found.", ErrorCode::AccountNotFound);
}

// For requests that name an entity; functions that carry a bare player id call `OwnerWithId`
// directly.
PlayerKey OwnerOf(Context& context, const EntityKey& entity) {
    Require(entity.Type == PlayerEntityType, "Only players have files.");
    return OwnerWithId(context, entity.Id);
}

void RequireOwnFiles(const Context& context, PlayerKey owner) {
    Require(owner == context.Caller, "These files are another player's.", ErrorCode::NotAllowed);
}

/// Whether the file is the caller's answer to a challenge that `owner` has open.
bool IsAwaitedReplay(Context& context, PlayerKey owner, std::string_view name) {
    // The name is derived from the caller's own id, so nobody can send a replay in the name of
    // another challenged player.
    return name == ReplayFileName(context.Store.Players.Get(context.Caller).Id) &&
           context.Store.Friends.CountChallenges(owner, context.Caller) > 0;
}

UploadDetail BeginUpload(Context& context, PlayerKey owner, const std::string& name) {
    const std::int64_t file =
        context.Store.Files.BeginUpload(owner, name, context.Caller, context.Now.UnixMilliseconds());
    return {.FileName = name, .UploadUrl = context.Addresses.Make(Transfer::Upload, file, context.Now)};
}

FileRow CallersUpload(Context& context, PlayerKey owner, std::string_view name) {
    const std::optional<FileRow> upload = context.Store.Files.FindUpload(owner, name);
    // An upload begun by somebody else gets the same answer as none at all.
    Require(upload && upload->Uploader == context.Caller, "You have begun no upload of this file.",
            ErrorCode::FileNotFound);
    return *upload;
}

InitiateFileUploadsResult InitiateFileUploads(Context& context, const InitiateFileUploadsRequest& request) {
    FileTable& files = context.Store.Files;
    RequireOwnFiles(context, OwnerOf(context, request.Entity));
    RequireNames(request.FileNames);
    // Has to run before the check for a pending upload. An upload begun more than ten minutes ago
    // has an expired address, and would otherwise keep its name blocked.
    files.AbortUploadsBefore(context.Caller, (context.Now - FileAddresses::Lifetime).UnixMilliseconds());

    InitiateFileUploadsResult result{.Entity = request.Entity};
    for (const std::string& name : request.FileNames) {
        // Catches a name listed twice in one request as well, since the first mention has begun
        // its upload by then.
        Require(!files.FindUpload(context.Caller, name), "An upload of this file is under way.",
                ErrorCode::EntityFileOperationPending);
        Require(files.CountOwnNames(context.Caller, name) < MaxOwnFiles, "You have too many files.",
                ErrorCode::TooManyFiles);
        result.UploadDetails.push_back(BeginUpload(context, context.Caller, name));
    }
    return result;
}

InitiateFileUploadsResult UploadDataFiles(Context& context, const UploadDataFilesArguments& arguments) {
    const PlayerKey owner = OwnerWithId(context, arguments.playFabId);
    // The size is tested first, so `front()` is never called on an empty list. `RequireNames` is
    // not needed, as the one name must equal the expected replay name.
    Require(arguments.fileNames.size() == 1 && IsAwaitedReplay(context, owner, arguments.fileNames.front()),
            "Only the replay of an open challenge can be sent to another player.");
    return {.Entity = {.Id = arguments.playFabId},
            .UploadDetails = {BeginUpload(context, owner, arguments.fileNames.front())}};
}

EmptyResult FinalizeFileUploads(Context& context, const FinalizeFileUploadsRequest& request) {
    const PlayerKey owner = OwnerOf(context, request.Entity);
    RequireNames(request.FileNames);
    for (const std::string& name : request.FileNames) {
        // `Size` stays empty until the content is there, so finishing too early is refused.
        Require(CallersUpload(context, owner, name).Size.has_value(), "The file's content has not arrived.");
        // Asked again although `UploadDataFiles` asked before, because the challenge may have
        // closed during the upload.
        Require(owner == context.Caller || IsAwaitedReplay(context, owner, name), "The challenge is no longer open.",
                ErrorCode::NotAllowed);
        context.Store.Files.FinishUpload(owner, name);
    }
    return {};
}

EmptyResult AbortFileUploads(Context& context, const AbortFileUploadsRequest& request) {
    const PlayerKey owner = OwnerOf(context, request.Entity);
    RequireNames(request.FileNames);
    for (const std::string& name : request.FileNames) {
        // Does not ask whether the challenge is still open, so an uploader can withdraw a replay
        // that can no longer be finished.
        context.Store.Files.AbortUpload(CallersUpload(context, owner, name).Key);
    }
    return {};
}

/// An unknown player has no files: a leaderboard may still show one who has just left.
GetPlayerFilesResult GetPlayerFiles(Context& context, const GetPlayerFilesArguments& arguments) {
    const std::optional<PlayerKey> owner = context.Store.Players.FindById(arguments.playFabId);
    if (!owner) {
        return {};
    }
    GetPlayerFilesResult result;
    for (const FileRow& file : context.Store.Files.All(*owner)) {
        // Owners see all of their files; anyone else sees the profile picture and learns nothing
        // of the rest.
        if (owner == context.Caller || file.Name == ProfilePictureName) {
            // Keyed by file name. Each listing makes new addresses that last ten minutes from now,
            // so a client that waits longer has to ask again.
            result.Metadata[file.Name] = {.FileName = file.Name,
                                          .DownloadUrl =
                                              context.Addresses.Make(Transfer::Download, file.Key, context.Now),
                                          .Size = static_cast<int>(file.Size.value_or(0))};
        }
    }
    return result;
}

EmptyResult DeleteDataFiles(Context& context, const DeleteDataFilesArguments& arguments) {
    RequireOwnFiles(context, OwnerWithId(context, arguments.playFabId));
    RequireNames(arguments.fileNames);
    for (const std::string& name : arguments.fileNames) {
        // `context.Caller` is the owner here, as `RequireOwnFiles` has refused everyone else.
        context.Store.Files.Remove(context.Caller, name);
    }
    return {};
}

} // namespace

void AddFileRoutes(Routes& routes) {
    routes.AddRequest(InitiateFileUploads);
    routes.AddRequest(FinalizeFileUploads);
    routes.AddRequest(AbortFileUploads);
    routes.AddFunction(UploadDataFiles);
    routes.AddFunction(GetPlayerFiles);
    routes.AddFunction(DeleteDataFiles);
}

} // namespace Quorvex::Server
