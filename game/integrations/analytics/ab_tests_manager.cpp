/*
 * Fills a data model's simple properties with values from the product analytics service's remote
 * configuration. `Init` puts the model in its default state and subscribes to updates.
 * `LoadFromRemoteConfig` walks the properties of supported types, fetches text under each one's
 * GUID and parses it by the property's type. One table, `_supportedTypes`, drives the filtering,
 * the parsing and the error text, so a new type is added there.
 */
#include "game/integrations/analytics/ab_tests_manager.h"

#include <typeindex>
#include <unordered_set>

#include "engine/base/text/number_parse.h"
#include "engine/base/type_name.h"
#include "engine/services/services.h"
#include "game/integrations/host/integration_manager.h"

namespace game {
namespace {

const RegisterTypes<ABTestsManager> kTypes;

struct SupportedType {
    const std::type_info* id;
    const char* name;
    std::optional<std::any> (*parse)(std::string_view text);
};

// Wraps a typed parser so that all of them fit one function pointer in the table. A failed parse
// stays empty and is not boxed.
template <auto Parse>
std::optional<std::any> ParseBoxed(std::string_view text) {
    const auto value = Parse(text);
    return value ? std::optional(std::any(*value)) : std::nullopt;
}

/// In the order that error messages name them.
const SupportedType _supportedTypes[] = {
    {&typeid(int), "int", &ParseBoxed<ParseInt>},
    {&typeid(bool), "bool", &ParseBoxed<ParseBool>},
    {&typeid(float), "float", &ParseBoxed<ParseFloat>},
    {&typeid(std::string), "string", [](std::string_view text) { return std::optional(std::any(std::string(text))); }},
};

// Gives "int,bool,float,string". It has to stay below the table, since variables in one file are
// initialised from top to bottom.
const std::string _supportedTypesString = [] {
    std::string names;
    for (const SupportedType& type : _supportedTypes) names += fmt::format("{}{}", names.empty() ? "" : ",", type.name);
    return names;
}();

const std::unordered_set<std::type_index> _supportedTypesSet = [] {
    std::unordered_set<std::type_index> types;
    for (const SupportedType& type : _supportedTypes) types.insert(*type.id);
    return types;
}();

const SupportedType* FindSupported(const std::type_info& type) {
    for (const SupportedType& supported : _supportedTypes) {
        if (*supported.id == type) return &supported;
    }
    return nullptr;
}

}  // namespace

void ABTestsManager::Describe(TypeBuilder<ABTestsManager>& type) {
    type.Field("_model", &ABTestsManager::_model);
}

void ABTestsManager::LoadFromRemoteConfig(DataModel& model) {
    Log::Info("REMOTE CONFIG:");
    for (DataModelProperty<>* property : EnumerateValidModelProperties(model, true)) {
        const std::string& key = property->GUID();
        // The property's default state is passed along as text, in the same form as a remote
        // value.
        const std::string remote = Services::ProductAnalytics().RemoteValue(key, StateToText(property->DefaultState()));
        IntegrationManager::Log(fmt::format("Remote value for {}: {}", key, remote));
        // Text that does not parse leaves the property as it was, and the loop goes on to the
        // next.
        if (const auto value = TryParse(property->GetGenericType(), remote)) property->SetObjectValue(*value);
    }
}

std::vector<DataModelProperty<>*> ABTestsManager::EnumerateValidModelProperties(const DataModel& model,
                                                                                bool logErrors) {
    std::vector<DataModelProperty<>*> valid;
    for (const Ref<DataModelMember>& member : model) {
        auto* property = Cast<DataModelProperty<>>(member.Get());
        // Collection properties and members that are not properties are skipped silently. Only
        // simple properties of an unsupported type are logged.
        if (!property || Cast<IDataModelCollectionProperty<>>(member.Get())) continue;
        if (_supportedTypesSet.contains(property->GetGenericType())) {
            valid.push_back(property);
        } else if (logErrors) {
            Log::Error(
                "Model for ab tests only supports simple properties with {} generic types. Member was of type {}",
                _supportedTypesString, TypeName(typeid(*property)));
        }
    }
    return valid;
}

std::optional<std::any> ABTestsManager::TryParse(const std::type_info& type, const std::string& text) {
    const SupportedType* supported = FindSupported(type);
    // An unknown type and unreadable text both end as an empty result and share the error below.
    // Strings are taken as they are, so they do not fail.
    std::optional<std::any> value = supported ? supported->parse(text) : std::nullopt;
    if (!value)
        Log::Error("Can't parse string {} to value of type {}, using default value.", text,
                   supported ? supported->name : TypeName(type));
    return value;
}

void ABTestsManager::Init(IntegrationManager& /*root*/) {
    // Done before subscribing, so the model already holds its defaults when the first update
    // arrives.
    _model->SetDefaultState();
    Services::ProductAnalytics().RemoteConfigUpdated().Subscribe(this, &ABTestsManager::OnRemoteConfigsUpdatedEvent);
}

}  // namespace game
