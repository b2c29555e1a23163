#pragma once

#include <functional>
#include <string>

#include "engine/base/callback_list.h"
#include "engine/base/math/color.h"

namespace engine {

enum class AdvertFormat { Interstitial, Rewarded, Banner };
enum class BannerEdge { Top, Bottom };

struct AdvertInfo {
    AdvertFormat format = AdvertFormat::Interstitial;
    std::string networkName;
    /// What it was shown with.
    std::string placement;
    /// US dollars.
    double revenue = 0;
};

struct AdvertError {
    int code = 0;
    std::string message;
};

/// What happens to the adverts of one format. All of it is raised on the main thread.
struct AdvertEvents {
    CallbackList<const AdvertInfo&> Loaded;
    CallbackList<const AdvertError&> LoadFailed;
    CallbackList<const AdvertInfo&> Displayed;
    CallbackList<const AdvertError&, const AdvertInfo&> DisplayFailed;
    CallbackList<const AdvertInfo&> Clicked;
    CallbackList<const AdvertInfo&> RewardReceived;
    /// Follows every `Displayed`.
    CallbackList<const AdvertInfo&> Hidden;
};

struct AdvertConsent {
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
    bool hasUserConsent = false;
};

/// Finds adverts and shows them. A unit id names one stream of adverts of one format.
class IMediationService {
public:
    /// It may be called on any thread, so it must not use a `Ref`, a callback list or class-wide state. The advert may
    /// be null.
    using RevenueListener = std::function<void(const std::string& unitId, const AdvertInfo* advert)>;

    virtual ~IMediationService() = default;

    /// In lower case.
    virtual std::string PlatformName() const = 0;
    virtual void SetConsent(const AdvertConsent& consent) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    /// `Started` follows in a later frame. Until then requests are ignored.
    virtual void Start(const std::string& sdkKey) = 0;
    virtual CallbackList<>& Started() = 0;

    virtual AdvertEvents& Events(AdvertFormat format) = 0;
    /// Hears the paid impressions of every format for the rest of the run.
    virtual void SubscribeToRevenue(RevenueListener listener) = 0;

    /// `Loaded` or `LoadFailed` follows in a later frame; once, if a load is under way already.
    virtual void Load(AdvertFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdvertFormat format, const std::string& unitId) const = 0;
    /// For the formats that fill the screen. `Displayed` or `DisplayFailed` is raised inside the call.
    virtual void Show(AdvertFormat format, const std::string& unitId, const std::string& placement) = 0;

    /// The banner is centred on that edge, and hidden at first. Until it is made, requests about it are ignored.
    virtual void CreateBanner(const std::string& unitId, BannerEdge edge) = 0;
    virtual void SetBannerBackground(const Color& color) = 0;
    /// Whether the service loads new banners unasked. It does at first.
    virtual void SetBannerAutoRefresh(bool refresh) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    /// Both in density-independent points.
    virtual float AdaptiveBannerHeight(float width) const = 0;

    /// Opens a screen that shows the service's state.
    virtual void ShowDebugger() = 0;
};

}  // namespace engine
