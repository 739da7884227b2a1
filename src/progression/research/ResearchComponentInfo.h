#pragma once

#include "building/ship/picker/ComponentSheet.h"
#include "core/framework/SceneSingleton.h"
#include "engine/routines/Task.h"

namespace Quorvex {

class ResearchObjectUI;

/// The popup about one component of the research tree, which sells it when it can be bought.
class ResearchComponentInfo : public SceneSingleton<ResearchComponentInfo>, public ComponentSheet {
public:
    /// Makes it, hidden, under a canvas.
    static ResearchComponentInfo& Build(Engine::Object& canvas);

    void Open(ResearchObjectUI& object);
    void Close();
    void Button_Close() { Close(); }
    /// Blocks all input until the purchase has ended.
    void Button_Unlock() { Unlock(); }

    /// A component was researched through it.
    Engine::Event<> OnBought;

private:
    Engine::Task<> Unlock();

    Engine::Ref<Engine::Object> _UnlockButton;
    Engine::Ref<Engine::Text> _PriceText;
    Engine::Ref<Engine::Object> _LoadingScreen;
    Engine::Ref<ResearchObjectUI> _data;
};

} // namespace Quorvex
