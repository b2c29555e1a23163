/*
 * Makes readable names from `std::type_info`. Both public functions start from the demangled name:
 * `TypeName` strips its namespaces and shortens strings, while `TypeLibrary` keeps only the first
 * namespace.
 */
#include "engine/base/type_name.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace engine {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string Demangle(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `std::free`. It returns null when it
    // fails, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    ReplaceAll(name, "(anonymous namespace)::", "");
    return name;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Types are PascalCase, so a qualifier that starts otherwise is a namespace.
bool IsNamespace(char first) {
    return std::islower(static_cast<unsigned char>(first)) || first == '_';
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    std::string name = Demangle(type);
    // Each pass removes one "::", so searching from the start again ends.
    // "engine::Planner::Target" becomes "Planner::Target", then "Planner+Target".
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) {
        size_t start = at;
        while (start > 0 && IsWordCharacter(name[start - 1])) --start;
        if (IsNamespace(name[start])) {
            name.erase(start, at + 2 - start);
        } else {
            name.replace(at, 2, "+");
        }
    }
    // Matches only once the loop has removed the namespaces, and only while the space before the
    // last bracket is still there, so it must stay between the two steps.
    ReplaceAll(name, "basic_string<char, char_traits<char>, allocator<char> >", "string");
    ReplaceAll(name, " >", ">");
    return name;
}

std::string TypeLibrary(const std::type_info& type) {
    const std::string name = Demangle(type);
    const size_t end = name.find_first_of(":<");
    // A '<' that comes first means that any "::" belongs to a template argument, not to the type
    // itself.
    return end != std::string::npos && name[end] == ':' && IsNamespace(name[0]) ? name.substr(0, end) : "";
}

}  // namespace engine
