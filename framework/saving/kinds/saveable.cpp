/*
 * Gives a save its round trip: registering ties it to a service, loading reads its file or falls
 * back to defaults, and saving hands its value to that service.
 */
#include "framework/saving/kinds/saveable.h"

#include "framework/saving/save_system.h"

namespace framework {

void SaveableBase::Describe(TypeBuilder<SaveableBase>& type) {
    type.Field("_saveID", &SaveableBase::_saveID);
}

SaveSystem& SaveableBase::GetSaveSystem() const {
    return *_saveSystem;
}

bool SaveableBase::Register(SaveSystem& saveSystem) {
    // Set before the id is checked, so a refused save can still ask the service whether it was
    // refused.
    _saveSystem = saveSystem;
    return saveSystem.AddSavedItem(*this);
}

bool SaveableBase::Load() {
    const bool loaded = _saveSystem->SaveExists(ID()) && TryReadFile();
    // Runs after a read that threw half way too, so partly filled data is replaced.
    if (!loaded) LoadDefault();
    SetLoadState(loaded);
    return loaded;
}

bool SaveableBase::TryReadFile() {
    try {
        DeserializeWithoutType(_saveSystem->LoadFile(ID()));
        return true;
    } catch (const std::exception& failure) {
        // A refused save shares its id with another save, whose file must stay where it is.
        if (!_saveSystem->WasRefused(*this)) _saveSystem->SetAside(ID(), failure.what());
        return false;
    }
}

void SaveableBase::Save() {
    if (!_saveSystem->WasRefused(*this)) _saveSystem->SaveFile(SerializeWithoutType(), ID());
}

}  // namespace framework
