/*
 * Works out one whole number from `level` and logs it when Space is pressed.
 */
#include "tools/authoring/components/TestNewPrediction.h"

#include "base/Log.h"
#include "engine/input/Input.h"

namespace Quorvex::Authoring {

void TestNewPrediction::OnFrame() {
    constexpr int Decade = 10;
    constexpr int PerDecade = 1000;
    constexpr int PerTerm = 50;
    if (!Engine::Input::KeyPressed(Engine::Key::Space)) {
        return;
    }
    int sum = 0;
    for (int term = 0; term < Decade; ++term) {
        // Whole division finds the decade: level 25 gives the terms 3000, 3050 and so on to 3450,
        // with the sum 32250.
        sum += PerDecade * (level / Decade + 1) + PerTerm * term;
    }
    Base::Log::Info("{}", sum);
}

} // namespace Quorvex::Authoring
