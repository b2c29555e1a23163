#pragma once

#include <filesystem>
#include <sstream>

#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "engine/services/local_services.h"
#include "engine/services/services.h"
#include "framework/data_model/members/member_types.h"
#include "game/integrations/adverts/ads_manager.h"
#include "game/integrations/publisher/larkspan.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/driving/without_game.h"
#include "tests/support/engine_test.h"

namespace game {

/// The shipped integration host in an otherwise empty world.
class IntegrationsTest : public EngineTest, public Trackable {
public:
    using Lines = std::vector<std::string>;

    IntegrationsTest() { NewRun(); }

    void NewRun() {
        Restart();
        LeaveOutGameScenes();
        TheEngine().Start();
    }

    void LoadHost() { LoadObjects("- {from: integrations/host}"); }
    /// With consent given, until the first adverts have loaded or failed to. The events so far are dropped.
    void StartServices() {
        Larkspan::SetGdprKey(1);
        LoadHost();
        RunSeconds(0.5f);
        std::filesystem::remove_all(EventFilePath("any").parent_path());
    }

    static LocalServices& Local() { return LocalServices::Current(); }
    static AdsManager& Adverts() { return *AdsManager::Instance(); }
    static void SetLevel(int level) { Assets::Load<IntProperty>("models/levels#CurrentLevelNumber").SetValue(level); }

    /// The service's events since the last call, each as its name and its parameters, without quotation marks.
    static Lines TakeEvents(std::string_view service) {
        if (!std::filesystem::exists(EventFilePath(service))) return {};
        std::istringstream file(ReadWholeFile(EventFilePath(service)));
        std::filesystem::remove(EventFilePath(service));
        Lines events;
        for (std::string line; std::getline(file, line);) {
            std::erase(line, '"');
            line = line.substr(line.find("event:") + std::strlen("event:"));
            line.pop_back();
            events.push_back(line.replace(line.find(",parameters:"), std::strlen(",parameters:"), " "));
        }
        return events;
    }

    /// The messages so far that contain `text`, from there on.
    Lines Logged(std::string_view text) const {
        Lines found;
        for (const LogMessage& message : Messages()) {
            if (const size_t at = message.text.find(text); at != std::string::npos)
                found.push_back(message.text.substr(at));
        }
        return found;
    }

    void Tap(std::string_view name) {
        RunFrames();
        finger.Tap(TapPointOf(name));
        RunFrames(2);
    }

    ScriptedFinger finger{[this] { RunFrames(); }};
};

}  // namespace game
