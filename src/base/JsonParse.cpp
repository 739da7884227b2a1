#include "base/Json.h"
#include "base/Utf8.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Base {
namespace {

/// Builds a value from the events of the library's parser, which fixes the names of these operations.
class Builder {
public:
    Json Root;
    std::string Fault;

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool end_object() { return NamesDiffer() && Close(); }

    bool key(std::string& name) {
        _open.back().EditMembers().emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // Drops the library's error number, and its quotation of the input, which may hold a secret.
        std::string_view text = error.what();
        text.remove_prefix(text.find("] ") + 2);
        Fault = Utf8::Repair(text.substr(0, text.find("; last read")));
        return false;
    }

private:
    bool Add(Json value) {
        if (_open.empty()) {
            Root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Push(std::move(value));
        } else {
            _open.back().EditMembers().back().Value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (std::ssize(_open) == Json::MaxDepth) {
            Fault = fmt::format("nested deeper than {} levels", Json::MaxDepth);
            return false;
        }
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json done = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(done));
    }

    bool NamesDiffer() {
        _names.clear();
        for (const JsonMember& member : _open.back().Members()) {
            _names.push_back(member.Name);
        }
        std::ranges::sort(_names);
        const auto repeated = std::ranges::adjacent_find(_names);
        if (repeated != _names.end()) {
            Fault = fmt::format("the member \"{}\" appears twice", *repeated);
        }
        return repeated == _names.end();
    }

    std::vector<Json> _open;
    std::vector<std::string_view> _names;
};

} // namespace

Result<Json> Json::Parse(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    Builder builder;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
        return Error{std::move(builder.Fault)};
    }
    return std::move(builder.Root);
}

} // namespace Base
