/*
 * Looks up the text for its key, writes it into the text element beside it and then adapts the
 * look to the language. `Setup` comes before everything else and records the authored look once,
 * so that English can be restored after any number of changes. Outside English the text is either
 * shrunk or covered by a marquee, which the next `SetText` removes again.
 */
#include "core/localization/LocalizationAndFontChangerComponent.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationChanger.h"
#include "core/localization/LocalizationComponent.h"
#include "core/localization/ScrollText.h"
#include "data/GameDataManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace Quorvex {

namespace {

constexpr float SmallestTranslationSize = 10.0f;

/// Whether it has characters, and every one of them is a capital letter.
bool IsAllCapitals(std::string_view text) {
    const std::u32string characters = Base::Utf8::Decode(text);
    const std::u32string lowered = Base::Utf8::Decode(Base::Text::ToLower(text));
    // Each character must differ from its lower-case form: "PLAY" passes, while "PLAY 2" fails
    // because the blank and the digit have no other form.
    return !characters.empty() && std::ranges::equal(characters, lowered, std::not_equal_to());
}

} // namespace

void LocalizationAndFontChangerComponent::ChangeKey(std::string key) {
    Setup();
    // Both copies are changed, since `SetText` prefers the key of the `LocalizationComponent` when
    // there is one.
    if (_localizationComponent) {
        _localizationComponent->Key = key;
    }
    _key = std::move(key);
}

void LocalizationAndFontChangerComponent::SetText() {
    if (!Setup()) {
        return;
    }
    // The old marquee goes first. Otherwise a second one would be laid over it, or the text would
    // stay hidden after a return to English.
    if (_scrollTextInstance) {
        _scrollTextInstance->GetObject().DestroyNow();
        _textObj->SetEnabled(true);
    }
    const std::string text = Localization::GetText(_localizationComponent ? _localizationComponent->Key : _key);
    // An empty key gives an empty text, and skipping it keeps what the owner wrote. The write must
    // precede the fitting, because the marquee copies its text from `_textObj`.
    if (!text.empty()) {
        _textObj->SetText(text);
    }
    if (Base::Text::EqualsIgnoringCase(Localization::LanguageKey(), Localization::English)) {
        RestoreAuthoredLook();
    } else {
        FitTranslation();
    }
}

void LocalizationAndFontChangerComponent::OnEnable() {
    if (LocalizationChanger::Instance) {
        SetText();
    } else {
        // The authored look is recorded at once, before other code can alter it during the frame
        // of delay.
        Setup();
        PersonalUtility::DelayByFrames([this] { SetText(); }, 1, *this);
    }
}

bool LocalizationAndFontChangerComponent::Setup() {
    // A second recording would take the fitted sizes for the authored ones. After a failure the
    // flag stays false, so the next call tries again.
    if (setupComplete) {
        return true;
    }
    const Engine::Object& object = GetObject();
    _textObj = object.Get<Engine::Text>();
    _localizationComponent = object.Get<LocalizationComponent>();
    if (!_textObj) {
        Base::Log::Error("{} {} {}", object.Name(), object.Parent() != nullptr ? object.Parent()->Name() : "",
                         object.Root().Name());
        return false;
    }
    const Engine::TextStyle& style = _textObj->Style();
    _originalAllCaps = style.Capitals || IsAllCapitals(_textObj->GetText());
    _originalAutoSizingEnabled = style.AutoSize;
    _originalAutoSizeMin = style.MinSize;
    setupComplete = true;
    return true;
}

void LocalizationAndFontChangerComponent::RestoreAuthoredLook() {
    _textObj->SetAutoSize(_originalAutoSizingEnabled, _originalAutoSizeMin);
    // Capitals are switched on but never off. A text typed in capitals without the style thus gets
    // the style in English, whatever the case of its key.
    if (_originalAllCaps) {
        _textObj->SetCapitals(true);
    }
}

void LocalizationAndFontChangerComponent::FitTranslation() {
    if (EnableOverflow) {
        const auto marquee =
            Engine::Assets::Get().LoadNow<Engine::Template<ScrollText>>(GameDataManager::Instance->ScrollTextPrefab);
        _scrollTextInstance = marquee->Instantiate(&GetObject());
        _scrollTextInstance->SetData(*_textObj);
        _textObj->SetEnabled(false);
    } else if (!_originalAutoSizingEnabled) {
        _textObj->SetAutoSize(true, SmallestTranslationSize);
    }
}

} // namespace Quorvex
