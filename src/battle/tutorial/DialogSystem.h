#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvex {

class DialogBox;

struct DialogLine {
    /// The speaker's, shown as it is.
    std::string Name;
    Engine::SpritePtr Icon;
    /// A localization key.
    std::string Line;
    // Either may be empty.
    std::function<void()> OnAppearAction;
    std::function<void()> OnFinishAction;
};

/// A conversation, shown one line at a time in a box that it may share with others.
class DialogSystem : public Engine::Component {
public:
    /// It needs at least one line.
    DialogSystem(Engine::Ref<DialogBox> box, std::vector<DialogLine> lines)
        : _DialogBox(box), _Lines(std::move(lines)) {}

    void Begin();
    /// Does nothing on the last line.
    void Next();
    void Close();
    void Button_Next() { Next(); }
    void Button_Close() { Close(); }

private:
    void ShowLine();
    bool IsOnLastLine() const { return _index + 1 == _Lines.size(); }

    Engine::Ref<DialogBox> _DialogBox;
    std::vector<DialogLine> _Lines;
    std::size_t _index = 0;
};

} // namespace Quorvex
