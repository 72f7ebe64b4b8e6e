/*
 * Keeps a one-line text as decoded characters for editing and as UTF-8 for display and events.
 * Typed text passes through Insert and whole texts through Replace; both filter with Accepts and
 * hand the result to Changed, which stores both forms, refreshes the display and notifies.
 * OnSelect opens an editing session, and typing and keys are ignored outside one. Return, Escape,
 * deselection and disabling all finish in EndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

bool InputField::Accepts(const std::u32string& chars, std::size_t at, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a one-line field
    // What the field's font cannot draw would show as a box.
    if (textComponent && !FontLibrary::Draws(textComponent->style.face, c)) return false;
    // A minus needs index 0 and a text that does not already start with one: "12" with the caret
    // at 0 can become "-12", but a second minus is refused.
    const bool signAllowed = at == 0 && (chars.empty() || chars.front() != U'-');
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && signAllowed);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && signAllowed) || (c == U'.' && chars.find(U'.') == std::u32string::npos);
    }
    return false;
}

// Edits copies, so each character is judged against the ones accepted before it. With a limit of
// 5, "xy" typed at index 1 of "abcd" gives "axbcd" and caret 2.
bool InputField::Insert(const std::u32string& typed) {
    std::u32string chars = _chars;
    std::size_t caret = _caret;
    for (const char32_t c : typed) {
        if (characterLimit > 0 && chars.size() >= static_cast<std::size_t>(characterLimit)) break;
        if (!Accepts(chars, caret, c)) continue;
        chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(caret), c);
        ++caret;
    }
    if (chars == _chars) return false;
    _caret = caret;
    Changed(chars, true);
    return true;
}

// Rebuilds from empty under the typing rules: "1.2.3" in a decimal field becomes "1.23". The caret
// goes to the end even when the text stays the same.
void InputField::Replace(std::string_view text, bool notify) {
    std::u32string accepted;
    for (const char32_t c : utf8::Decode(text)) {
        if (characterLimit > 0 && accepted.size() >= static_cast<std::size_t>(characterLimit)) break;
        if (Accepts(accepted, accepted.size(), c)) accepted.push_back(c);
    }
    _caret = accepted.size();
    if (accepted != _chars) Changed(accepted, notify);
}

void InputField::Changed(const std::u32string& chars, bool notify) {
    _chars = chars;
    _caret = std::min(_caret, _chars.size());
    _text = utf8::Encode(_chars);
    Show();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::OnSelect() {
    // Returning while already editing keeps the snapshot that Escape restores.
    if (!IsInteractable() || _editing) return;
    _editing = true;
    _textBeforeEdit = _text;
    _caret = _chars.size();
    _editStartedAt = Time::UnscaledTime();
    Input::Current().StartTextInput();
    Show();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::EndEdit() {
    if (!_editing) return;
    // Cleared before Show and the event, so the placeholder can return and a repeated call does
    // nothing.
    _editing = false;
    Input::Current().StopTextInput();
    Show();
    onEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
    if (EventSystem::Current().Selected() == &Owner()) EventSystem::Current().SetSelected(nullptr);
    EndEdit();
    Selectable::OnDisable();
}

void InputField::OnTextInput(std::string_view text) {
    if (_editing) Insert(utf8::Decode(text));
}

void InputField::OnKey(Key key) {
    if (!_editing) return;
    std::u32string chars = _chars;
    switch (key) {
        case Key::Backspace:
            if (_caret == 0) return;
            // The caret steps back first: at 3 in "abcd" this erases index 2, leaving "abd" and
            // caret 2.
            chars.erase(--_caret, 1);
            Changed(chars, true);
            return;
        case Key::Delete:
            if (_caret >= chars.size()) return;
            chars.erase(_caret, 1);
            Changed(chars, true);
            return;
        case Key::Left:
            _caret = _caret > 0 ? _caret - 1 : 0;
            return;
        case Key::Right:
            _caret = std::min(_caret + 1, _chars.size());
            return;
        case Key::Home:
            _caret = 0;
            return;
        case Key::End:
            _caret = _chars.size();
            return;
        case Key::Escape:
            Replace(_textBeforeEdit, true);
            break;
        case Key::Return:
            break;
    }
    EventSystem::Current().SetSelected(nullptr);
    // Does nothing if deselecting has already ended the session.
    EndEdit();
}

void InputField::Update() {
    if (!caret) return;
    bool visible = false;
    if (_editing) {
        // Counted from the start of editing, so the caret begins visible. At a rate of 0.85 a
        // cycle lasts about 1.18 seconds, the first half shown; zero or less keeps it steady.
        const double phase = (Time::UnscaledTime() - _editStartedAt) * caretBlinkRate;
        visible = caretBlinkRate <= 0 || phase - std::floor(phase) < 0.5;
    }
    if (caret->ActiveSelf() != visible) caret->SetActive(visible);
}

void InputField::Show() {
    if (textComponent) textComponent->text = _text;
    if (placeholder) placeholder->SetActive(_text.empty() && !_editing);
    // Only hides the caret; Update turns it on.
    if (caret && !_editing) caret->SetActive(false);
}

}  // namespace engine
