/*
 * Hands out the bytes of stored files and takes in uploads, with the address in the request as the
 * only key to a file. CheckUpload and ReceiveUpload share one set of checks, so an upload is
 * refused for the same reasons before its bytes arrive and after. The second run is needed because
 * the address may expire, or the room be used up, in between, and because only then is the real
 * size known.
 */
#include "server/files/FileTransfer.h"

#include "protocol/Names.h"
#include "server/BackendOptions.h"
#include "server/Refusal.h"
#include "server/files/FileAddresses.h"

#include <filesystem>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr std::string_view BadAddress = "The address is unknown or has expired.";

// A bad address ends in the same text and code as a file that is gone, so the answer does not tell
// the two apart.
std::int64_t FileAt(const Context& context, Transfer transfer, std::string_view address) {
    return Required(context.Addresses.Check(transfer, address, context.Now), BadAddress, ErrorCode::FileNotFound);
}

/// The bytes that the data folder's disk can still take; all of them when it cannot tell.
std::uintmax_t FreeBytes(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    return error ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

FileRow CheckedUpload(Context& context, std::string_view address, std::uint64_t size, std::uint64_t arriving) {
    const std::int64_t file = FileAt(context, Transfer::Upload, address);
    const FileRow upload = Required(context.Store.Files.FindUpload(file), BadAddress, ErrorCode::FileNotFound);
    // The limit hangs on the name in the stored upload row, not on anything that comes with the
    // bytes.
    const std::size_t limit = upload.Name == ProfilePictureName ? MaxPictureBytes : MaxFileBytes;
    Require(size <= limit, "The file is too large.", ErrorCode::RequestTooLarge);
    const auto stored = static_cast<std::uint64_t>(context.Store.Files.StoredBytes(upload));
    // Reaching the limit exactly is allowed: with 15 MB stored, 1 MB more passes this check and
    // one byte beyond that does not.
    Require(stored + size <= MaxStoredBytes, "Your files would take more than the 16 MB that you have.",
            ErrorCode::FileQuotaExceeded);
    // Uploads stop short of the reserve, which keeps logins and saves going when files have taken the rest.
    const std::uintmax_t free = FreeBytes(context.Options.DataFolder);
    const std::uintmax_t needed = context.Options.DiskReserveBytes + size + arriving;
    // An unsigned sum that wrapped round would come out below the reserve, so the first test
    // catches it. With a reserve of 100, a size of 10 and 5 arriving, 115 bytes must be free.
    Require(needed >= context.Options.DiskReserveBytes && free >= needed,
            "The server has no room for more files at the moment. Try again later.", ErrorCode::ServerStorageFull);
    return upload;
}

} // namespace

std::string DownloadFile(Context& context, std::string_view address) {
    const std::int64_t file = FileAt(context, Transfer::Download, address);
    return Required(context.Store.Files.Content(file), BadAddress, ErrorCode::FileNotFound);
}

void CheckUpload(Context& context, std::string_view address, std::uint64_t size, std::uint64_t arriving) {
    CheckedUpload(context, address, size, arriving);
}

void ReceiveUpload(Context& context, const WireRequest& request) {
    if (request.BodyFile.empty()) {
        const FileRow upload = CheckedUpload(context, request.Path, request.Body.size(), 0);
        context.Store.Files.FillUpload(upload.Key, request.Body);
        return;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(request.BodyFile, error);
    // On failure file_size returns the largest value instead of throwing, so the error has to be
    // tested before the size is used.
    Require(!error, "The file did not arrive.", ErrorCode::InvalidParams);
    const FileRow upload = CheckedUpload(context, request.Path, size, 0);
    context.Store.Files.FillUploadFrom(upload.Key, request.BodyFile);
}

} // namespace Quorvex::Server
