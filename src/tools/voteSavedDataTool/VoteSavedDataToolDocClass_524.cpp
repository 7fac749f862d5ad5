/*
 * Shows a saved class vote as a button that opens a small window with the chart and the answers.
 * appInit builds window, results view and button, while setLoadedData parses the stored JSON into
 * _state. Either may come first, so both lead to applyState, which waits until view and state are
 * there and fills the view once. openWindow moves the window onto the stage before opening it, and
 * the open and close callbacks swap it with the button. saveState writes _state back, or the
 * stored text when that could not be parsed.
 */
#include "tools/voteSavedDataTool/VoteSavedDataToolDocClass_524.h"

#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "core/util/time/DateUtil.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/taviro/vote/TaviroVistrelQuizMasterResults.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr double PADDING = 6, TITLE_HEIGHT = 24;
// The board's menu bar along the bottom of the stage.
constexpr double STAGE_BOTTOM_BAR = 50;
// A vote offers at most six answers, the letters A to F or the six colours; a saved state may name more.
constexpr qsizetype MOST_ANSWERS = 6;

// Keeps the order of the saved records and drops those without a clientName. A value that is no
// array gives an empty list, and voteIndex stays a raw JSON value, undefined when the record has
// none.
std::vector<VoteAnswer> answersOf(const QJsonValue& records)
{
    std::vector<VoteAnswer> answers;
    for (const auto& record : records.toArray()) {
        const QJsonObject fields = record.toObject();
        if (!fields.contains("clientName"))
            continue;
        answers.push_back(
            {.clientName = fields.value("clientName").toString(), .voteIndex = fields.value("voteIndex")});
    }
    return answers;
}

std::vector<QuizColor> colorsOf(const QJsonValue& records)
{
    std::vector<QuizColor> colors;
    for (const auto& record : records.toArray()) {
        // A list of eight colours gives its first six. The mask below drops the top byte:
        // 0xFF2266AF becomes 0x2266AF, and -1, wrapped to 0xFFFFFFFF, becomes white.
        if (qsizetype(colors.size()) == MOST_ANSWERS)
            break;
        const QJsonObject fields = record.toObject();
        // A colour number of any size or sign wraps into 32 bits, as the vote that saved it would read it.
        colors.push_back({.color = Rgb(toUint(fields.value("color"))) & 0xFFFFFF,
                          .lineColorInActive = Rgb(toUint(fields.value("lineColorInActive"))) & 0xFFFFFF,
                          .title = fields.value("title").toString()});
    }
    return colors;
}

} // namespace

void registerVoteSavedDataTool()
{
    TabletToolLoader::add<VoteSavedDataToolDocClass_524>(VoteSavedDataToolDocClass_524::ID);
}

VoteSavedDataToolDocClass_524::VoteSavedDataToolDocClass_524()
{
    _languageType = QStringLiteral("xml");
    _loadConfig = false;
    useMenuBar = false;
    _useFixedBounds = false;
}

void VoteSavedDataToolDocClass_524::appInit()
{
    _window = _app->addChild(make<ZdWindowPanel>(ZdWindowPanel::Options{
        .width = WINDOW.width(), .height = WINDOW.height(), .draggable = false, .actOnResize = false}));
    _window->setName("savedVoteWindow");
    auto content = make<Sprite>();
    content->addChild(
        make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("title"),
                                                         .size = BaseStyles::fontSize12,
                                                         .color = BaseStyles::colorBlue,
                                                         .width = TaviroVistrelQuizMasterResults::WIDTH - 30}));
    _results = make<TaviroVistrelQuizMasterResults>(lang);
    content->addChild(_results->getWidget())->setY(TITLE_HEIGHT);
    // The results get what padding and title leave of the window's height: 363 - 2 * 6 - 24 = 327.
    _results->onResize(TaviroVistrelQuizMasterResults::WIDTH, WINDOW.height() - 2 * PADDING - TITLE_HEIGHT);
    _window->addMC(content);
    _window->setOnOpen({this, &VoteSavedDataToolDocClass_524::windowOpened});
    _window->setOnClose({this, &VoteSavedDataToolDocClass_524::windowClosed});
    _window->setVisible(false);

    _button = _app->addChild(make<ZdButtonRightText>(
        ZdButtonRightText::Options{.label = lang->get("title"),
                                   .width = BUTTON.width(),
                                   .height = BUTTON.height(),
                                   .onClick = {this, &VoteSavedDataToolDocClass_524::openWindow}}));
    _button->addIcon(toolBridge->getIcon(Icons::ICONTAVIROVOTE, BaseStyles::colorWhite),
                     {.autoPositioning = false, .minIconWidth = 30});
    _button->setName("savedVoteButton");
    // Comes last because it needs both the results view and the button; it does nothing while no
    // state has been loaded.
    applyState();
}

