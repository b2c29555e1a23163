#include "framework/saving/format/record_type.h"

#include <algorithm>

#include <fmt/format.h>

namespace framework {
namespace {

std::vector<const RecordType*>& Declared() {
    static std::vector<const RecordType*> declared;
    return declared;
}

}  // namespace

RecordType::RecordType(std::string name, std::string_view library, Semantics semantics, std::vector<Member> members)
    : name(std::move(name)),
      library(library.empty() ? "" : DisplayName(library)),
      semantics(semantics),
      members(std::move(members)) {
    Declared().push_back(this);
}

const RecordType* RecordType::Find(std::string_view library, std::string_view name) {
    const auto matches = [&](const RecordType* type) { return type->name == name && type->library == library; };
    const auto found = std::ranges::find_if(Declared(), matches);
    return found != Declared().end() ? *found : nullptr;
}

std::string RecordType::DisplayName(std::string_view library) {
    if (library.empty()) return "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    return fmt::format("{}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", library);
}

std::string RecordType::GenericName(std::string_view generic, std::string_view argument, std::string_view library) {
    return fmt::format("{}`1[[{}, {}]]", generic, argument, DisplayName(library));
}

}  // namespace framework
