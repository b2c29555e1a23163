/*
 * Lets a script show adverts, change how the local services behave, check whether play is paused,
 * and print the events a service has written. Words are checked when the script is read, while the
 * advert manager and the services are looked up only when a step runs. Printing events remembers,
 * for each service, how far its file has been read, so successive steps continue from one another.
 */
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/services/local_services.h"
#include "game/integrations/adverts/ads_manager.h"
#include "tests/playtest/command.h"

namespace playtest {
namespace {

using namespace game;

AdsManager& Adverts() {
    const Ref<AdsManager> adverts = AdsManager::Instance();
    if (!adverts) throw Failure("There is no advert manager");
    return *adverts;
}

// Must agree with SwitchNamed, which takes any name it does not test for as the last of these.
constexpr std::string_view kSwitches[] = {"offline", "no_fill", "display_fails", "revenue_thread"};

bool& SwitchNamed(std::string_view name) {
    LocalServices& services = LocalServices::Current();
    if (name == "offline") return services.online;
    if (name == "no_fill") return services.mediation.switches.noFill;
    if (name == "display_fails") return services.mediation.switches.displayFails;
    return services.mediation.switches.revenueFromOwnThread;
}

bool ReadOnOff(Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word != "on" && word != "off") throw ArgumentFailure("Expected \"on\" or \"off\", not \"{}\"", word);
    return word == "on";
}

Step ReadSwitch(Arguments& arguments) {
    std::string name = arguments.Word();
    if (std::ranges::find(kSwitches, name) == std::end(kSwitches))
        throw ArgumentFailure("There is no switch \"{}\": offline, no_fill, display_fails or revenue_thread", name);
    // Offline is the one switch that is on when the service's flag is off.
    const bool on = ReadOnOff(arguments) != (name == "offline");
    // For "offline on" the comparison is true != true, so `online` becomes false; for "no_fill on"
    // it is true != false, so `noFill` becomes true.
    return [name, on](Playthrough&) { SwitchNamed(name) = on; };
}

Step ReadExpect(Arguments& arguments) {
    const std::string state = arguments.Word();
    if (state != "paused" && state != "running") throw ArgumentFailure("Expected \"paused\" or \"running\"");
    return [paused = state == "paused"](Playthrough&) {
        // The message names the opposite of what was expected, as that is the state play was found
        // in.
        if ((Time::Scale() == 0) != paused) throw Failure("Play is {}", paused ? "running" : "paused");
    };
}

Step ReadAdvert(Arguments& arguments) {
    const std::string kind = arguments.Word();
    if (kind == "interstitial") {
        // The placement is the whole rest of the line, so it may contain blanks.
        return [placement = arguments.Rest()](Playthrough&) { Adverts().ShowInterstitial(placement); };
    }
    if (kind == "rewarded") {
        return [placement = arguments.Rest()](Playthrough&) {
            AdsManager& adverts = Adverts();
            adverts.ShowRewardedVideo(placement, {&adverts, [placement] { Log::Info("Rewarded at {}", placement); }});
        };
    }
    if (kind == "switch") return ReadSwitch(arguments);
    if (kind == "expect") return ReadExpect(arguments);
    throw ArgumentFailure("Expected \"interstitial\", \"rewarded\", \"switch\" or \"expect\", not \"{}\"", kind);
}

/// Prints the events that the service has written since the last time, one a line, without their time.
Step ReadEvents(Arguments& arguments) {
    return [service = arguments.Word()](Playthrough&) {
        // Shared by all steps of the command and kept between them; a service not seen before
        // starts at 0.
        static std::map<std::string, std::streamoff> printedUpTo;
        const std::filesystem::path path = EventFilePath(service);
        // Taking an error code keeps a missing file from throwing. The size then comes back as the
        // largest value, the offset stays as it is, and the loop below reads nothing.
        std::error_code missing;
        // A full file starts again.
        if (std::cmp_less(std::filesystem::file_size(path, missing), printedUpTo[service])) printedUpTo[service] = 0;
        std::ifstream file(path);
        file.seekg(printedUpTo[service]);
        for (std::string line; std::getline(file, line);) {
            nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
            fmt::print("{}: {} {}\n", service, event["event"].get<std::string>(), event["parameters"].dump());
        }
        // Reading to the end leaves the stream in a failed state, in which tellg would return -1.
        // For a file that did not open it is still -1, so the stored offset is kept.
        file.clear();
        if (const std::streamoff end = file.tellg(); end > 0) printedUpTo[service] = end;
    };
}

const Command kAdvert{"advert", &ReadAdvert};
const Command kEvents{"events", &ReadEvents};

}  // namespace
}  // namespace playtest
