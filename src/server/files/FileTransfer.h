#pragma once

#include "server/Context.h"

// The bytes of files travel without a ticket: the address is the permission.
namespace Quorvex::Server {

std::string DownloadFile(Context& context, std::string_view address);

void ReceiveUpload(Context& context, std::string_view address, std::string_view bytes);

} // namespace Quorvex::Server
