#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/Text.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A one-line text entry. Pressing it starts editing (text input from the
// keyboard or IME goes to it); Return, a press elsewhere or disabling it ends
// editing with onEndEdit, Escape restores the text it had when editing began
// and ends. Characters that the content type refuses, that the text's font
// cannot draw or that pass the character limit (counted in characters, not
// bytes) are dropped.
class InputField : public Selectable, public ISelectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    Ref<Text> textComponent;  // shows the text
    Ref<GameObject> placeholder;  // shown while the text is empty
    Ref<GameObject> caret;  // blinks while editing; placed by the template
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    float caretBlinkRate = 0.85f;  // blinks a second
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    // Filtered and cut to the limit like typed text; raises onValueChanged on a change.
    void SetText(std::string_view text) { Replace(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Replace(text, false); }

    bool IsFocused() const { return _editing; }
    // In characters from the start.
    std::size_t CaretPosition() const { return _caret; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view text) override;
    void OnKey(Key key) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool Accepts(const std::u32string& chars, std::size_t at, char32_t c) const;
    // Inserts what is acceptable at the caret; true when anything went in.
    bool Insert(const std::u32string& typed);
    void Replace(std::string_view text, bool notify);
    void Changed(const std::u32string& chars, bool notify);
    void EndEdit();
    void Show();

    std::string _text;
    std::u32string _chars;
    std::size_t _caret = 0;
    bool _editing = false;
    std::string _textBeforeEdit;
    double _editStartedAt = 0;
};

}  // namespace engine
