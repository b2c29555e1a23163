/*
 * Holds a generated text and a chosen one side by side, with a flag that picks the one in use, and
 * can hash a text to an int.
 */
#include "framework/core/values/guid_field.h"

#include "engine/base/guid.h"
#include "engine/base/text/unicode.h"

namespace framework {

void GUIDField::Describe(TypeBuilder<GUIDField>& type) {
    type.Field("_guid", &GUIDField::_guid);
    type.Field("_userDefinedId", &GUIDField::_userDefinedId);
    type.Field("_usingUserDefinedId", &GUIDField::_usingUserDefinedId);
    // Only the chosen id and the flag are set; `_guid` stays as it was.
    type.Shorthand([](GUIDField& field, const DataNode& node, ReadContext&) {
        if (node.AsText().empty()) node.Fail("an id cannot be empty");
        field.SetUserDefinedID(node.text);
    });
}

GUIDField GUIDField::Default() {
    GUIDField field;
    // `_guid` starts empty, so this generates one. The flag stays off, which puts the GUID in use.
    field.Validate();
    return field;
}

std::string GUIDField::NewGUID() {
    return Guid::New().ToString();
}

void GUIDField::SetUserDefinedID(std::string id) {
    _userDefinedId = std::move(id);
    _usingUserDefinedId = true;
}

// Texts that are already filled in are kept, so repeated calls do not change the identity.
void GUIDField::Validate() {
    if (_userDefinedId.empty()) _userDefinedId = kNoId;
    if (_guid.empty()) _guid = NewGUID();
}

int GUIDField::StringToHash(std::string_view text) {
    uint32_t halves[2] = {5381, 5381};
    size_t position = 0;
    // UTF-16 units go to the two halves in turn, and text from the first NUL on is ignored. For
    // "a" the first half becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. Unsigned
    // overflow wraps, and the result relies on that.
    ForEachUtf16Unit(text.substr(0, text.find('\0')), [&](char16_t unit) {
        uint32_t& half = halves[position++ % 2];
        half = (half * 33) ^ unit;
    });
    return static_cast<int>(halves[0] + halves[1] * 1566083941u);
}

}  // namespace framework
