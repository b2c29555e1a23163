#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback_list.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/scene_object.h"
#include "engine/services/analytics/analytics_services.h"
#include "game/integrations/publisher/settings.h"

namespace game {

/// The publisher's SDK, one for the run. It starts the app-metrics service, holds the player at the consent screen
/// until consent is stored, starts the other services, and then raises `OnInitialized`.
class Larkspan : public Component {
public:
    enum class BannerSize { Banner, Large, Rectangle, Smart };
    enum class BannerPosition { Top, Bottom };
    enum class AdType { Banner, RewardedVideo, Interstitial };

    static void Describe(TypeBuilder<Larkspan>& type);

    /// Raised once, at the earliest at the end of the component's first frame. Who subscribes later never hears it.
    static inline RunScoped<CallbackList<>> OnInitialized;

    /// Where the current advert of each format was asked for.
    static inline RunScoped<std::string> RewardPlacement;
    static inline RunScoped<std::string> InterstitialPlacement;
    static inline RunScoped<std::string> BannerPlacement;
    static inline RunScoped<BannerSize> CurrentBannerSize;
    /// While it is set, losing the focus does not send the banner report.
    static inline RunScoped<bool> IsVideoAdsShowing;

    /// The text of the overlay's console, and the notification that it has changed. The game writes nothing into it.
    static inline RunScoped<std::string> LOG;
    static inline RunScoped<CallbackList<>> OnLogMessage;
    static void CleanLog() { LOG->clear(); }

    static BannerPosition CurrentBannerPosition() { return _bannerPosition->value_or(BannerPosition::Bottom); }
    static void SetCurrentBannerPosition(BannerPosition position) { *_bannerPosition = position; }

    /// A `ContentFailure` when they cannot be loaded; the next use tries again.
    static game::Settings& Settings();
    static const std::string& GetPrivatePolicyLink();
    /// Anything but 0 is consent.
    static void SetGdprKey(int value);

    static void NotifyLevelStart(int level, const EventParameters& data = {});
    static void NotifyLevelCompleted(int level, bool completed, const EventParameters& data = {});
    /// The highest won level that has been offered as a milestone, in this run or an earlier one.
    static int CurrentNotifiedLeveCompleteValue();
    static void SetCurrentNotifiedLeveCompleteValue(int level);

    /// Plain text behind the local time and the SDK's name. Safe from any thread.
    static void LogInfo(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    void OnCreate() override { Node().KeepAcrossScenes(); }
    void OnStart() override { StartRoutine(StartServices()); }
    void OnFocus(bool focused) override;

private:
    Routine StartServices();
    Routine AskForConsent();
    void StartMetrics();
    void StartSocial();
    void StartMobileAnalytics();

    static inline RunScoped<std::optional<BannerPosition>> _bannerPosition;

    /// The template of the consent screen.
    Ref<SceneObject> _privatePolicy;
    /// The characters that `LOG` has room for.
    int _maxLength = 5000;
};

}  // namespace game
