#include "tools/taviroRace/views/RaceWaitView.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "platform/text/TextField.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

namespace vistrel {

RaceWaitView::RaceWaitView(const Ref<LanguageObject>& language, const Ref<IIconsIntFace>& icons, Rgb textColor,
                           double width)
{
    constexpr double TEXT_SIZE = 25;
    _subTitle = addChild(make<TextField>(TextField::Options{.text = language->get("sendingQuestions"),
                                                            .format = {.font = BaseStyles::defaultFont,
                                                                       .size = TEXT_SIZE,
                                                                       .color = textColor,
                                                                       .bold = true,
                                                                       .align = TextAlign::Center},
                                                            .width = width,
                                                            .height = 40,
                                                            .selectable = false,
                                                            .mouseEnabled = false}));
    _subTitle->setName("sendingQuestions");
    _subTitle->setY(TEXT_Y);
    _loadingSpinner = addChild(make<ZdLoadingIcon>(icons, SPINNER_SIZE, BaseStyles::colorBlue));
    _loadingSpinner->setPosition(width / 2, SPINNER_Y);
    _loadingSpinner->animate(false);
}

void RaceWaitView::setVisible(bool visible)
{
    Sprite::setVisible(visible);
    if (_loadingSpinner)
        _loadingSpinner->animate(visible);
}

void RaceWaitView::destroy()
{
    if (_loadingSpinner)
        _loadingSpinner->destroy();
    removeChildren();
    _loadingSpinner.reset();
    _subTitle.reset();
}

} // namespace vistrel
