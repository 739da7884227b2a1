#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Authoring {

/// Logs a list of names, when it starts, in the form of the files in content/names/.
class TextToJson : public Engine::Component {
public:
    /// The file's text, with one name to a line.
    std::string ShipNamesFile;

private:
    void OnStart() override;
};

} // namespace Quorvex::Authoring
