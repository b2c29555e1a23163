#include "engine/platform/preferences.h"

#include <cmath>
#include <map>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/math/scalar.h"
#include "engine/base/run_scoped.h"
#include "engine/base/text/json_text.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_stages.h"

namespace engine {
namespace {

/// Of what is read, and of what is written, so that whatever is written reads back.
constexpr size_t kMaxFileBytes = 1 << 20;

using Number = std::variant<int, float>;
using Numbers = std::map<std::string, Number, std::less<>>;

Number ReadNumber(const std::string& key, const nlohmann::json& json) {
    const double value = json.is_number() ? json.get<double>() : NAN;
    if (json.is_number_integer() && ToInt(value) == value) return ToInt(value);
    if (json.is_number_float() && std::abs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
    throw Failure("\"{}\" holds no usable number", key);
}

Numbers Parse(const std::string& text) {
    const nlohmann::json json = ParseJsonObject(text);
    Numbers numbers;
    for (const auto& [key, value] : json.items()) numbers[key] = ReadNumber(key, value);
    return numbers;
}

/// On one line: indenting would make a file that was read too long to be written back.
std::string Print(const Numbers& numbers) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : numbers) std::visit([&](auto value) { json[entry.first] = value; }, entry.second);
    std::string text = json.dump() + "\n";
    if (text.size() > kMaxFileBytes) throw FileFailure("they would be over {} bytes, more than is read", kMaxFileBytes);
    return text;
}

class PreferenceFile : public Trackable {
public:
    PreferenceFile() : _path(Application::DataPath() / "preferences.json") {
        FrameStages::On(FrameStage::Services).Subscribe(this, &PreferenceFile::SaveOnce);
        try {
            if (AnythingAt(_path)) _numbers = Parse(ReadWholeFile(_path, kMaxFileBytes));
        } catch (const Failure& failure) {
            // Not logged here: a listener of the log may ask for a preference, and would begin to read the file again.
            _complaint = failure.what();
            _isDamaged = true;
        }
    }
    ~PreferenceFile() override { SaveOnce(); }

    /// A damaged file is kept aside once the file is made, and then reported.
    void Complain() {
        if (_complaint.empty()) return;
        const std::string complaint = std::exchange(_complaint, "");
        Log::Error("The preferences in {} are damaged and take their defaults: {}. {}", _path.string(), complaint,
                   DataFolder::SetAside(_path));
    }

    const Numbers& Values() const { return _numbers; }
    Numbers& Edit() {
        _isUnsaved = _wantsSave = true;
        return _numbers;
    }

    bool Save() {
        _wantsSave = false;
        if (!DataFolder::IsOurs()) return false;
        try {
            // A damaged file that could not be kept aside is not written over.
            if (_isDamaged && AnythingAt(_path)) SetFileAside(_path);
            _isDamaged = false;
            if (_isUnsaved) WriteFileAtomically(_path, Print(_numbers));
            _isUnsaved = false;
        } catch (const FileFailure& failure) {
            Log::Error("The preferences were not saved: {}", failure.what());
        }
        return !_isUnsaved;
    }

private:
    /// A write that failed is tried again with the next change, not in every frame.
    void SaveOnce() {
        if (_wantsSave) Save();
    }

    std::filesystem::path _path;
    Numbers _numbers;
    std::string _complaint;
    bool _isDamaged = false;
    bool _isUnsaved = false;
    bool _wantsSave = false;
};

PreferenceFile& File() {
    static RunScoped<PreferenceFile> file;
    file->Complain();
    return *file;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Numbers& numbers = File().Values();
    const auto found = numbers.find(key);
    const T* value = found != numbers.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}

void Set(std::string_view key, Number value) {
    if (!IsJsonText(key)) throw ArgumentFailure("A preference's key must be UTF-8, and \"{}\" is not", key);
    const Numbers& numbers = File().Values();
    const auto found = numbers.find(key);
    if (found == numbers.end() || found->second != value) File().Edit()[std::string(key)] = value;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) throw ArgumentFailure("The preference \"{}\" cannot be {}", key, value);
    Set(key, value);
}

bool Preferences::Has(std::string_view key) {
    return File().Values().contains(key);
}

void Preferences::Delete(std::string_view key) {
    if (Has(key)) File().Edit().erase(std::string(key));
}

void Preferences::DeleteAll() {
    File().Edit().clear();
}

bool Preferences::Save() {
    return File().Save();
}

}  // namespace engine
