#pragma once

#include <vector>

#include "game/integrations/publisher/larkspan.h"
#include "game/integrations/publisher/overlay/availability_label.h"

namespace game {

/// The publisher's overlay panel: one of its views at a time, and maintenance buttons.
class LarkspanDebugPanel : public Component {
public:
    struct LabelOfType {
        static void Describe(TypeBuilder<LabelOfType>& type);

        Larkspan::AdType adType = Larkspan::AdType::Banner;
        Ref<AvailabilityLabel> label;
    };

    static void Describe(TypeBuilder<LarkspanDebugPanel>& type);

    void OpenView(int id);
    void ClosePanel();
    /// Deletes every preference, the consent among them, and quits.
    void ResetSaves();
    /// Fails on purpose, to show what becomes of a failure.
    void ForceError();

private:
    std::vector<Ref<SceneObject>> _panels;
    /// The game shows its adverts past the SDK, so nothing gives these a check.
    std::vector<LabelOfType> _availabilityLabelsByType;
};

}  // namespace game
