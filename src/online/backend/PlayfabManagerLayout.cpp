/*
 * Adds the backend client to an object and builds the two covers shown while a server call is
 * running. Both sit on one canvas, start switched off and carry LateReveal, which keeps them
 * transparent for a moment each time they are switched on. One dims the scene lightly behind a
 * small plate with a spinner; the other lays the scrim over it with a spinner and a caption.
 */
#include "online/backend/PlayfabManager.h"

#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

using Engine::Anchor;

/// Over the scene loading screen, under the dialogs that report a failure.
constexpr int OverlayOrder = Theme::Order::Loading + 10;

/// Keeps an overlay unseen at first, so that a quick answer makes nothing flicker. It stops the pointer all the same.
class LateReveal : public Engine::Component {
    static constexpr float UnseenSeconds = 0.3f;

    // Starts over at every showing; otherwise a cover used before would appear at once, with its
    // old time.
    void OnEnable() override {
        _group = GetObject().GetOrAdd<Engine::CanvasGroup>();
        _group->Alpha = 0.0f;
        _seconds = 0.0f;
    }

    void OnFrame() override {
        _seconds += Engine::Time::RealDelta();
        // Below 0.3 seconds the quotient is negative and clamps to 0. It then rises to 1 over
        // EaseSeconds and stays there.
        _group->Alpha = std::clamp((_seconds - UnseenSeconds) / Theme::EaseSeconds, 0.0f, 1.0f);
    }

    Engine::Ref<Engine::CanvasGroup> _group;
    float _seconds = 0.0f;
};

Engine::Object& BuildCover(Kit::Parent canvas, std::string name, Engine::Color color) {
    Engine::Object& cover = Kit::Box(canvas, std::move(name)).GetObject();
    cover.SetActive(false);
    cover.Add<Engine::Shape>(color);
    cover.Add<LateReveal>();
    return cover;
}

} // namespace

PlayfabManager& PlayfabManager::Build(Engine::Object& object) {
    auto& client = object.Add<PlayfabManager>();
    // The client must already be attached, because the canvas is made a child of its object.
    client.BuildOverlays();
    return client;
}

void PlayfabManager::BuildOverlays() {
    Engine::RectTransform& canvas = Kit::Screen("ServerLoadingCanvas", OverlayOrder);
    canvas.GetObject().SetParent(&GetObject());

    _ServerLoadingScreen = BuildCover(canvas, "ServerLoadingScreen", Theme::Scrim.WithAlpha(0.3f));
    Engine::Shape& plate = Kit::Panel(*_ServerLoadingScreen, "Plate", PanelStyle::Solid);
    plate.GetRect().Place(Anchor::Center, {}, {152.0f, 152.0f});
    Kit::Spinner(plate, 88.0f);

    _ServerLoadingScreenFullScreen = BuildCover(canvas, "ServerLoadingScreenFullScreen", Theme::Scrim);
    // The spinner sits above the middle and the caption below it, so the pair looks centred.
    Kit::Spinner(*_ServerLoadingScreenFullScreen).Place(Anchor::Center, {0.0f, 48.0f}, {144.0f, 144.0f});
    Engine::Text& caption = Kit::Label(*_ServerLoadingScreenFullScreen, "Please wait", TextKind::Button);
    caption.GetRect().Place(Anchor::Center, {0.0f, -88.0f}, {800.0f, 56.0f});
}

} // namespace Quorvex
