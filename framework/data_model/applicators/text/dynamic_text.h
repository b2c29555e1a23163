#pragma once

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/collections/pooled.h"
#include "framework/data_model/applicators/text/numbers_formatter.h"
#include "framework/data_model/binding/data_model_applicator.h"

namespace framework {

/// A template split once into fixed text and the values that stand for its wildcards. Dynamic block `i` is that of
/// definition `i`, wherever its wildcard stands. Values are shown as `BoxedToText` gives them.
class DynamicText {
public:
    using LerpSettings = DataModelApplicator::LerpSettings;
    using FormatterPointer = std::shared_ptr<const NumbersFormatter>;

    struct TextBlockDefenition {
        bool isNumber = false;
        /// Only its first occurrence is replaced.
        std::string wildcart;
        int digitsAfterPoint = 0;
        bool smooth = false;
    };

    /// Eases one number, in steps no smaller than its last shown digit.
    class Lerper {
    public:
        Lerper(LerpSettings settings, int maxDigitsAfterPoint, bool smooth);

        double Current() const { return _current; }
        int MaxDigitsAfterPoint() const { return _maxDigitsAfterPoint; }
        double TargetValue() const { return _target; }
        void SetTargetValue(double target);
        /// True when `Current` has moved.
        bool Update(float delta);
        void CompleteLerp();

        static double Lerp(double a, double b, double t);

    private:
        float Duration() const { return _smooth ? _lerpSettings.smoothTime : 0; }

        double _start = 0;
        double _target = 0;
        double _current = 0;
        float _elapsedTime = 0;
        LerpSettings _lerpSettings;
        bool _smooth;
        int _maxDigitsAfterPoint;
    };

    class TextBlock {
    public:
        static TextBlock Static(std::string_view text);
        static TextBlock DynamicText();
        static TextBlock DynamicNumber(Lerper lerper, FormatterPointer formatter);

        bool IsDynamic() const { return _isDynamic; }
        bool IsNumber() const { return NumberLerper.has_value(); }
        /// A static block refuses every value, and a number block one whose text is no number.
        void SetValue(const std::any& value, bool immediate);
        std::string GetValue() const;
        void AppendTo(std::string& text) const;

        std::optional<Lerper> NumberLerper;
        FormatterPointer Formatter;

    private:
        std::string _value;
        bool _isDynamic = false;
    };

    /// It fails when a wildcard is missing from the template, or two overlap.
    DynamicText(std::string_view text, std::span<const TextBlockDefenition> definitions, const LerpSettings& settings,
                const FormatterPointer& formatter);

    /// Does not render. An unknown block is a `RangeFailure`.
    void SetBlockValue(int dynamicBlockIndex, const std::any& value, bool immediate);
    /// Takes one value for each dynamic block, and renders.
    void SetBlocksValues(std::span<const std::any> values);
    /// Counts from the next render.
    void SetFormatter(const FormatterPointer& formatter);

    /// Renders.
    void Update();
    /// Eases the numbers on by so many seconds, and renders if that shows.
    void Update(float delta);

    const std::string& Output() const { return _output; }
    /// After each render.
    CallbackList<> Changed;

private:
    void AddStatic(std::string_view text);

    PooledList<TextBlock> _textBlocks;
    PooledMap<int, size_t> _dynamicBlockToIndex;
    std::string _output;
};

}  // namespace framework
