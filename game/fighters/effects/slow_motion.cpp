#include "game/fighters/effects/slow_motion.h"

#include "engine/base/run_scoped.h"
#include "engine/scene/time.h"
#include "framework/tweening/handles/tween_handle.h"

namespace game {
namespace {

RunScoped<TweenHandle> _currentSlowmoTween;
RunScoped<Curve> _timescaleOverDuration;
RunScoped<bool> _paused;

void SetScaleUnlessPaused(float scale) {
    if (!*_paused) Time::SetScale(std::max(scale, 0.0f));
}

}  // namespace

void SlowmoConfig::Describe(TypeBuilder<SlowmoConfig>& type) {
    type.Field("duration", &SlowmoConfig::duration);
    type.Field("timescaleOverDuration", &SlowmoConfig::timescaleOverDuration);
}

void SlowMotion::Start(const SlowmoConfig& config) {
    Stop();
    // A tween without a duration never ends.
    if (config.duration <= 0) return SetScaleUnlessPaused(1);
    *_timescaleOverDuration = config.timescaleOverDuration;
    *_currentSlowmoTween =
        Tween::Create(config.duration)
            .SetIgnoreTimescale(true)
            .AddOnUpdate([](float progress) { SetScaleUnlessPaused(_timescaleOverDuration->Evaluate(progress)); })
            .AddOnComplete([] { SetScaleUnlessPaused(1); });
    _currentSlowmoTween->Push();
    // A full engine drops the run, which would leave the time as slow as the stopped one had made it.
    if (!_currentSlowmoTween->IsAlive()) return SetScaleUnlessPaused(1);
    if (*_paused) _currentSlowmoTween->SetPauseIfAlive(true);
}

void SlowMotion::Stop() {
    _currentSlowmoTween->StopIfAlive();
}

void SlowMotion::SetPause(bool pause) {
    if (std::exchange(*_paused, pause) == pause) return;
    _currentSlowmoTween->SetPauseIfAlive(pause);
    Time::SetScale(pause ? 0 : 1);
}

}  // namespace game
