#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/pointer/picking.h"
#include "framework/data_model/menus/menu.h"
#include "tests/game/integrations/integrations_test.h"

namespace game {
namespace {

struct Shape {
    Vec2 size;
    float top = 0;
    float bottom = 0;
};
/// Phones held upright, a tablet, and the shortest safe areas that a notch and a system bar leave.
constexpr Shape kShapes[] = {
    {{540, 960}},
    {{768, 1024}},
    {{540, 1170}},
    {{540, 960}, 90, 60},
    {{540, 1170}, 110, 70},
    {{720, 1280}, 110, 80},
    {{1080, 2160}, 220, 140},
};

/// Menus on screens of several shapes, with and without a notch and a system bar: every piece that a player reads or
/// taps lies inside the safe area, and none of them covers another or the banner's strip.
class ScreensFitTest : public IntegrationsTest {
protected:
    struct Piece {
        std::string path;
        Rect onScreen;
    };

    static constexpr float kBannerUnits = 260;

    static Rect OnScreen(const SceneObject& object) {
        const Rect local = UiRect::Of(object);
        return Rect::FromMinMax(UiPicking::LocalToScreen(object, local.Min()),
                                UiPicking::LocalToScreen(object, local.Max()));
    }
    /// The lowest units of a safe area, which the banner may take.
    static Rect BannerStrip(const SceneObject& safeArea) {
        const Rect local = UiRect::Of(safeArea);
        return Rect::FromMinMax(UiPicking::LocalToScreen(safeArea, local.Min()),
                                UiPicking::LocalToScreen(safeArea, local.Min() + Vec2(local.width, kBannerUnits)));
    }

    /// Loads `yaml` on a canvas, as the screen `metrics` shows it, and opens `menu` there when it is given.
    void Show(const ScreenMetrics& metrics, std::string_view yaml, std::string_view menu = "") {
        Screen::SetMetrics(metrics);
        LoadObjects(fmt::format("- {{name: screen, components: [Canvas], children: [{}]}}", yaml));
        if (!menu.empty()) At<Menu>(fmt::format("screen/{}", menu)).Open();
        RunSeconds(1.5f);
    }

    static void ExpectApart(const std::vector<std::string>& paths, const std::optional<Rect>& banner) {
        std::vector<Piece> pieces;
        for (const std::string& path : paths) pieces.push_back({path, OnScreen(At("screen/" + path))});
        if (banner) pieces.push_back({"the banner's strip", *banner});
        const Rect safe = Screen::SafeArea();
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Rect& rect = pieces[i].onScreen;
            EXPECT_EQ(safe.Intersection(rect), rect) << pieces[i].path << " leaves the safe area";
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const Vec2 common = rect.Intersection(pieces[j].onScreen).Size();
                EXPECT_FALSE(common.x > 0.5f && common.y > 0.5f) << pieces[i].path << " overlaps " << pieces[j].path;
            }
        }
    }

    void TearDownScreen() {
        Destroy(At("screen"));
        RunFrames();
    }

    template <class Check>
    void ForEachShape(Check check) {
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(
                fmt::format("{}x{} with insets {} and {}", shape.size.x, shape.size.y, shape.top, shape.bottom));
            check(ScreenMetrics{.size = shape.size, .dpi = 320, .insets = {.bottom = shape.bottom, .top = shape.top}});
            TearDownScreen();
        }
    }
};

TEST_F(ScreensFitTest, TheWinMenuKeepsItsPiecesApart) {
    // The multiplier is offered on the fifth level, whose number is 4.
    for (const int level : {0, 4}) {
        SCOPED_TRACE(level == 4 ? "with the multiplier" : "without the multiplier");
        ForEachShape([&](const ScreenMetrics& metrics) {
            SetLevel(level);
            Show(metrics, "{from: screens/results/win_menu}", "win_menu");
            const std::string offers = level == 4 ? "safe/variants/multiplier/" : "safe/variants/regular/";
            std::vector<std::string> paths = {"win_menu/top/title", "win_menu/top/earned", "win_menu/safe/unlock"};
            for (const char* offer : level == 4 ? std::vector{"multiply", "no_thanks"} : std::vector{"next"})
                paths.push_back("win_menu/" + offers + offer);
            ExpectApart(paths, BannerStrip(At("screen/win_menu/top")));
        });
    }
}

TEST_F(ScreensFitTest, TheShopsPanelKeepsClearOfTheMoneyAndTheBanner) {
    ForEachShape([&](const ScreenMetrics& metrics) {
        Show(metrics, "{from: screens/shop/shop_menu}", "shop/shop_menu");
        ExpectApart({"shop/shop_menu/top/money_pill", "shop/shop_menu/safe/panel"},
                    BannerStrip(At("screen/shop/shop_menu/top")));
    });
}

TEST_F(ScreensFitTest, AnAdvertCardKeepsClearOfItsBar) {
    ForEachShape([&](const ScreenMetrics& metrics) {
        Show(metrics, "{name: card, from: integrations/adverts/repair_card}");
        ExpectApart({"card/top/tag", "card/top/reward_pending", "card/top/advert_close", "card/body/brand",
                     "card/body/halo", "card/body/slogan", "card/body/advert_like"},
                    std::nullopt);
    });
}

}  // namespace
}  // namespace game
