/*
 * Maps command names to actions and checks how many words each one gets. The constructor has two
 * functions fill the table through `Add`, which works out the limits from the usage text. `Run`
 * finds the command and checks the count before it calls the action, which then reads and converts
 * its words through `Call`.
 */
#include "tools/drive/CommandTable.h"

#include "tools/drive/Failure.h"

#include <charconv>
#include <sstream>

namespace Quorvex::Drive {
namespace {

template <class T>
T Parse(std::string_view word, std::string_view kind) {
    // `std::from_chars` takes a minus sign but no plus, so one leading plus is cut off: "+5" is
    // read as "5".
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `end` stops at the first character that does not belong, so "12x" fails here. "inf" and
    // "nan" parse as doubles and fail only at the last test.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        throw Failure("\"{}\" is not {}", word, kind);
    }
    return value;
}

} // namespace

double Call::Number(std::size_t index) const {
    return Parse<double>(Words[index], "a number");
}

int Call::Integer(std::size_t index) const {
    return Parse<int>(Words[index], "a whole number");
}

float Call::Seconds(std::size_t index, float fallback) const {
    return Has(index) ? static_cast<float>(Number(index)) : fallback;
}

CommandTable::CommandTable() {
    AddBasicCommands(*this);
    AddGameCommands(*this);
}

void CommandTable::Add(std::string usage, std::string help, Action action) {
    std::istringstream words(usage);
    std::string name;
    words >> name;
    Command command{.Usage = std::move(usage), .Help = std::move(help), .Run = std::move(action)};
    for (std::string word; words >> word;) {
        if (word == "...") {
            command.MostWords = std::numeric_limits<std::size_t>::max();
            break;
        }
        // For "wait-text TEXT [LIMIT]", TEXT raises both counts and [LIMIT] only the upper one,
        // which allows 1 to 2 words.
        command.FewestWords += word.starts_with('[') ? 0 : 1;
        ++command.MostWords;
    }
    if (!_commands.emplace(name, std::move(command)).second) {
        throw std::logic_error(fmt::format("there are two commands named {}", name));
    }
}

void CommandTable::Run(const std::string& name, const Call& call) const {
    const auto found = _commands.find(name);
    if (found == _commands.end()) {
        throw Failure("there is no command \"{}\"", name);
    }
    const Command& command = found->second;
    // Past this check an action can index its required words without asking `Has`; only optional
    // ones still need it.
    if (call.Words.size() < command.FewestWords || call.Words.size() > command.MostWords) {
        throw Failure("usage: {}", command.Usage);
    }
    command.Run(call);
}

std::string CommandTable::Help() const {
    std::string help;
    for (const auto& [name, command] : _commands) {
        help += fmt::format("  {:<36} {}\n", command.Usage, command.Help);
    }
    return help;
}

} // namespace Quorvex::Drive
