#pragma once

#include <any>
#include <optional>
#include <vector>

#include "framework/data_model/members/data_model_property.h"
#include "framework/data_model/model/data_model.h"
#include "game/integrations/host/integration_instance.h"

namespace game {

/// Feeds the remote configuration into a model. Each whole number, flag, decimal number and text in the model is a
/// test variable: its id is the remote key, and its default the fallback.
class ABTestsManager : public IntegrationInstance<ABTestsManager> {
public:
    static void Describe(TypeBuilder<ABTestsManager>& type);

    /// A value that cannot be parsed is reported, and its property stays as it is.
    static void LoadFromRemoteConfig(DataModel& model);
    /// The test variables, in the model's order. Lists and events are passed over in silence.
    static std::vector<DataModelProperty<>*> EnumerateValidModelProperties(const DataModel& model, bool logErrors);
    /// The boxed value, read the same in every locale. None, and an error, when the text is no finite value of the
    /// type.
    static std::optional<std::any> TryParse(const std::type_info& type, const std::string& text);

    void Init(IntegrationManager& root) override;
    void OnRemoteConfigsUpdatedEvent() { LoadFromRemoteConfig(*_model); }

private:
    Ref<DataModel> _model;
};

}  // namespace game
