#include "framework/saving/kinds/save_package.h"

namespace framework {
namespace {

const RegisterTypes<SavePackage> kTypes;

}  // namespace

void SavePackage::Describe(TypeBuilder<SavePackage>& type) {
    type.Base<AdaptableSave>();
    type.Field("_subSaves", &SavePackage::_subSaves);
}

bool SavePackage::Register(SaveSystem& saveSystem) {
    bool allAccepted = AdaptableSave::Register(saveSystem);
    for (const Ref<SaveableBase>& save : _subSaves) allAccepted &= save->Register(saveSystem);
    return allAccepted;
}

void SavePackage::SetLoadState(bool state) {
    AdaptableSave::SetLoadState(state);
    for (const Ref<SaveableBase>& save : _subSaves) save->SetLoadState(state);
}

void SavePackage::LoadDefault() {
    Deserialize({});
}

const AdaptableSave::RuntimeData& SavePackage::Serialize() {
    File().Clear();
    for (const Ref<SaveableBase>& save : _subSaves) File().Add(save->ID(), save->SerializeWithoutType());
    return File();
}

void SavePackage::Deserialize(RuntimeData entries) {
    File() = std::move(entries);
    for (const Ref<SaveableBase>& save : _subSaves) {
        const SaveValue* saved = File().Find(save->ID());
        saved ? save->DeserializeWithoutType(*saved) : save->LoadDefault();
    }
}

}  // namespace framework
