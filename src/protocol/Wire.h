#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace Quorvex::Protocol {

/// A request's name follows this prefix.
inline constexpr std::string_view ApiPath = "/api/";
/// Upload and download addresses begin with this prefix. They are relative to the backend's own address.
inline constexpr std::string_view FilesPath = "/files/";
inline constexpr std::string_view HealthPath = "/health";

inline constexpr std::size_t MaxRequestBytes = 1024 * 1024;
inline constexpr std::size_t MaxPictureBytes = 256 * 1024;
inline constexpr std::size_t MaxFileBytes = 8 * 1024 * 1024;

inline constexpr int StatusOk = 200;

enum class HttpMethod { Get, Post, Put };

constexpr std::string_view MethodName(HttpMethod method) {
    if (method == HttpMethod::Get) {
        return "GET";
    }
    return method == HttpMethod::Post ? "POST" : "PUT";
}

/// What travels to the backend, over HTTP or within the process.
struct WireRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Path;
    /// The session ticket, sent as "Authorization: Bearer"; empty before a login and for files.
    std::string Ticket;
    std::string Body;
    /// Where the request comes from, as the HTTP server tells it; empty within the process.
    std::string Source;
    /// A file that holds the body in place of `Body`: the HTTP server writes uploads there as they arrive.
    std::string BodyFile;
};

/// What travels back.
struct WireReply {
    /// The HTTP status; 0 when no answer came, and `Body` then says why.
    int Status = 0;
    std::string Body;

    bool Succeeded() const { return Status == StatusOk; }
};

inline WireRequest HealthCheck() {
    return {.Method = HttpMethod::Get, .Path = std::string(HealthPath)};
}

/// Fetches a `DownloadUrl`; the reply's body is the file.
inline WireRequest Download(std::string address) {
    return {.Method = HttpMethod::Get, .Path = std::move(address)};
}

/// Puts a file's bytes to an `UploadUrl`.
inline WireRequest Upload(std::string address, std::string bytes) {
    return {.Method = HttpMethod::Put, .Path = std::move(address), .Body = std::move(bytes)};
}

} // namespace Quorvex::Protocol
