/*
 * Fills a label from a template whose wildcards stand for model members or for values set by code.
 * `EnsureDynamicText` builds the template once; until then `Subscribe` and `OnFrame` do nothing. A
 * change in a bound member runs `SendValues`, which passes on the values of the bound entries and
 * renders. Rendering raises `Changed`, and `Show` copies the output to the label. An entry's
 * position in `_textParts` is its block index throughout.
 */
#include "framework/data_model/applicators/text_applicator.h"

#include "framework/core/extensions/component_ext.h"

namespace framework {
namespace {

const RegisterTypes<TextApplicator> kTypes;

}  // namespace

void TextApplicator::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("property", &Entry::property).Shorthand("property");
    type.Field("wildcard", &Entry::wildcard);
    type.Field("smooth", &Entry::smooth);
    type.Field("maxDigitsAfterPoint", &Entry::maxDigitsAfterPoint);
}

void TextApplicator::Describe(TypeBuilder<TextApplicator>& type) {
    type.Base<DataModelApplicator>();
    type.Field("_textParts", &TextApplicator::_textParts);
    type.Field("_text", &TextApplicator::_text);
    type.Field("_textDuplicate", &TextApplicator::_textDuplicate);
    type.Field("_lerpSettings", &TextApplicator::_lerpSettings);
    type.Field("_useBigNumbersFormatter", &TextApplicator::_useBigNumbersFormatter);
    type.Field("_defaultText", &TextApplicator::_defaultText);
    type.AfterLoad(&TextApplicator::FindLabel);
}

void TextApplicator::FindLabel() {
    ComponentExt::Cache(*this, _text);
}

bool TextApplicator::IsNumberProperty(const DataModelMember* member) {
    // A list's generic type is that of its items, but its text is no number.
    if (!member || Cast<IDataModelCollectionProperty<>>(member)) return false;
    const std::type_info& type = member->GetGenericType();
    // Numbers of other types are shown as text, without easing or a formatter.
    return type == typeid(float) || type == typeid(int32_t) || type == typeid(double) || type == typeid(int64_t);
}

void TextApplicator::EnsureDynamicText() {
    if (_dynamicText) return;
    // A formatter given through `SetFormatter` beforehand wins over `_useBigNumbersFormatter`.
    if (!_formatter) {
        _formatter =
            _useBigNumbersFormatter ? std::make_shared<BigNumbersFormatter>() : std::make_shared<NumbersFormatter>();
    }
    // The label's own text serves as the template. It must be read before the first `Show`, which
    // overwrites the label.
    if (_defaultText.empty()) _defaultText = _text->Text();
    // `Definitions` uses `_defaultText` for empty wildcards, so that text must be settled by now.
    _dynamicText.emplace(_defaultText, Definitions(), _lerpSettings, _formatter);
    _dynamicText->Changed.Subscribe(this, &TextApplicator::Show);
}

std::vector<DynamicText::TextBlockDefenition> TextApplicator::Definitions() const {
    constexpr int kMostDigits = 6;
    std::vector<DynamicText::TextBlockDefenition> definitions;
    for (const Entry& entry : _textParts) {
        // An entry without a wildcard replaces the whole template, so a lone entry needs none.
        const std::string& wildcard = entry.wildcard.empty() ? _defaultText : entry.wildcard;
        // Without a member, a smooth entry is a number that code sets.
        const bool number = entry.property.HasReference() ? IsNumberProperty(entry.property.Reference()) : entry.smooth;
        if (number) {
            // Digits are held to 0..6, so 9 becomes 6 and -1 becomes 0.
            definitions.push_back({true, wildcard, Clamp(entry.maxDigitsAfterPoint, 0, kMostDigits), entry.smooth});
        } else {
            definitions.push_back({false, wildcard, 0, false});
        }
    }
    return definitions;
}

void TextApplicator::SetValue(int dynamicBlockIndex, const std::any& value, bool immediate) {
    // Code may set a value before any model is bound, so the template is built on demand.
    EnsureDynamicText();
    _dynamicText->SetBlockValue(dynamicBlockIndex, value, immediate);
    // Setting a block does not render, so the label would otherwise keep its old text.
    _dynamicText->Update();
}

void TextApplicator::SetFormatter(DynamicText::FormatterPointer formatter) {
    _formatter = std::move(formatter);
    // Before the template exists the formatter is just kept for it. Afterwards it shows from the
    // next render on.
    if (_dynamicText) _dynamicText->SetFormatter(_formatter);
}

MemberSlots TextApplicator::GetUsedMembers() {
    MemberSlots slots;
    for (Entry& entry : _textParts) {
        if (entry.property.HasReference()) slots.push_back(MVVMExtensions::GetReference(entry.property));
    }
    return slots;
}

void TextApplicator::OnEnable() {
    DataModelApplicator::OnEnable();
    Subscribe();
}

void TextApplicator::OnDisable() {
    DataModelApplicator::OnDisable();
    Unsubscribe();
}

void TextApplicator::OnFrame() {
    if (_dynamicText) _dynamicText->Update(_lerpSettings.FrameTime());
}

void TextApplicator::Subscribe() {
    // A binder also binds disabled views, which subscribe when they are enabled.
    if (!_dynamicText || !IsActiveAndEnabled()) return;
    for (const Entry& entry : _textParts) {
        if (entry.property.HasReference())
            entry.property.VoidValueChanged().Subscribe(this, &TextApplicator::SendValues);
    }
    // Sends the present values at once, which covers changes made while the view was not
    // subscribed.
    SendValues();
}

void TextApplicator::Unsubscribe() {
    for (const Entry& entry : _textParts) {
        if (entry.property.HasReference()) entry.property.VoidValueChanged().UnsubscribeAll(this);
    }
}

void TextApplicator::SendValues() {
    // Read once, so that all entries of this pass are treated alike: either they jump to their
    // values or the smooth ones ease.
    const bool immediate = Appearing();
    for (int index = 0; const Entry& entry : _textParts) {
        if (entry.property.HasReference()) _dynamicText->SetBlockValue(index, entry.property.ObjectValue(), immediate);
        // Entries without a member are counted too. Skipping them would shift the later values to
        // the wrong blocks.
        ++index;
    }
    // One render after the loop, so the label is not written once per entry with half of the
    // values still old.
    _dynamicText->Update();
}

void TextApplicator::Show() {
    _text->SetText(_dynamicText->Output());
    // The second label is optional and gets the same text.
    if (_textDuplicate) _textDuplicate->SetText(_dynamicText->Output());
}

}  // namespace framework
