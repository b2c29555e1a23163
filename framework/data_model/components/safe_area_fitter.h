#pragma once

#include "engine/ui/layout/ui_rect.h"
#include "framework/framework.h"

namespace framework {

/// Anchors a rectangle whose parent fills the screen to the part that no notch or system bar covers.
class SafeAreaFitter : public Component {
public:
    static void Describe(TypeBuilder<SafeAreaFitter>& type);

    void Fit();

    void OnCreate() override { Fit(); }

private:
    /// Left out, it is the rectangle of this object.
    Ref<UiRect> m_target;
};

}  // namespace framework
