/*
 * Adds a pressure section below the brush slots and passes values between its slider and the
 * screen. A step chosen on the slider goes out through storePressure(), and setPressureOffset()
 * moves the slider to a given value. The slider's existence marks the section as built, so the
 * other methods can be called before initInkora().
 */
#include "widgets/ui/pickers/ZdInkoraBrushSize.h"

#include "core/util/text/LanguageObject.h"
#include "platform/text/TextField.h"
#include "widgets/ui/pickers/PenSection.h"
#include "widgets/ui/sliders/ZdStepSlider.h"

namespace vistrel {

void ZdInkoraBrushSize::initInkora(const LanguageObject& lang, const Ref<IZendrikTouchScreen>& screen)
{
    if (initedInkora())
        return;
    Sprite& chooser = *brushChooser();
    _screen = screen;
    // Measured before the slider joins, because that is 15 wider and could stretch the chooser.
    // The band and the right-hand label are laid out by this width.
    _width = chooser.width();
    _title = addPenSectionTitle(chooser, lang["inkoraPressure"]);

    std::vector<ZdStepSlider::Step> steps;
    for (const double offset : {0.2, 0.5, 1.0, 2.0, 3.0, 4.0, 5.0})
        steps.push_back({offset, "|"});
    _slider = chooser.addChild(make<ZdStepSlider>({.barWidth = _width + 15,
                                                   .stepTextColor = BaseStyles::colorBlue_50,
                                                   .steps = steps,
                                                   .onChange = {this, &ZdInkoraBrushSize::storePressure}}));
    _slider->setPosition(5, _title->y() + _title->height() + 25);
    if (screen)
        setPressureOffset(screen->pressureOffset());

    // Cuts the steps' labels down to short ticks.
    const QRectF band(0, _slider->y() + 18, _width, 10);
    chooser.addChild(make<Shape>())->graphics().fillRect(band, BaseStyles::colorBlue_15);
    // Added after the band so that they lie on top of it. Their texts, and the x of the right one,
    // come from reloadLang().
    for (Ref<ZdLabelSizeColor>* label : {&_soft, &_hard}) {
        *label = chooser.addChild(make<ZdLabelSizeColor>(
            {.size = BaseStyles::fontSize12, .font = BaseStyles::defaultFontRegular, .bold = false}));
        (*label)->setPosition(2, band.y() + 4);
    }
    reloadLang(lang);
}

void ZdInkoraBrushSize::setPressureOffset(double offset)
{
    if (_slider)
        _slider->setRange(offset, offset);
}

void ZdInkoraBrushSize::reloadLang(const LanguageObject& lang)
{
    if (!initedInkora())
        return;
    _title->setText(lang["inkoraPressure"]);
    _soft->setText(lang["inkoraPressureSoft"]);
    _hard->setText(lang["inkoraPressureHard"]);
    // Right-aligned by the measured text, so it has to follow setText(): with a _width of 270 and
    // a text 40 wide, x is 223.
    _hard->setX(_width - _hard->labelTextField()->textWidth() - 7);
}

void ZdInkoraBrushSize::storePressure()
{
    // The screen is held weakly, so a step chosen after it has gone is dropped.
    if (_screen)
        _screen->setPressureOffset(_slider->currentValue());
}

void ZdInkoraBrushSize::destroy()
{
    destroyAndReset(_slider, _title, _soft, _hard);
    ZdBrushSize::destroy();
}

} // namespace vistrel
