#pragma once

#include "engine/ui/graphics/label.h"

namespace engine {

/// The local mediation service's debugger screen: its state as text, kept up to date.
class MediationDebugger : public Component {
public:
    static void Describe(TypeBuilder<MediationDebugger>& type);

    void Close();

    void OnFrame() override;

private:
    Ref<Label> _text;
};

}  // namespace engine
