#include "platform/DataFolder.h"

#include "base/Files.h"

#include <fmt/format.h>

namespace Platform {

using Base::Result;
namespace Files = Base::Files;

Result<DataFolder> DataFolder::Open(const std::string& path) {
    if (const Result<> ready = Files::EnsureWritableFolder(path); !ready) {
        return ready.GetError();
    }
    return DataFolder(path);
}

Result<std::string> DataFolder::Read(std::string_view name) const {
    const auto path = PathOf(name);
    return path ? Files::Read(*path) : path.GetError();
}

Result<> DataFolder::Write(std::string_view name, std::string_view bytes) const {
    const auto path = PathOf(name);
    return path ? Files::Write(*path, bytes) : path.GetError();
}

bool DataFolder::Exists(std::string_view name) const {
    const auto path = PathOf(name);
    return path && Files::Exists(*path);
}

Result<> DataFolder::Delete(std::string_view name) const {
    const auto path = PathOf(name);
    return path ? Files::Remove(*path) : path.GetError();
}

Result<std::string> DataFolder::SetAside(std::string_view name) const {
    const auto path = PathOf(name);
    return path ? Files::SetAside(*path) : path.GetError();
}

std::vector<std::string> DataFolder::List() const {
    return Files::List(_path);
}

Result<std::string> DataFolder::PathOf(std::string_view name) const {
    if (name.starts_with('/')) {
        name.remove_prefix(1);
    }
    if (name.empty() || name == "." || name == ".." || name.find('/') != name.npos || name.find('\0') != name.npos) {
        return Base::Error{fmt::format("\"{}\" is not a file name", name)};
    }
    return fmt::format("{}/{}", _path, name);
}

} // namespace Platform
