#pragma once

#include "framework/tweening/engines/tween_engines.h"
#include "framework/tweening/handles/tween_sequence_handle.h"
#include "framework/tweening/modules/value_module.h"
#include "tests/support/engine_test.h"

namespace framework {

/// A world with nothing started but the tween engines, and a record of what tweens announce.
class TweeningTest : public EngineTest, public Trackable {
protected:
    using Texts = std::vector<std::string>;
    /// Exact in binary, and short enough to count in full.
    static constexpr float kTick = 0.0625f;

    TweeningTest() {
        Assets::Load("settings/tweening");
        TweenEngines::InitRuntimeEngines();
    }

    void Tick(int frames = 1) { RunFrames(frames, kTick); }
    static void Step(const ITweenHandle<>& handle, float seconds) { handle.Require().Update(seconds, seconds); }
    static int Running(UpdateType type = UpdateType::PerFrame) { return TweenEngines::GetEngine(type).RunningCount(); }

    Callback<ITween&> Note(std::string text) {
        return {this, [this, text = std::move(text)](ITween&) { _notes.push_back(text); }};
    }
    /// A module that notes each progress that it is given.
    PooledModule<> NoteProgress() {
        const auto note = [this](float value) { _notes.push_back(fmt::format("{:.3g}", value)); };
        return ValueModule<float>::Get([] { return 0.0f; }, note, &LerpUnclamped<float>, 1, this);
    }
    Texts TakeNotes() { return std::exchange(_notes, {}); }

    Texts _notes;
};

}  // namespace framework
