/*
 * Splits a template into a list of blocks and joins them again into `_output` whenever it renders.
 * The constructor finds the wildcards, puts static blocks between them and records where each
 * definition's block went. Values are then set by definition index, and the parameterless `Update`
 * renders and raises `Changed`. The timed `Update` moves the numbers on and renders only if one of
 * them moved visibly.
 */
#include "framework/data_model/applicators/text/dynamic_text.h"

#include <algorithm>

namespace framework {
namespace {

// Keeps the definition's index with its position, because sorting by position loses the order of
// the definitions.
struct Occurrence {
    size_t position;
    int definition;
};

/// In the order of the text.
std::vector<Occurrence> FindWildcards(std::string_view text,
                                      std::span<const DynamicText::TextBlockDefenition> definitions) {
    std::vector<Occurrence> found;
    for (const auto& definition : definitions) {
        const size_t position = text.find(definition.wildcart);
        if (position == std::string_view::npos) throw Failure("Wildcart {} not defined", definition.wildcart);
        // Each definition adds exactly one entry or throws, so the size before adding is the
        // definition's index.
        found.push_back({position, static_cast<int>(found.size())});
    }
    std::ranges::stable_sort(found, {}, &Occurrence::position);
    return found;
}

}  // namespace

DynamicText::DynamicText(std::string_view text, std::span<const TextBlockDefenition> definitions,
                         const LerpSettings& settings, const FormatterPointer& formatter) {
    size_t cursor = 0;
    // "HP {0}/{1}" with the wildcards "{0}" and "{1}" gives "HP ", dynamic 0, "/", dynamic 1, so
    // the map holds 0 to 1 and 1 to 3. Nothing follows the last wildcard, so no block is added for
    // it.
    for (const auto& [position, index] : FindWildcards(text, definitions)) {
        const auto& [isNumber, wildcard, digits, smooth] = definitions[index];
        // Two definitions with the same nonempty wildcard also end here, since both find its first
        // occurrence.
        if (position < cursor) throw ArgumentFailure("The wildcard {} overlaps another in \"{}\"", wildcard, text);
        AddStatic(text.substr(cursor, position - cursor));
        // Has to come before the block is added, while the size is still the index that the block
        // will get.
        _dynamicBlockToIndex.Add(index, _textBlocks.size());
        _textBlocks.push_back(isNumber ? TextBlock::DynamicNumber(Lerper(settings, digits, smooth), formatter)
                                       : TextBlock::DynamicText());
        cursor = position + wildcard.size();
    }
    AddStatic(text.substr(cursor));
}

void DynamicText::AddStatic(std::string_view text) {
    if (!text.empty()) _textBlocks.push_back(TextBlock::Static(text));
}

void DynamicText::SetBlockValue(int dynamicBlockIndex, const std::any& value, bool immediate) {
    _textBlocks[_dynamicBlockToIndex.At(dynamicBlockIndex)].SetValue(value, immediate);
}

void DynamicText::SetBlocksValues(std::span<const std::any> values) {
    for (int index = 0; const std::any& value : values) SetBlockValue(index++, value, false);
    // Too many values already fail in `SetBlockValue`, so this catches too few. By then the given
    // values are set, but not rendered.
    if (values.size() != _dynamicBlockToIndex.Count()) {
        throw Failure("DynamicText initialized with {} dynamic blocks, but updated with {}",
                      _dynamicBlockToIndex.Count(), values.size());
    }
    Update();
}

void DynamicText::SetFormatter(const FormatterPointer& formatter) {
    for (TextBlock& block : _textBlocks) {
        if (block.IsNumber()) block.Formatter = formatter;
    }
}

void DynamicText::Update() {
    _output.clear();
    for (const TextBlock& block : _textBlocks) block.AppendTo(_output);
    Changed.Raise();
}

void DynamicText::Update(float delta) {
    bool changed = false;
    // `|=` evaluates its right side for each block. A short-circuiting `||` would stop moving the
    // other numbers once one had changed.
    for (TextBlock& block : _textBlocks) changed |= block.IsNumber() && block.NumberLerper->Update(delta);
    if (changed) Update();
}

}  // namespace framework
