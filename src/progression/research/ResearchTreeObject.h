#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Anything in a column of the research tree: a research object, a placeholder, or a line between two of those.
class ResearchTreeObject : public Engine::Component {
public:
    using Neighbours = std::vector<Engine::Ref<ResearchTreeObject>>;

    /// Researched.
    virtual void StateUnlocked() = 0;
    virtual void StateBuy() = 0;
    virtual void StateLocked() = 0;

    /// Its row, from 1; 0 for a line.
    int Level = 0;
    // What it is joined to in the next and the previous row, and the lines that lead there.
    Neighbours NextObject;
    Neighbours PreviousObject;
};

} // namespace Quorvex
