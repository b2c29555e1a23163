/*
 * Script commands that write, print, compare and save values in the game's data models. Each
 * reader takes its words while the script is being loaded and returns a step that looks its
 * property up by id only when it runs. An unknown id or an unparsable value therefore fails at
 * that line of the run, while an unknown comparison already stops the script from loading.
 */
#include "tests/playtest/models.h"

#include <compare>
#include <map>

#include "engine/base/text/number_parse.h"
#include "engine/content/assets.h"
#include "framework/saving/save_system.h"
#include "tests/playtest/command.h"

namespace playtest {
namespace {

using namespace framework;

// A type without a branch here ends in nullopt, which ParseFor reports as a failure.
template <class T>
std::optional<T> Parse(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) return ParseBool(text);
    if constexpr (std::is_same_v<T, int32_t>) return ParseInt(text);
    if constexpr (std::is_same_v<T, int64_t>) return ParseInt64(text);
    if constexpr (std::is_same_v<T, float>) return ParseFloat(text);
    if constexpr (std::is_same_v<T, double>) return ParseDouble(text);
    if constexpr (std::is_same_v<T, std::string>) return text;
    return std::nullopt;
}

/// `text` as a value of the member's type.
MemberState ParseFor(const DataModelMember& member, const std::string& text) {
    // The visit serves only to pick `T` from what the member holds now; the current value itself
    // is ignored.
    const auto parse = [&]<class T>(const T&) -> MemberState {
        if (const std::optional<T> value = Parse<T>(text)) return *value;
        throw Failure("\"{}\" is no value for {}", text, member.GUID());
    };
    return std::visit(parse, member.State());
}

Step ReadSet(Arguments& arguments) {
    std::string id = arguments.Word();
    return
        [id, text = arguments.Rest()](Playthrough&) { ModelProperty(id).SetState(ParseFor(ModelProperty(id), text)); };
}

Step ReadPrint(Arguments& arguments) {
    return [id = arguments.Word()](Playthrough&) {
        fmt::print("{}={}\n", id, BoxedToText(ModelProperty(id).ObjectValue()));
    };
}

Step ReadExpect(Arguments& arguments) {
    static const std::map<std::string, bool (*)(std::partial_ordering)> kComparisons{
        {"==", &std::is_eq},   {"!=", &std::is_neq}, {"<", &std::is_lt},
        {"<=", &std::is_lteq}, {">", &std::is_gt},   {">=", &std::is_gteq}};

    std::string id = arguments.Word();
    const auto comparison = kComparisons.find(arguments.Word());
    if (comparison == kComparisons.end()) throw ArgumentFailure("Expected one of == != < <= > >=");
    return [id, holds = comparison->second, text = arguments.Rest()](Playthrough&) {
        const DataModelMember& member = ModelProperty(id);
        // ParseFor gives the text the member's own type, so values of one type are compared. An
        // unordered result, as from a NaN, satisfies only `!=`.
        if (!holds(member.State() <=> ParseFor(member, text)))
            throw Failure("{} is {}", id, StateToText(member.State()));
    };
}

Step ReadSave(Arguments&) {
    return [](Playthrough&) { Assets::Load<SaveSystem>("saves/save_system").AutoSaver().InvokeSave(); };
}

const Command kSet{"set", &ReadSet};
const Command kPrint{"print", &ReadPrint};
const Command kExpect{"expect", &ReadExpect};
const Command kSave{"save", &ReadSave};

}  // namespace
}  // namespace playtest
