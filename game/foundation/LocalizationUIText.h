#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// Fills a text control from a language key when the control starts. With no
// language loaded the control keeps the text it was given.
class LocalizationUIText : public engine::Component {
public:
    std::string key;
    // Writes into the text control this component sits on; set where it is placed.
    std::function<void(const std::string&)> target;

    // Fills the control with the key's text; derived texts format it first.
    virtual void SetText();

protected:
    void Start() override;
    void Fill(const std::string& text) const;
};
