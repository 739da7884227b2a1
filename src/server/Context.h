#pragma once

#include "base/DateTime.h"
#include "data/records/Catalogue.h"
#include "protocol/Wire.h"
#include "server/store/Store.h"

#include <functional>

namespace Quorvex::Server {

struct BackendOptions;
class FileAddresses;
struct Guards;

/// What a request is served with.
struct Context {
    Server::Store& Store;
    const Quorvex::Catalogue& Catalogue;
    const DataHolder& Tables;
    const BackendOptions& Options;
    const FileAddresses& Addresses;
    Server::Guards& Guards;
    DateTime Now;
    /// The ticket's player. A request never names its own caller.
    PlayerKey Caller{};
    /// The hash of that ticket.
    std::string CallerTicket{};
    /// Where the request came from: a client's address over HTTP, empty within the process.
    std::string Source{};
};

struct Outcome;

/// Work on the store, done wholly or not at all.
using Step = std::function<Outcome(Context&)>;

/// How a step ended.
struct Outcome {
    Protocol::WireReply Reply;
    /// The step's changes are undone.
    bool IsRefusal = false;
    /// In place of a reply: slow work that needs no store. It runs on another thread and gives the next step.
    std::function<Step()> SlowWork;
    /// Whom the slow work is for, such as an account or an address: each has but a small share of the threads.
    std::string SlowWorkOwner{};
};

} // namespace Quorvex::Server
