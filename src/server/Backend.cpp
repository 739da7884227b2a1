/*
 * Serves each request as a chain of one or more steps on the store. A request becomes a `Job` in
 * `_steps`; the backend's thread takes a batch, runs it in one transaction and only then sends the
 * replies. A step that yields slow work instead of a reply goes to `_slowWork`, where another
 * thread does that work without the store and puts the step it returns back into `_steps`. Once
 * the threads run, `_storeMutex` guards the main store, `_screenMutex` the second one, which
 * serves early refusals, and `_mutex` the count of unanswered requests.
 */
#include "server/Backend.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "server/FairShareQueue.h"
#include "server/Guards.h"
#include "server/RequestHandler.h"
#include "server/TicketCache.h"
#include "server/WorkQueue.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"
#include "server/arena/HouseOpponents.h"
#include "server/arena/Seasons.h"
#include "server/files/FileAddresses.h"

#include <future>
#include <thread>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

/// Bounds how long the first request of a transaction waits for the last.
constexpr std::size_t MaxStepsPerCommit = 64;
/// Each takes 64 MB while it hashes a password.
constexpr int SlowThreads = 2;
/// Waiting or under way. One source, or one account, has but a small share, and the others take turns beside it.
constexpr ShareLimits SlowWorkShares{.PerSource = 4, .PerOwner = 2, .InAll = 64};

// Carries one request through all its steps: slow work replaces `Next`, while `OnReply` and
// `Source` last until the reply.
struct Job {
    Step Next;
    Backend::ReplyHandler OnReply;
    Server::Outcome Outcome;
    std::string Source;
};

Catalogue LoadCatalogue(const std::filesystem::path& contentFolder) {
    Base::Result<Catalogue> catalogue = Catalogue::Load(contentFolder.string());
    if (!catalogue) {
        throw std::runtime_error(catalogue.Message());
    }
    return std::move(*catalogue);
}

Outcome Refused(ErrorCode code, std::string message) {
    return {.Reply = ErrorReply(code, std::move(message)), .IsRefusal = true};
}

// The details go to the log alone; the caller gets a general message. The cast gives null for
// anything but a `DatabaseError`, so only a full disk is told apart.
Outcome Failed(const std::exception& error) {
    Base::Log::Error("The backend failed: {}", error.what());
    if (const auto* failure = dynamic_cast<const DatabaseError*>(&error); failure && failure->IsFull()) {
        return Refused(ErrorCode::ServerStorageFull, "The server's disk is full. Try again later.");
    }
    return Refused(ErrorCode::InternalError, "The server could not complete the request.");
}

/// Leftovers of uploads that were under way when the server last stopped are dropped.
std::filesystem::path PrepareUploadFolder(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "uploads";
    std::filesystem::remove_all(folder);
    // Creates the last level only, so the data folder must exist by now.
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

} // namespace

class Backend::Worker {
public:
    explicit Worker(BackendOptions options)
        : _options(std::move(options)), _catalogue(LoadCatalogue(_options.ContentFolder)),
          _store(_options.DataFolder, _options.CheckIntegrity), _screenStore(_options.DataFolder),
          _uploadFolder(PrepareUploadFolder(_options.DataFolder)) {
        // `MakeContext` reads the clock, so it must be set before `Populate` and before any thread
        // starts.
        if (!_options.Clock) {
            _options.Clock = std::make_shared<Base::SystemClock>();
        }
        Populate();
        _threads.emplace_back(&Worker::ServeSteps, this);
        for (int i = 0; i < SlowThreads; ++i) {
            _threads.emplace_back(&Worker::ServeSlowWork, this);
        }
    }

    ~Worker() {
        // Idle first, closed second: a slow job still has to put its next step into `_steps`, so
        // both queues must stay open until every request is answered.
        WaitUntilIdle();
        _steps.Close();
        _slowWork.Close();
    }

    void Submit(WireRequest request, ReplyHandler onReply) {
        _steps.Add(Admit(std::move(request), std::move(onReply)));
    }

    // Bypasses `_steps` and runs a batch of one. `_storeMutex` keeps its transaction apart from
    // those of the backend's thread.
    void ServeHere(WireRequest request, ReplyHandler onReply) {
        std::vector<Job> jobs;
        jobs.push_back(Admit(std::move(request), std::move(onReply)));
        Serve(jobs);
    }

