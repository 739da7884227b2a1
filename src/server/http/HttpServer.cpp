#include "server/http/HttpServer.h"

#include "base/Log.h"
#include "protocol/BackendError.h"
#include "server/Backend.h"
#include "server/Guards.h"
#include "server/http/ClientAddresses.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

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

/// Bytes that the connections may hold together, of which one source may take a quarter. Each request takes its share
/// before its body is read, and gives it back once it has been answered.
class Budget {
public:
    explicit Budget(std::size_t capacity) : _capacity(capacity), _perSource(capacity / SourceShare) {}

    bool Take(const std::string& source, std::size_t bytes) {
        const std::scoped_lock lock(_mutex);
        std::size_t& ofSource = _bySource[source];
        if (bytes > _capacity - _held || bytes > _perSource - ofSource) {
            if (ofSource == 0) {
                _bySource.erase(source);
            }
            return false;
        }
        ofSource += bytes;
        _held += bytes;
        return true;
    }

    void Give(const std::string& source, std::size_t bytes) {
        const std::scoped_lock lock(_mutex);
        _held -= bytes;
        if (const auto found = _bySource.find(source); found != _bySource.end() && (found->second -= bytes) == 0) {
            _bySource.erase(found);
        }
    }

    std::size_t Held() const {
        const std::scoped_lock lock(_mutex);
        return _held;
    }

private:
    static constexpr std::size_t SourceShare = 4;

    const std::size_t _capacity;
    const std::size_t _perSource;
    mutable std::mutex _mutex;
    std::size_t _held = 0;
    std::unordered_map<std::string, std::size_t> _bySource;
};

/// A request's part of a budget.
struct Share {
    Budget* From = nullptr;
    std::size_t Bytes = 0;
};

/// The connections open from each address, so that no one address takes them all.
class SourceCounts {
public:
    explicit SourceCounts(int limit) : _limit(limit) {}

    /// False when the address already has its fill.
    bool Open(const std::string& source) {
        const std::scoped_lock lock(_mutex);
        int& open = _open[source];
        if (open >= _limit) {
            return false;
        }
        ++open;
        return true;
    }

    void Close(const std::string& source) {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _open.find(source); found != _open.end() && --found->second <= 0) {
            _open.erase(found);
        }
    }

private:
    const int _limit;
    std::mutex _mutex;
    std::unordered_map<std::string, int> _open;
};

/// What all connections share.
struct Shared {
    Shared(Backend& backend, const HttpOptions& options)
        : Backend(backend), Addresses(options.TrustedProxies), Sources(options.MaxConnectionsPerSource),
          Bodies(options.MaxBodyBytesInFlight), Uploads(options.MaxUploadBytesInFlight),
          Downloads(options.MaxDownloadBytesInFlight) {}

    Server::Backend& Backend;
    const ClientAddresses Addresses;
    SourceCounts Sources;
    Budget Bodies;
    Budget Uploads;
    Budget Downloads;
    std::atomic<int> Unanswered = 0;
    std::atomic<std::uint64_t> UploadsBegun = 0;
};

std::string ForwardedFor(const http::request_header<>& head) {
    std::string joined;
    for (auto [field, end] = head.equal_range("X-Forwarded-For"); field != end; ++field) {
        joined += joined.empty() ? "" : ",";
        joined += field->value();
    }
    return joined;
}

