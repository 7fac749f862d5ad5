/*
 * Builds the start screen from radio groups and turns the picked buttons into a MABSettings. The
 * constructor fills four rows through addGroup, which lists each row's titles, label pictures and
 * buttons, so that placeRow can move a row and modeChanged can hide one. The mode group drives the
 * layout: a change of mode shows or hides what only sums use, moves the last row and relabels the
 * last maximum. Choices are saved, loaded and read as button indexes, so the order in which
 * buttons are added carries their meaning.
 */
#include "tools/mab/views/modes/MABSelectionView.h"

#include "core/style/BaseStyles.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABViewController.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/choices/ZdRadioButtonBlock.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double LEFT = 55, FIRST_ROW = 36, ROW_GAP = 31, LABEL_HEIGHT = 28, SMALL = 27, MODE_HEIGHT = 80;
constexpr double MODE_PICTURE_SCALE = 0.75;
// Indexed by Group, so the order must follow that enum. These strings are also the keys of the
// saved state: after renaming one, loadState finds no stored choice and selects the first item.
constexpr std::array<const char*, 7> KEYS{"mabMode",    "maxValue",       "nrOfSums", "sumType",
                                          "blockTypes", "positionScheme", "help"};
// Covers MODE to BLOCK_TYPE only. POSITION_SCHEME and HELP have no entry, and addGroup sends them
// to row 3 without looking here.
constexpr std::array<int, 5> ROW_OF{0, 1, 1, 2, 3};

} // namespace

MABSelectionView::MABSelectionView(MABViewController& controller, double width, double height) : _controller(controller)
{
    setName("selectionView");
    graphics().beginFill(BaseStyles::colorBlue);
    graphics().drawRoundRect(0, 0, width, height, 2, 2);
    graphics().endFill();
    const auto& doc = controller.doc();
    const double modesEnd = addGroup(MODE, doc.text("mabMode"),
                                     {{doc.text("modeCountBlocks"), "mab_modeCountBlocks", 240},
                                      {doc.text("modeAddBlocks"), "mab_modeAddBlocks", 240},
                                      {doc.text("modeSolveSum"), "mab_modeSolveSum", 240}},
                                     LEFT, MODE_HEIGHT, 10);
    // The last choice reads 999 for sums and 9999 otherwise; modeChanged() sets it.
    std::vector<Item> maxima;
    maxima.reserve(MABSettings::MAX_VALUES.size());
    // Leaving out 999 lets one button stand for both top values. generateSettings looks up the
    // other buttons by index in MAX_VALUES, which works only while 999 comes after them in that
    // list.
    for (const int value : MABSettings::MAX_VALUES)
        if (value != 999)
            maxima.push_back({QString::number(value)});
    addGroup(MAX_VALUE, doc.text("maxValue"), maxima, LEFT, SMALL, 5);
    _lastMaxValue = _items.at(MAX_VALUE).back();
    std::vector<Item> counts;
    counts.reserve(MABSettings::NR_OF_SUMS.size());
    for (const int count : MABSettings::NR_OF_SUMS)
        counts.push_back({QString::number(count)});
    // Lines up the right end of the counts with the mode buttons, which end at 55 + 3 * 240 + 2 *
    // 10 = 795. The 66 is the default width of an Item and the 5 is the gap passed below. Four
    // counts, for example, take 4 * 66 + 3 * 5 = 279 and start at 516.
    const double countsWidth = double(counts.size()) * 66 + double(counts.size() - 1) * 5;
    const double countsX = modesEnd - countsWidth;
    addGroup(NR_OF_SUMS, doc.text("nrOfSums"), counts, countsX, SMALL, 5);
    addGroup(SUM_TYPE, doc.text("sumType"), {{"+"}, {"-"}, {"+ / -"}}, LEFT, SMALL, 5);
    addGroup(BLOCK_TYPE, doc.text("blockType"),
             {{doc.text("wooden"), "mab_woodenBlocks", 117}, {doc.text("colored"), "mab_coloredBlocks", 188}}, LEFT,
             SMALL, 5);
    addGroup(POSITION_SCHEME, doc.text("positionScheme"), {{doc.text("on")}, {doc.text("off")}}, countsX, SMALL, 5,
             "mab_positionScheme");
    // Row 3 already holds the blocks and the position scheme. What addGroup appends past this size
    // belongs to help, so help can be hidden without the rest of the row.
    const std::size_t before = _rows.at(3).size();
    addGroup(HELP, doc.text("help"), {{doc.text("on")}, {doc.text("off")}}, countsX + 3 * (66 + 5), SMALL, 5,
             Icons::ICONEYE);
    _help.assign(_rows.at(3).begin() + std::ptrdiff_t(before), _rows.at(3).end());
    for (const auto& group : _groups)
        group->selectItem(0);
    placeRow(0, FIRST_ROW);
    placeRow(1, FIRST_ROW + LABEL_HEIGHT + MODE_HEIGHT + ROW_GAP);
    // Places rows 2 and 3, which have no position until now. It has to come after _help and
    // _lastMaxValue are filled, because it uses both.
    modeChanged();
}

