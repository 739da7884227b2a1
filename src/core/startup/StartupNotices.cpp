/*
 * Stores start-up messages as pairs of localisation keys and later joins them into one message
 * box. The list is read only after the wait, so notices added meanwhile are shown too.
 */
#include "core/startup/StartupNotices.h"

#include "core/loading/SceneNames.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "engine/scene/Scenes.h"

namespace Quorvex {

void StartupNotices::Add(std::string title, std::string text) {
    _notices.push_back({std::move(title), std::move(text)});
}

Engine::Routine StartupNotices::Coroutine_Show() {
    const Engine::Scenes& scenes = Engine::Scenes::Get();
    while (scenes.Find(SceneNames::PreSplash) || scenes.Find(SceneNames::Splash) || !InfoBox::Instance) {
        co_await Engine::NextFrame();
    }
    if (_notices.empty()) {
        co_return;
    }
    std::string text;
    for (const Notice& notice : _notices) {
        text += (text.empty() ? "" : "\n\n") + Localization::GetText(notice.Text);
    }
    // The box has a single title, so the first notice's title stands for all of them.
    InfoBox::Instance->Show(Localization::GetText(_notices.front().Title), text);
    // Emptied so that another run doesn't repeat them.
    _notices.clear();
}

} // namespace Quorvex
