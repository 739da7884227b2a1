#include "server/files/FileTransfer.h"

#include "protocol/Names.h"
#include "server/Refusal.h"
#include "server/files/FileAddresses.h"

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr std::string_view BadAddress = "The address is unknown or has expired.";

std::int64_t FileAt(const Context& context, Transfer transfer, std::string_view address) {
    return Required(context.Addresses.Check(transfer, address, context.Now), BadAddress, ErrorCode::FileNotFound);
}

} // namespace

std::string DownloadFile(Context& context, std::string_view address) {
    const std::int64_t file = FileAt(context, Transfer::Download, address);
    return Required(context.Store.Files.Content(file), BadAddress, ErrorCode::FileNotFound);
}

void ReceiveUpload(Context& context, std::string_view address, std::string_view bytes) {
    const std::int64_t file = FileAt(context, Transfer::Upload, address);
    const FileRow upload = Required(context.Store.Files.FindUpload(file), BadAddress, ErrorCode::FileNotFound);
    const std::size_t limit = upload.Name == ProfilePictureName ? MaxPictureBytes : MaxFileBytes;
    Require(bytes.size() <= limit, "The file is too large.", ErrorCode::RequestTooLarge);
    context.Store.Files.FillUpload(file, bytes);
}

} // namespace Quorvex::Server
