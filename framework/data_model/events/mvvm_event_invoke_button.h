#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/data_model/references/event.h"

namespace framework {

/// Raises model events, in order, when the button on its object is clicked.
class MVVMEventInvokeButton : public Component {
public:
    static void Describe(TypeBuilder<MVVMEventInvokeButton>& type);

    void Invoke();

    void OnCreate() override;

private:
    std::vector<Event<>> _events;
};

}  // namespace framework