double MABSelectionView::addGroup(Group group, const QString& label, const std::vector<Item>& items, double x,
                                  double height, double gap, const char* labelPicture)
{
    auto& row = _rows.at(std::size_t(group == HELP || group == POSITION_SCHEME ? 3 : ROW_OF.at(std::size_t(group))));
    const auto& doc = _controller.doc();
    double labelX = x;
    if (labelPicture) {
        // The name is looked up in two places: help passes an icon name for the tool bridge, other
        // groups a clip name from the asset library.
        const Ref<DisplayObject> picture = group == HELP
                                               ? ToolAppBase::toolBridge->getIcon(labelPicture, BaseStyles::colorWhite)
                                               : Ref<DisplayObject>(doc.assetLibrary->instanceClip(labelPicture));
        addChild(picture);
        picture->setX(x);
        picture->setName(QString("%1Picture").arg(KEYS.at(std::size_t(group))));
        row.push_back(picture);
        labelX += picture->width() + 6;
    }
    const auto title = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = label, .size = BaseStyles::fontSize18, .color = BaseStyles::colorWhite, .width = 400}));
    title->setX(labelX);
    row.push_back(title);
    // Only the mode changes the screen at once. The other groups get an empty callback, and their
    // choice is read when the settings are made.
    _groups.at(group) =
        make<ZdRadioGroup>(group == MODE ? Callback<void()>{this, &MABSelectionView::modeChanged} : Callback<void()>{});
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        Ref<DisplayObject> picture;
        if (item.picture) {
            picture = doc.assetLibrary->instanceClip(item.picture);
            // A mode's picture leaves room for the longest name of a mode in any language.
            if (group == MODE)
                picture->setScale(MODE_PICTURE_SCALE);
        }
        const auto block =
            addChild(make<ZdRadioButtonBlock>(ZdRadioButtonBlock::Options{.width = item.width,
                                                                          .height = height,
                                                                          .text = item.text,
                                                                          .picture = picture,
                                                                          .pictureScale = height > SMALL ? 0.6 : 0.8}));
        block->setName(QString("%1_%2").arg(KEYS.at(std::size_t(group))).arg(index));
        block->setX(x);
        x += item.width + gap;
        _groups.at(group)->addItem(block);
        _items.at(group).push_back(block);
        row.push_back(block);
    }
    // The loop also adds a gap after the last button, so it comes off again: the mode buttons
    // leave x at 805 and the result is 795.
    return x - gap;
}

void MABSelectionView::placeRow(std::size_t row, double y)
{
    for (const auto& object : _rows.at(row)) {
        // Buttons go one label height below the top of the row. Titles and label pictures are
        // centred in the upper 24, rounded to whole units: one that is 20 high lands at y + 2.
        if (object.as<ZdRadioButtonBlock>())
            object->setY(y + LABEL_HEIGHT);
        else
            object->setY(y + std::round((LABEL_HEIGHT - 4 - object->height()) / 2));
    }
}

