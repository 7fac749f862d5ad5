#pragma once

#include "core/interfaces/input/IZendrikTouchScreen.h"
#include "widgets/ui/pickers/ZdBrushSize.h"

namespace vistrel {

class LanguageObject;
class ZdLabelSizeColor;
class ZdStepSlider;

/// A brush-size picker that can get a section with a slider for the pressure pen's sensitivity.
class ZdInkoraBrushSize final : public ZdBrushSize {
public:
    using ZdBrushSize::ZdBrushSize;

    /// Adds the section, once. A step chosen there goes straight to the screen, if there is one.
    void initInkora(const LanguageObject& lang, const Ref<IZendrikTouchScreen>& screen);
    bool initedInkora() const { return bool(_slider); }
    /// Puts the slider on the step of that value, if there is one.
    void setPressureOffset(double offset);
    void reloadLang(const LanguageObject& lang);

    void destroy() override;

private:
    void storePressure();

    Weak<IZendrikTouchScreen> _screen;
    Ref<ZdStepSlider> _slider;
    Ref<ZdLabelSizeColor> _title;
    Ref<ZdLabelSizeColor> _soft;
    Ref<ZdLabelSizeColor> _hard;
    double _width = 0;
};

} // namespace vistrel
