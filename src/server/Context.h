#pragma once

#include "base/DateTime.h"
#include "data/records/Catalogue.h"
#include "protocol/Wire.h"
#include "server/store/Store.h"

#include <functional>

namespace Quorvex::Server {

struct BackendOptions;
class FileAddresses;

/// What a request is served with.
struct Context {
    Server::Store& Store;
    const Quorvex::Catalogue& Catalogue;
    const DataHolder& Tables;
    const BackendOptions& Options;
    const FileAddresses& Addresses;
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
};

} // namespace Quorvex::Server