    std::optional<WireReply> Screen(const WireRequest& head, std::uint64_t bodyBytes, std::uint64_t arriving) {
        const std::scoped_lock lock(_screenMutex);
        try {
            Context context = MakeContext(_screenStore);
            if (_handler.Screen(context, head, bodyBytes, arriving)) {
                // The cache is keyed by the digest, so it never holds the ticket itself. A hit
                // skips only this early check; `Handle` authenticates again.
                std::string ticket = Secrets::Digest(head.Ticket);
                const Timestamp now = context.Now.UnixMilliseconds();
                if (!_goodTickets.Holds(ticket, now)) {
                    Authenticate(context, head.Ticket);
                    _goodTickets.Add(std::move(ticket), now);
                }
            }
        } catch (const Refusal& refusal) {
            // `Refusal` derives from `std::exception`, so it has to be caught first, or no request
            // would be refused here.
            return ErrorReply(refusal.Code, refusal.what());
        } catch (const std::exception&) {
            // The request goes on, and meets the same trouble where it is handled in full.
        }
        return std::nullopt;
    }

    const std::filesystem::path& UploadFolder() const { return _uploadFolder; }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _becameIdle.wait(lock, [this] { return _unanswered == 0; });
    }

private:
    Job Admit(WireRequest request, ReplyHandler onReply) {
        // Taken before the lambda below moves the request away.
        std::string source = NetworkOf(request.Source);
        Step first = [this, request = std::move(request)](Context& context) {
            return _handler.Handle(context, request);
        };
        const std::scoped_lock lock(_mutex);
        // Counted before the job is queued or run, so `WaitUntilIdle` cannot return in between.
        ++_unanswered;
        return {.Next = std::move(first), .OnReply = std::move(onReply), .Source = std::move(source)};
    }

    // The time is read once per context, so all steps of a batch share one `Now`. The caller and
    // source start empty and are filled in for each request.
    Context MakeContext(Store& store) {
        return {store, _catalogue, _catalogue.Tables, _options, _addresses, _guards, _options.Clock->Now()};
    }

    void Populate() {
        Context context = MakeContext(_store);
        _store.Database.Begin();
        // A database without a season end counts as new.
        const bool isNewDatabase = !_store.Arena.SeasonEnd();
        if (isNewDatabase && _options.HouseOpponents) {
            AddHouseOpponents(context);
        }
        TurnSeasonIfDue(context);
        _store.Database.Commit();
    }

    void ServeSteps() {
        for (auto jobs = _steps.Take(MaxStepsPerCommit); !jobs.empty(); jobs = _steps.Take(MaxStepsPerCommit)) {
            Serve(jobs);
        }
    }

    void Serve(std::vector<Job>& jobs) {
        RunInOneTransaction(jobs);
        // The transaction is over and `_storeMutex` released, so a reply never reports a change
        // that could still be rolled back, and a handler does not hold up the store.
        for (Job& job : jobs) {
            PassOn(std::move(job));
        }
    }

    void RunInOneTransaction(std::vector<Job>& jobs) {
        const std::scoped_lock lock(_storeMutex);
        try {
            Context context = MakeContext(_store);
            _store.Database.Begin();
            TurnSeasonIfDue(context);
            for (Job& job : jobs) {
                _store.Database.BeginStep();
                job.Outcome = Run(job.Next, context);
                // Undoes this step alone. If the second of three jobs is refused, the changes of
                // the first and third still commit together.
                if (job.Outcome.IsRefusal) {
                    _store.Database.UndoStep();
                } else {
                    _store.Database.KeepStep();
                }
            }
            _store.Database.Commit();
        } catch (const std::exception& error) {
            // Reached when the transaction itself fails, such as at the commit. Nothing was kept,
            // so even jobs that had succeeded get the failure, and any slow work they asked for is
            // dropped with their outcomes.
            _store.Database.Rollback();
            const Outcome failure = Failed(error);
            for (Job& job : jobs) {
                job.Outcome = failure;
            }
        }
    }

    /// Takes its own copy of the context, so that one step's caller never reaches the next.
    static Outcome Run(const Step& step, Context context) {
        // Turning exceptions into refusals here confines them to one step; let through, they would
        // fail the whole batch.
        try {
            return step(context);
        } catch (const Refusal& refusal) {
            return Refused(refusal.Code, refusal.what());
        } catch (const std::exception& error) {
            return Failed(error);
        }
    }

    void PassOn(Job job) {
        if (job.Outcome.SlowWork) {
            // Copied because the call below moves `job`, which owns both strings, while `Add`
            // still reads them.
            const std::string source = job.Source;
            const std::string owner = job.Outcome.SlowWorkOwner;
            // Once queued, the job remains unanswered and its count stands. With two jobs of one
            // owner waiting or under way, a third comes back and is answered as busy; what its
            // earlier step changed is already committed.
            std::optional<Job> refused = _slowWork.Add(source, owner, std::move(job));
            if (!refused) {
                return;
            }
            job = std::move(*refused);
            job.Outcome = Refused(ErrorCode::ServerBusy, "The server is busy. Try again.");
        }
        // The exchange destroys the handler, with all it captured, before the count falls, so
        // nothing of it is left when `WaitUntilIdle` returns.
        std::exchange(job.OnReply, nullptr)(std::move(job.Outcome.Reply));
        const std::scoped_lock lock(_mutex);
        if (--_unanswered == 0) {
            _becameIdle.notify_all();
        }
    }

    void ServeSlowWork() {
        for (auto taken = _slowWork.Take(); taken; taken = _slowWork.Take()) {
            Job& job = taken->Work;
            try {
                job.Next = job.Outcome.SlowWork();
            } catch (const std::exception& error) {
                // Wrapped as a step, the failure takes the usual way to the reply instead of
                // ending this thread.
                job.Next = [failure = Failed(error)](Context&) { return failure; };
            }
            // The share is given back before the next step is queued, so if that step asks for
            // slow work again, the job does not count twice.
            _slowWork.Finish(*taken);
            _steps.Add(std::move(job));
        }
    }

    // Members are initialised in this order, and the catalogue, both stores and the upload folder
    // are built from the options.
    BackendOptions _options;
    const Catalogue _catalogue;
    const FileAddresses _addresses;
    const RequestHandler _handler;
    Store _store;
    std::mutex _storeMutex;
    Guards _guards;
    /// A connection of its own, which reads beside the backend's thread.
    Store _screenStore;
    TicketCache _goodTickets;
    std::mutex _screenMutex;
    const std::filesystem::path _uploadFolder;

    WorkQueue<Job> _steps;
    FairShareQueue<Job> _slowWork{SlowWorkShares};
    std::mutex _mutex;
    std::condition_variable _becameIdle;
    // Requests admitted but not yet answered, those in slow work included; guarded by `_mutex`.
    int _unanswered = 0;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> _threads;
};

