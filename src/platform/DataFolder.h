#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The folder in which the game keeps its files between runs. Files go by a plain name, with or without a leading
/// slash ("/tmpData.dat"); a name that would lead out of the folder is refused.
class DataFolder {
public:
    /// Creates the folder if need be, and fails when it cannot be written to.
    static Base::Result<DataFolder> Open(const std::string& path);

    const std::string& Path() const { return _path; }

    Base::Result<std::string> Read(std::string_view name) const;
    /// Replaces the whole file in one step.
    Base::Result<> Write(std::string_view name, std::string_view bytes) const;
    bool Exists(std::string_view name) const;
    /// Succeeds when there is no such file.
    Base::Result<> Delete(std::string_view name) const;
    /// Moves a damaged file to a free name, so that nothing is saved over it, and returns the new path.
    Base::Result<std::string> SetAside(std::string_view name) const;
    /// The names of the files, sorted, without those in folders below.
    std::vector<std::string> List() const;

private:
    explicit DataFolder(std::string path) : _path(std::move(path)) {}

    Base::Result<std::string> PathOf(std::string_view name) const;

    std::string _path;
};

} // namespace Platform
