#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quorvex::Authoring {

enum class Bench { Slots, Trial, Research, Normals, Lead };

/// The authors' work scene, which is no part of the game. It shows one bench at a time. This record is what they are
/// working on; it outlasts the runs, so that a reload comes back to the same place.
struct Workshop {
    static constexpr const char* SceneName = "Workshop";

    /// Loads the scene in a run that has loaded none. Throws `std::runtime_error` for broken content, an unknown hull,
    /// and components that do not go on it.
    static void Open(const std::shared_ptr<Workshop>& work);

    Authoring::Bench Bench = Bench::Slots;
    /// A `TemplateID`; empty for the first hull.
    std::string Hull;
    /// The components of the trial, by name. With none the hull is fitted automatically.
    std::vector<std::string> Fit;
    /// An index into the research categories.
    int Category = 0;
    /// For `TextToJson`; empty for nothing.
    std::string Names;
};

} // namespace Quorvex::Authoring
