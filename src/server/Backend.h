#pragma once

#include "protocol/Wire.h"
#include "server/BackendOptions.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Quorvex::Server {

/// The game's backend, the same whether it is embedded in the game or stands behind `HttpServer`. One thread of its own
/// serves the requests in order. Each is done wholly or not at all, and is on disk before it is answered; requests that
/// arrive together share one write to the disk. Safe from any thread.
class Backend {
public:
    using ReplyHandler = std::function<void(Protocol::WireReply)>;

    /// Reads the content, and creates or migrates the database. Throws when it cannot.
    explicit Backend(BackendOptions options);
    /// Answers what has been submitted first.
    ~Backend();

    /// `onReply` runs once, on the backend's thread, and must be quick.
    void Submit(Protocol::WireRequest request, ReplyHandler onReply);

    /// For a caller with nothing else to do: works on the calling thread, which saves waking another and being woken.
    /// `onReply` has run on return, unless a password has to be hashed; then it runs as for `Submit`.
    void ServeHere(Protocol::WireRequest request, ReplyHandler onReply);

    /// Refuses a request from its head, before its body is read, where handling it in full would refuse it: a missing
    /// or bad ticket, a bad upload address, a file that is too large or for which there is no room. `bodyBytes` is the
    /// length that the head announces, and `arriving` counts the bytes of other uploads that are on their way. Safe on
    /// any one thread beside the backend's own.
    std::optional<Protocol::WireReply> Screen(const Protocol::WireRequest& head, std::uint64_t bodyBytes,
                                              std::uint64_t arriving);

    /// Where the HTTP server writes uploads as they arrive; emptied at the start.
    const std::filesystem::path& UploadFolder() const;

    /// Submits and waits for the reply.
    Protocol::WireReply Handle(Protocol::WireRequest request);

    /// Returns once no request is unanswered.
    void WaitUntilIdle();

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

} // namespace Quorvex::Server
