#pragma once

#include <array>
#include <optional>
#include <thread>
#include <vector>

#include "engine/services/adverts/mediation_service.h"

namespace engine {

class AdvertCard;
class BannerStrip;
class MediationDebugger;

/// Mediation whose adverts are cards that the game draws itself; see `LocalAdvertSettings`. It keeps one unit of each
/// format, and shows one full-screen advert at a time.
class LocalMediation final : public IMediationService, public Trackable {
public:
    enum ErrorCode { kNoFill = 1, kOffline, kDisplayFailed };

    /// What a real service does now and then, on demand.
    struct Switches {
        bool noFill = false;
        bool displayFails = false;
        /// Off, revenue is reported on the main thread, so that runs repeat exactly.
        bool revenueFromOwnThread = false;
    } switches;

    /// For the debugger screen. It tells only whether there is a key.
    std::string StateAsText() const;

    std::string PlatformName() const override { return "local"; }
    void SetConsent(const AdvertConsent& consent) override { _consent = consent; }
    void SetVerboseLogging(bool verbose) override { _verbose = verbose; }
    void Start(const std::string& sdkKey) override;
    CallbackList<>& Started() override { return _started; }
    AdvertEvents& Events(AdvertFormat format) override { return UnitOf(format).events; }
    void SubscribeToRevenue(RevenueListener listener) override { _revenueListeners.push_back(std::move(listener)); }
    void Load(AdvertFormat format, const std::string& unitId) override;
    bool IsReady(AdvertFormat format, const std::string& unitId) const override;
    void Show(AdvertFormat format, const std::string& unitId, const std::string& placement) override;
    void CreateBanner(const std::string& unitId, BannerEdge edge) override;
    void SetBannerBackground(const Color& color) override;
    void SetBannerAutoRefresh(bool refresh) override { _bannerAutoRefresh = refresh; }
    void SetBannerVisible(bool visible) override;
    float AdaptiveBannerHeight(float width) const override;
    void ShowDebugger() override;

private:
    enum class Phase { Stopped, Starting, Running };

    struct Unit {
        AdvertFormat format;
        std::string id = {};
        AdvertEvents events = {};
        bool loaded = false;
        /// In unscaled time; none while no load is under way.
        std::optional<double> loadDueAt = {};
    };

    Unit& UnitOf(AdvertFormat format) { return _units[static_cast<size_t>(format)]; }
    const Unit& UnitOf(AdvertFormat format) const { return _units[static_cast<size_t>(format)]; }
    bool IsResting(AdvertFormat format) const;

    void Advance();
    void FinishLoad(Unit& unit);
    void OnBannerLoaded();
    void OpenCard(const AdvertInfo& advert);
    void OnCardGone();
    void UpdateBanner();
    void ReportRevenue(const AdvertInfo& advert);
    void Trace(AdvertFormat format, std::string_view what) const;

    Phase _phase = Phase::Stopped;
    AdvertConsent _consent;
    bool _hasKey = false;
    bool _verbose = false;
    CallbackList<> _started;
    std::array<Unit, 3> _units{{{AdvertFormat::Interstitial}, {AdvertFormat::Rewarded}, {AdvertFormat::Banner}}};

    /// The full-screen advert that is open. It counts as hidden as its card closes, or once the card is gone however
    /// that came about.
    std::optional<AdvertInfo> _showing;
    Ref<AdvertCard> _card;
    size_t _shownCount = 0;
    double _restEndsAt = 0;

    Ref<BannerStrip> _banner;
    bool _bannerVisible = false;
    bool _bannerAutoRefresh = true;
    /// Whether the loaded banner has yet to be seen.
    bool _bannerUnpaid = false;
    double _bannerRefreshAt = 0;

    Ref<MediationDebugger> _debugger;
    std::vector<RevenueListener> _revenueListeners;
    std::jthread _revenueThread;
};

}  // namespace engine
