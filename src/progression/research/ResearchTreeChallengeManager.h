#pragma once

#include "progression/research/ResearchTreeManager.h"

namespace Quorvex {

/// The first screen of a friend challenge: the research tree of the challenge's temporary player. Its start sets the
/// challenge up.
class ResearchTreeChallengeManager : public ResearchTreeManager {
public:
    /// Fills the scene `SceneNames::ResearchChallenge`.
    static void BuildScene();

    void LevelLine() override;
    /// Fits the challenge shop's hulls with the present research, takes what has been sold off the ships, and opens
    /// the challenge's fleet editor.
    void Button_Next();

protected:
    void OnStart() override;
};

} // namespace Quorvex
