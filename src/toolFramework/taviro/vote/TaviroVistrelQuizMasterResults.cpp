/*
 * Turns the raw answers of a vote into counts for the bar chart and rows for the name list, and
 * fits both into one resizable box. The vote must be set first, as labels or as colours, since
 * setData() ignores everything until then. setData() keeps the raw answers for saveData() and
 * filters them into _counts and _rows, which draw() passes on. After destroy(), the _destroyed
 * flag makes setData(), onResize(), activateListeners() and resetLanguage() do nothing.
 */
#include "toolFramework/taviro/vote/TaviroVistrelQuizMasterResults.h"

#include "core/config/Config.h"
#include "core/util/time/DateUtil.h"
#include "platform/display/Sprite.h"
#include "toolFramework/taviro/vote/ZdListItemData.h"
#include "widgets/ui/lists/ZdListScroll.h"
#include "widgets/ui/menus/ZdTabBar.h"
#include "widgets/ui/practice/ZdBarStats.h"
#include "widgets/ui/scrolling/ThinScrollBar.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <QJsonArray>

#include <numeric>

namespace vistrel {

namespace {

// The chart's tab names the longer word in most languages ("Balkendiagramm", "Staafgrafiek").
constexpr double CHART_TAB_WIDTH = 118, LIST_TAB_WIDTH = 84, TAB_GAP = 3, BOX_CORNER = 8, PAGE_PADDING = 5;
/// Between the rows of a long list and its bar.
constexpr double BAR_GAP = 1;

// The keys are part of the saved state, so renaming one changes what a saved page holds.
QJsonObject colorRecord(const QuizColor& color)
{
    return {
        {"color", double(color.color)}, {"lineColorInActive", double(color.lineColorInActive)}, {"title", color.title}};
}

} // namespace

TaviroVistrelQuizMasterResults::TaviroVistrelQuizMasterResults(Ref<LanguageObject> lang) : _lang(std::move(lang))
{
    Config::containsLanguageClasses.emplace_back(this);
    _container = make<Sprite>();
    _container->setName("voteResults");
    _box = _container->addChild(make<Sprite>());
    // Labels and widths stand in the order of CHART_TAB and LIST_TAB. The widths and the gap fill
    // the widget exactly: 118 + 3 + 84 = 205.
    _tabs = make<ZdTabBar>({.tabLabels = {_lang->get("VoteStaafgrafiek"), _lang->get("VoteGebruikerslijst")},
                            .tabWidths = {CHART_TAB_WIDTH, LIST_TAB_WIDTH},
                            .tabStart = 0,
                            .tabPadding = TAB_GAP,
                            .onClick = {this, &TaviroVistrelQuizMasterResults::tabClicked},
                            .addListeners = false,
                            .autoSize = false});
    _container->addChild(_tabs->tabBar());
    _chart = _tabs->getPage(CHART_TAB)->addChild(make<ZdBarStats>(WIDTH - 2 * PAGE_PADDING, CHART_HEIGHT));
    _chart->setPosition(PAGE_PADDING, MARGIN);
    _list = _tabs->getPage(LIST_TAB)->addChild(
        make<ZdListScroll>({.list = {.itemClass = listItemClass<ZdListItemData>,
                                     .itemWidth = int(ZdListItemData::SIZE.width()),
                                     .itemHeight = int(ZdListItemData::SIZE.height()),
                                     .maxBeforeWrap = int(WIDTH) + 1,
                                     .mouseOverEnabled = false},
                            .contentHeight = CHART_HEIGHT,
                            .iPadFlick = true,
                            .ipadFlickScrollWrap = WIDTH}));
    _list->setY(MARGIN);
    _tabs->setSelectedTab(CHART_TAB);
    // 260 + 34 + 2 * 15 gives 324, the height from which onResize() works back to the same 260 for
    // the pages.
    drawBox(CHART_HEIGHT + TAB_ROW + 2 * MARGIN);
}

void TaviroVistrelQuizMasterResults::setQuizType(int index, const QString& customQuizType,
                                                 const QString& customQuizTypeData,
                                                 const std::vector<QuizColor>& colors)
{
    // Empty parts are dropped, so "A,B,,C" gives the three slots A, B and C, and C is answer 2.
    if (customQuizType == QuizTypes::MULTIPLE_CHOICE)
        setQuizLabels(customQuizTypeData.split(',', Qt::SkipEmptyParts));
    else if (customQuizType == QuizTypes::MULTIPLE_CHOICE_COLOR)
        setQuizColors(colors);
    else
        setQuizLabels(QuizTypes::labelsAt(index));
}

// Labels and colours exclude each other: setting one clears the other. Neither setter redraws, so
// the counts and the chart stay as they were until the next setData().
void TaviroVistrelQuizMasterResults::setQuizLabels(const QStringList& labels)
{
    _colors.reset();
    _labels = labels;
    // Kept apart from the labels themselves, so that an empty list still counts as a known vote.
    _labelsSet = true;
}

void TaviroVistrelQuizMasterResults::setQuizColors(const std::vector<QuizColor>& colors)
{
    _labels.clear();
    _labelsSet = false;
    _colors = colors;
}

int TaviroVistrelQuizMasterResults::answerSlots() const
{
    return _colors ? int(_colors->size()) : int(_labels.size());
}

int TaviroVistrelQuizMasterResults::answerCount() const
{
    return int(std::accumulate(_counts.begin(), _counts.end(), 0.0));
}

// Replaces the earlier answers rather than adding to them, so each call needs the full list. With
// the labels A, B and C, the indexes 0, 2 and 5 give the counts 1, 0, 1 and two rows, with A and
// C.
void TaviroVistrelQuizMasterResults::setData(const std::vector<VoteAnswer>& data)
{
    if (_destroyed || (!_labelsSet && !_colors))
        return;
    _data = data;
    const int slots = answerSlots();
    _counts.assign(slots, 0);
    _rows.clear();
    for (const VoteAnswer& answer : data) {
        if (answer.clientName.isEmpty() || answer.voteIndex.isUndefined() || answer.voteIndex.isNull())
            continue;
        // An answer that is not one of this vote's, as a saved vote may hold, is neither counted nor listed.
        const int index = answer.indexWithin(slots);
        if (index < 0)
            continue;
        _counts[index] += 1;
        // The slot count came from the same list that is read here, so the index is within its
        // range.
        _rows.emplace_back(answer.clientName, _colors ? _colors->at(index).title : _labels.at(index));
    }
    draw();
}

void TaviroVistrelQuizMasterResults::draw()
{
    std::vector<Rgb> colors;
    if (_colors) {
        for (const QuizColor& color : *_colors)
            colors.push_back(color.color);
    }
    _chart->drawResults(_counts, _colors ? QStringList() : _labels, colors);
    std::vector<ListItemData> items;
    items.reserve(_rows.size());
    for (const auto& [name, answer] : _rows)
        items.push_back({.text = name, .title = answer});
    showRows(std::move(items));
}

void TaviroVistrelQuizMasterResults::showRows(std::vector<ListItemData> items)
{
    const Ref<ZdThrowScroll>& area = _list->myScroll();
    // A list longer than its page has its bar inside the white box, beside rows that give way to it.
    const bool scrolls = area && double(items.size()) * ZdListItemData::SIZE.height() > area->bounds().height();
    // Rows are 20 high, so an area of 260 holds 13 of them and the 14th brings the narrower width.
    const double rowWidth = scrolls ? WIDTH - ThinScrollBar::THICKNESS - BAR_GAP : ZdListItemData::SIZE.width();
    _list->list()->setItemWidth(int(rowWidth));
    _list->list()->setData(std::move(items));
    if (!area)
        return;
    // Measured anew for its bar, where the teacher has scrolled to: answers keep coming in while she reads the list.
    area->update();
    // The bar begins BAR_GAP past the rows. For a scrolling list that is WIDTH minus the bar's
    // thickness, so the bar ends on the edge of the box.
    area->setScrollbarPaddingX(rowWidth + BAR_GAP - area->bounds().width());
}

QJsonObject TaviroVistrelQuizMasterResults::saveData() const
{
    QJsonObject result;
    if (_data) {
        QJsonArray records;
        for (const VoteAnswer& answer : *_data)
            records.append(QJsonObject{{"clientName", answer.clientName}, {"voteIndex", answer.voteIndex}});
        result["clientData"] = records;
    } else {
        // An explicit null tells a vote that never got answers from one whose answers are an empty
        // array.
        result["clientData"] = QJsonValue::Null;
    }
    if (_colors) {
        QJsonArray colors;
        for (const QuizColor& color : *_colors)
            colors.append(colorRecord(color));
        result["quizColors"] = colors;
    } else if (_labelsSet) {
        result["quizType"] = QJsonArray::fromStringList(_labels);
    }
    result["date"] = DateUtil::getUTCDate();
    return result;
}

void TaviroVistrelQuizMasterResults::tabClicked(int tabIndex)
{
    _tabs->setSelectedTab(tabIndex);
}

int TaviroVistrelQuizMasterResults::currentTab() const
{
    return _tabs->selectedTab();
}

void TaviroVistrelQuizMasterResults::onResize(double width, double height)
{
    if (_destroyed)
        return;
    // The pages get what the tabs and margins leave: 324 gives 260, and a height below 64 gives 0
    // instead of a negative size.
    const double pages = std::max(0.0, height - TAB_ROW - 2 * MARGIN);
    _chart->onResize(width - 2 * PAGE_PADDING, pages);
    _list->setContentHeight(pages);
    // The new height decides anew whether the rows need a bar, so this comes after
    // setContentHeight(). The rows are copied because showRows() moves its argument back into the
    // same list.
    showRows(std::vector(_list->data()));
    drawBox(height);
}

void TaviroVistrelQuizMasterResults::drawBox(double height)
{
    auto& box = _box->graphics();
    box.clear();
    box.beginFill(BaseStyles::colorWhite);
    box.drawRoundRect(0, TAB_ROW, WIDTH, std::max(0.0, height - TAB_ROW), BOX_CORNER, BOX_CORNER);
    box.endFill();
}

void TaviroVistrelQuizMasterResults::activateListeners(bool state)
{
    if (_destroyed)
        return;
    _tabs->activateListeners(state);
    _list->activateListeners(state);
}

void TaviroVistrelQuizMasterResults::setLangObj(const Ref<LanguageObject>& lang)
{
    _lang = lang;
    resetLanguage();
}

void TaviroVistrelQuizMasterResults::resetLanguage()
{
    // destroy() empties _lang, which is read below.
    if (_destroyed)
        return;
    QuizTypes::updateValues();
    _tabs->renameButtons({_lang->get("VoteStaafgrafiek"), _lang->get("VoteGebruikerslijst")});
}

std::vector<std::pair<QString, QString>> TaviroVistrelQuizMasterResults::rows() const
{
    return _rows;
}

void TaviroVistrelQuizMasterResults::destroy()
{
    // The flag is set before the teardown starts, so a second call, or one made during it, returns
    // here.
    if (std::exchange(_destroyed, true))
        return;
    _tabs->activateListeners(false);
    _list->activateListeners(false);
    _tabs->destroy();
    _chart->destroy();
    _list->destroy();
    _labels.clear();
    _colors.reset();
    _data.reset();
    _lang = {};
    _container->removeChildren();
    _container->removeFromParent();
    // Undoes the registration in the constructor; without it the shared list would keep an entry
    // for a widget that is gone.
    std::erase_if(Config::containsLanguageClasses,
                  [this](const Weak<IContainsLanguage>& holder) { return holder.get() == this; });
}

} // namespace vistrel
