#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "framework/saving/format/save_value.h"
#include "framework/saving/kinds/save_id.h"

namespace framework {

class SaveSystem;

/// A save: an asset with an id that the save service loads from its file and writes back.
class SaveableBase : public Asset {
public:
    static void Describe(TypeBuilder<SaveableBase>& type);

    virtual std::string ID() const { return _saveID.ToString(); }
    /// False when the id is taken.
    virtual bool Register(SaveSystem& saveSystem);

    /// True when a file was read. With none, or one that cannot be read, the save takes its defaults.
    virtual bool Load();
    virtual void Save();
    /// Must undo whatever a `DeserializeWithoutType` that failed half way has done.
    virtual void LoadDefault() = 0;
    virtual void SetLoadState(bool state) { _successfulyLoaded = state; }

    /// Takes the root of a file. Content of another kind is a `Failure`.
    virtual void DeserializeWithoutType(const SaveValue& file) = 0;
    virtual SaveValue SerializeWithoutType() = 0;

    bool SuccessfulyLoaded() const { return _successfulyLoaded; }
    /// The service that it was registered with.
    SaveSystem& GetSaveSystem() const;

private:
    bool TryReadFile();

    SaveID _saveID;
    bool _successfulyLoaded = false;
    Ref<SaveSystem> _saveSystem;
};

/// A save whose file holds one `T`, which says how it is stored:
///
///     SaveValue ToSave() const;
///     static T FromSave(const SaveValue& value);
template <class T>
class Saveable : public SaveableBase {
public:
    /// The loaded data.
    T& File() { return _file; }
    const T& File() const { return _file; }

    virtual const T& Serialize() { return _file; }
    virtual void Deserialize(T data) { _file = std::move(data); }

    void DeserializeWithoutType(const SaveValue& file) final { Deserialize(T::FromSave(file)); }
    SaveValue SerializeWithoutType() final { return Serialize().ToSave(); }

private:
    T _file;
};

}  // namespace framework
