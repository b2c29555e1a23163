#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphics/label.h"
#include "framework/data_model/applicators/text/dynamic_text.h"
#include "framework/data_model/references/property.h"

namespace framework {

/// Writes model values into a label, whose own text is the template:
///
///     - Label: {text: "Level {n}"}
///     - TextApplicator: {_textParts: [{property: models/levels#Number, wildcard: "{n}"}]}
///
/// Code can drive it too, through `SetValue`.
class TextApplicator : public DataModelApplicator {
public:
    /// In content a bare reference stands for `property`.
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        /// Without a member, the entry shows the text form of what code sets, or eases to a number when it is smooth.
        Property<> property;
        /// Empty for the whole text.
        std::string wildcard;
        /// These two count when the member is a number. A smooth one eases to each change, but not to what the
        /// member holds when the view appears.
        bool smooth = false;
        int maxDigitsAfterPoint = 0;
    };

    static void Describe(TypeBuilder<TextApplicator>& type);
    static bool IsNumberProperty(const DataModelMember* member);

    /// Shows a number or a text in place of the first entry's wildcard, at once.
    void SetValue(const std::any& value) { SetValue(0, value, true); }
    void SetValue(int dynamicBlockIndex, const std::any& value, bool immediate);

    const DynamicText::FormatterPointer& Formatter() const { return _formatter; }
    /// Counts from the next render.
    void SetFormatter(DynamicText::FormatterPointer formatter);
    const std::string& Text() const { return _text->Text(); }

    void BeforeModelBinded() override { Unsubscribe(); }
    MemberSlots GetUsedMembers() override;
    void AfterModelBinded() override { Subscribe(); }

    void OnCreate() override { EnsureDynamicText(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void FindLabel();
    /// Code may set a value before the object has ever been active.
    void EnsureDynamicText();
    std::vector<DynamicText::TextBlockDefenition> Definitions() const;
    void Subscribe();
    void Unsubscribe();
    void SendValues();
    void Show();

    std::vector<Entry> _textParts;
    /// Left out, it is the label on this object.
    Ref<Label> _text;
    Ref<Label> _textDuplicate;
    LerpSettings _lerpSettings;
    bool _useBigNumbersFormatter = false;
    /// The template. It is stored so that a copy of a live view still has it.
    std::string _defaultText;

    DynamicText::FormatterPointer _formatter;
    std::optional<DynamicText> _dynamicText;
};

}  // namespace framework
