/*
 * Stacks a boxed icon, a logo, a title and an explanation in a column that is centred on x = 0 and
 * grows downwards from y = 0. The constructor and each change of language go through
 * resetLanguage(), which throws the column away and builds it anew. Nothing is kept between two
 * builds.
 */
#include "board/view/touchtabletools/TTTSplashView.h"

#include "board/Vistrel.h"
#include "core/config/Config.h"
#include "core/util/display/DisplayUtil.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

TTTSplashView::TTTSplashView(Vistrel& mainApp) : _mainApp(mainApp)
{
    // The list holds weak entries and drops dead ones itself, so this view need not sign off.
    Config::containsLanguageClasses.emplace_back(this);
    setMouseEnabled(false);
    setMouseChildren(false);
    resetLanguage();
}

void TTTSplashView::resetLanguage()
{
    constexpr double BOX = 28, LOGO_WIDTH = 100, TEXT_WIDTH = 400, GAP = 5;
    removeChildren();
    double bottom = 0;
    // Places a part below the one before and moves bottom to its lower edge. The part needs its
    // final size by then: after a box 28 high, the logo starts at 28 + 10 = 38.
    const auto stack = [&](const Ref<DisplayObject>& part, double gap) {
        addChild(part)->setPosition(std::floor(-part->width() / 2), bottom + gap);
        bottom = part->y() + part->height();
    };

    const auto box = make<Sprite>();
    DrawRoundedBox::drawContentBox(box->graphics(), {0, 0, BOX, BOX});
    DisplayUtil::fitToRectangle(box->addChild(_mainApp.getIcon(Icons::ICONTOUCHTABLE, BaseStyles::colorBlue)),
                                {2, 2, BOX - 4, BOX - 4});
    stack(box, 0);

    const auto logo = _mainApp.getIconClass("zendrik_logo").create();
    logo->setScale(LOGO_WIDTH / logo->width());
    stack(logo, 2 * GAP);

    stack(make<ZdLabelSizeColor>(Config::text("ttt_title"), BaseStyles::fontSize21), GAP);
    stack(make<ZdLabelSizeColor>({.text = Config::text("ttt_info"),
                                  .size = BaseStyles::fontSize12,
                                  .width = TEXT_WIDTH,
                                  .font = BaseStyles::defaultFontRegular,
                                  .bold = false,
                                  .multiline = true,
                                  .align = TextAlign::Center}),
          GAP);
}

} // namespace vistrel
