#include "server/http/HttpServer.h"

#include "base/Log.h"
#include "protocol/BackendError.h"
#include "server/Backend.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <thread>

namespace Quorvex::Server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, Executor>;
using namespace Protocol;
using namespace std::chrono_literals;

/// How long a peer may take to send a request or to read an answer, or stay silent between two requests.
constexpr auto PeerTimeout = 30s;
constexpr auto DrainTimeout = 2s;
constexpr auto ShutdownTimeout = 2s;
constexpr auto ShutdownPoll = 1ms;
constexpr auto AcceptRetryDelay = 50ms;
constexpr std::size_t DrainChunkBytes = 16 * 1024;
/// Takes most requests in one read.
constexpr std::size_t FirstReadBytes = 4 * 1024;
constexpr unsigned Http11 = 11;

std::optional<HttpMethod> MethodOf(http::verb verb) {
    switch (verb) {
    case http::verb::get:
        return HttpMethod::Get;
    case http::verb::post:
        return HttpMethod::Post;
    case http::verb::put:
        return HttpMethod::Put;
    default:
        return std::nullopt;
    }
}

std::string TicketOf(std::string_view authorization) {
    constexpr std::string_view scheme = "Bearer ";
    const bool isBearer = beast::iequals(authorization.substr(0, scheme.size()), scheme);
    return isBearer ? std::string(authorization.substr(scheme.size())) : std::string();
}

/// The address that a peer's requests come from, by which throttles and fair shares count them.
std::string SourceOf(const Socket& socket) {
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    return error ? std::string() : peer.address().to_string();
}

/// One peer, whose requests are read and answered in turn. It lives as long as an operation holds it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Socket socket, Backend& backend, std::atomic<int>& unanswered)
        : _socket(std::move(socket)), _source(SourceOf(_socket)), _watchdog(_socket.get_executor()), _backend(backend),
          _unanswered(unanswered) {}

    void Start() {
        asio::post(_socket.get_executor(), [self = shared_from_this()] {
            self->ReadHeader();
            self->Watch();
        });
    }

private:
    using Step = void (Connection::*)(beast::error_code);

    auto Then(Step step) {
        return [self = shared_from_this(), step](beast::error_code error, std::size_t) { (*self.*step)(error); };
    }

    /// Closes the connection at `_deadline`. Putting that off needs no new call, and so no system call for each
    /// request.
    void Watch() {
        _watchdog.expires_at(std::min(_deadline, Clock::now() + PeerTimeout));
        _watchdog.async_wait([weak = weak_from_this()](beast::error_code error) {
            const std::shared_ptr<Connection> self = weak.lock();
            if (error || !self) {
                return;
            }
            if (Clock::now() < self->_deadline) {
                self->Watch();
            } else {
                self->_socket.close(error);
            }
        });
    }

    void ReadHeader() {
        _parser.emplace();
        _parser->body_limit(MaxFileBytes);
        _buffer.reserve(FirstReadBytes);
        _deadline = Clock::now() + PeerTimeout;
        http::async_read_header(_socket, _buffer, *_parser, Then(&Connection::OnHeader));
    }

    void OnHeader(beast::error_code error) {
        if (error) {
            OnReadFailed(error);
            return;
        }
        const auto& request = _parser->get();
        const bool isUpload = request.method() == http::verb::put && request.target().starts_with(FilesPath);
        const std::size_t limit = isUpload ? MaxFileBytes : MaxRequestBytes;
        if (_parser->content_length().value_or(0) > limit) {
            OnReadFailed(http::error::body_limit);
            return;
        }
        _parser->body_limit(limit);
        if (beast::iequals(request[http::field::expect], "100-continue")) {
            _response = {http::status::continue_, Http11};
            http::async_write(_socket, _response, Then(&Connection::ReadBody));
        } else {
            ReadBody({});
        }
    }

    void ReadBody(beast::error_code error) {
        if (!error) {
            http::async_read(_socket, _buffer, *_parser, Then(&Connection::OnRequest));
        }
    }

    void OnReadFailed(beast::error_code error) {
        const bool isMalformed = error.category() == make_error_code(http::error::bad_method).category() &&
                                 error != http::error::end_of_stream && error != http::error::partial_message;
        if (error == http::error::body_limit) {
            Refuse(ErrorCode::RequestTooLarge, "The request is too large.");
        } else if (isMalformed) {
            Refuse(ErrorCode::InvalidParams, "The request is not valid HTTP.");
        }
    }

    void OnRequest(beast::error_code error) {
        if (error) {
            OnReadFailed(error);
            return;
        }
        auto request = _parser->release();
        const std::optional<HttpMethod> method = MethodOf(request.method());
        if (!method) {
            Refuse(ErrorCode::UnknownRequest, "Only GET, POST and PUT are served.");
            return;
        }
        const std::string_view target = request.target();
        _keepAlive = request.keep_alive();
        _isDownload = method == HttpMethod::Get && target.starts_with(FilesPath);
        ++_unanswered;
        _deadline = Clock::time_point::max();
        WireRequest wire{.Method = *method,
                         .Path = std::string(target.substr(0, target.find('?'))),
                         .Ticket = TicketOf(request[http::field::authorization]),
                         .Body = std::move(request.body()),
                         .Source = _source};
        // Posted, so that the requests that arrived together with this one are counted first.
        asio::post(_socket.get_executor(),
                   beast::bind_front_handler(&Connection::Forward, shared_from_this(), std::move(wire)));
    }

    /// A lone request is served on this thread. Several go to the backend's, where they share a write to the disk.
    void Forward(WireRequest request) {
        auto onReply = [self = shared_from_this()](WireReply reply) mutable {
            // The last reference must not be dropped on the backend's thread.
            const Executor executor = self->_socket.get_executor();
            asio::dispatch(executor, beast::bind_front_handler(&Connection::Answer, std::move(self), std::move(reply)));
        };
        if (_unanswered == 1) {
            _backend.ServeHere(std::move(request), std::move(onReply));
        } else {
            _backend.Submit(std::move(request), std::move(onReply));
        }
    }

    void Refuse(ErrorCode code, std::string message) {
        _keepAlive = false;
        ++_unanswered;
        Answer(ErrorReply(code, std::move(message)));
    }

    void Answer(WireReply reply) {
        _response = {static_cast<http::status>(reply.Status), Http11};
        _response.set(http::field::content_type,
                      _isDownload && reply.Succeeded() ? "application/octet-stream" : "application/json");
        _response.set(http::field::cache_control, "no-store");
        _response.keep_alive(_keepAlive);
        _response.body() = std::move(reply.Body);
        _response.prepare_payload();
        _deadline = Clock::now() + PeerTimeout;
        http::async_write(_socket, _response, Then(&Connection::OnAnswered));
    }

    void OnAnswered(beast::error_code error) {
        --_unanswered;
        _response = {};
        if (error) {
            return;
        }
        if (_keepAlive) {
            ReadHeader();
            return;
        }
        _socket.shutdown(tcp::socket::shutdown_send, error);
        _deadline = Clock::now() + DrainTimeout;
        Watch();
        Drain(error);
    }

    /// Closing with unread input would reset the connection before the peer has read its refusal.
    void Drain(beast::error_code error) {
        if (!error) {
            _socket.async_read_some(_buffer.prepare(DrainChunkBytes), Then(&Connection::Drain));
        }
    }

    Socket _socket;
    const std::string _source;
    Timer _watchdog;
    Clock::time_point _deadline;
    Backend& _backend;
    std::atomic<int>& _unanswered;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    bool _keepAlive = false;
    bool _isDownload = false;
};

