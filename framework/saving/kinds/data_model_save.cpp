#include "framework/saving/kinds/data_model_save.h"

#include "framework/saving/format/save_lists.h"

namespace framework {
namespace {

const RegisterTypes<DataModelSave> kTypes;

const RecordType kMemberSave("vellumark.MVVM.Runtime.DataModel+MemberSave", "vellumark.MVVM.Runtime",
                             RecordType::Semantics::Value, {{"guid", SlotType::Text()}, {"data", SlotType::Object()}});

template <class T>
SlotType SlotTypeOf() {
    const std::optional<Primitive> primitive = SaveValue(T()).PrimitiveKind();
    return primitive ? SlotType::Of(*primitive) : SlotType::Text();
}

template <class T>
SaveValue Encode(const T& value) {
    return value;
}

template <class T>
SaveValue Encode(const std::vector<T>& list) {
    std::vector<SaveValue> items;
    for (size_t i = 0; i < list.size(); ++i) items.emplace_back(T(list[i]));
    return SaveList::Make(SlotTypeOf<T>(), std::move(items));
}

template <class T>
void Decode(T& value, const SaveValue& saved) {
    value = saved.As<T>();
}

void Decode(std::string& text, const SaveValue& saved) {
    text = saved.AsTextOrEmpty();
}

template <class T>
void Decode(std::vector<T>& list, const SaveValue& saved) {
    if (SaveList::ItemTypeOf(saved) != SlotTypeOf<T>())
        throw CastFailure("{} is not the member's kind of list", saved.TypeText());
    list.clear();
    for (const SaveValue& savedItem : SaveList::Items(saved)) {
        T item{};
        Decode(item, savedItem);
        list.push_back(std::move(item));
    }
}

SaveValue EncodeState(const DataModel& model) {
    std::vector<SaveValue> records;
    for (const auto& [guid, state] : model.GetState()) {
        const SaveValue data = std::visit([](const auto& value) { return Encode(value); }, state);
        records.push_back(SaveValue::MakeRecord(kMemberSave, {guid, data}));
    }
    return SaveValue::MakeArray(SlotType::Of(kMemberSave), std::move(records));
}

/// Each record is read as the type of its member. Those of members that the model no longer has may hold anything.
std::vector<DataModel::MemberSave> DecodeState(const DataModel& model, const SaveValue& saved) {
    const SaveEntries records = SaveEntries::FromRecords(saved, kMemberSave);
    std::vector<DataModel::MemberSave> state;
    for (auto& [guid, data] : model.GetState()) {
        const SaveValue* savedData = records.Find(guid);
        if (!savedData) continue;
        std::visit([&](auto& value) { Decode(value, *savedData); }, data);
        state.push_back({std::move(guid), std::move(data)});
    }
    return state;
}

}  // namespace

void DataModelSave::Describe(TypeBuilder<DataModelSave>& type) {
    type.Base<AdaptableSave>();
    type.Field("_models", &DataModelSave::_models);
}

std::vector<DataModel*> DataModelSave::EnumerateModels() const {
    std::vector<DataModel*> models;
    for (const Ref<DataModel>& model : _models) models.push_back(&*model);
    for (const Ref<DataModel>& model : RuntimeModels) {
        if (model) models.push_back(model.Get());
    }
    return models;
}

const AdaptableSave::RuntimeData& DataModelSave::Serialize() {
    File().Clear();
    for (const DataModel* model : EnumerateModels()) File().Add(model->GUID(), EncodeState(*model));
    return File();
}

void DataModelSave::Deserialize(RuntimeData entries) {
    File() = std::move(entries);
    for (const Ref<DataModel>& model : _models) LoadModel(*model);
}

void DataModelSave::LoadModel(DataModel& model) const {
    const SaveValue* saved = File().Find(model.GUID());
    saved ? model.SetState(DecodeState(model, *saved)) : model.SetDefaultState();
}

}  // namespace framework
