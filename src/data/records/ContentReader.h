#pragma once

#include "base/JsonFields.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

/// Reads files of the content folder strictly, and collects what is wrong with them, by file and entry.
///
///     content.Read("avatars.json", avatars);
///     for (const AvatarData& avatar : avatars) {
///         content.Require(!avatar.Sprite.empty(), avatar.AvatarID, "has no picture");
///     }
///     return content.Outcome();
class ContentReader {
public:
    explicit ContentReader(std::string folder) : _folder(std::move(folder)) {}

    const std::string& Folder() const { return _folder; }

    /// Reads a file into a record or a list; false when that fails. Later faults are laid to this file.
    template <class T>
    bool Read(std::string_view file, T& value) {
        Base::Json json;
        return Parse(file, json) && Accept(Base::ReadJsonInto(json, value, Base::StrictJson), json);
    }

    /// Lays later faults to a file that was read earlier.
    void Concerning(std::string_view file) { _file = file; }

    /// Notes a fault of an entry unless the condition holds, and returns the condition.
    template <class... Args>
    bool Require(bool condition, std::string_view entry, fmt::format_string<Args...> fault, Args&&... args) {
        if (!condition) {
            Report(entry, fmt::vformat(fault, fmt::make_format_args(args...)));
        }
        return condition;
    }

    bool Ok() const { return _faults.empty(); }
    /// Every fault so far, one a line: `catalogue/hulls.json: Kestrel: needs an Engines slot`.
    Base::Result<> Outcome() const;

private:
    bool Parse(std::string_view file, Base::Json& json);
    bool Accept(const Base::Result<>& read, const Base::Json& json);
    void Report(std::string_view entry, std::string_view fault);

    std::string _folder;
    std::string _file;
    std::vector<std::string> _faults;
};

} // namespace Quorvex
