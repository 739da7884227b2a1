#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Authoring {

/// Tries a rising series: Space logs the sum of its ten terms for the decade that `level` is in.
class TestNewPrediction : public Engine::Component {
public:
    int level = 0;

private:
    void OnFrame() override;
};

} // namespace Quorvex::Authoring
