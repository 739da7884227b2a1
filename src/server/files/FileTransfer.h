#pragma once

#include "server/Context.h"

// The bytes of files travel without a ticket: the address is the permission.
namespace Quorvex::Server {

/// All that one player may store, for themselves and for others, uploads under way included.
inline constexpr std::int64_t MaxStoredBytes = 16 * 1024 * 1024;

std::string DownloadFile(Context& context, std::string_view address);

/// Refuses, before the bytes arrive, an upload that would be refused once they have: an address that is not good for an
/// upload, a file too large for its name, the uploader's room, and the disk's. `arriving` bytes are on their way to the
/// disk for other uploads.
void CheckUpload(Context& context, std::string_view address, std::uint64_t size, std::uint64_t arriving = 0);

/// The body is in `request.Body` or, over HTTP, in `request.BodyFile`.
void ReceiveUpload(Context& context, const Protocol::WireRequest& request);

} // namespace Quorvex::Server
