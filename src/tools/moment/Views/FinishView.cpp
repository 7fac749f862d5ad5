/*
 * Shows the results of a practice run as clickable rows, in one column or two. Building first
 * clears what an earlier build left, then works out a centred layout, and lets makeRow draw a row
 * for each record. A row takes its colours and icon from the record's own verdict, shows both
 * moments and, in the least mode, the weights used against the weights needed. A click hands the
 * record back to the practice settings controller, which goes to that exercise.
 */
#include "tools/moment/Views/FinishView.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "tools/moment/Controllers/PracticeModeSettingsController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/Models/ExerciseDataModel.h"
#include "tools/moment/MomentDocClass_476.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::moment {

namespace {

constexpr double ICON = 20;
/// Where the two moments of a row stand, the sign between them included.
constexpr double MOMENTS_LEFT = 76, MOMENTS_RIGHT = 288;

} // namespace

// The view stays blank until buildView is called, which may happen more than once.
FinishView::FinishView(const Ref<MomentDocClass_476>& tool, double width, double height)
    : _tool(tool), _width(width), _height(height)
{
    setName("finishView");
}

void FinishView::buildView(const std::vector<ExerciseDataModel>& records, PracticeModeInterface::Mode mode)
{
    for (const auto& row : _rows)
        row->removeFromParent();
    // The rows are also held here, so they must be let go along with the children; headings are
    // held by the display list alone.
    _rows.clear();
    removeChildren();
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(1, 1, _width - 2, _height - 2);
    graphics().endFill();
    // A second column starts once there are more records than fit in one.
    const int columns = records.size() > std::size_t(ROWS_A_COLUMN) ? 2 : 1;
    const int rows = std::min<int>(ROWS_A_COLUMN, int(records.size()));
    // Centres the columns together with the gap of 20 between them; a single column has no gap to
    // count.
    const double left = (_width - columns * COLUMN_WIDTH - (columns - 1) * 20) / 2;
    const double rowsHeight = rows * (ROW_HEIGHT + ROW_GAP);
    // The rows are centred in height, but move up where their end would pass LAST_ROW_BOTTOM. TOP
    // has the last word, so a long list never starts above it.
    const double top = std::max(TOP, std::min((_height - rowsHeight) / 2, LAST_ROW_BOTTOM - rowsHeight));
    // Each column names what its moments count: newton metres, or weights times places.
    const Ref<MomentDocClass_476> tool = _tool;
    // Without records columns is still 1, so the empty case is caught here to avoid a heading
    // above nothing.
    for (int column = 0; column < (records.empty() ? 0 : columns); ++column) {
        const auto heading =
            addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = tool->toolBuilder()->momentUnitText(),
                                                                      .size = 13,
                                                                      .color = BaseStyles::colorBlue_75,
                                                                      .width = MOMENTS_RIGHT - MOMENTS_LEFT,
                                                                      .align = TextAlign::Center}));
        heading->setName(QString("resultsHeading%1").arg(column));
        // Centres the heading over the two moments: one of 100 wide starts at (76 + 288 - 100) / 2
        // = 132 from the row's left edge, which puts its middle at 182, the same as that of the
        // sign.
        heading->setPosition(left + column * (COLUMN_WIDTH + 20) +
                                 (MOMENTS_LEFT + MOMENTS_RIGHT - heading->width()) / 2,
                             top - heading->height() - 4);
    }
    for (int index = 0; index < int(records.size()); ++index) {
        const auto row = addChild(makeRow(records.at(std::size_t(index)), index, mode));
        // Rows fill the first column from top to bottom before the next one begins.
        const int column = index / ROWS_A_COLUMN;
        row->setPosition(left + column * (COLUMN_WIDTH + 20), top + (index % ROWS_A_COLUMN) * (ROW_HEIGHT + ROW_GAP));
        _rows.push_back(row);
    }
}

