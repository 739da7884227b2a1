/*
 * Reads a content file in two steps, text to JSON and JSON to record, and turns each failure into
 * a fault line instead of stopping the caller. Parse sets the file that faults are laid to, Accept
 * adds the name of the entry at fault, and Outcome joins all lines into one error.
 */
#include "data/records/ContentReader.h"

#include "base/Files.h"

#include <charconv>

namespace Quorvex {
namespace {

/// The name of the innermost named entry on a reading error's path, such as `[2].Components[5].Level: ...`.
std::string NameOfEntryAt(const Base::Json& document, std::string_view error) {
    std::string_view path = error.substr(0, error.find(':'));
    const Base::Json* place = &document;
    std::string name;
    while (!path.empty()) {
        // The search starts at 1 to pass over the step's own delimiter: `[2].Components[5].Level`
        // splits into `[2]`, `.Components`, `[5]` and `.Level`. A deeper name replaces an outer
        // one, so a component's wins over its category's.
        const std::string_view step = path.substr(0, path.find_first_of(".[", 1));
        path.remove_prefix(step.size());
        if (step.front() == '[') {
            std::size_t index = 0;
            std::from_chars(step.data() + 1, step.data() + step.size(), index);
            place = &place->At(index);
        } else {
            place = &(*place)[step.substr(step.front() == '.' ? 1 : 0)];
        }
        if ((*place)["Name"].IsString()) {
            name = (*place)["Name"].AsString();
        }
    }
    return name;
}

} // namespace

Base::Result<> ContentReader::Outcome() const {
    if (Ok()) {
        return {};
    }
    return Base::Error{fmt::format("{}", fmt::join(_faults, "\n"))};
}

bool ContentReader::Parse(std::string_view file, Base::Json& json) {
    // Comes first, so that a file that can't be opened or parsed is itself named in the fault.
    Concerning(file);
    const Base::Result<std::string> text = Base::Files::Read(fmt::format("{}/{}", _folder, file));
    if (!Require(text.Ok(), "", "{}", text.Message())) {
        return false;
    }
    Base::Result<Base::Json> parsed = Base::Json::Parse(*text);
    if (!Require(parsed.Ok(), "", "{}", parsed.Message())) {
        return false;
    }
    json = *std::move(parsed);
    return true;
}

bool ContentReader::Accept(const Base::Result<>& read, const Base::Json& json) {
    return Require(read.Ok(), NameOfEntryAt(json, read.Message()), "{}", read.Message());
}

void ContentReader::Report(std::string_view entry, std::string_view fault) {
    _faults.push_back(fmt::format("{}: {}{}{}", _file, entry, entry.empty() ? "" : ": ", fault));
}

} // namespace Quorvex
