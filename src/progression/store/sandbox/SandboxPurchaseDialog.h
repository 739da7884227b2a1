#pragma once

#include "core/framework/Popup.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// Stands where a store would ask for payment: names the product and its price, and says that no money is charged.
class SandboxPurchaseDialog : public Popup<SandboxPurchaseDialog> {
public:
    /// Under the persistent canvas.
    static SandboxPurchaseDialog& Build(Engine::Object& canvas);

    /// A question that is still open counts as cancelled.
    void Ask(std::string_view titleKey, std::string_view price, std::function<void(bool accepted)> onAnswer);

private:
    void Close(bool accepted);

    Engine::Ref<Engine::Text> _product;
    Engine::Ref<Engine::Text> _price;
    std::function<void(bool)> _onAnswer;
};

} // namespace Quorvex
