#pragma once

#include "platform/display/Sprite.h"

namespace vistrel::moment {

/// The framed field on which the balance stands: 850 by 450 for instruction, 393 high under the practice bar. Both
/// end at the same bottom line.
class ToolPlayFieldView final : public Sprite {
public:
    static constexpr double WIDTH = 850, INSTRUCTION_HEIGHT = 450, PRACTICE_HEIGHT = 393, BOTTOM = 490;

    /// `onResized` lays the scene out again.
    explicit ToolPlayFieldView(Callback<void()> onResized);

    void toInstructionMode(bool doViewUpdate = true);
    void toPracticeMode();
    void setColor(Rgb border, Rgb background, double backgroundAlpha = 1);
    void setNormalColor();
    void setWrongColor();
    bool practice() const { return _practice; }
    bool wrongColor() const { return _wrong; }
    double fieldWidth() const { return WIDTH; }
    double fieldHeight() const { return _practice ? PRACTICE_HEIGHT : INSTRUCTION_HEIGHT; }
    void destroy() override { _onResized = nullptr; }

private:
    void redraw();

    Callback<void()> _onResized;
    Rgb _border;
    Rgb _background = 0xFFFFFF;
    double _alpha = 1;
    bool _practice = false;
    bool _wrong = false;
};

} // namespace vistrel::moment
