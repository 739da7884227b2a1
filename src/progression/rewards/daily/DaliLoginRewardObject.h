#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

struct DailyLoginRewardData;

/// One day of the login streak: what it pays, and whether it is past, today or still to come.
class DaliLoginRewardObject : public Engine::Component {
public:
    static DaliLoginRewardObject& Build(Engine::Object& object);

    void SetData(const DailyLoginRewardData& data, int index);
    void StatePassed() { Show(State::Passed); }
    void StateCurrent() { Show(State::Current); }
    void StateLocked() { Show(State::Locked); }

private:
    enum class State { Passed, Current, Locked };

    void Show(State state);

    Engine::Ref<Engine::Text> _dayText;
    Engine::Ref<Engine::Text> _CreditsText;
    Engine::Ref<Engine::Text> _CrystalsText;
    Engine::Ref<Engine::Object> _Highlight;
    Engine::Ref<Engine::Object> _Gradient;
    Engine::Ref<Engine::Object> _LockIcon;
    Engine::Ref<Engine::Object> _CheckmarkIcon;
    /// Leads to the next day.
    Engine::Ref<Engine::Object> _Divider;
    Engine::Ref<Engine::Image> _Icon;
};

} // namespace Quorvex
