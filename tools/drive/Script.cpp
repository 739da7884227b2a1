/*
 * Reads scripts line by line, splits each line into words and passes them to the command table.
 * Commands receive this script along with their words, so they can set variables for later lines
 * or run further files. The stack of running names serves both to find files beside the current
 * script and to stop endless inclusion.
 */
#include "tools/drive/Script.h"

#include "tools/drive/Failure.h"

#include <fstream>

namespace Quorvex::Drive {
namespace {

constexpr std::size_t DeepestInclude = 16;

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\r';
}

} // namespace

Script::Script(DrivenGame& game, std::ostream& output) : _game(game), _output(output) {}

void Script::RunFile(const std::filesystem::path& file) {
    const std::filesystem::path path = Resolve(file);
    std::ifstream lines(path);
    // On some platforms a directory opens as a stream without an error, and would then pass for an
    // empty script.
    if (!lines || std::filesystem::is_directory(path)) {
        throw Failure("cannot read {}", file.string());
    }
    Run(lines, path.string());
}

void Script::Run(std::istream& lines, const std::string& name) {
    // Sixteen scripts may be nested; the seventeenth is refused before it is pushed.
    if (_running.size() == DeepestInclude) {
        throw Failure("scripts include each other without end");
    }
    _running.push_back(name);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            // Words are split only when their line's turn comes, so `${...}` sees what earlier
            // lines have set.
            RunCommand(SplitWords(line));
        } catch (const std::exception& failure) {
            // Popped here too, so that the stack is right for whoever catches the failure. Each
            // level adds its own place in front, so an error in an included file shows the whole
            // chain.
            _running.pop_back();
            throw Failure("{}:{}: {}\n  {}", name, number, line, failure.what());
        }
    }
    _running.pop_back();
}

void Script::RunCommand(std::span<const std::string> words) {
    // Blank lines and lines with only a remark have no words and do nothing.
    if (!words.empty()) {
        _commands.Run(words.front(), {_game, *this, words.subspan(1)});
    }
}

std::filesystem::path Script::Resolve(const std::filesystem::path& file) const {
    if (!_running.empty()) {
        const std::filesystem::path beside = std::filesystem::path(_running.back()).parent_path();
        for (const std::filesystem::path& folder : {beside, std::filesystem::path(QUORVEX_JOURNEYS)}) {
            if (std::filesystem::exists(folder / file)) {
                return folder / file;
            }
        }
    }
    return file;
}

// Quotes may begin or end inside a word: `say "a b"c # x` gives `say` and `a bc`. A pair of quotes
// with nothing between gives an empty word.
std::vector<std::string> Script::SplitWords(std::string_view line) const {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char character = line[at];
        if (!quoted && IsBlank(character)) {
            inWord = false;
            continue;
        }
        // A remark starts only between words, so a target such as `Card#2` keeps its mark.
        if (!inWord && character == '#') {
            break;
        }
        if (!std::exchange(inWord, true)) {
            words.emplace_back();
        }
        if (character == '"') {
            quoted = !quoted;
        } else if (line.substr(at).starts_with("\\\"")) {
            words.back() += line[++at];
        } else if (line.substr(at).starts_with("${") && line.find('}', at) != std::string_view::npos) {
            const std::size_t end = line.find('}', at);
            words.back() += ValueOf(line.substr(at + 2, end - at - 2));
            at = end;
        } else {
            words.back() += character;
        }
    }
    if (quoted) {
        throw Failure("a quotation mark is not closed");
    }
    return words;
}

// The script's own variables hide environment variables of the same name.
std::string Script::ValueOf(std::string_view name) const {
    if (const auto found = _variables.find(name); found != _variables.end()) {
        return found->second;
    }
    if (const char* value = std::getenv(std::string(name).c_str())) {
        return value;
    }
    throw Failure("there is no variable {}", name);
}

} // namespace Quorvex::Drive
