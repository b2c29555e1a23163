#pragma once

#include <vector>

#include "framework/saving/kinds/adaptable_save.h"

namespace framework {

/// Several saves in one file, each under its id. They are registered, but only the package is loaded and saved.
class SavePackage : public AdaptableSave {
public:
    static void Describe(TypeBuilder<SavePackage>& type);

    const std::vector<Ref<SaveableBase>>& SubSaves() const { return _subSaves; }

    /// Tries them all; true when none was refused.
    bool Register(SaveSystem& saveSystem) override;
    void SetLoadState(bool state) override;
    void LoadDefault() override;
    const RuntimeData& Serialize() override;
    void Deserialize(RuntimeData entries) override;

private:
    std::vector<Ref<SaveableBase>> _subSaves;
};

}  // namespace framework
