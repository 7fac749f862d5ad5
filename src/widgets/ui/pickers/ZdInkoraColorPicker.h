#pragma once

#include "core/interfaces/input/IZendrikTouchScreen.h"
#include "widgets/ui/pickers/ZdColorChooser.h"

namespace vistrel {

/// A colour picker that can get a section for the colours of the pressure pen's two buttons.
class ZdInkoraColorPicker final : public ZdColorPicker {
public:
    using ZdColorPicker::ZdColorPicker;

    /// Adds the section, once. A colour chosen there goes straight to the screen.
    void initInkora(const QString& title, const Ref<DisplayObject>& icon, const Ref<IZendrikTouchScreen>& screen);
    bool initedInkora() const { return bool(_pens.front()); }
    /// Shows the screen's colours as they are now.
    void reloadColors();

    void destroy() override;

private:
    Weak<IZendrikTouchScreen> _screen;
    std::array<Ref<ZdColorChooser>, 2> _pens;
};

} // namespace vistrel
