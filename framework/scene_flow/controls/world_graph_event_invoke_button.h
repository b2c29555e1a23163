#pragma once

#include "engine/ui/graphics/canvas_group.h"
#include "framework/framework.h"

namespace framework {

/// Makes the button on its object perform one level operation, and fades it with the canvas group there while that
/// operation cannot run.
class WorldGraphEventInvokeButton : public Component {
public:
    enum class Type { Reload, LoadNext, Complete, LoadPrevious };

    static void Describe(TypeBuilder<WorldGraphEventInvokeButton>& type);

    void Call();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanAct() const;
    void Refresh();

    Type _type = Type::Reload;
    float _disabledAlpha = 0.5f;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace framework
