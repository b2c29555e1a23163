/*
 * Shows the sum of two key counts as filled elements and fades the whole label by time. A change
 * of either count leads to `Refresh`, which refills the elements and stamps
 * `_lastInteractionTime`. `OnFrame` compares that stamp with the clock to choose the alpha it
 * moves towards.
 */
#include "game/progression/keys/keys_label.h"

#include "engine/scene/time.h"

namespace game {
namespace {

const RegisterTypes<KeysLabel> kTypes;

}  // namespace

void KeysLabel::Describe(TypeBuilder<KeysLabel>& type) {
    type.Base<DataModelApplicator>();
    type.Field("_allKeys", &KeysLabel::_allKeys);
    type.Field("_levelKeys", &KeysLabel::_levelKeys);
    type.Field("_alwaysVisible", &KeysLabel::_alwaysVisible);
    type.Field("_aliveTime", &KeysLabel::_aliveTime);
    type.Field("_fadeSpeed", &KeysLabel::_fadeSpeed);
}

void KeysLabel::OnCreate() {
    Node().CollectComponentsInChildren<KeyLabelElement>(_keys);
    _canvasGroup = Node().RequireComponent<CanvasGroup>();
}

void KeysLabel::BeforeModelBinded() {
    _allKeys.VoidValueChanged().Unsubscribe(this, &KeysLabel::Refresh);
    _levelKeys.VoidValueChanged().Unsubscribe(this, &KeysLabel::Refresh);
}

MemberSlots KeysLabel::GetUsedMembers() {
    return {MVVMExtensions::GetReference(_allKeys), MVVMExtensions::GetReference(_levelKeys)};
}

void KeysLabel::AfterModelBinded() {
    _allKeys.VoidValueChanged().Subscribe(this, &KeysLabel::Refresh);
    _levelKeys.VoidValueChanged().Subscribe(this, &KeysLabel::Refresh);
    Refresh();
}

// A view of the shared model has no binder to do this for it.
void KeysLabel::OnEnable() {
    DataModelApplicator::OnEnable();
    // Unsubscribing first keeps a label that is enabled again, or was already bound, from being
    // subscribed twice.
    BeforeModelBinded();
    AfterModelBinded();
}

void KeysLabel::Refresh() {
    const int count = SaturatingAdd(_allKeys.Value(), _levelKeys.Value());
    // With 2 and 1 keys and five elements, the first three are filled and the rest emptied; a
    // count above the number of elements fills them all.
    for (int i = 0; i < std::ssize(_keys); ++i) _keys[i]->SetFilled(i < count);
    _lastInteractionTime = Time::Now();
}

void KeysLabel::OnFrame() {
    const float target = Time::Now() - _lastInteractionTime <= _aliveTime ? 1.0f : 0.0f;
    // Each frame covers a share of the remaining gap: at speed 3 and a 0.02 s frame, 6% of it.
    _canvasGroup->SetAlpha(Lerp(_canvasGroup->Alpha(), target, Time::Delta() * _fadeSpeed));
    // Renewing the stamp each frame keeps the time from running out.
    if (_alwaysVisible) _lastInteractionTime = Time::Now();
}

}  // namespace game
