#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"
#include "framework/saving/service/save_core.h"

namespace framework {

/// The root folder of all saves.
class SavePath {
public:
    enum class PathType { PersistentDataPath };

    static constexpr std::string_view SAVE_FOLDER = "/saves/";

    static void Describe(TypeBuilder<SavePath>& type);

    /// Ends with a slash.
    std::string ToString() const;

private:
    PathType _type = PathType::PersistentDataPath;
};

struct DirectorySettings {
    static void Describe(TypeBuilder<DirectorySettings>& type);

    SavePath path;
    std::string extension = ".save";
    SaveCore::SerializationType serializationType = SaveCore::SerializationType::Binary;
};

/// A save slot: one folder under the root. In content, its bare name.
class SaveSubFolder {
public:
    static void Describe(TypeBuilder<SaveSubFolder>& type);

    SaveSubFolder() = default;
    explicit SaveSubFolder(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

/// An asset through which the save service gets a type binder for its formatter.
class SerializationBinderObject : public Asset {
public:
    static void Describe(TypeBuilder<SerializationBinderObject>&) {}

    virtual std::shared_ptr<const TypeBinder> Binder() const = 0;
};

}  // namespace framework
