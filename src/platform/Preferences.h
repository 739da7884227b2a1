#pragma once

#include "base/Json.h"

#include <string>
#include <string_view>

namespace Platform {

/// A small store of integers, floats and texts by key that outlives the run. A key that is absent, or holds another
/// type, reads as the fallback. Changes reach the disk with `Save`.
class Preferences {
public:
    /// The file's name in the data folder.
    static constexpr std::string_view FileName = "preferences.json";

    /// Kept in memory only.
    Preferences() = default;
    /// Loads `FileName` from the folder. A damaged file is set aside, with a warning, and the store starts empty.
    explicit Preferences(const std::string& folder);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store if it has changed. A failure is logged, and the next call tries again.
    bool Save();

    /// Whether the file could not be read, so that the store started empty.
    bool WasDamaged() const { return _damaged; }

private:
    void Load();

    std::string _path;
    Base::Json _values = Base::Json::Object();
    std::string _savedText;
    bool _damaged = false;
};

} // namespace Platform
