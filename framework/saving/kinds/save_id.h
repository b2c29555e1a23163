#pragma once

#include <string>

#include "framework/core/values/guid_field.h"

namespace framework {

/// A save's id, which is also its file's name. In content a bare text is the designer's id.
class SaveID {
public:
    enum class IDType { GUID, SaveID };

    static void Describe(TypeBuilder<SaveID>& type) {
        type.Field("idType", &SaveID::idType).Field("_saveID", &SaveID::_saveID).Field("_GUID", &SaveID::_guid);
        type.Shorthand("_saveID");
    }

    SaveID() : _guid(NewGUID()) {}
    explicit SaveID(std::string text) : _saveID(std::move(text)) {}

    static std::string NewGUID() { return GUIDField::NewGUID(); }

    const std::string& ToString() const { return idType == IDType::GUID ? _guid : _saveID; }
    operator const std::string&() const { return ToString(); }

    IDType idType = IDType::SaveID;

private:
    std::string _saveID;
    std::string _guid;
};

}  // namespace framework
