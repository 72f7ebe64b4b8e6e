#include "game/ui/Popup.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"

void Popup::Awake() {
    if (OkButton) _okSubscription = OkButton->onClick.Subscribe([this] { OnClickOkButton(); });
}

void Popup::OnDestroy() {
    if (OkButton) OkButton->onClick.Unsubscribe(_okSubscription);
}

void Popup::Show() {
    if (IsShow()) return;
    Owner().SetActive(true);
    PlayOpenAnimation();
}

void Popup::PlayOpenAnimation() {
    engine::GameObject* target = TargetOpenAnimation.Get();
    if (!target) return;
    if (auto* animator = target->GetComponent<engine::Animator>()) animator->SetTrigger(OPEN_TRIGGER);
    // A shake still running from an earlier opening ends on its rest scale
    // first; otherwise the new one would take the shaken scale as its rest.
    engine::Tweens::KillTweensOf(*target, true);
    engine::Tweens::ShakeScale(*target, {OPEN_SHAKE_STRENGTH, OPEN_SHAKE_STRENGTH}, OPEN_SHAKE_SECONDS,
                               OPEN_SHAKE_VIBRATO, OPEN_SHAKE_RANDOMNESS, true)
        .SetUnscaled();
}

void Popup::Hide() { Owner().SetActive(false); }

bool Popup::Back() {
    if (!OkButton || !OkButton->Owner().ActiveInHierarchy()) return false;
    Hide();
    return true;
}

void Popup::SetDescription(const std::string& text) {
    if (Description) Description->text = text;
}

void Popup::OnClickOkButton() {
    if (OnClickOk) {
        OnClickOk();
    } else {
        Hide();
    }
}
