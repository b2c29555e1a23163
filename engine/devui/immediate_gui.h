#pragma once

#include <memory>
#include <string_view>

#include "engine/base/callback_list.h"
#include "engine/base/math/rect.h"

namespace engine {

/// How an immediate control's text looks. The default is the skin's.
struct GuiStyle {
    /// In the units of `ImmediateGui`.
    float fontSize = 42;
};

/// Developer controls that exist only for as long as someone asks for them in every pass.
///
/// Unlike everywhere else, a rectangle's x and y are its top left corner, measured from the top left of the safe
/// area with y downwards. A unit is a third of a point, so a phone's screen is 1080 units across.
class ImmediateGui : public Trackable {
public:
    ImmediateGui();
    ~ImmediateGui() override;

    /// Raised once in every frame, with or without a picture. With no subscribers nothing is shown or done.
    static CallbackList<ImmediateGui&>& Pass();

    /// True in the one pass after it was tapped. Buttons are told apart by the order they are asked for in.
    bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    /// Rich text on a dark plate that touches go through.
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});

private:
    struct Parts;

    void RunPass();

    std::unique_ptr<Parts> _parts;
    CallbackList<ImmediateGui&> _pass;
};

}  // namespace engine