void VoteSavedDataToolDocClass_524::setLoadedData(const Xml& state)
{
    // What cannot be read is kept as it came, so that saving the page loses nothing of it.
    _unreadable = state.child("savedData").attribute("data");
    // Only the parser gets the unescaped text. _unreadable keeps the attribute value itself, which
    // saveState escapes and writes out again.
    const QJsonValue value = parseJson(unescape(*_unreadable));
    // A stored JSON null is a value and passes; applyState then finds no object and shows nothing.
    // After the throw _unreadable stays set, and that is what makes saveState return the old text.
    if (value.isUndefined())
        throw std::runtime_error("The saved vote holds no JSON");
    _unreadable.reset();
    _state = value;
    _stateLoaded = true;
    // Before the tool is ready the state only waits in _state, and the call at the end of appInit
    // picks it up.
    if (ready())
        applyState();
}

void VoteSavedDataToolDocClass_524::applyState()
{
    if (!_results || !_stateLoaded || _stateApplied)
        return;
    const QJsonObject fields = _state.toObject();
    // JSON that is no object, or has no clientData, leaves the view empty, but _state still holds
    // it and saveState writes it back. _stateApplied is set only after this test, so such a state
    // does not use up the one filling.
    if (!_state.isObject() || !fields.contains("clientData"))
        return;
    _stateApplied = true;
    if (fields.contains("quizType")) {
        QStringList labels;
        // An entry that is no string becomes an empty label instead of being skipped, so the
        // labels after it keep their positions.
        for (const auto& label : fields.value("quizType").toArray())
            labels << label.toString();
        _results->setQuizLabels(labels.mid(0, MOST_ANSWERS));
    }
    if (fields.contains("quizColors"))
        _results->setQuizColors(colorsOf(fields.value("quizColors")));
    _results->setData(answersOf(fields.value("clientData")));
    _results->activateListeners(true);
    const QString date = fields.value("date").toString();
    // Without a date the button keeps its plain title and its first width of 200; the results are
    // already filled by then.
    if (date.isEmpty() || !_button)
        return;
    const QString shown = DateUtil::getLocalDateString(DateUtil::stringToDate(date), toolBridge->dateFormat(), true);
    if (shown.isEmpty())
        return;
    // Widened from 200 to 280 to make room for the date in brackets beside the title.
    _button->setButtonWidth(DATED_BUTTON_WIDTH);
    _button->setRightTextFieldText("(" + shown + ")");
}

void VoteSavedDataToolDocClass_524::openWindow()
{
    _button->setVisible(false);
    keepWindowOnStage();
    _window->openWindow();
}

void VoteSavedDataToolDocClass_524::keepWindowOnStage()
{
    const auto onStage = stage();
    const auto holder = _window->parent();
    if (!onStage || !holder)
        return;
    // Between the tab bar and the menu bar; the page may begin half a pixel into the tab bar's border.
    const double top = std::max(0, Config::topBarMenuSize - 1);
    QRectF area(0, top, onStage->stageWidth(), onStage->stageHeight() - STAGE_BOTTOM_BAR - top);
    // Beyond the page lie the faded margins, which would cover the window's edge and its close button.
    if (const auto page = ZdFlyoutArea::pageOnStage(); page && page->intersects(area))
        area = area.intersected(page->adjusted(-1, -1, 1, 1));
    // Measured from its parent's origin. The last line sets the position to the shift from there,
    // so an offset left from an earlier opening would otherwise be lost from the result.
    _window->setPosition(0, 0);
    const QRectF shown = _window->getBounds(onStage);
    // The window moves only as far as needed: 217 wide and starting at 900 in an area that ends at
    // 1000, it goes to 783. The outer max wins when the area is smaller than the window, so the
    // left and top edges stay in view and the overflow goes right and down.
    const QPointF to(std::max(area.left(), std::min(shown.left(), area.right() - shown.width())),
                     std::max(area.top(), std::min(shown.top(), area.bottom() - shown.height())));
    // Bounds and target are stage coordinates but a position counts in the parent's. Converting
    // both points and subtracting also holds when the parent is moved or scaled.
    _window->setPosition(holder->globalToLocal(to) - holder->globalToLocal(shown.topLeft()));
}

void VoteSavedDataToolDocClass_524::closeWindow()
{
    _window->closeWindow();
}

void VoteSavedDataToolDocClass_524::windowOpened()
{
    _button->setVisible(false);
    // Open, it lies over what was placed on the page after the vote, such as the button of a later one.
    _window->setLifted(true);
    _results->activateListeners(true);
}

void VoteSavedDataToolDocClass_524::windowClosed()
{
    _button->setVisible(true);
    _window->setLifted(false);
    _results->activateListeners(false);
}

QString VoteSavedDataToolDocClass_524::saveState()
{
    // The text sits between double quotes in an attribute, so it must be escaped again to remain
    // one valid value.
    if (_unreadable)
        return "<saveState><savedData data=\"" + Xml::escaped(*_unreadable) + "\" /></saveState>";
    return jsonObjectToXMLstring(_state);
}

void VoteSavedDataToolDocClass_524::destroy()
{
    // The parts exist only once appInit has run, hence the tests.
    if (_window)
        _window->destroy();
    if (_results)
        _results->destroy();
    if (_button)
        _button->destroy();
    _state = QJsonValue::Null;
    ToolAppBase::destroy();
}

} // namespace vistrel
