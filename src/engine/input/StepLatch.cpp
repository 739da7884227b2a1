#include "engine/input/StepLatch.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

/// The work that waits for the next step, in the order in which it was asked for.
class StepLatch {
public:
    StepLatch() {
        World::Current().AddSystem(Phase::StepStart, [this] { Release(); });
    }

    static StepLatch& Get() {
        static PerRun<StepLatch> latch;
        return *latch;
    }

    void Hold(Ref<const Entity> owner, std::function<void()> work) {
        _held.push_back({std::move(owner), std::move(work)});
    }

private:
    struct Held {
        Ref<const Entity> Owner;
        std::function<void()> Work;
    };

    void Release() {
        // What the work asks for is in this step, and so done at once.
        std::swap(_held, _releasing);
        for (const Held& held : _releasing) {
            if (held.Owner) {
                RunGuarded(held.Work);
            }
        }
        _releasing.clear();
    }

    std::vector<Held> _held;
    std::vector<Held> _releasing;
};

} // namespace

void AtNextStep(Ref<const Entity> owner, std::function<void()> work) {
    if (!owner) {
        return;
    }
    if (Time::InStep()) {
        work();
        return;
    }
    StepLatch::Get().Hold(std::move(owner), std::move(work));
}

} // namespace Engine
