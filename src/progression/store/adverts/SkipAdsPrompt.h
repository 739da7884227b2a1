#pragma once

#include "core/framework/Popup.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// Lets a player who has skip points choose between watching a video and spending a point.
class SkipAdsPrompt : public Popup<SkipAdsPrompt> {
public:
    using Action = std::function<void()>;

    /// Under the persistent canvas.
    static SkipAdsPrompt& Build(Engine::Object& canvas);

    /// `skipAd` runs once the backend has taken the point.
    void Show(Action watchAd, Action skipAd, Action onClose);
    void Button_WatchAd();
    void Button_SkipAd();
    void Button_Close();

private:
    void OnSkipRefused(const std::string& error);

    Engine::Ref<Engine::Text> _SkipAdsCount;
    Action _watchAdAction;
    Action _skipAdAction;
    Action _onCloseAction;
};

} // namespace Quorvex
