/*
 * Fuzzes a backend that runs inside this process and leaves the game itself alone. Sound request
 * lines are loaded once; Draw picks one and damages its body two times out of three, and Read
 * sends it as one of the two players. Inputs carry the placeholders $Own and $Friend until Read
 * fills in the ids, so they do not depend on which players exist at the moment. What the backend
 * has stored stays from input to input, while the players are replaced at intervals.
 */
#include "app/Wiring.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "protocol/FriendFunctions.h"
#include "server/Backend.h"
#include "server/accounts/TokenVerifier.h"
#include "tests/server/TestPlayer.h"
#include "tools/drive/Failure.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Target.h"

namespace Quorvex::Fuzz {
namespace {

using namespace Protocol;
using Server::TestPlayer;

/// The backend's requests and functions. An input is a request's name, a blank and its body, as is each line of
/// requests.txt. Two friends take turns to send them, so that what one has stored reaches the other.
class RequestTarget final : public Target {
public:
    explicit RequestTarget(Mutator& mutator)
        : _backend({.DataFolder = _folder.Path(),
                    .ContentFolder = ContentFolder(),
                    .Clock = _clock,
                    .SignInVerifier = std::make_shared<Server::SandboxTokenVerifier>()}) {
        const Base::Result<std::string> lines = Base::Files::Read(QUORVEX_REQUESTS);
        if (!lines) {
            throw Drive::Failure("{}", lines.Message());
        }
        for (const std::string_view line : Base::Text::Split(Base::Text::Trim(*lines), '\n')) {
            _sound.emplace_back(line);
        }
        for (const char* word : {"$Own", "$Friend", "first", "second", "Paladin", "PlayerData", "ArenaScore"}) {
            mutator.Learn(word);
        }
    }

    std::string Draw(Mutator& mutator) override {
        // Sound requests carry the damage of earlier ones further.
        constexpr int Undamaged = 3;
        const std::string& line = PickSound(mutator);
        // Splits just behind the blank: in "Name {}" the blank is at 4 and the body starts at 5.
        // The name is kept whole, so a damaged body still goes to the request it was written for.
        const std::size_t body = line.find(' ') + 1;
        return mutator.OneIn(Undamaged) ? line : line.substr(0, body) + DamageBody(line.substr(body), mutator);
    }

    bool Read(const std::string& input) override {
        constexpr int RequestsPerPair = 200;
        constexpr double SecondsPerRequest = 100;
        // Makes a new pair before the inputs 0, 200, 400 and so on. The very first call depends on
        // this, as both players are still empty then.
        if (_requests++ % RequestsPerPair == 0) {
            MakeFriends();
        }
        // The manual clock moves ahead without any waiting: 200 requests for a pair make 20,000
        // seconds, or more than five hours.
        _clock->Advance(Base::TimeSpan::FromSeconds(SecondsPerRequest));
        // Comes before sending, so of a new pair Ben sends first and Ada second.
        std::swap(_own, _friend);

        const std::size_t blank = input.find(' ');
        // The placeholders are also among the learned words, so damage can put a player's id into
        // fields that never had one.
        const std::string body = Base::Text::Replace(input.substr(blank + 1), "$Own", _own->Id);
        return _own
            ->Send({.Method = HttpMethod::Post,
                    .Path = std::string(ApiPath) + input.substr(0, blank),
                    .Ticket = _own->Ticket,
                    .Body = Base::Text::Replace(body, "$Friend", _friend->Id)})
            .Succeeded();
    }

private:
    /// Hashing a password is slow, and a deleted player can send nothing more.
    const std::string& PickSound(Mutator& mutator) const {
        constexpr int Rarely = 20;
        for (;;) {
            const std::string& line = mutator.Random().Pick(_sound);
            // Such a line is kept one time in 20 and otherwise drawn again, so the loop would come
            // to an end even if all lines were of this sort.
            const bool isDear = Base::Text::Contains(line, "Password") || Base::Text::Contains(line, "Player\"}");
            if (!isDear || mutator.OneIn(Rarely)) {
                return line;
            }
        }
    }

    /// Most of a function's damage belongs in its arguments.
    static std::string DamageBody(const std::string& body, Mutator& mutator) {
        constexpr int InTheEnvelope = 10;
        // Gets the undamaged body, and relies on it to parse: a line added to requests.txt needs a
        // JSON body.
        Base::Json request = *Base::Json::Parse(body);
        Base::Json* arguments = request.Find("FunctionParameter");
        // A request without this member, or one in ten of the others, is damaged as a whole.
        // Otherwise only the arguments change, and if they no longer parse, null takes their place
        // and the envelope stays well-formed.
        if (arguments == nullptr || mutator.OneIn(InTheEnvelope)) {
            return mutator.MutateJson(body);
        }
        *arguments = Base::Json::Parse(mutator.MutateJson(arguments->Dump())).ValueOr(nullptr);
        return request.Dump();
    }

    void MakeFriends() {
        const Server::Line line = [this](WireRequest request) { return _backend.Handle(std::move(request)); };
        // The count has already moved on when this runs, so the first pair is "Ada 1" and "Ben 1",
        // the next "Ada 201" and "Ben 201".
        _own = TestPlayer::Create(line, fmt::format("Ada {}", _requests));
        _friend = TestPlayer::Create(line, fmt::format("Ben {}", _requests));
        _own->Run(SendFriendRequestArguments{.friendPlayFabId = _friend->Id});
        _friend->Run(AcceptFriendRequestArguments{.friendPlayFabId = _own->Id});
    }

    // The folder and the clock must stay above the backend: members are built in the order of
    // their declaration, and the backend's options use both.
    const Base::Files::TemporaryFolder _folder;
    const std::shared_ptr<Base::ManualClock> _clock = std::make_shared<Base::ManualClock>();
    Server::Backend _backend;
    std::vector<std::string> _sound;
    std::optional<TestPlayer> _own;
    std::optional<TestPlayer> _friend;
    int _requests = 0;
};

} // namespace

std::unique_ptr<Target> MakeRequestTarget(Drive::DrivenGame& /*game*/, Mutator& mutator) {
    return std::make_unique<RequestTarget>(mutator);
}

} // namespace Quorvex::Fuzz
