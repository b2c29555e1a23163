/*
 * Describes rules for content and lays those that match an element over a given style, in the
 * order of the list. Values that no matching rule sets stay as the caller passed them.
 */
#include "engine/devui/style/style_sheet.h"

namespace engine {
namespace {

const RegisterTypes<StyleSheet> kTypes;

}  // namespace

void StyleRule::Describe(TypeBuilder<StyleRule>& type) {
    // A field added to `ElementStyle` needs a line here as well as in `ElementStyle::Apply` before
    // a rule can pass it on.
    type.Field("select", &StyleRule::select);
    type.Field("hidden", &StyleRule::hidden);
    type.Field("flow", &StyleRule::flow);
    type.Field("grow", &StyleRule::grow);
    type.Field("minWidth", &StyleRule::minWidth);
    type.Field("minHeight", &StyleRule::minHeight);
    type.Field("padding", &StyleRule::padding);
    type.Field("gap", &StyleRule::gap);
    type.Field("background", &StyleRule::background);
    type.Field("radius", &StyleRule::radius);
    type.Field("borderColor", &StyleRule::borderColor);
    type.Field("textColor", &StyleRule::textColor);
    type.Field("textSize", &StyleRule::textSize);
    type.Field("textAlignment", &StyleRule::textAlignment);
}

void StyleSheet::Describe(TypeBuilder<StyleSheet>& type) {
    type.Field("rules", &StyleSheet::_rules);
}

void StyleSheet::ApplyTo(const Element& element, ElementStyle& style) const {
    for (const StyleRule& rule : _rules) {
        if (rule.select.Matches(element)) style.Apply(rule);
    }
}

}  // namespace engine
