#include "base/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace Base {
namespace {

const Json& Nothing() {
    static const Json nothing;
    return nothing;
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

/// The double that the float's shortest text stands for: 0.1f gives 0.1, not 0.10000000149.
double Widen(float value) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double wide = value;
    std::from_chars(text.data(), end, wide);
    return wide;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(std::in_place_t, bool value) : _value(value) {}
Json::Json(std::in_place_t, std::int64_t value) : _value(value) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json::Json(double value) {
    if (std::isfinite(value)) {
        _value = value;
    }
}

Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.EditItems().assign(items);
    return array;
}

Json Json::Object() {
    Json object;
    object.EditMembers();
    return object;
}

Json Json::Object(std::initializer_list<JsonMember> members) {
    Json object;
    object.EditMembers().assign(members);
    return object;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(_value) : fallback;
}

int Json::AsInt(int fallback) const {
    const std::int64_t value = AsInt64(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) {
        return std::get<std::int64_t>(_value);
    }
    constexpr double LargestExactInteger = 0x1p53;
    const double* real = std::get_if<double>(&_value);
    if (real && std::trunc(*real) == *real && std::abs(*real) <= LargestExactInteger) {
        return static_cast<std::int64_t>(*real);
    }
    return fallback;
}

float Json::AsFloat(float fallback) const {
    const auto value = static_cast<float>(AsDouble(fallback));
    return std::isfinite(value) ? value : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) {
        return static_cast<double>(std::get<std::int64_t>(_value));
    }
    return IsNumber() ? std::get<double>(_value) : fallback;
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(_value);
}

std::size_t Json::Size() const {
    return IsArray() ? Items().size() : Members().size();
}

const std::vector<Json>& Json::Items() const {
    return HeldOrEmpty<std::vector<Json>>(_value);
}

std::vector<Json>& Json::EditItems() {
    return IsArray() ? std::get<std::vector<Json>>(_value) : _value.emplace<std::vector<Json>>();
}

const Json& Json::At(std::size_t index) const {
    return index < Items().size() ? Items()[index] : Nothing();
}

Json& Json::Push(Json item) {
    return EditItems().emplace_back(std::move(item));
}

const std::vector<JsonMember>& Json::Members() const {
    return HeldOrEmpty<std::vector<JsonMember>>(_value);
}

std::vector<JsonMember>& Json::EditMembers() {
    return IsObject() ? std::get<std::vector<JsonMember>>(_value) : _value.emplace<std::vector<JsonMember>>();
}

const Json& Json::operator[](std::string_view name) const {
    const Json* found = Find(name);
    return found ? *found : Nothing();
}

const Json* Json::Find(std::string_view name) const {
    for (const JsonMember& member : Members()) {
        if (member.Name == name) {
            return &member.Value;
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

Json& Json::Edit(std::string_view name) {
    if (Json* found = Find(name)) {
        return *found;
    }
    return EditMembers().emplace_back(std::string(name), Json()).Value;
}

Json& Json::Set(std::string_view name, Json value) {
    return Edit(name) = std::move(value);
}

bool Json::Erase(std::string_view name) {
    return IsObject() && std::erase_if(EditMembers(), [&](const JsonMember& member) { return member.Name == name; });
}

void Json::Merge(const Json& changes) {
    for (const auto& [name, change] : changes.Members()) {
        Json& target = Edit(name);
        if (target.IsObject() && change.IsObject()) {
            target.Merge(change);
        } else {
            target = change;
        }
    }
}

bool Json::operator==(const Json& other) const {
    if (GetKind() != other.GetKind()) {
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    }
    switch (GetKind()) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return AsBool() == other.AsBool();
    case Kind::Integer:
        return AsInt64() == other.AsInt64();
    case Kind::Real:
        return AsDouble() == other.AsDouble();
    case Kind::String:
        return AsString() == other.AsString();
    case Kind::Array:
        return Items() == other.Items();
    case Kind::Object:
        break;
    }
    return Size() == other.Size() && std::ranges::all_of(Members(), [&](const JsonMember& member) {
               const Json* twin = other.Find(member.Name);
               return twin && *twin == member.Value;
           });
}

std::ostream& operator<<(std::ostream& stream, const Json& json) {
    return stream << json.Dump();
}

} // namespace Base
