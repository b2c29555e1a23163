/*
 * Fills the overlay's information rows from the publisher settings. Most handlers are templates
 * whose arguments are the member pointers that lead to one setting, and each is registered under a
 * name. When an entry is enabled, `DebugInfo` raises its events with its own label or switch, and
 * the bound handler writes the value there. Keys and tokens go through `Presence` first, so a
 * label receives only "set" or "not set".
 */
#include "game/integrations/publisher/overlay/debug_info.h"

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

const RegisterTypes<BoolData, InfoRow, DebugInfo> kTypes;

const char* Presence(const std::string& secret) {
    return secret.empty() ? "not set" : "set";
}

/// `Path` is the members that lead from the settings to the value.
template <auto... Path>
const auto& Setting() {
    // A left fold over the pointers: `&Settings::firstExtraAdverts, &Extra::iosKey` becomes
    // `(Settings().*firstExtraAdverts).*iosKey`, and a single pointer reads a direct member. The
    // result refers into the settings and is not a copy.
    return (Larkspan::Settings().*....*Path);
}

template <auto... Path>
void ShowText(DebugInfo&, Label& label) {
    label.SetText(Setting<Path...>());
}

// A new key or token needs this one and not `ShowText`, which would put the value itself on the
// screen.
template <auto... Path>
void ShowSecret(DebugInfo&, Label& label) {
    label.SetText(Presence(Setting<Path...>()));
}

template <auto... Path>
void ShowSwitch(DebugInfo&, BoolData& data) {
    data.Init(Setting<Path...>());
}

// The strings are what content binds to, so renaming one here breaks its binding, and the compiler
// does not notice.
void DescribeHandlers(TypeBuilder<DebugInfo>& type) {
    using Extra = Settings::ExtraAdvertService;
    type.Method("ShowAppName", &ShowText<&Settings::appName>);
    type.Method("ShowIosAppId", &ShowText<&Settings::iosAppId>);
    type.Method("ShowIosPrivacyPolicyLink", &ShowText<&Settings::iosPrivacyPolicyLinkLink>);
    type.Method("ShowAndroidPrivacyPolicyLink", &ShowText<&Settings::androidPrivacyPolicyLinkLink>);
    type.Method("ShowUseLegacyEventSystem", &ShowSwitch<&Settings::useLegacyEventSystem>);
    type.Method("ShowUseMetrics", &ShowSwitch<&Settings::useMetrics>);
    type.Method("ShowPrivacyPolicy", &ShowSwitch<&Settings::privacyPolicy>);
    type.Method("ShowUseMobileAnalytics", &ShowSwitch<&Settings::useMobileAnalytics>);
    type.Method("ShowUseAttribution", &ShowSwitch<&Settings::useAttribution>);
    type.Method("ShowMetricsApiKey", &ShowSecret<&Settings::metricsApiKey>);
    type.Method("ShowIosProductAnalyticsGameKey", &ShowSecret<&Settings::iosProductAnalyticsGameKey>);
    type.Method("ShowIosProductAnalyticsSecretKey", &ShowSecret<&Settings::iosProductAnalyticsSecretKey>);
    type.Method("ShowAndroidProductAnalyticsGameKey", &ShowSecret<&Settings::androidProductAnalyticsGameKey>);
    type.Method("ShowAndroidProductAnalyticsSecretKey", &ShowSecret<&Settings::androidProductAnalyticsSecretKey>);
    type.Method("ShowAttributionDevKey", &ShowSecret<&Settings::attributionDevKey>);
    type.Method("ShowAttributionAndroidDevKey", &ShowSecret<&Settings::attributionAndroidDevKey>);
    type.Method("ShowUseFirstExtraAdverts", &ShowSwitch<&Settings::firstExtraAdverts, &Extra::use>);
    type.Method("ShowFirstExtraAdvertsIosKey", &ShowSecret<&Settings::firstExtraAdverts, &Extra::iosKey>);
    type.Method("ShowFirstExtraAdvertsAndroidKey", &ShowSecret<&Settings::firstExtraAdverts, &Extra::androidKey>);
    type.Method("ShowUseSecondExtraAdverts", &ShowSwitch<&Settings::secondExtraAdverts, &Extra::use>);
    // The social values come from static functions, so no member pointer leads to them and the
    // templates cannot be used. The unary plus turns the lambda into a plain function pointer.
    type.Method(
        "ShowSocialAppId", +[](DebugInfo&, Label& label) { label.SetText(Presence(Settings::SocialAppId())); });
    type.Method(
        "ShowSocialClientToken",
        +[](DebugInfo&, Label& label) { label.SetText(Presence(Settings::SocialClientToken())); });
}

}  // namespace

void BoolData::Describe(TypeBuilder<BoolData>& type) {
    type.Field("_buttons", &BoolData::_buttons);
}

// Both objects are set each time, so just one is active afterwards: true hides entry 0 and shows
// entry 1. `at` throws if content lists fewer than two.
void BoolData::Init(bool value) {
    _buttons.at(0)->SetActive(!value);
    _buttons.at(1)->SetActive(value);
}

void InfoRow::Describe(TypeBuilder<InfoRow>& type) {
    type.Field("_title", &InfoRow::_title);
    type.Field("_value", &InfoRow::_value);
}

void InfoRow::Init(std::string_view title, std::string_view value) {
    _title->SetText(title);
    _value->SetText(value);
}

void DebugInfo::Describe(TypeBuilder<DebugInfo>& type) {
    type.Field("SetTextEvent", &DebugInfo::SetTextEvent);
    type.Field("SetBoolEvent", &DebugInfo::SetBoolEvent);
    type.Field("_text", &DebugInfo::_text);
    type.Field("_data", &DebugInfo::_data);
    type.Field("_rowTemplate", &DebugInfo::_rowTemplate);
    type.Field("_rowParent", &DebugInfo::_rowParent);
    type.Method("ShowSecondExtraAdvertsRows", &DebugInfo::ShowSecondExtraAdvertsRows);
    DescribeHandlers(type);
}

// An entry usually needs only one of the two targets, and the event of an empty one is not raised.
// The settings are read again each time the entry is enabled.
void DebugInfo::OnEnable() {
    if (_text) SetTextEvent.Raise(*_text);
    if (_data) SetBoolEvent.Raise(*_data);
}

void DebugInfo::ShowSecondExtraAdvertsRows() {
    // Without this, each further call would add two more rows below the earlier ones.
    for (SceneObject& row : _rowParent->Children()) Destroy(row);
    const Settings::ExtraAdvertService& service = Larkspan::Settings().secondExtraAdverts;
    Instantiate(*_rowTemplate, _rowParent.Get()).Init("    iOS key", Presence(service.iosKey));
    Instantiate(*_rowTemplate, _rowParent.Get()).Init("    Android key", Presence(service.androidKey));
}

}  // namespace game
