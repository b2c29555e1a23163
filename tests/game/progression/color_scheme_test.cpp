/*
 * Loads one scheme over one material and checks both directions: the scheme's overrides are
 * written into the shared material, and the material's present values can be read back into the
 * scheme.
 */
#include "game/progression/colors/color_scheme.h"

#include "tests/support/engine_test.h"

namespace game {
namespace {

using ColorSchemeTest = EngineTest;

TEST_F(ColorSchemeTest, ASchemeRestylesItsMaterialsInOrderAndCanReadThemBack) {
    WriteContent("paint", "type: Material\ntexture: {size: 4}");
    WriteContent("scheme", R"(
type: ColorScheme
_materialOverrides:
  - _overrides: [ColorOverride]
  - _material: paint
    _overrides:
      - ColorOverride
      - {type: ColorOverride, _value: [0, 0, 1]}
      - {type: ColorOverride, _shaderPropertyPath: _EmissionColor}
      - TextureOverride)");
    LoadObjects("- {name: look, components: [ColorSchemesManager: {_scheme: scheme}]}");
    auto& paint = Assets::Load<Material>("paint");
    // Two entries write the main colour, and the later one wins with blue.
    EXPECT_EQ(paint.MainColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(paint.GetColor("_EmissionColor"), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(paint.GetTexture("_MainTex"));

    auto& scheme = Assets::Load<ColorScheme>("scheme");
    const ColorScheme& copy = Instantiate(scheme);
    EXPECT_THAT(scheme.GetUsedMaterials(), testing::ElementsAre(&paint));
    // The copy was made while the scheme held blue. LoadValues then gives the black to the
    // original alone, so each applies its own.
    paint.SetMainColor(kBlack);
    scheme.LoadValues();
    copy.ApplyScheme();
    EXPECT_EQ(paint.MainColor(), (Color{0, 0, 1, 1}));
    scheme.ApplyScheme();
    EXPECT_EQ(paint.MainColor(), kBlack);
}

}  // namespace
}  // namespace game
