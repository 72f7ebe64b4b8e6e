/*
 * Lays the pages out in a row and slides that row until the selected page stands at x = 0. The
 * buttons only change selectedPanID through SetPageTo; Update does the moving, a little each
 * frame. It uses unscaled time because Show sets the time scale to 0, which would otherwise freeze
 * the slide.
 */
#include "game/slots/core/Info.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/time/Time.h"
#include "game/foundation/AudioManager.h"
#include "game/net/ServerInfo.h"
#include "game/services/GARequests.h"

void Info::Start() {
    SetupPans();
    // The handlers hold a Ref instead of `this`, so a click after the component is gone does
    // nothing.
    engine::Ref<Info> self(*this);
    if (close)
        close->onClick.Subscribe([self] {
            if (self) self->Hide();
        });
    if (next)
        next->onClick.Subscribe([self] {
            if (self) self->SetPageTo(self->selectedPanID + 1);
        });
    if (previous)
        previous->onClick.Subscribe([self] {
            if (self) self->SetPageTo(self->selectedPanID - 1);
        });
    SetupCoefs();
}

int Info::PanCount() const { return contentRect ? static_cast<int>(contentRect->ChildCount()) : 0; }

void Info::SetupPans() {
    _pansPos.clear();
    for (int i = 0; i < PanCount(); ++i) {
        engine::GameObject& page = contentRect->Child(static_cast<std::size_t>(i));
        page.transform.localPosition.x = pageWidth * static_cast<float>(i);
        // The row moves opposite to the page: at a pageWidth of 1080, page 2 sits at 2160 and its
        // target is -2160.
        _pansPos.push_back(-pageWidth * static_cast<float>(i));
    }
    UpdateButtons(selectedPanID);
}

void Info::SetupCoefs() {
    if (coefs.empty()) {
        engine::Log::Info("No Coefs");
        return;
    }
    ServerInfo* info = ServerInfo::Instance();
    if (!info || !info->slotData) return;
    // SetCoef reverses the arrays of the shared slot record, so every pass over the same record
    // flips them; here only Start leads to it.
    for (CardCoefes& coef : coefs) coef.SetCoef(info->slotData->pays);
}

void Info::Show() {
    Owner().SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::PaytableOpen);
    engine::Time::SetTimeScale(0);
    GARequests::InteractSlots("OpenInfo");
}

void Info::Hide() {
    engine::Time::SetTimeScale(1);
    Owner().SetActive(false);
}

void Info::SetPageTo(int index) {
    if (PanCount() == 0) return;
    // The button handlers pass the neighbouring index unchecked and rely on this clamp at the
    // first and last page.
    selectedPanID = std::clamp(index, 0, PanCount() - 1);
    UpdateButtons(selectedPanID);
}

void Info::UpdateButtons(int index) {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        if (auto* image = dots[i]->GetComponent<engine::Image>()) {
            image->color = static_cast<int>(i) == index ? engine::Color::Rgb(0xFFD54A) : engine::Color::Rgb(0x6B5A3A);
        }
    }
    if (previous) previous->interactable = index > 0;
    if (next) next->interactable = index + 1 < PanCount();
}

void Info::Update() {
    if (!contentRect || _pansPos.empty()) return;
    float& x = contentRect->transform.localPosition.x;
    const float target = _pansPos[static_cast<std::size_t>(std::clamp(selectedPanID, 0, PanCount() - 1))];
    // Capped at 1 so that a long frame lands on the target instead of passing it: 8 * 0.2 s = 1.6
    // becomes 1.
    const float step = std::min(1.0f, snapSpeed * engine::Time::UnscaledDeltaTime());
    x += (target - x) * step;
    // Easing covers only a fraction of the gap each frame, so the last half unit is closed at
    // once.
    if (std::abs(target - x) < 0.5f) x = target;
}
