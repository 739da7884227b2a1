/*
 * Reads and writes records without knowing their types. A record's lister visits its fields in
 * order, and that one list serves to count members, to write them and to read them. Input that
 * does not fit throws a Refusal; ReadItem and ReadMember each add their step to its path as it
 * passes, and ReadDocument catches it and returns an Error. Reading must therefore start at
 * ReadDocument, or the exception reaches the caller.
 */
#include "base/JsonFields.h"

#include "base/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Base {
namespace {

constexpr std::array<std::string_view, 4> AxisNames = {"x", "y", "z", "w"};

/// Unwinds a reading, gathering the path on its way out. It never leaves this file.
struct Refusal {
    std::string Message;
    // Grows from the front, as in ".Ships[2].Level"; ReadDocument takes off the leading dot.
    std::string Path;
};

/// Outside input, cut to a length that suits an error line.
std::string Quote(std::string_view text) {
    constexpr std::size_t MaxLength = 60;
    // Dumping adds the quotes and escapes line breaks, so the message stays on one line.
    return Json(Utf8::Prefix(text, MaxLength)).Dump();
}

// Text, lists and objects are named by kind because they can be long; null, booleans and numbers
// are shown as they are, as in "found 5".
[[noreturn]] void Expected(std::string_view wanted, const Json& found) {
    const std::string kind = found.IsString()   ? "text"
                             : found.IsArray()  ? "a list"
                             : found.IsObject() ? "an object"
                                                : found.Dump();
    RefuseJson(fmt::format("expected {}, found {}", wanted, kind));
}

// Succeeds if the whole text is a number: "12" gives 12, while "12a", " 12" and "" give nothing. A
// value that is not text reads as an empty string and gives nothing either, so callers need not
// check the kind first.
template <class T>
std::optional<T> NumberInText(const Json& json, const JsonOptions& options) {
    const std::string& text = json.AsString();
    const char* end = text.data() + text.size();
    T value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !options.Strict && error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// Zero, false and an object without members do not count as empty.
bool IsEmpty(const Json& json) {
    return json.IsNull() || (json.IsString() && json.AsString().empty()) || (json.IsArray() && json.Size() == 0);
}

} // namespace

void RefuseJson(std::string message) {
    throw Refusal{std::move(message)};
}

// The lister runs twice, so a hand-written Fields must bear being called again on the same record.
// It takes a mutable pointer because reading uses it too; writing does not assign to the fields.
Json JsonFields::WriteRecord(const void* record, Lister list, const JsonOptions& options, std::string_view tag) {
    // Counted first, so that the members are placed once.
    const bool isTagged = options.TypeTags && !tag.empty();
    std::size_t count = isTagged ? 1 : 0;
    JsonFields counting(nullptr, options);
    // Counts fields that may be omitted later, so the number is an upper bound, used just to
    // reserve room.
    counting._counted = &count;
    list(const_cast<void*>(record), counting);

    JsonFields fields(nullptr, options);
    fields._written = Json::Object();
    fields._written.EditMembers().reserve(count);
    if (isTagged) {
        // Set before the fields are listed, so that the tag is the first member.
        fields._written.Set(Detail::TypeTagMember, tag);
    }
    list(const_cast<void*>(record), fields);
    return std::move(fields._written);
}

void JsonFields::ReadRecord(const Json& json, void* record, Lister list, const JsonOptions& options) {
    JsonFields fields(&json, options);
    // One flag for each member, by index. ReadMembers refuses anything but an object here, before
    // the record is touched.
    fields._claimed.resize(Detail::ReadMembers(json).size());
    // An empty list of known types turns this check off. An object without a tag passes in either
    // case.
    if (!options.KnownTypes.empty()) {
        const std::string_view tag = Detail::ReadTypeTag(json);
        if (!tag.empty() && std::ranges::find(options.KnownTypes, tag) == options.KnownTypes.end()) {
            Detail::RefuseType(tag);
        }
    }
    list(record, fields);
    // Must follow the lister, since a member counts as unknown until a field has claimed it.
    fields.SettleUnclaimed();
}

// A field without a write function takes part in reading alone: it is neither counted nor written.
void JsonFields::Visit(std::string_view name, void* field, Detail::ReadFunction read, Detail::WriteFunction write,
                       FieldFlags flags) {
    if (IsReading()) {
        ReadField(name, field, read, flags);
    } else if (write && _counted) {
        ++*_counted;
    } else if (write) {
        WriteField(name, field, write, flags);
    }
}

// Expects members in the order of the fields, which saves a search for each. If A, B, C are stored
// and the fields are A, C, B, then A is found at once; C is searched for and found at 2; B is past
// the end of the guess and is searched for again.
void JsonFields::ReadField(std::string_view name, void* field, Detail::ReadFunction read, FieldFlags flags) {
    const std::vector<JsonMember>& members = _source->Members();
    const bool isNext = _nextMember < members.size() && members[_nextMember].Name == name;
    const auto member = isNext ? members.begin() + static_cast<std::ptrdiff_t>(_nextMember)
                               : std::ranges::find(members, name, &JsonMember::Name);
    // A required member that is null is refused like an absent one.
    if ((flags & Required) && (member == members.end() || member->Value.IsNull())) {
        RefuseJson(fmt::format("the member \"{}\" is missing", name));
    }
    if (member == members.end()) {
        return;
    }
    _nextMember = static_cast<std::size_t>(member - members.begin());
    _claimed[_nextMember++] = true;
    // Without a read function the member is still claimed, so Strict does not call it unknown.
    if (read) {
        Detail::ReadMember(member->Value, name, field, read, _options);
    }
}

void JsonFields::WriteField(std::string_view name, const void* field, Detail::WriteFunction write, FieldFlags flags) {
    // Changed in a copy, so that ByName reaches this field and the values inside it but not the
    // fields after it.
    JsonOptions options = _options;
    options.EnumsByName = options.EnumsByName || (flags & ByName);
    Json value = write(field, options);
    // Tested before NullIfEmpty, so omission wins when a field has both flags.
    if ((flags & OmitIfEmpty) && IsEmpty(value)) {
        return;
    }
    if ((flags & NullIfEmpty) && IsEmpty(value)) {
        value = Json();
    }
    // Appended without looking for the name, so a record must not list one twice: Json::Parse
    // refuses repeated names.
    _written.EditMembers().emplace_back(std::string(name), std::move(value));
}

// Members that no field claimed are ignored unless Strict is set without AllowUnknown; then the
// first of them is refused by name.
void JsonFields::SettleUnclaimed() {
    for (std::size_t i = 0; i < _claimed.size(); ++i) {
        const JsonMember& member = _source->Members()[i];
        if (_claimed[i] || member.Name == Detail::TypeTagMember) {
            continue;
        }
        if (_options.Strict && !_options.AllowUnknown) {
            RefuseJson(fmt::format("unknown member {}", Quote(member.Name)));
        }
    }
}

Json JsonCodec<Quaternion>::Write(const Quaternion& value, const JsonOptions&) {
    return Detail::WriteAxes({value.x, value.y, value.z, value.w});
}

void JsonCodec<Quaternion>::Read(const Json& json, Quaternion& value, const JsonOptions& options) {
    // Listed by name, so that the stored order x, y, z, w does not depend on how Quaternion lays
    // out its members.
    const std::array<void*, 4> axes = {&value.x, &value.y, &value.z, &value.w};
    Detail::ReadAxes(json, axes, &Detail::ReadErased<float>, options);
}

namespace Detail {

Result<> ReadDocument(const Json& json, void* value, ReadFunction read, const JsonOptions& options) {
    // Most codecs leave the value untouched on null, which would pass for success here.
    if (json.IsNull()) {
        return Error{"expected a value, found null"};
    }
    try {
        read(json, value, options);
        return {};
    } catch (const Refusal& refusal) {
        const std::string path = refusal.Path.substr(refusal.Path.starts_with('.') ? 1 : 0);
        return Error{path.empty() ? refusal.Message : fmt::format("{}: {}", path, refusal.Message)};
    }
}

// The innermost step comes first and each outer one goes in front: ".Level" becomes "[2].Level",
// then ".Ships[2].Level". Catching by reference and rethrowing with a bare throw keeps the change.
void ReadItem(const Json& json, std::size_t index, void* value, ReadFunction read, const JsonOptions& options) {
    try {
        read(json, value, options);
    } catch (Refusal& refusal) {
        refusal.Path.insert(0, fmt::format("[{}]", index));
        throw;
    }
}

void ReadMember(const Json& json, std::string_view name, void* value, ReadFunction read, const JsonOptions& options) {
    try {
        read(json, value, options);
    } catch (Refusal& refusal) {
        refusal.Path.insert(0, fmt::format(".{}", name));
        throw;
    }
}

bool ReadBool(const Json& json, const JsonOptions& options) {
    if (json.IsBool()) {
        return json.AsBool();
    }
    // Numbers compare by value, so 1.0 passes as well. Other spellings, such as "TRUE" or the text
    // "1", are refused.
    if (!options.Strict && (json == "true" || json == "True" || json == 1)) {
        return true;
    }
    if (!options.Strict && (json == "false" || json == "False" || json == 0)) {
        return false;
    }
    Expected("true or false", json);
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max, const JsonOptions& options) {
    // A real without a fraction counts as whole, even under Strict: 5.0 becomes 5, which equals
    // it. For 5.5 AsInt64 falls back to 0, which does not, so it is refused.
    const bool whole = json.IsInteger() || (json.IsNumber() && Json(json.AsInt64()) == json);
    const std::optional<std::int64_t> value = whole ? json.AsInt64() : NumberInText<std::int64_t>(json, options);
    if (!value) {
        Expected("an integer", json);
    }
    if (*value < min || *value > max) {
        RefuseJson(fmt::format("{} is out of range", *value));
    }
    return *value;
}

double ReadReal(const Json& json, double largest, const JsonOptions& options) {
    const std::optional<double> value = json.IsNumber() ? json.AsDouble() : NumberInText<double>(json, options);
    // std::from_chars accepts "inf" and "nan", so text needs this check too.
    if (!value || !std::isfinite(*value)) {
        Expected("a number", json);
    }
    // The shortest text of the largest float lies a little above it.
    constexpr double RoundingRoom = 1 + 0x1p-26;
    // Dividing the value avoids multiplying the largest double, which would overflow to infinity.
    // For a float, 3.4028235e38 passes, and the clamp below brings it down to the largest float,
    // so that the caller's cast stays in range.
    if (std::abs(*value) / RoundingRoom > largest) {
        RefuseJson(fmt::format("{} is out of range", *value));
    }
    return std::clamp(*value, -largest, largest);
}

std::string ReadString(const Json& json, const JsonOptions& options) {
    if (json.IsString()) {
        return json.AsString();
    }
    if (!options.Strict && (json.IsNumber() || json.IsBool())) {
        return json.Dump();
    }
    Expected("text", json);
}

DateTime ReadDateTime(const Json& json) {
    const std::optional<DateTime> value = DateTime::Parse(json.AsString());
    if (!value) {
        Expected("an ISO 8601 date", json);
    }
    return *value;
}

int ReadEnum(const Json& json, std::span<const EnumEntry> names, const JsonOptions& options) {
    // With Strict off, text such as "3" is taken as a number; under Strict it is looked up as a
    // name like other text.
    if (json.IsString() && !names.empty() && !NumberInText<int>(json, options)) {
        const auto entry = std::ranges::find(names, json.AsString(), &EnumEntry::Name);
        if (entry == names.end()) {
            RefuseJson(fmt::format("unknown value {}", Quote(json.AsString())));
        }
        return entry->Value;
    }
    int value = 0;
    JsonCodec<int>::Read(json, value, options);
    // Without Strict a number that matches no name is accepted as it is.
    if (options.Strict && !names.empty() && std::ranges::find(names, value, &EnumEntry::Value) == names.end()) {
        RefuseJson(fmt::format("unknown value {}", value));
    }
    return value;
}

const std::vector<Json>& ReadItems(const Json& json) {
    // A list that carries a type tag is wrapped in an object.
    const Json& list = json.Has(TypeTagMember) ? json["$values"] : json;
    if (!list.IsArray()) {
        Expected("a list", json);
    }
    return list.Items();
}

const std::vector<Json>& ReadItems(const Json& json, std::size_t count) {
    const std::vector<Json>& items = ReadItems(json);
    // ReadList and ReadAxes index by position afterwards and rely on this match.
    if (items.size() != count) {
        RefuseJson(fmt::format("expected {} items, found {}", count, items.size()));
    }
    return items;
}

const std::vector<JsonMember>& ReadMembers(const Json& json) {
    if (!json.IsObject()) {
        Expected("an object", json);
    }
    return json.Members();
}

// Cuts a qualified name down to the class: "Game.Ships.Cruiser, Game" gives "Cruiser". With no dot
// or plus the search returns npos, and adding 1 wraps to 0, which keeps the whole name. The view
// points into json.
std::string_view ReadTypeTag(const Json& json) {
    std::string_view tag = json[TypeTagMember].AsString();
    tag = tag.substr(0, tag.find(','));
    return tag.substr(tag.find_last_of(".+") + 1);
}

void RefuseType(std::string_view name) {
    RefuseJson(name.empty() ? "the member \"$type\" is missing" : fmt::format("unknown type {}", Quote(name)));
}

void ReadAxes(const Json& json, std::span<void* const> axes, ReadFunction read, const JsonOptions& options) {
    if (json.IsArray()) {
        // Called for its check on the count alone; the items are fetched by index below.
        ReadItems(json, axes.size());
    } else if (!json.IsNull() && !json.IsObject()) {
        Expected("a vector", json);
    }
    // Other members are never refused: stored vectors may carry derived ones, such as their length.
    for (std::size_t i = 0; i < axes.size(); ++i) {
        // An absent axis reads as null. Errors name the axis, such as "x", even when the source is
        // an array.
        ReadMember(json.IsArray() ? json.At(i) : json[AxisNames[i]], AxisNames[i], axes[i], read, options);
    }
}

Json WriteAxes(std::initializer_list<Json> axes) {
    Json object;
    object.EditMembers().reserve(axes.size());
    for (const Json& axis : axes) {
        // The number of members set so far is the index of the next axis name.
        object.Set(AxisNames[object.Size()], axis);
    }
    return object;
}

} // namespace Detail
} // namespace Base
