#pragma once

#include <vector>

#include "engine/render/texture/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/ui_rect.h"
#include "game/game.h"

namespace game {

/// A row of tabs: the one pressed last has the selected picture.
class ButtonsComponent : public Component {
public:
    static void Describe(TypeBuilder<ButtonsComponent>& type);

    void OnClick(int id);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Button>> _buttons;
    /// Normal, and selected.
    std::vector<Ref<Texture>> _images;
};

/// Makes the `GridLayout` of its object one column, as wide as a rectangle is at the start.
class GridLayoutComponent : public Component {
public:
    static void Describe(TypeBuilder<GridLayoutComponent>& type);

    void OnStart() override;

    float width = 0;

private:
    Ref<UiRect> _rectTransform;
};

/// Gives the `Button` of its object the keyboard at the start.
class SelectButton : public Component {
public:
    void OnStart() override { Node().RequireComponent<Button>().Select(); }
};

/// Marks what only the SDK's own development builds show. Here it is always hidden.
class DevelopmentBuild : public Component {
public:
    void OnEnable() override { Node().SetActive(false); }
    void OnStart() override { Node().SetActive(false); }
};

}  // namespace game
