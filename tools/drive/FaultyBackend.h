#pragma once

#include "base/Random.h"
#include "protocol/Transport.h"

#include <optional>
#include <vector>

namespace Quorvex::Drive {

/// Stands between the game and its backend, so that a script or a test can watch the requests and make them fail.
/// Its delays are seconds of frames. It lasts until the game is restarted.
class FaultyBackend final : public Protocol::Transport {
public:
    /// The run's one; the first call puts it in place.
    static FaultyBackend& Get();

    explicit FaultyBackend(Protocol::Transport& backend) : _backend(backend) {}

    /// Requests pass again.
    void Up();
    /// No connection is made.
    void Down();
    /// Every request is refused with a server error.
    void Refuse();
    /// Every request gets this reply, and none reaches the backend.
    void AnswerWith(Protocol::WireReply reply);
    /// Every request is held up first. One that is held for the client's whole time-out is lost.
    void Slow(float seconds);
    /// Most requests pass. The others meet one of the faults above, or are served and lose their reply.
    void Flaky(std::uint64_t seed);
    bool IsFlaky() const { return _luck.has_value(); }

    void Send(Protocol::WireRequest request, ReplyHandler onReply) override;

    /// Every request since it was put in place.
    std::vector<Protocol::WireRequest> Requests;

private:
    void DrawFault();

    Protocol::Transport& _backend;
    std::optional<Protocol::WireReply> _reply;
    float _delaySeconds = 0.0f;
    /// The request reaches the backend although `_reply` answers it.
    bool _servesUnheard = false;
    std::optional<Base::Random> _luck;
};

} // namespace Quorvex::Drive
