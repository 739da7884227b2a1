#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Base::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() {
        if (IsOpen()) {
            ::close(_number);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

Error Failure(std::string_view action, const std::string& path, int cause = errno) {
    return {fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(cause))};
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    return true;
}

} // namespace

Result<std::string> Read(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        return Failure("read", path);
    }
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) {
            return Failure("read", path);
        }
        bytes.append(chunk.data(), std::max<ssize_t>(count, 0));
    }
    return bytes;
}

Result<> Write(const std::string& path, std::string_view bytes) {
    std::string draft = path + ".XXXXXX";
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    if (!file.IsOpen()) {
        return Failure("write", path);
    }
    if (!WriteAll(file, bytes) || ::fsync(file.Number()) != 0 || std::rename(draft.c_str(), path.c_str()) != 0) {
        const Error error = Failure("write", path);
        ::unlink(draft.c_str());
        return error;
    }
    return {};
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Result<> Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Failure("delete", path);
    }
    return {};
}

Result<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", path, number);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        return Failure("set aside", path);
    }
    return aside;
}

Result<> EnsureWritableFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        return Failure("create the folder", path, error.value());
    }
    // Permission bits say nothing of read-only or special file systems, so try it.
    std::string probe = path + "/.probe.XXXXXX";
    if (!Descriptor(::mkostemp(probe.data(), O_CLOEXEC)).IsOpen()) {
        return Failure("write to the folder", path);
    }
    return Remove(probe);
}

std::vector<std::string> List(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        std::string name = entry.path().filename();
        if (entry.is_regular_file(ignored) && name.ends_with(suffix)) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names);
    return names;
}

std::filesystem::path ShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quorvex";
}

TemporaryFolder::TemporaryFolder() : TemporaryFolder(fs::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const fs::path& parent) : _path(parent / "quorvex-XXXXXX") {
    if (!::mkdtemp(_path.data())) {
        throw std::runtime_error(Failure("create the folder", _path).Message);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace Base::Files
