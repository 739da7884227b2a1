/*
 * Turns targets given as text into pointer, wheel, finger and key input. Most actions first
 * resolve their target through `Reach`, which runs frames until the target can be used and stands
 * still. They then feed input and step the game so that it sees each change in a frame of its own.
 * `PressAt` leaves the button down, so a `Release` has to follow, with `GlideTo` in between for a
 * drag. `Monkey` builds random actions from the same pieces.
 */
#include "tools/drive/DrivenGame.h"

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Sight.h"

namespace Quorvex::Drive {
namespace {

namespace Feed = Engine::InputFeed;

constexpr float ReachLimit = 10.0f;
/// A target stands still once it has stayed within this many pixels for this many frames.
constexpr float StillPixels = 2.0f;
constexpr int StillFrames = 3;
/// Long enough for a list to lose its swing, so that a drag ends where it was taken.
constexpr float RestBeforeDrop = 0.15f;

constexpr std::array MonkeyWords{"Nova", " ", "ada@example.org", "<b><size=900>{0}%s", "Ёж 星の船", "\"\\'; --"};

} // namespace

std::optional<Vector2> DrivenGame::TryReach(std::string_view target, float limit, std::string& obstacle) {
    // A target that is itself a point needs no search: it is returned without running a frame.
    if (const std::optional<Vector2> point = Sight::ParsePoint(target)) {
        return point;
    }
    Vector2 previous;
    int stillFrames = 0;
    // A target that is there when the time is up still gets the frames that it needs to show that it stands still.
    for (int framesLeft = ToFrames(limit) + StillFrames;; --framesLeft) {
        const Base::Result<Vector2> point = Sight::Reach(target);
        // The distance is taken from where the count began, not from the last frame, so slow drift
        // shows too. A target that moves 1 pixel a frame is 1, 2 and then 3 pixels away, and the
        // third look sets the count back to 0.
        stillFrames = point && glm::distance(*point, previous) <= StillPixels ? stillFrames + 1 : 0;
        // A target that is within reach but still moving when the time is up is returned where it
        // is. Only one that is out of reach then counts as a failure, so `point` holds a message
        // below.
        if (stillFrames == StillFrames || (point && framesLeft <= 0)) {
            return *point;
        }
        if (framesLeft <= 0) {
            obstacle = point.Message();
            return std::nullopt;
        }
        // The reference point moves only when the count starts over.
        if (stillFrames == 0) {
            previous = point.ValueOr({});
        }
        Step();
    }
}

Vector2 DrivenGame::Reach(std::string_view target) {
    std::string obstacle;
    const std::optional<Vector2> point = TryReach(target, ReachLimit, obstacle);
    if (!point) {
        throw Failure("{}", obstacle);
    }
    return *point;
}

void DrivenGame::PressAt(Vector2 point) {
    // The pointer gets a frame at the point before the button goes down, and the press then lasts
    // two frames.
    Feed::MouseMove(point);
    Step();
    Feed::MouseButton(true);
    Step(2);
}

void DrivenGame::GlideTo(Vector2 point, float seconds) {
    const Vector2 start = Engine::Input::PointerPosition();
    // At least one frame, so that even a glide of 0 s arrives. The last step mixes with a share of
    // exactly 1 and ends on `point` itself.
    const int frames = std::max(1, ToFrames(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Feed::MouseMove(glm::mix(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void DrivenGame::Tap(std::string_view target) {
    Press(target);
    Release();
}

bool DrivenGame::TryTap(std::string_view target, float limit) {
    std::string obstacle;
    const std::optional<Vector2> point = TryReach(target, limit, obstacle);
    // Only the search may come to nothing quietly; an error in the game during any of these frames
    // still throws.
    if (point) {
        PressAt(*point);
        Release();
    }
    return point.has_value();
}

void DrivenGame::Hover(std::string_view target) {
    Feed::MouseMove(Reach(target));
    Step();
}

void DrivenGame::Press(std::string_view target) {
    PressAt(Reach(target));
}

void DrivenGame::MoveTo(std::string_view target, float seconds) {
    // Looks the target up once, without waiting for it to show or to stand still. The button may
    // be down here, and waiting would run frames in the middle of a drag.
    const Base::Result<Vector2> point = Sight::Find(target);
    if (!point) {
        throw Failure("{}", point.Message());
    }
    GlideTo(*point, seconds);
}

void DrivenGame::Release() {
    Feed::MouseButton(false);
    Step();
    // Like a finger, the driver leaves nothing highlighted behind.
    Feed::MouseLeave();
    // Letting go may have made the game quit, and another `Step` would then throw. With this test
    // a tap on a quit button succeeds.
    if (!HasQuit()) {
        Step();
    }
}

void DrivenGame::Drag(std::string_view from, std::string_view to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Wait(RestBeforeDrop);
    Release();
}

void DrivenGame::Scroll(std::string_view target, float notches) {
    Hover(target);
    while (notches != 0.0f) {
        // At most one notch a frame: 2.5 becomes 1, 1 and 0.5, and -1.5 becomes -1 and -0.5. The
        // last turn is the exact remainder, so the loop ends on 0.
        const float turn = std::clamp(notches, -1.0f, 1.0f);
        Feed::Wheel(turn);
        Step();
        notches -= turn;
    }
    Feed::MouseLeave();
}

void DrivenGame::Pinch(std::string_view target, float factor) {
    constexpr int frames = 20;
    const Vector2 centre = Reach(target);
    // Each finger starts a tenth of the screen's height from the centre. On a screen 1000 pixels
    // high a factor of 2 takes them from 200 to 400 pixels apart over the 20 frames.
    const Vector2 spread(0.1f * static_cast<float>(Engine::Screen::Height()), 0.0f);
    Feed::FingerDown(0, centre - spread);
    Feed::FingerDown(1, centre + spread);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        const float scale = glm::mix(1.0f, factor, static_cast<float>(frame) / frames);
        Feed::FingerMove(0, centre - spread * scale);
        Feed::FingerMove(1, centre + spread * scale);
        Step();
    }
    Feed::FingerUp(1);
    Feed::FingerUp(0);
    Step(2);
}

void DrivenGame::Type(std::string_view text) {
    // A field may get the focus some frames after the tap on it, so this allows up to a second.
    if (!TryWaitUntil(Engine::Input::TextEntry, 1.0f)) {
        throw Failure("no text field has the focus");
    }
    Feed::Text(text);
    Step();
}

void DrivenGame::PressKeys(std::span<const Engine::Key> keys) {
    // Each key goes down in its own frame while the earlier ones stay held, so a modifier has to
    // come first in `keys`.
    for (const Engine::Key key : keys) {
        Feed::KeyDown(key);
        Step();
    }
    std::ranges::for_each(keys, Feed::KeyUp);
    Step();
}

void DrivenGame::Monkey(int actions) {
    // Its own source, so that the monkey's choices take no draws from the game.
    Base::Random random(_options.Seed + static_cast<std::uint64_t>(++_monkeyRuns));
    for (int action = 0; action < actions; ++action) {
        MonkeyAround(random);
        // The pause ends early on a quit, because `Step` would throw where the monkey is meant to
        // restart the game.
        for (int frames = random.Range(1, _framesPerSecond / 2); frames > 0 && !HasQuit(); --frames) {
            Step();
        }
        if (HasQuit()) {
            Restart();
        }
    }
}

void DrivenGame::MonkeyAround(Base::Random& random) {
    constexpr float shareAimed = 0.75f;
    constexpr float shareDragged = 0.2f;
    constexpr float shareScrolled = 0.05f;
    constexpr float dragSeconds = 0.15f;
    constexpr float mostNotches = 3.0f;
    // Braces fix the order of the two draws, x before y. As call arguments in parentheses they
    // could be drawn in either order, and the same seed might give another point.
    const auto anywhere = [&] { return Vector2{random.Value(), random.Value()} * Vector2(Engine::Screen::Size()); };

    // Typed before the press, which may take the focus away from the field.
    if (Engine::Input::TextEntry()) {
        Feed::Text(random.Pick(MonkeyWords));
    }
    const std::vector<Vector2> controls = Sight::ReachableControls();
    // With no control in reach the share is not drawn at all. Otherwise three presses in four aim
    // at a control and the rest land anywhere on the screen. Scrolling and dragging are drawn
    // separately, so one press can have both.
    PressAt(!controls.empty() && random.Value() < shareAimed ? random.Pick(controls) : anywhere());
    if (random.Value() < shareScrolled) {
        Feed::Wheel(random.Range(-mostNotches, mostNotches));
    }
    if (random.Value() < shareDragged) {
        GlideTo(anywhere(), dragSeconds);
    }
    Release();
}

} // namespace Quorvex::Drive
