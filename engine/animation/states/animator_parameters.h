#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// The id of a parameter's name: the same for every animator and in every run.
constexpr int AnimatorParameterId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// Names a parameter in a call: made from the name, or from its id.
struct AnimatorParameterKey {
    constexpr AnimatorParameterKey(int nameId) : id(nameId) {}
    constexpr AnimatorParameterKey(std::string_view text) : id(AnimatorParameterId(text)), name(text) {}
    constexpr AnimatorParameterKey(const char* text) : AnimatorParameterKey(std::string_view(text)) {}
    AnimatorParameterKey(const std::string& text) : AnimatorParameterKey(std::string_view(text)) {}

    int id;
    /// Empty when the key was made from an id.
    std::string_view name;
};

/// One value that steers a state machine. Bools and triggers are 0 or 1.
struct AnimatorParameter {
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double value = 0;
};

using AnimatorParameters = std::vector<AnimatorParameter>;

/// The parameter's place in the list, or -1.
int FindParameter(const AnimatorParameters& parameters, int id);

}  // namespace engine
