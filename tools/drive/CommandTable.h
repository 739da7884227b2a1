#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

namespace Quorvex::Drive {

class DrivenGame;
class Script;

/// One command as a script gave it.
struct Call {
    DrivenGame& Game;
    Drive::Script& Script;
    /// The words after the command's name.
    std::span<const std::string> Words;

    const std::string& Text(std::size_t index) const { return Words[index]; }
    bool Has(std::size_t index) const { return index < Words.size(); }
    /// These fail the script for a word that is no such number.
    double Number(std::size_t index) const;
    int Integer(std::size_t index) const;
    /// The fallback stands for an optional word that was left out.
    float Seconds(std::size_t index, float fallback = 0.0f) const;
};

/// The commands that scripts can use. A command fails its script by throwing `Failure`.
class CommandTable {
public:
    using Action = std::function<void(const Call&)>;

    /// Holds every command.
    CommandTable();

    /// `usage` is the name and then the words that it takes: "wait-text TEXT [LIMIT]". Words in brackets may be left
    /// out, and "..." stands for any number more.
    void Add(std::string usage, std::string help, Action action);

    void Run(const std::string& name, const Call& call) const;
    /// One line for each command.
    std::string Help() const;

private:
    struct Command {
        std::string Usage;
        std::string Help;
        std::size_t FewestWords = 0;
        std::size_t MostWords = 0;
        Action Run;
    };

    std::map<std::string, Command> _commands;
};

/// Time, input, looking and the script's own flow; these know nothing of the game's rules.
void AddBasicCommands(CommandTable& table);
/// Commands that reach into the game.
void AddGameCommands(CommandTable& table);
void AddShipCommands(CommandTable& table);
/// StoreCommands.cpp: the sandbox adverts and store.
void AddStoreCommands(CommandTable& table);
/// StressCommands.cpp: the storm, and what the other stress runs measure.
void AddStressCommands(CommandTable& table);

} // namespace Quorvex::Drive
