/*
 * Writes a model's state as a JSON array and reads it back. JSON does not say which type a value
 * had, so the reader finds the member first and fills a copy of its default state, whose type
 * decides how the data is read. All records are converted before the model receives them, so text
 * that fails to convert changes no member.
 */
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/text/number_format.h"
#include "framework/data_model/model/data_model.h"

namespace framework {
namespace {

using Json = nlohmann::ordered_json;

/// JSON has no numbers that are not finite, so those travel as their text.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::floating_point<T>) {
        if (!std::isfinite(value)) return FormatNumber(value);
    }
    return value;
}

template <class T>
void FromJson(T& value, const Json& json) {
    if constexpr (std::floating_point<T>) {
        using Limits = std::numeric_limits<T>;
        // NaN equals nothing, itself included, so the text forms are compared and not the numbers.
        for (const T special : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
            if (json == ToJson(special)) return void(value = special);
        }
    } else if constexpr (std::integral<T>) {
        // The library would cut 2.5 down to 2 without an error.
        if (json.is_number_float()) throw CastFailure("{} is not a whole number", json.dump());
    }
    json.get_to(value);
    if constexpr (std::integral<T>) {
        // Conversion can wrap silently: 3000000000 read into a 32-bit int becomes -1294967296,
        // whose text no longer matches.
        if (Json(value).dump() != json.dump()) throw CastFailure("{} is out of range", json.dump());
    }
}

template <class T>
void FromJson(std::vector<T>& list, const Json& json) {
    list.clear();
    // Asking for the array throws on anything else, whereas looping over the value itself would
    // take a lone number as a list of one.
    for (const Json& itemJson : json.get_ref<const Json::array_t&>()) {
        T item{};
        FromJson(item, itemJson);
        list.push_back(std::move(item));
    }
}

std::vector<DataModel::MemberSave> ReadRecords(const DataModel& model, const Json& json) {
    std::vector<DataModel::MemberSave> records;
    for (const Json& record : json.get_ref<const Json::array_t&>()) {
        const std::string guid = record.at("guid");
        const auto member = std::find_if(model.begin(), model.end(), [&](const Ref<DataModelMember>& candidate) {
            return candidate && candidate->SaveState() && candidate->GUID() == guid;
        });
        // Records of unknown members, or of members that are not saved, are skipped before their
        // data is looked at.
        if (member == model.end()) continue;
        MemberState state = (*member)->DefaultState();
        std::visit([&](auto& value) { FromJson(value, record.at("data")); }, state);
        records.push_back({guid, std::move(state)});
    }
    return records;
}

}  // namespace

std::string DataModel::SerializeAsJSON(bool prettyPrint) const {
    Json json = Json::array();
    for (const auto& [guid, data] : GetState()) {
        json.push_back({{"guid", guid}, {"data", std::visit([](const auto& value) { return ToJson(value); }, data)}});
    }
    // Bytes that are not valid UTF-8 are replaced, because the library's default is to throw on
    // them.
    return json.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

void DataModel::DeserializedAsJSON(std::string_view json) {
    std::vector<MemberSave> records;
    try {
        records = ReadRecords(*this, Json::parse(json));
    } catch (const Json::exception& exception) {
        throw ArgumentFailure("The JSON is no state of {}: {}", ToString(), exception.what());
    }
    SetState(records);
}

}  // namespace framework
