#pragma once

#include "core/interfaces/input/IZendrikTouchScreen.h"
#include "core/style/BaseStyles.h"
#include "platform/input/PenDisplay.h"

namespace vistrel {

class Vistrel;

/// Turns the controls of a display's pen into actions: the eraser end erases, and the two buttons choose a colour, turn
/// the page or zoom, as fits the tool mode.
class ZendrikTouchScreen final : public IZendrikTouchScreen {
public:
    using Control = TouchPenEvent::Control;

    explicit ZendrikTouchScreen(Vistrel& mainApp);

    double pressureOffset() const override { return _pressureOffset; }
    void setPressureOffset(double offset) override { _pressureOffset = offset; }
    std::array<Rgb, 2>& colors() override { return _colors; }
    void destroy() override;

    /// While set, it gets the controls in place of the board.
    Callback<void(Control)> onTouchPenCallback;

private:
    void detectPen();
    void pressed(TouchPenEvent& event);
    void beginErasing();
    void endErasing();
    void buttonPressed(bool up);

    Vistrel& _mainApp;
    std::array<Rgb, 2> _colors{BaseStyles::colorRed, BaseStyles::colorBlack};
    double _pressureOffset = 1;
    QString _toolBeforeErasing, _subToolBeforeErasing;
};

} // namespace vistrel
