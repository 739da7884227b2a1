#pragma once

#include "protocol/Wire.h"
#include "server/BackendOptions.h"

#include <functional>
#include <memory>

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

    /// Submits and waits for the reply.
    Protocol::WireReply Handle(Protocol::WireRequest request);

    /// Returns once no request is unanswered.
    void WaitUntilIdle();

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

} // namespace Quorvex::Server
