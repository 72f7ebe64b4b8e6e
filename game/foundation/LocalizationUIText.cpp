/*
 * Pushes the manager's text for the key into the target callback; Start checks for languages
 * first, because SetText alone would write "Undefined".
 */
#include "game/foundation/LocalizationUIText.h"

#include "game/foundation/LocalizationManager.h"

void LocalizationUIText::SetText() { Fill(LocalizationManager::Text(key)); }

void LocalizationUIText::Start() {
    const LocalizationManager* manager = LocalizationManager::instance.Get();
    if (manager && !manager->languages.empty()) SetText();
}

void LocalizationUIText::Fill(const std::string& text) const {
    if (target) target(text);
}
