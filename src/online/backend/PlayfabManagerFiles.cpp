/*
 * Moves player files to and from the backend's file storage. A download is one transfer, with
 * decoding on top for pictures. An upload takes three steps: a request that yields an address, a
 * transfer of the bytes to it, and a request that finalizes the file. The two upload methods
 * differ in how they get the address and share FinishUpload for the rest. A step that fails gives
 * an empty or false result, which stops the chain, so a success callback runs only when the whole
 * chain has gone through.
 */
#include "online/backend/BackendCall.h"

#include "base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/PerRun.h"
#include "protocol/AccountRequests.h"
#include "protocol/FileRequests.h"
#include "protocol/PlayerFunctions.h"

namespace Quorvex {

using namespace Protocol;
using Engine::Task;

namespace {

constexpr int PictureQuality = 75;
/// In pixels. The game itself uploads a quarter of this.
constexpr int MaxPictureSide = 512;

Engine::PerRun<bool> HasToldOfBadPicture;

/// Only the first is told of: any stranger's picture is fetched, and a box each time would let them keep the player
/// from playing.
void RefusePicture() {
    // The exchange sets the flag and returns its old value in one step. The first refusal reads
    // false and shows the box; later ones read true and stay silent.
    if (!std::exchange(*HasToldOfBadPicture, true)) {
        PlayfabManager::ShowMessage("Profile picture", "A player's picture is damaged or too large, and is not shown.");
    }
}

/// Moves a file's bytes, and gives the reply's body.
Task<std::optional<std::string>> Transfer(BackendCall& call, WireRequest request) {
    auto reply = co_await call.Exchange(std::move(request));
    if (!reply) {
        co_return std::nullopt;
    }
    // A reply can arrive and still tell of a failure. Its body then describes the error and must
    // not be passed on as the file's bytes.
    if (!reply->Succeeded()) {
        PlayfabManager::OnError(ReadError(*reply).Message);
        co_return std::nullopt;
    }
    co_return std::move(reply->Body);
}

// Takes over after the address was obtained. The values are owned by the coroutine because it
// waits twice, for the transfer and for the finalizing request.
Task<bool> FinishUpload(BackendCall& call, InitiateFileUploadsResult upload, std::string fileName, std::string bytes) {
    // Calling front() on an empty list is undefined, so this check must stay ahead of it. Both
    // callers ask for a single file name, which is why the first entry is enough.
    if (upload.UploadDetails.empty()) {
        PlayfabManager::OnError(std::string("The backend gave no upload address."));
        co_return false;
    }
    if (!co_await Transfer(call, Upload(upload.UploadDetails.front().UploadUrl, std::move(bytes)))) {
        co_return false;
    }
    // Finalizing comes after the bytes have arrived, and names the entity from the reply, not the
    // signed-in player's, so it also fits an upload for somebody else.
    const FinalizeFileUploadsRequest request{.Entity = {.Id = upload.Entity.Id}, .FileNames = {fileName}};
    co_return (co_await call.Send(request)).has_value();
}

} // namespace

Task<> PlayfabManager::GetPlayerFiles(std::string ID, FilesCallback onSuccess, Action /*onFailed*/) {
    BackendCall call(*this);
    if (const auto result = co_await call.Execute(GetPlayerFilesArguments{.playFabId = ID})) {
        Notify(onSuccess, *result);
    }
}

Task<> PlayfabManager::DownloadProfilePicture(std::string url, std::function<void(TexturePtr)> onSuccess,
                                              Action /*onFailed*/) {
    // This is no coroutine: it returns DownloadFile's task at once. The callback is therefore
    // moved into the lambda, which lives on in that task.
    return DownloadFile(std::move(url), [onSuccess = std::move(onSuccess)](const std::string& bytes) {
        // The size is checked before decoding, so an oversized file never reaches the decoder. Too
        // many bytes and a failed decoding both end as an empty picture, and so in the same
        // refusal.
        auto picture = bytes.size() <= MaxPictureBytes ? Engine::Picture::Decode(bytes, MaxPictureSide) : std::nullopt;
        if (!picture) {
            RefusePicture();
            return;
        }
        const Engine::TextureOptions options{.Mipmaps = false};
        Notify(onSuccess, std::make_shared<const Engine::Texture>(std::move(*picture), options));
    });
}

Task<> PlayfabManager::DownloadFile(std::string url, TextCallback onSuccess, Action /*onFailed*/) {
    BackendCall call(*this);
    if (const auto bytes = co_await Transfer(call, Download(url))) {
        Notify(onSuccess, *bytes);
    }
}

Task<> PlayfabManager::UploadProfilePictureToPlayfab(TexturePtr tex) {
    // The texture must not be null. If the encoder yields nothing, no upload is started, so an
    // empty file never replaces the stored picture.
    std::string jpeg = tex->GetPicture().EncodeJpeg(PictureQuality);
    if (!jpeg.empty()) {
        co_await UploadFileToPlayfab(std::move(jpeg), ProfilePictureName);
    }
}

Task<> PlayfabManager::UploadFileToPlayfab(std::string file, std::string fileName, Action onSuccess,
                                           Action /*onFailed*/) {
    const EntityKey own{.Id = EntityID};
    bool isPending = false;
    // The handler sets a local through a reference. This works because both live in the
    // coroutine's frame while the request is awaited. A pending operation is only noted; any other
    // error is logged and shown.
    const auto onError = [&isPending](const BackendError& error) {
        isPending = error.Code == ErrorCode::EntityFileOperationPending;
        if (!isPending) {
            Base::Log::Error("{}", error.Report());
            OnError(error);
        }
    };
    BackendCall call(*this);
    const auto upload = co_await call.Send(InitiateFileUploadsRequest{.Entity = own, .FileNames = {fileName}}, onError);
    // An earlier operation on this file is still open. It is aborted, and this call ends there
    // without sending the bytes or running onSuccess.
    if (isPending) {
        co_await call.Send(AbortFileUploadsRequest{.Entity = own, .FileNames = {fileName}});
    } else if (upload && co_await FinishUpload(call, *upload, fileName, std::move(file))) {
        Notify(onSuccess);
    }
}

Task<> PlayfabManager::UploadDataFiles(std::string file, std::string playFabId, std::string fileName, Action onSuccess,
                                       Action /*onFail*/) {
    BackendCall call(*this, "UploadDataFiles", Overlay::Normal);
    // A server function opens the upload here, for the player given by playFabId, where
    // UploadFileToPlayfab asks directly for the signed-in one.
    const auto upload =
        co_await call.Execute(UploadDataFilesArguments{.playFabId = playFabId, .fileNames = {fileName}});
    if (upload && co_await FinishUpload(call, *upload, fileName, std::move(file))) {
        Notify(onSuccess);
    }
}

Task<> PlayfabManager::UpdateAvatar(Action onSuccess, Action /*onFailed*/) {
    BackendCall call(*this, "UpdateAvatar", Overlay::FullScreen);
    // The avatar is read after the turn has come, so a choice made during the wait is the one
    // sent. Copying it keeps both requests below on the same value.
    if (!co_await call.Turn()) {
        co_return;
    }
    const std::string avatarID = Records().PlayerDataPublic->AvatarID;
    // The order matters: the function runs only if the profile's address was updated, and
    // onSuccess needs both.
    if (co_await call.Send(UpdateAvatarUrlRequest{.ImageUrl = avatarID}) &&
        co_await call.Execute(UpdateAvatarArguments{.avatarID = avatarID})) {
        Notify(onSuccess);
    }
}

Task<> PlayfabManager::DeleteDataFiles(std::string FriendID, std::vector<std::string> fileNames, Action onSuccess,
                                       Action /*onFailed*/) {
    BackendCall call(*this, "DeleteDataFiles", Overlay::FullScreen);
    if (co_await call.Execute(DeleteDataFilesArguments{.playFabId = FriendID, .fileNames = fileNames})) {
        // Local entries are dropped only after the server confirmed the deletion, so a failure
        // leaves the list as it was.
        for (const std::string& name : fileNames) {
            Records().PlayerFilesMetadata.erase(name);
        }
        Notify(onSuccess);
    }
}

} // namespace Quorvex
