#include "platform/Preferences.h"

#include "base/Files.h"
#include "base/Log.h"

namespace Platform {
namespace {

constexpr int Indent = 2;

} // namespace

using Base::Json;

Preferences::Preferences(const std::string& folder) : _path(fmt::format("{}/{}", folder, FileName)) {
    if (Base::Files::Exists(_path)) {
        Load();
    }
    _savedText = _values.Dump(Indent);
}

void Preferences::Load() {
    const auto text = Base::Files::Read(_path);
    const auto values = text ? Json::Parse(*text) : text.GetError();
    if (values && values->IsObject()) {
        _values = *values;
        return;
    }
    _damaged = true;
    if (const auto aside = Base::Files::SetAside(_path)) {
        Base::Log::Warning("The preferences were damaged and start afresh; the old file is {}", *aside);
    } else {
        Base::Log::Error("The preferences are damaged and will not be saved in this run. {}", aside.Message());
        _path.clear();
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.Has(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return _values[key].IsInteger() ? _values[key].AsInt(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return _values[key].AsFloat(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return _values[key].IsString() ? _values[key].AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    _values.Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values.Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _values.Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    _values.Erase(key);
}

void Preferences::DeleteAll() {
    _values = Json::Object();
}

bool Preferences::Save() {
    std::string text = _values.Dump(Indent);
    if (_path.empty() || text == _savedText) {
        return true;
    }
    if (const auto written = Base::Files::Write(_path, text); !written) {
        Base::Log::Error("{}", written.Message());
        return false;
    }
    _savedText = std::move(text);
    return true;
}

} // namespace Platform
