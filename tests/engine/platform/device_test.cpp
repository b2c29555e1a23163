/*
 * Checks small platform helpers: subscribers record which links and haptics get through, the frame
 * pacer is fed made-up clock times instead of waiting, and the command line reads its words from
 * lists.
 */
#include "engine/platform/command_line.h"
#include "engine/platform/haptics.h"
#include "engine/platform/links.h"
#include "engine/platform/window/frame_pacer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    Trackable listener;
    std::vector<std::string> opened;
    Links::Opened().Subscribe(&listener, [&](const std::string& address) { opened.push_back(address); });
    // Refused are addresses with no host, with another scheme, shaped like an option, or
    // containing a space or line break. None of them may reach the subscriber.
    for (const char* address : {"", "https://", "http:///etc", "file:///etc/passwd", "--help", "https://a.test/ -x",
                                "https://a.test/\n", " https://a.test"}) {
        EXPECT_FALSE(Links::Open(address)) << address;
    }
    EXPECT_TRUE(Links::Open("https://a.test/?id=1&b=2"));
    EXPECT_THAT(opened, testing::ElementsAre("https://a.test/?id=1&b=2"));
}

TEST_F(DeviceTest, NothingIsFeltWhileHapticsAreOff) {
    Trackable listener;
    std::vector<HapticPreset> felt;
    Haptics::Played().Subscribe(&listener, [&](HapticPreset preset) { felt.push_back(preset); });
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPreset::HeavyImpact);
    Haptics::SetEnabled(true);
    // What was asked for while haptics were off is dropped, not kept for later, and None is not
    // announced either.
    Haptics::Play(HapticPreset::None);
    Haptics::Play(HapticPreset::LightImpact);
    EXPECT_THAT(felt, testing::ElementsAre(HapticPreset::LightImpact));
}

TEST(FramePacerTest, KeepsTheBeatButDoesNotCatchUpAfterAStall) {
    const FramePacer::Clock::time_point start(100s);
    FramePacer pacer;
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start, 50), 0.02f);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 23ms, 50), 0.023f);
    // Due times follow the 20 ms beat from the start, so a frame 3 ms late still leaves the next
    // at 40, not 43. After the five-second stall the beat starts anew from the late frame.
    EXPECT_EQ(pacer.NextFrameDue(), start + 40ms);
    pacer.BeginFrame(start + 5s, 50);
    EXPECT_EQ(pacer.NextFrameDue(), start + 5s + 20ms);
}

TEST(CommandLineTest, ReadsValuesInBothFormsAndRefusesBadOnes) {
    // The words hold no program name. Next must step onto the option before Size can read its
    // value, and a failure in either counts as a refusal.
    const auto sizeOf = [](std::vector<const char*> words) {
        CommandLine arguments(words);
        arguments.Next();
        return arguments.Size();
    };
    EXPECT_EQ(sizeOf({"--size", "360x640"}), Vec2i(360, 640));
    EXPECT_EQ(sizeOf({"--size=360x640"}), Vec2i(360, 640));
    for (const char* bad :
         {"--size", "--size=", "--size=360", "--size=0x640", "--size=360x640x2", "--size=360x99999"}) {
        EXPECT_THROW(sizeOf({bad}), ArgumentFailure) << bad;
    }
}

}  // namespace
}  // namespace engine