// Derives everything from the current selection and not from what was shown before, so calling it
// twice gives the same screen. Row 2 starts at 36 + 28 + 80 + 31 + 86 = 261. With sums, row 3
// follows at 347; without them row 2 is hidden and row 3 takes its place at 261.
void MABSelectionView::modeChanged()
{
    const bool sums = _groups.at(MODE)->selectedId() == 2;
    const double rowHeight = LABEL_HEIGHT + SMALL + ROW_GAP;
    const double third = FIRST_ROW + LABEL_HEIGHT + MODE_HEIGHT + ROW_GAP + rowHeight;
    for (const auto& object : _rows.at(2))
        object->setVisible(sums);
    placeRow(2, third);
    placeRow(3, sums ? third + rowHeight : third);
    for (const auto& object : _help)
        object->setVisible(sums);
    _lastMaxValue->setText(sums ? "999" : "9999");
}

MABSettings MABSelectionView::generateSettings() const
{
    // A negative index, as for a group without a selection, counts as the first item, so the
    // lookups below don't get a negative index.
    const auto selected = [&](Group group) { return std::max(0, _groups.at(group)->selectedId()); };
    const bool sums = selected(MODE) == 2;
    const int maxIndex = selected(MAX_VALUE);
    // The last button is recognised by its position, because its value depends on the mode and its
    // index need not match an entry of MAX_VALUES.
    const bool last = maxIndex == int(_items.at(MAX_VALUE).size()) - 1;
    // The number of exercises is computed from the index, 0 giving 5 and 2 giving 15, so
    // NR_OF_SUMS has to run in steps of five from 5 for the labels to agree. Hidden groups keep
    // their selection, which is why help is tied to sums here.
    return {.mode = unsigned(selected(MODE)),
            .maxValue = last ? (sums ? 999 : 9999) : MABSettings::MAX_VALUES.at(std::size_t(maxIndex)),
            .nrOfSums = (selected(NR_OF_SUMS) + 1) * 5,
            .blockType = unsigned(selected(BLOCK_TYPE)),
            .positionSchemeEnabled = selected(POSITION_SCHEME) == 0,
            .helpEnabled = sums && selected(HELP) == 0,
            .sumType = unsigned(selected(SUM_TYPE))};
}

QJsonObject MABSelectionView::saveState() const
{
    QJsonObject state;
    // Hidden groups are saved too, so the kind of sum and help come back when the mode returns to
    // sums.
    for (std::size_t group = 0; group < GROUPS; ++group)
        state[KEYS.at(group)] = _groups.at(group)->selectedId();
    return state;
}

void MABSelectionView::loadState(const QJsonObject& data)
{
    for (std::size_t group = 0; group < GROUPS; ++group) {
        const QJsonValue value = data[KEYS.at(group)];
        if (value.isUndefined()) {
            _groups.at(group)->selectItem(0);
            continue;
        }
        // A value that is not a number becomes -1 and fails the test below, as does a fraction
        // such as 1.5. In a group of three, 2 is accepted and 3 leaves the selection as it was.
        const double index = value.toDouble(-1);
        if (index == std::floor(index) && index >= 0 && index < double(_items.at(group).size()))
            _groups.at(group)->selectItem(int(index));
    }
    // Run once after all groups are set, so that the rows and the last maximum fit the loaded
    // mode.
    modeChanged();
}

void MABSelectionView::destroy()
{
    for (const auto& group : _groups)
        if (group)
            group->destroy();
    // These lists hold references of their own to the buttons and labels, so removing the children
    // alone would not let go of them.
    for (auto& items : _items)
        items.clear();
    for (auto& row : _rows)
        row.clear();
    _help.clear();
    _lastMaxValue = nullptr;
    removeChildren();
}

} // namespace vistrel
