/*
 * Starts the server process: it turns the command line into backend and HTTP options, serves until
 * SIGTERM or SIGINT arrives, and then shuts down in order. `main` fills the option structs with
 * defaults before it binds them to flags, so a flag that is left out keeps its default. Everything
 * then passes to `ServeUntilSignalled`, which owns the backend and the server for the whole run.
 * An exception thrown along the way ends in the handler of `main`, which logs it and returns a
 * failure code.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "server/Backend.h"
#include "server/accounts/TokenVerifier.h"
#include "server/http/ClientAddresses.h"
#include "server/http/HttpServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <utility>

namespace {

using namespace Quorvex::Server;

constexpr const char* DefaultAddress = "127.0.0.1:8750";
constexpr std::uintmax_t Megabyte = 1024 * 1024;

struct ListenAddress {
    std::string Host;
    std::uint16_t Port = 0;
};

/// "HOST:PORT", with an IPv6 host in brackets.
ListenAddress ParseAddress(std::string_view text) {
    // The last colon is the one before the port, as an IPv6 host has colons of its own:
    // "[::1]:8750" splits into "[::1]" and "8750".
    const std::size_t colon = text.rfind(':');
    const int port = colon == text.npos ? -1 : Base::Text::ParseInt(text.substr(colon + 1)).value_or(-1);
    // A missing colon and an unreadable port both arrive here as -1, which does not fit 16 bits,
    // and neither does 70000. A colon in first place means an empty host, so ":8750" is refused
    // too.
    if (colon == 0 || !std::in_range<std::uint16_t>(port)) {
        throw std::runtime_error(fmt::format("--listen takes HOST:PORT, such as {}", DefaultAddress));
    }
    std::string host(text.substr(0, colon));
    // The brackets only set the host apart from the port in the text; "[::1]" becomes "::1".
    std::erase_if(host, [](char letter) { return letter == '[' || letter == ']'; });
    return {std::move(host), static_cast<std::uint16_t>(port)};
}

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative path is passed over, as the XDG base directory specification asks; an unset or
    // empty variable is treated the same way. The folder under HOME is used then, or under the
    // working directory when HOME is unset too.
    const bool hasDataHome = dataHome != nullptr && *dataHome == '/';
    const auto base =
        hasDataHome ? std::filesystem::path(dataHome) : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "quorvex-server";
}

/// Each connection takes a descriptor, and the usual soft limit is 1024.
void AllowManyConnections() {
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        // A process may raise its soft limit as far as the hard one without privileges.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void ServeUntilSignalled(BackendOptions options, const HttpOptions& http, const std::string& listen) {
    // Parsed first, so that a mistyped address fails before the backend is built.
    const ListenAddress address = ParseAddress(listen);

    // Blocked before any thread starts, so that they come only to `sigwait`.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads inherit the signal mask of the thread that creates them, so this has to stay above
    // the backend and the server.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    AllowManyConnections();

    Backend backend(std::move(options));
    // Declared after the backend and therefore destroyed before it, which the server's reference
    // to the backend requires.
    const HttpServer server(backend, address.Host, address.Port, http);
    // The host is cut from the text as given, so that an IPv6 host keeps the brackets a URL needs.
    // The port is asked of the server, as port 0 is replaced by the one it was given.
    const std::string where = fmt::format("{}:{}", listen.substr(0, listen.rfind(':')), server.Port());
    fmt::print("Listening on http://{}\n", where);
    // Standard output is buffered in full when it is a pipe or a file, and a program waiting for
    // this line would not see it otherwise.
    std::fflush(stdout);
    if (!ClientAddresses::IsLoopback(address.Host)) {
        Base::Log::Warning("quorvex-server listens on {} without TLS: tickets and passwords cross the network in the "
                           "clear. Listen on 127.0.0.1 behind a TLS proxy instead; docs/server.md shows how.",
                           where);
    }

    int received = 0;
    // Holds the main thread here until a stop signal comes. Returning then runs the destructors:
    // the server closes its connections first, and the backend goes after it.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    BackendOptions options{.DataFolder = DefaultDataFolder(), .ContentFolder = Base::Files::ShareFolder() / "content"};
    HttpOptions http;
    std::string listen = DefaultAddress;
    bool allowSandbox = false;
    // The option counts in megabytes and the field in bytes, so the default is divided here and
    // the parsed value multiplied back below.
    std::uintmax_t reserveMegabytes = options.DiskReserveBytes / Megabyte;

    CLI::App program("The Quorvex backend, for many players.", "quorvex-server");
    program.add_option("--listen", listen, "Where to listen; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    program.add_option("--data-dir", options.DataFolder, "The folder of the database")->capture_default_str();
    program.add_flag(
        "--allow-sandbox-sign-in", allowSandbox,
        "Believe sandbox Google, Apple and Facebook tokens, with which anyone can pose as anyone who uses them");
    // The leading "!" makes this a negative flag: giving it stores false, and leaving it out keeps
    // the default.
    program.add_flag("!--no-house-opponents", options.HouseOpponents,
                     "Leave the house opponents out of a new database");
    program.add_option("--default-country", options.DefaultCountry, "The two-letter country of players who chose none");
    program.add_option("--game-data-id", options.GameDataID, "The title-data key of the tables")->capture_default_str();
    program
        .add_option("--trusted-proxy", http.TrustedProxies,
                    "A proxy, or a network of them, whose X-Forwarded-For names the client; may be repeated")
        ->type_name("ADDRESS[/BITS]");
    program
        .add_option("--max-connections-per-address", http.MaxConnectionsPerSource,
                    "How many connections one client address may hold open")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    program
        .add_option("--disk-reserve", reserveMegabytes,
                    "Megabytes that uploads leave free on the disk, so that logins and saves still go through")
        ->capture_default_str();
    // This macro returns from `main` by itself, with CLI11's exit code, after a help request or a
    // parse error.
    CLI11_PARSE(program, argc, argv);
    options.DiskReserveBytes = reserveMegabytes * Megabyte;

    if (allowSandbox) {
        options.SignInVerifier = std::make_shared<SandboxTokenVerifier>();
    }
    ServeUntilSignalled(std::move(options), http, listen);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Base::Log::Error("quorvex-server: {}", error.what());
    return EXIT_FAILURE;
}
