#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole files by path. Contents are bytes; errors name the file and the cause.
namespace Base::Files {

Result<std::string> Read(const std::string& path);
/// Replaces the file in one step and waits for the disk: after a crash it holds the old or the new bytes, never a mix.
/// Only the user can read it.
Result<> Write(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);
/// Succeeds when there is no such file.
Result<> Remove(const std::string& path);
/// Renames a file that could not be understood to a free name beside it ("x.damaged"), and returns that path.
Result<std::string> SetAside(const std::string& path);

/// Makes the folder and its parents where they are missing, and checks that it can be written to.
Result<> EnsureWritableFolder(const std::string& path);
/// The names of the files in the folder that end in `suffix`, sorted. None when there is no such folder.
std::vector<std::string> List(const std::string& folder, std::string_view suffix = {});

/// The files that come with the programs (content/, fonts/, flags/): ../share/quorvex, seen from the executable.
std::filesystem::path ShareFolder();

/// A new, empty folder that goes with all its contents when this object does.
class TemporaryFolder {
public:
    /// In the system's folder for temporary files, or in `parent`.
    TemporaryFolder();
    explicit TemporaryFolder(const std::filesystem::path& parent);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Base::Files
