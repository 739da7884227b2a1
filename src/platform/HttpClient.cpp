#include "platform/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Platform {
namespace {

constexpr long MaxRedirects = 5;
constexpr long ConnectTimeoutSeconds = 8;
constexpr int IdleWaitMilliseconds = 1000;

/// One request on its way.
class Transfer {
public:
    Transfer(HttpRequest request, HttpClient::Callback onDone)
        : _request(std::move(request)), _onDone(std::move(onDone)) {
        Configure();
    }

    ~Transfer() {
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return _handle; }

    void Finish(CURLcode outcome) {
        if (outcome == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
            _response.Status = static_cast<int>(status);
        } else {
            _response.Body.clear();
            _response.Error = outcome == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(outcome);
        }
    }

    void Deliver() {
        if (_onDone) {
            _onDone(std::move(_response));
        }
    }

private:
    void Configure() {
        curl_easy_setopt(_handle, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.TimeoutSeconds * 1000));
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
        if (_request.Method != "GET") {
            curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
            curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.Body.data());
        } else if (_request.Headers.empty()) {
            // Headers and bodies may hold keys, which must not follow a redirect to another host.
            curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
        }
        // Without this a large body waits a second for the server's leave.
        _headers = curl_slist_append(_headers, "Expect:");
        for (const auto& [name, value] : _request.Headers) {
            std::string line = fmt::format("{}: {}", name, value);
            std::erase_if(line, [](char character) { return character == '\r' || character == '\n'; });
            _headers = curl_slist_append(_headers, line.c_str());
        }
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer._response.Body.size() + count > transfer._request.MaxResponseBytes) {
            return 0;
        }
        transfer._response.Body.append(bytes, count);
        return count;
    }

    HttpRequest _request;
    HttpClient::Callback _onDone;
    HttpResponse _response;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
};

/// Transfers go from `_queued` to the worker's `_running` to `_finished`. They are made and destroyed on the caller's
/// thread, and with them whatever their callbacks hold.
class CurlClient final : public HttpClient {
public:
    CurlClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _worker = std::thread([this] { Work(); });
    }

    ~CurlClient() override {
        _stopping = true;
        curl_multi_wakeup(_multi);
        _worker.join();
        for (const auto& transfer : _running) {
            curl_multi_remove_handle(_multi, transfer->Handle());
        }
        curl_multi_cleanup(_multi);
    }

    void Send(HttpRequest request, Callback onDone) override {
        auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onDone));
        {
            const std::lock_guard lock(_mutex);
            _queued.push_back(std::move(transfer));
            ++_unfinished;
        }
        curl_multi_wakeup(_multi);
    }

    void Poll() override {
        for (const auto& transfer : TakeAll(_finished)) {
            transfer->Deliver();
        }
    }

    void WaitForAll() override {
        std::unique_lock lock(_mutex);
        _onFinished.wait(lock, [this] { return _unfinished == 0; });
    }

private:
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    Transfers TakeAll(Transfers& transfers) {
        const std::lock_guard lock(_mutex);
        return std::exchange(transfers, {});
    }

    void Work() {
        while (!_stopping) {
            for (auto& transfer : TakeAll(_queued)) {
                curl_multi_add_handle(_multi, transfer->Handle());
                _running.push_back(std::move(transfer));
            }
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(_multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
        }
    }

    void Finish(CURL* handle, CURLcode outcome) {
        curl_multi_remove_handle(_multi, handle);
        const auto transfer = std::ranges::find(_running, handle, &Transfer::Handle);
        (*transfer)->Finish(outcome);
        std::unique_lock lock(_mutex);
        _finished.push_back(std::move(*transfer));
        _running.erase(transfer);
        if (--_unfinished == 0) {
            // A waiter that is woken under the lock would only fall asleep on it again.
            lock.unlock();
            _onFinished.notify_all();
        }
    }

    CURLM* _multi = nullptr;
    Transfers _running;
    std::atomic<bool> _stopping = false;
    std::thread _worker;

    std::mutex _mutex;
    std::condition_variable _onFinished;
    Transfers _queued;
    Transfers _finished;
    int _unfinished = 0;
};

} // namespace

std::unique_ptr<HttpClient> HttpClient::Create() {
    return std::make_unique<CurlClient>();
}

HttpResponse HttpClient::SendAndWait(HttpRequest request) {
    HttpResponse answer;
    Transfer transfer(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
    transfer.Finish(curl_easy_perform(transfer.Handle()));
    transfer.Deliver();
    return answer;
}

} // namespace Platform
