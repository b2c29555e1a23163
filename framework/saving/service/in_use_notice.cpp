/*
 * Draws the notice on each GUI pass until a deadline on the unscaled clock, so slowed game time
 * does not prolong it, then unsubscribes itself.
 */
#include "framework/saving/service/in_use_notice.h"

#include "engine/platform/data_folder.h"
#include "engine/scene/time.h"

namespace framework {

InUseNotice::InUseNotice() : _until(Time::UnscaledNow() + kSeconds) {
    ImmediateGui::Pass().Subscribe(this, &InUseNotice::Draw);
}

void InUseNotice::Draw(ImmediateGui& gui) {
    if (Time::UnscaledNow() > _until) return ImmediateGui::Pass().UnsubscribeAll(this);
    gui.Label({40, 40, 1000, 150}, DataFolder::kInUse, {.fontSize = 40});
}

}  // namespace framework
