/*
 * Describes the folder settings for loading from content and builds the root path of the saves.
 */
#include "framework/saving/service/directory_settings.h"

#include "engine/scene/application.h"

namespace framework {

void SavePath::Describe(TypeBuilder<SavePath>& type) {
    type.Field("_type", &SavePath::_type).Shorthand("_type");
}

std::string SavePath::ToString() const {
    if (_type != PathType::PersistentDataPath) throw Failure("Save path not found");
    // Appended as text: joining with the path operator would treat the leading slash as a new
    // root. A data path of "/data" gives "/data/saves/".
    return Application::DataPath().string().append(SAVE_FOLDER);
}

void DirectorySettings::Describe(TypeBuilder<DirectorySettings>& type) {
    type.Field("path", &DirectorySettings::path);
    type.Field("extension", &DirectorySettings::extension);
    type.Field("serializationType", &DirectorySettings::serializationType);
}

void SaveSubFolder::Describe(TypeBuilder<SaveSubFolder>& type) {
    type.Field("_name", &SaveSubFolder::_name).Shorthand("_name");
}

}  // namespace framework
