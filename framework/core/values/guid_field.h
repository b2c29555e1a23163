#pragma once

#include <string>
#include <string_view>

#include "engine/types/describe.h"
#include "framework/framework.h"

namespace framework {

/// The identity of a data model, a member, a scene or an item: a generated GUID, or an id that the author chose.
/// In content a bare text is the author's id.
class GUIDField {
public:
    static void Describe(TypeBuilder<GUIDField>& type);

    /// With a fresh GUID in use. One that is default-constructed has none, and its `Value` is empty.
    static GUIDField Default();
    /// A random GUID as 36 characters of text.
    static std::string NewGUID();

    /// The id in use.
    const std::string& Value() const { return _usingUserDefinedId ? _userDefinedId : _guid; }
    const std::string& ToString() const { return Value(); }
    operator const std::string&() const { return Value(); }

    void SetUserDefinedID(std::string id);
    /// Fills in whichever of the two texts is empty.
    void Validate();

    int GetHashCode() const { return StringToHash(Value()); }
    /// The hash by which members are found. Code holds values of it, so it can never change.
    static int StringToHash(std::string_view text);

private:
    static constexpr const char* kNoId = "NO_ID";

    std::string _guid;
    std::string _userDefinedId = kNoId;
    bool _usingUserDefinedId = false;
};

}  // namespace framework
