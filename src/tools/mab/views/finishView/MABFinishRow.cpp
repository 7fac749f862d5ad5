/*
 * Builds one line of the finish list and reports a press on it by index. The constructor does the
 * work: it lays out the texts and the mark, in columns that depend on whether there is a sum, and
 * registers the click. The callback and the labels are held until destroy() lets go of them.
 */
#include "tools/mab/views/finishView/MABFinishRow.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/FitText.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double HEIGHT = 31, FONT = 18;
/// Where the columns start, with and without a sum column.
constexpr double NR_WIDTH = 31, SUM_X = 60, WITH_SUM_USER = 330, WITH_SUM_RIGHT = 500, USER_X = 60, RIGHT_X = 300;

Ref<ZdLabelSizeColor> cell(Sprite& row, const QString& text, double x, double width)
{
    const auto label = row.addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = text, .size = FONT, .color = BaseStyles::colorBlue, .width = width}));
    // A long text from a stored practice shrinks rather than run into the next column.
    fitLabel(*label, FONT, width);
    // The height is read after the fitting, since a shrunk text may be lower and would otherwise
    // stand off centre.
    label->setPosition(x, std::round((HEIGHT - label->height()) / 2));
    return label;
}

} // namespace

// The number must be a text that counts from 1, because the index is read back from it: "3" gives
// index 2.
MABFinishRow::MABFinishRow(const Options& options) : _onPress(options.onPress), _index(options.number.toInt() - 1)
{
    setName(QString("finishRow_%1").arg(options.number));
    setButtonMode(true);
    setMouseChildren(false);
    // The whole line takes the press, also between its texts.
    graphics().beginFill(BaseStyles::colorWhite, 0.01);
    graphics().drawRect(0, 0, options.width, HEIGHT);
    graphics().endFill();
    const auto number = cell(*this, options.number, 0, NR_WIDTH);
    number->setX(std::round(5 + (NR_WIDTH - number->width()) / 2));
    const bool withSum = !options.sum.isEmpty();
    if (withSum)
        lblSum = cell(*this, options.sum, SUM_X, WITH_SUM_USER - SUM_X - 10);
    lblUserAnswer = cell(*this, options.userAnswer, withSum ? WITH_SUM_USER : USER_X, 160);
    lblRightAnswer = cell(*this, options.rightAnswer, withSum ? WITH_SUM_RIGHT : RIGHT_X, 160);
    if (options.mark) {
        addChild(options.mark);
        // The mark is optional; in a row 730 wide it starts at 690.
        options.mark->setPosition(options.width - 40, std::round((HEIGHT - options.mark->height()) / 2));
    }
    addEventListener(MouseEvent::CLICK, {this, [this] { _onPress(_index); }});
}

void MABFinishRow::destroy()
{
    _onPress = nullptr;
    lblSum = lblUserAnswer = lblRightAnswer = nullptr;
    removeChildren();
}

} // namespace vistrel
