#pragma once

#include "core/framework/SceneSingleton.h"
#include "data/records/DataHolder.h"
#include "engine/scene/Template.h"

namespace Quorvex {

class DaliLoginRewardObject;

/// Shows the streak of login days and today's reward. The login has paid that already, so until it is claimed the
/// counters pretend that it has not.
class DailyLoginRewardPanel : public SceneSingleton<DailyLoginRewardPanel> {
public:
    /// Inactive, under a canvas.
    static DailyLoginRewardPanel& Build(Engine::Object& canvas);

    void Open();
    void Button_Claim();
    void Close() { GetObject().SetActive(false); }

private:
    Engine::Template<DaliLoginRewardObject> _Prefab;
    Engine::Ref<Engine::Object> _Content;
    int _index = 0;
    DailyLoginRewardData _data;
    AllRewardsData _allRewardsData;
};

} // namespace Quorvex
