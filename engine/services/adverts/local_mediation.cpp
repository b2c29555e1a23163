/*
 * Plays the part of an advert service inside the game. `Start` subscribes `Advance` to a frame
 * stage, and from then on `Advance` does whatever has to wait: it raises `Started`, finishes loads
 * that have come due, refreshes the banner and notices a card that has vanished. `Load` therefore
 * only sets a due time, while `Show` opens its card and raises its events within the call.
 * `_showing` holds the open advert; it blocks a second card and tells the card's callbacks whose
 * events to raise.
 */
#include "engine/services/adverts/local_mediation.h"

#include "engine/base/log.h"
#include "engine/scene/frame_stages.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/time.h"
#include "engine/services/adverts/local_advert_settings.h"
#include "engine/services/services.h"

namespace engine {
namespace {

AdvertInfo MakeAdvert(AdvertFormat format, std::string placement = {}) {
    // Nobody pays for these cards. The figures are what such adverts commonly earn, to give reports their proportions.
    constexpr double kRevenues[] = {0.01, 0.02, 0.0005};
    // The format's enum value is the index, so the figures must keep the order of `AdvertFormat`:
    // `Rewarded` is 1 and gets 0.02.
    return {format, "house", std::move(placement), kRevenues[static_cast<size_t>(format)]};
}

template <class T>
T& InstantiateLasting(const T& original) {
    T& copy = Instantiate(original);
    copy.Node().KeepAcrossScenes();
    return copy;
}

}  // namespace

void LocalMediation::Start(const std::string& sdkKey) {
    if (_phase != Phase::Stopped) return;
    _phase = Phase::Starting;
    _hasKey = !sdkKey.empty();
    FrameStages::On(FrameStage::Services).Subscribe(this, [this] { Guarded([this] { Advance(); }); });
}

void LocalMediation::Advance() {
    // The first call after `Start` only raises `Started`. The phase is `Running` by then, so
    // listeners can already call `Load`.
    if (std::exchange(_phase, Phase::Running) == Phase::Starting) return _started.Raise();
    // Catches a card that went away without `Close`, for which no `Closed` was raised.
    if (_showing && !_card) OnCardGone();
    const double now = Time::UnscaledNow();
    for (Unit& unit : _units) {
        if (unit.loadDueAt && now >= *unit.loadDueAt) FinishLoad(unit);
    }
    if (_bannerAutoRefresh && now >= _bannerRefreshAt) Load(AdvertFormat::Banner, UnitOf(AdvertFormat::Banner).id);
}

void LocalMediation::Load(AdvertFormat format, const std::string& unitId) {
    Unit& unit = UnitOf(format);
    // A second request during a load is dropped, and the unit keeps the id of the first.
    if (_phase != Phase::Running || unit.loadDueAt || (format == AdvertFormat::Banner && !_banner)) return;
    const LocalAdvertSettings& settings = LocalAdvertSettings::Current();
    unit.id = unitId;
    unit.loadDueAt = Time::UnscaledNow() + settings.loadSeconds;
    // Counted from the end of the load: requested at 100 with the default settings, it is due at
    // 100.25 and refreshed at 130.25. A failed load waits as long.
    if (format == AdvertFormat::Banner) _bannerRefreshAt = *unit.loadDueAt + settings.bannerRefreshSeconds;
    Trace(format, "requested");
}

void LocalMediation::FinishLoad(Unit& unit) {
    // The due time stays set, so the load is tried again each frame and finishes once the rest is
    // over.
    if (IsResting(unit.format)) return;
    // Cleared before the events are raised, so that a listener can call `Load` again at once.
    unit.loadDueAt.reset();
    unit.loaded = Services::IsOnline() && !switches.noFill;
    Trace(unit.format, unit.loaded ? "loaded" : "not loaded");
    if (!Services::IsOnline()) return unit.events.LoadFailed.Raise({kOffline, "The device is offline"});
    if (!unit.loaded) return unit.events.LoadFailed.Raise({kNoFill, "No advert is to be had"});
    if (unit.format == AdvertFormat::Banner) OnBannerLoaded();
    unit.events.Loaded.Raise(MakeAdvert(unit.format));
}

bool LocalMediation::IsResting(AdvertFormat format) const {
    // An open rewarded card makes interstitials rest too.
    return format == AdvertFormat::Interstitial && (_showing || Time::UnscaledNow() < _restEndsAt);
}

bool LocalMediation::IsReady(AdvertFormat format, const std::string& unitId) const {
    return UnitOf(format).loaded && UnitOf(format).id == unitId && !IsResting(format);
}

void LocalMediation::Show(AdvertFormat format, const std::string& unitId, const std::string& placement) {
    Unit& unit = UnitOf(format);
    const AdvertInfo advert = MakeAdvert(format, placement);
    const bool canShow = IsReady(format, unitId) && !_showing && !switches.displayFails;
    if (!canShow || !Guarded([&] { OpenCard(advert); })) {
        // A failed show uses up the loaded advert, so the format needs a new `Load`.
        unit.loaded = false;
        return unit.events.DisplayFailed.Raise({kDisplayFailed, "The advert could not be displayed"}, advert);
    }
    // Set only once the card is open, so a failure in `OpenCard` leaves no advert marked as
    // showing.
    _showing = advert;
    Trace(format, "displayed");
    unit.events.Displayed.Raise(advert);
    ReportRevenue(advert);
}

void LocalMediation::OpenCard(const AdvertInfo& advert) {
    const LocalAdvertSettings& settings = LocalAdvertSettings::Current();
    if (settings.cards.empty()) throw Failure("The advert settings list no cards");
    const bool rewarded = advert.format == AdvertFormat::Rewarded;
    // The count goes up with each card: with three cards, the fourth advert shows the first card
    // again.
    _card = InstantiateLasting(*settings.cards[_shownCount++ % settings.cards.size()]);
    _card->Clicked.Subscribe(this, [this] { Events(_showing->format).Clicked.Raise(*_showing); });
    _card->RewardEarned.Subscribe(this, [this] { Events(_showing->format).RewardReceived.Raise(*_showing); });
    // Without waiting for the next frame's poll, which would show what lies under the card for a frame first.
    _card->Closed.Subscribe(this, [this] {
        if (_showing) Guarded([this] { OnCardGone(); });
    });
    _card->Begin(rewarded, rewarded ? settings.rewardSeconds : settings.interstitialSeconds);
}

void LocalMediation::OnCardGone() {
    // Emptied before `Hidden` is raised, so that a listener can show the next advert and `Advance`
    // does not report this one twice.
    const AdvertInfo advert = *std::exchange(_showing, std::nullopt);
    UnitOf(advert.format).loaded = false;
    _restEndsAt = Time::UnscaledNow() + LocalAdvertSettings::Current().interstitialRest;
    Trace(advert.format, "hidden");
    Events(advert.format).Hidden.Raise(advert);
}

void LocalMediation::CreateBanner(const std::string& unitId, BannerEdge edge) {
    if (_phase != Phase::Running || _banner) return;
    UnitOf(AdvertFormat::Banner).id = unitId;
    _banner = InstantiateLasting(*LocalAdvertSettings::Current().banner);
    _banner->SetEdge(edge);
    // Applies the current visibility to the new copy, which stays hidden until a banner has
    // loaded.
    UpdateBanner();
}

void LocalMediation::SetBannerBackground(const Color& color) {
    if (_banner) _banner->SetBackground(color);
}

void LocalMediation::SetBannerVisible(bool visible) {
    if (!_banner) return;
    _bannerVisible = visible;
    UpdateBanner();
}

void LocalMediation::OnBannerLoaded() {
    // Relies on `Load` refusing banner requests while there is no `_banner`.
    _banner->ShowNextMessage();
    _bannerUnpaid = true;
    UpdateBanner();
}

void LocalMediation::UpdateBanner() {
    const bool shown = _bannerVisible && UnitOf(AdvertFormat::Banner).loaded;
    _banner->Node().SetActive(shown);
    // The flag is cleared only when the banner is shown. One that loads while hidden pays when it
    // first appears, and hiding and showing it again pays nothing more.
    if (shown && std::exchange(_bannerUnpaid, false)) ReportRevenue(MakeAdvert(AdvertFormat::Banner));
}

float LocalMediation::AdaptiveBannerHeight(float /*width*/) const {
    return BannerStrip::kHeight;
}

void LocalMediation::ReportRevenue(const AdvertInfo& advert) {
    // Captures copies, so that the report can run on another thread without touching the members.
    const auto report = [listeners = _revenueListeners, unitId = UnitOf(advert.format).id, advert] {
        for (const RevenueListener& listener : listeners) Guarded([&] { listener(unitId, &advert); });
    };
    if (!switches.revenueFromOwnThread) return report();
    // Assigning to a `std::jthread` joins the thread it held, so this waits for an earlier report
    // to finish and reports never overlap.
    _revenueThread = std::jthread(report);
}

void LocalMediation::ShowDebugger() {
    // Does nothing while a debugger is open; once that is destroyed, the next call makes a new
    // one.
    if (!_debugger) _debugger = InstantiateLasting(*LocalAdvertSettings::Current().debugger);
}

std::string LocalMediation::StateAsText() const {
    std::string text = fmt::format("Service: {}\nOnline: {}\nSDK key: {}\n", EnumName(_phase), Services::IsOnline(),
                                   _hasKey ? "set" : "not set");
    text += fmt::format("\nAge-restricted user: {}\nDo not sell: {}\nUser consent: {}\n", _consent.isAgeRestrictedUser,
                        _consent.doNotSell, _consent.hasUserConsent);
    for (const Unit& unit : _units) {
        // A unit that is loaded and loading again counts as ready.
        const char* state = unit.loaded ? "ready" : unit.loadDueAt ? "loading" : "none";
        text += fmt::format("\n{}: {}", EnumName(unit.format), IsResting(unit.format) ? "resting" : state);
    }
    return text;
}

void LocalMediation::Trace(AdvertFormat format, std::string_view what) const {
    if (_verbose) Log::Info("Local mediation: {} {}", EnumName(format), what);
}

}  // namespace engine
