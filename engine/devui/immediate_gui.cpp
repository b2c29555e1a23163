/*
 * Turns calls repeated in every frame into lasting elements on one board. `RunPass` raises the
 * pass, in which `Button` and `Label` take the next control of their supply and fill it in;
 * `EndPass` then hides the rest and starts the count again. Rectangles become points only when the
 * board is arranged. A tap waits in its button until a pass asks for it.
 */
#include "engine/devui/immediate_gui.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/devui/element_surface.h"
#include "engine/scene/frame_stages.h"

namespace engine {
namespace {

constexpr float kUnitsPerPoint = 3;
/// Under the documents.
constexpr int kOrder = -1;

RunScoped<ImmediateGui> sGui;

/// An element that stands where it is told to.
template <class Base>
class Placed : public Base {
public:
    void Show(const Rect& rect, std::string_view text, const GuiStyle& style) {
        // Must compare before the fields are overwritten. A control shown with the same rectangle
        // and font size marks no change here.
        if (rect != _rect || style.fontSize != _fontSize) this->MarkChanged();
        _rect = rect;
        _fontSize = style.fontSize;
        this->SetText(text);
        this->SetVisible(true);
    }

    void ArrangeIn(const Rect& area) {
        const Vec2 size = _rect.Size() / kUnitsPerPoint;
        // Flips y: the rectangle counts down from the area's top, elements count up. With the top
        // at 800, a y of 30 and a height of 60 put the edges at 790 and 770.
        const Vec2 topLeft(area.x + _rect.x / kUnitsPerPoint, area.Max().y - _rect.y / kUnitsPerPoint);
        this->Arrange({topLeft.x, topLeft.y - size.y, size.x, size.y});
    }

protected:
    ElementStyle DefaultStyle() const override {
        ElementStyle style{.padding = Vec2(8, 0), .background = kBlack.WithAlpha(0.55f), .radius = 6};
        // What the base sets wins over the plate above, and the text size below wins over both.
        style.Apply(Base::DefaultStyle());
        style.textSize = _fontSize / kUnitsPerPoint;
        return style;
    }

private:
    Rect _rect;
    float _fontSize = 0;
};

class PlacedLabel : public Placed<LabelElement> {
    bool KeepsTouches() const override { return false; }
};

class PlacedButton : public Placed<ButtonElement> {
public:
    void Tap() override { _tapped = true; }
    // Reads and clears in one step, so that one tap is not reported in two passes.
    bool TakeTap() { return std::exchange(_tapped, false); }

private:
    bool _tapped = false;
};

/// Controls of one kind, handed out afresh in every pass.
template <class Control>
class Supply {
public:
    Control& Next(Element& parent) {
        // Controls are kept once made, so the supply is as large as the largest pass so far
        // needed.
        if (_used == _controls.size()) _controls.emplace_back(parent.AddNew<Control>());
        return *_controls[_used++];
    }

    /// Hides those that the pass did not ask for.
    void EndPass() {
        // Begins at the first control left over: with five made and three used, it hides those at
        // 3 and 4.
        for (size_t i = std::exchange(_used, 0); i < _controls.size(); ++i) _controls[i]->SetVisible(false);
    }

    void ArrangeIn(const Rect& area) {
        for (const Ref<Control>& control : _controls) control->ArrangeIn(area);
    }

private:
    std::vector<Ref<Control>> _controls;
    size_t _used = 0;
};

class Board : public Element {
public:
    Supply<PlacedButton> buttons;
    Supply<PlacedLabel> labels;

private:
    ElementStyle DefaultStyle() const override { return {.grow = 1}; }
    float InnerHeight(float /*width*/) override { return 0; }
    void ArrangeInner(const Rect& inner) override {
        buttons.ArrangeIn(inner);
        labels.ArrangeIn(inner);
    }
};

}  // namespace

struct ImmediateGui::Parts {
    ElementSurface surface{kOrder};
    // Has to stay below `surface`, since members are built in the order of their declaration and
    // the board is made by the surface.
    Ref<Board> board = surface.AddNew<Board>();
};

ImmediateGui::ImmediateGui() : _parts(std::make_unique<Parts>()) {
    FrameStages::On(FrameStage::Pointer).Subscribe(this, &ImmediateGui::RunPass);
}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
ImmediateGui::~ImmediateGui() = default;

CallbackList<ImmediateGui&>& ImmediateGui::Pass() {
    return sGui->_pass;
}

bool ImmediateGui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    PlacedButton& button = _parts->board->buttons.Next(*_parts->board);
    button.Show(rect, text, style);
    return button.TakeTap();
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    _parts->board->labels.Next(*_parts->board).Show(rect, text, style);
}

void ImmediateGui::RunPass() {
    Board& board = *_parts->board;
    board.SetVisible(!_pass.IsEmpty());
    if (!board.IsVisible()) return;
    Guarded([this] { _pass.Raise(*this); });
    board.buttons.EndPass();
    board.labels.EndPass();
}

}  // namespace engine