void RunUntilStopped(asio::io_context& context) {
    while (!context.stopped()) {
        try {
            context.run();
        } catch (const std::exception& error) {
            Base::Log::Error("A connection was dropped: {}", error.what());
        }
    }
}

} // namespace

/// Accepts on one thread and talks on another, so that busy connections never keep a new one waiting.
class HttpServer::Listener {
public:
    Listener(Backend& backend, const std::string& host, std::uint16_t port)
        : _backend(backend), _acceptor(_accepting, Resolve(host, port)), _port(_acceptor.local_endpoint().port()) {
        Accept();
        _acceptingThread = std::thread(RunUntilStopped, std::ref(_accepting));
        _talkingThread = std::thread(RunUntilStopped, std::ref(_talking));
    }

    ~Listener() {
        _accepting.stop();
        _acceptingThread.join();
        beast::error_code ignored;
        _acceptor.close(ignored);

        const auto deadline = Clock::now() + ShutdownTimeout;
        while (_unanswered > 0 && Clock::now() < deadline) {
            std::this_thread::sleep_for(ShutdownPoll);
        }
        _talking.stop();
        _talkingThread.join();
        // Answers that are still being made will be posted to `_talking`, so it must outlive them.
        _backend.WaitUntilIdle();
    }

    std::uint16_t Port() const { return _port; }

private:
    tcp::endpoint Resolve(const std::string& host, std::uint16_t port) {
        return tcp::resolver(_accepting).resolve(host, std::to_string(port)).begin()->endpoint();
    }

    void Accept() {
        _acceptor.async_accept(_talking, [this](beast::error_code error, Socket socket) {
            if (error) {
                // Most likely there is no descriptor left until a connection closes.
                Base::Log::Warning("Cannot accept a connection: {}", error.message());
                _retryTimer.expires_after(AcceptRetryDelay);
                _retryTimer.async_wait([this](beast::error_code) { Accept(); });
                return;
            }
            Accept();
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), _backend, _unanswered)->Start();
        });
    }

    Backend& _backend;
    std::atomic<int> _unanswered = 0;
    asio::io_context _talking;
    asio::executor_work_guard<Executor> _keepTalking{_talking.get_executor()};
    asio::io_context _accepting;
    tcp::acceptor _acceptor;
    std::uint16_t _port;
    asio::steady_timer _retryTimer{_accepting};
    std::thread _acceptingThread;
    std::thread _talkingThread;
};

HttpServer::HttpServer(Backend& backend, const std::string& host, std::uint16_t port)
    : _listener(std::make_unique<Listener>(backend, host, port)) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return _listener->Port();
}

} // namespace Quorvex::Server
