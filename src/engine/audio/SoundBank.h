#pragma once

#include "base/Result.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class AudioClip;

/// The clips of all the recipes in a folder, by name.
class SoundBank {
public:
    using Clips = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

    /// Reads and checks every *.json file, but synthesises nothing. An error names the file and the entry.
    static Base::Result<SoundBank> Load(const std::string& folder);

    const Clips& All() const { return _clips; }
    /// Starts to synthesise the effects, so that none is late when it is first played.
    void PrepareEffects() const;

private:
    Base::Result<> AddFile(const std::string& path);

    Clips _clips;
};

} // namespace Engine