Ref<Sprite> FinishView::makeRow(const ExerciseDataModel& record, int index, PracticeModeInterface::Mode mode)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const bool least = mode == PracticeModeInterface::Mode::Least;
    // What counts as good depends on the mode, so the colour of the row can differ from that of
    // the sign, which looks at the balance alone.
    const bool good = record.good(least);
    const auto row = make<Sprite>();
    row->setName(QString("result%1").arg(index));
    row->graphics().lineStyle(1, good ? BaseStyles::colorBlue_50 : BaseStyles::colorRed);
    row->graphics().beginFill(good ? BaseStyles::colorBlue_15 : BaseStyles::colorRed_10);
    row->graphics().drawRoundRect(0, 0, COLUMN_WIDTH, ROW_HEIGHT, 8);
    row->graphics().endFill();
    row->setButtonMode(true);
    // The labels and the icon take no mouse events of their own, so a click on them reaches the
    // row.
    row->setMouseChildren(false);
    const auto label = [&](const QString& text, double x, double width, Rgb color, TextAlign align) {
        const auto made = row->addChild(make<ZdLabelSizeColor>(
            ZdLabelSizeColor::Options{.text = text, .size = 15, .color = color, .width = width}));
        // The label fits its text, so its place does the aligning.
        const double free = std::max(0.0, width - made->width());
        made->setPosition(x + (align == TextAlign::Right    ? free
                               : align == TextAlign::Center ? free / 2
                                                            : 0),
                          (ROW_HEIGHT - made->height()) / 2);
        return made;
    };
    label(QString::number(index + 1), 6, 30, BaseStyles::colorBlue, TextAlign::Right);
    const auto icon = row->addChild(good ? tool->icon(Icons::ICONCHECK, BaseStyles::colorGreen)
                                         : tool->icon(Icons::ICONCLOSE, BaseStyles::colorRed));
    const QRectF bounds = icon->getBounds(icon);
    // Scales the longer side to ICON and keeps the proportions: 40 by 30 becomes 20 by 15. An icon
    // without width is left unscaled, which avoids a division by zero.
    if (bounds.width() > 0)
        icon->setScale(ICON / std::max(bounds.width(), bounds.height()));
    icon->setPosition(44, (ROW_HEIGHT - ICON) / 2);
    // An amount that is missing is shown as 0; the sign comes from the record itself, not from
    // these texts.
    const QString leftMoment = LocaleNumbers::format(record.correctMomentAmount.value_or(0));
    const QString rightMoment = LocaleNumbers::format(record.userMomentAmount.value_or(0));
    const bool balanced = record.balanced();
    label(leftMoment, MOMENTS_LEFT, 90, BaseStyles::colorBlue, TextAlign::Right)->setName("leftMoment");
    label(balanced ? "=" : "≠", 170, 24, balanced ? BaseStyles::colorGreen : BaseStyles::colorRed, TextAlign::Center)
        ->setName("sign");
    label(rightMoment, 198, MOMENTS_RIGHT - 198, BaseStyles::colorBlue, TextAlign::Left)->setName("rightMoment");
    if (least) {
        const auto weight = row->addChild(tool->assetLibrary->instanceSprite("weight1"));
        weight->setScale(0.62);
        weight->setPosition(300, 3);
        // Compares the optionals themselves: two missing amounts count as equal, but a missing one
        // and a real 0 do not, though both are shown as 0.
        const bool fewest = record.userAmountOfWeights == record.correctAmountOfWeights;
        label(QString("%1 / %2")
                  .arg(record.userAmountOfWeights.value_or(0))
                  .arg(record.correctAmountOfWeights.value_or(0)),
              312, 72, fewest ? BaseStyles::colorBlue : BaseStyles::colorRed, TextAlign::Left);
    }
    // The listener keeps its own copy of the record, so the row still works after the list given
    // to buildView is gone.
    row->addEventListener(MouseEvent::CLICK, {this, [this, record, index, mode] {
                                                  const Ref<MomentDocClass_476> owner = _tool;
                                                  owner->practiceModeSettingsController()->goToExercise(record, index,
                                                                                                        mode);
                                              }});
    return row;
}

void FinishView::destroy()
{
    _rows.clear();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel::moment
