#pragma once

#include "tools/drive/CommandTable.h"

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace Quorvex::Drive {

/// Plays lines of commands on a game; docs/driver.md describes the language. A line that fails throws `Failure`,
/// with the file and the line number in front.
class Script {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    /// What commands print goes to `output`.
    Script(DrivenGame& game, std::ostream& output);

    /// A relative path is looked for beside the script that is running, then in tests/journeys/, and otherwise taken
    /// from the working directory.
    void RunFile(const std::filesystem::path& file);
    void Run(std::istream& lines, const std::string& name);
    /// A command's name, then its words.
    void RunCommand(std::span<const std::string> words);

    Variables& GetVariables() { return _variables; }
    std::ostream& Output() { return _output; }

private:
    std::filesystem::path Resolve(const std::filesystem::path& file) const;
    std::vector<std::string> SplitWords(std::string_view line) const;
    std::string ValueOf(std::string_view name) const;

    DrivenGame& _game;
    std::ostream& _output;
    CommandTable _commands;
    Variables _variables;
    /// The scripts that are running, outermost first.
    std::vector<std::string> _running;
};

} // namespace Quorvex::Drive