Backend::Backend(BackendOptions options) : _worker(std::make_unique<Worker>(std::move(options))) {}

// Defined here because `unique_ptr` needs the complete `Worker` to delete it.
Backend::~Backend() = default;

void Backend::Submit(WireRequest request, ReplyHandler onReply) {
    _worker->Submit(std::move(request), std::move(onReply));
}

void Backend::ServeHere(WireRequest request, ReplyHandler onReply) {
    _worker->ServeHere(std::move(request), std::move(onReply));
}

WireReply Backend::Handle(WireRequest request) {
    // Shared because `std::function` must be copyable and a promise is not. A handler on the
    // backend's thread must not call this: it would wait for a reply that only its own thread can
    // produce.
    const auto promise = std::make_shared<std::promise<WireReply>>();
    std::future<WireReply> future = promise->get_future();
    Submit(std::move(request), [promise](WireReply reply) { promise->set_value(std::move(reply)); });
    return future.get();
}

std::optional<WireReply> Backend::Screen(const WireRequest& head, std::uint64_t bodyBytes, std::uint64_t arriving) {
    return _worker->Screen(head, bodyBytes, arriving);
}

const std::filesystem::path& Backend::UploadFolder() const {
    return _worker->UploadFolder();
}

void Backend::WaitUntilIdle() {
    _worker->WaitUntilIdle();
}

} // namespace Quorvex::Server