/// One peer, whose requests are read and answered in turn. It lives as long as an operation holds it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// `counted` names the address whose count of connections this one is in, if any.
    Connection(Socket socket, Shared& shared, asio::ip::address peer, std::string counted)
        : _socket(std::move(socket)), _watchdog(_socket.get_executor()), _shared(shared), _peer(peer),
          _counted(std::move(counted)) {}

    ~Connection() {
        GiveBack();
        if (!_counted.empty()) {
            _shared.Sources.Close(_counted);
        }
    }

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
        _header.emplace();
        // Checked against the length in the head; the kind of request then decides.
        _header->body_limit(MaxFileBytes);
        _inMemory.reset();
        _toDisk.reset();
        _buffer.reserve(FirstReadBytes);
        _deadline = Clock::now() + PeerTimeout;
        http::async_read_header(_socket, _buffer, *_header, Then(&Connection::OnHeader));
    }

    /// Everything that can be told from the head is checked before a byte of the body is read, or memory or disk is
    /// set aside for it.
    void OnHeader(beast::error_code error) {
        if (error) {
            OnReadFailed(error);
            return;
        }
        const auto& head = _header->get();
        const std::optional<HttpMethod> method = MethodOf(head.method());
        const std::string_view target = head.target();
        const bool isUpload = method == HttpMethod::Put && target.starts_with(FilesPath);
        const std::size_t limit = isUpload ? MaxFileBytes : MaxRequestBytes;
        const std::uint64_t length = _header->content_length().value_or(_header->chunked() ? limit : 0);
        if (length > limit) {
            OnReadFailed(http::error::body_limit);
            return;
        }
        _head = {.Method = method.value_or(HttpMethod::Get),
                 .Path = std::string(target.substr(0, target.find('?'))),
                 .Ticket = TicketOf(head[http::field::authorization]),
                 .Source = _shared.Addresses.SourceOf(_peer, ForwardedFor(head))};
        const bool hasBody = method == HttpMethod::Post || isUpload;
        if (hasBody) {
            if (auto refusal = _shared.Backend.Screen(_head, length, isUpload ? _shared.Uploads.Held() : 0)) {
                Refuse(std::move(*refusal));
                return;
            }
        }
        Budget& budget = isUpload ? _shared.Uploads : _shared.Bodies;
        // Counted as the guards count it, so that an IPv6 subscriber cannot take a share for each of its addresses.
        std::string source = NetworkOf(_head.Source);
        if (!budget.Take(source, length)) {
            Refuse(ErrorReply(ErrorCode::ServerBusy, "The server is busy. Try again."));
            return;
        }
        _share = {&budget, length};
        _shareSource = std::move(source);
        if (isUpload) {
            if (!OpenUploadFile()) {
                return;
            }
            _toDisk->body_limit(limit);
        } else {
            _inMemory.emplace(std::move(*_header));
            _inMemory->body_limit(limit);
        }
        _header.reset();
        const auto& request = _toDisk ? _toDisk->get().base() : _inMemory->get().base();
        if (beast::iequals(request[http::field::expect], "100-continue")) {
            _response = {http::status::continue_, Http11};
            http::async_write(_socket, _response, Then(&Connection::ReadBody));
        } else {
            ReadBody({});
        }
    }

    /// The upload goes to a file that only the server's user can read, a part at a time as it arrives.
    bool OpenUploadFile() {
        _uploadFile = _shared.Backend.UploadFolder() / fmt::format("{}", ++_shared.UploadsBegun);
        const int descriptor = open(_uploadFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0) {
            const int cause = errno;
            _uploadFile.clear();
            Base::Log::Error("Cannot store an upload: {}", std::strerror(cause));
            Refuse(cause == ENOSPC ? ErrorReply(ErrorCode::ServerStorageFull, StorageFullMessage)
                                   : ErrorReply(ErrorCode::InternalError, "The server could not take the file."));
            return false;
        }
        beast::file_posix file;
        file.native_handle(descriptor);
        _toDisk.emplace(std::move(*_header));
        beast::error_code error;
        _toDisk->get().body().reset(std::move(file), error);
        return true;
    }

    void ReadBody(beast::error_code error) {
        if (error) {
            return;
        }
        if (_toDisk) {
            http::async_read(_socket, _buffer, *_toDisk, Then(&Connection::OnRequest));
        } else {
            http::async_read(_socket, _buffer, *_inMemory, Then(&Connection::OnRequest));
        }
    }

    void OnReadFailed(beast::error_code error) {
        const bool isMalformed = error.category() == make_error_code(http::error::bad_method).category() &&
                                 error != http::error::end_of_stream && error != http::error::partial_message;
        if (error == http::error::body_limit) {
            Refuse(ErrorCode::RequestTooLarge, "The request is too large.");
        } else if (error == beast::errc::no_space_on_device) {
            Refuse(ErrorCode::ServerStorageFull, StorageFullMessage);
        } else if (isMalformed) {
            Refuse(ErrorCode::InvalidParams, "The request is not valid HTTP.");
        }
    }

    void OnRequest(beast::error_code error) {
        if (error) {
            OnReadFailed(error);
            return;
        }
        _keepAlive = _toDisk ? _toDisk->get().keep_alive() : _inMemory->get().keep_alive();
        const std::optional<HttpMethod> method =
            MethodOf(_toDisk ? _toDisk->get().method() : _inMemory->get().method());
        if (!method) {
            Refuse(ErrorCode::UnknownRequest, "Only GET, POST and PUT are served.");
            return;
        }
        WireRequest wire = std::move(_head);
        if (_toDisk) {
            _toDisk->get().body().close();
            wire.BodyFile = _uploadFile.string();
        } else {
            wire.Body = std::move(_inMemory->get().body());
        }
        _isDownload = method == HttpMethod::Get && wire.Path.starts_with(FilesPath);
        ++_shared.Unanswered;
        _deadline = Clock::time_point::max();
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
        if (_shared.Unanswered == 1) {
            _shared.Backend.ServeHere(std::move(request), std::move(onReply));
        } else {
            _shared.Backend.Submit(std::move(request), std::move(onReply));
        }
    }

    void Refuse(ErrorCode code, std::string message) { Refuse(ErrorReply(code, std::move(message))); }

    void Refuse(WireReply reply) {
        _keepAlive = false;
        ++_shared.Unanswered;
        Answer(std::move(reply));
    }

    void Answer(WireReply reply) {
        GiveBack();
        if (_isDownload && reply.Succeeded()) {
            reply = HoldDownload(std::move(reply));
        }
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

    /// A file on its way to a peer stays in memory until the peer has read it, so it takes its share as a body does.
    WireReply HoldDownload(WireReply reply) {
        if (!_shared.Downloads.Take(_shareSource, reply.Body.size())) {
            return ErrorReply(ErrorCode::ServerBusy, "The server is busy. Try again.");
        }
        _share = {&_shared.Downloads, reply.Body.size()};
        return reply;
    }

    /// Memory and disk set aside for the body are free again, and the file of an upload goes.
    void GiveBack() {
        _inMemory.reset();
        _toDisk.reset();
        if (const Share share = std::exchange(_share, {}); share.From != nullptr) {
            share.From->Give(_shareSource, share.Bytes);
        }
        if (!_uploadFile.empty()) {
            std::error_code ignored;
            std::filesystem::remove(_uploadFile, ignored);
            _uploadFile.clear();
        }
    }

    void OnAnswered(beast::error_code error) {
        --_shared.Unanswered;
        _response = {};
        GiveBack();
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

    static constexpr const char* StorageFullMessage = "The server's disk is full. Try again later.";

    Socket _socket;
    Timer _watchdog;
    Clock::time_point _deadline;
    Shared& _shared;
    const asio::ip::address _peer;
    const std::string _counted;
    beast::flat_buffer _buffer;
    /// The head is read first; the body then goes to memory or, for an upload, to a file.
    std::optional<http::request_parser<http::empty_body>> _header;
    std::optional<http::request_parser<http::string_body>> _inMemory;
    std::optional<http::request_parser<http::file_body>> _toDisk;
    std::filesystem::path _uploadFile;
    Share _share;
    std::string _shareSource;
    WireRequest _head;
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
    Listener(Backend& backend, const std::string& host, std::uint16_t port, const HttpOptions& options)
        : _shared(backend, options), _acceptor(_accepting, Resolve(host, port)),
          _port(_acceptor.local_endpoint().port()) {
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
        while (_shared.Unanswered > 0 && Clock::now() < deadline) {
            std::this_thread::sleep_for(ShutdownPoll);
        }
        _talking.stop();
        _talkingThread.join();
        // Answers that are still being made will be posted to `_talking`, so it must outlive them.
        _shared.Backend.WaitUntilIdle();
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
            const asio::ip::address peer = ClientAddresses::Plain(socket.remote_endpoint(error).address());
            // A proxy that we trust speaks for many.
            std::string counted = _shared.Addresses.IsTrusted(peer) ? std::string() : NetworkOf(peer.to_string());
            if (error || (!counted.empty() && !_shared.Sources.Open(counted))) {
                socket.close(error);
                return;
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), _shared, peer, std::move(counted))->Start();
        });
    }

    Shared _shared;
    asio::io_context _talking;
    asio::executor_work_guard<Executor> _keepTalking{_talking.get_executor()};
    asio::io_context _accepting;
    tcp::acceptor _acceptor;
    std::uint16_t _port;
    asio::steady_timer _retryTimer{_accepting};
    std::thread _acceptingThread;
    std::thread _talkingThread;
};

HttpServer::HttpServer(Backend& backend, const std::string& host, std::uint16_t port, const HttpOptions& options)
    : _listener(std::make_unique<Listener>(backend, host, port, options)) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return _listener->Port();
}

} // namespace Quorvex::Server
