/*
 * Runs the teacher's voting panel inside the shared menu bar, between the voting logic and the
 * widgets that show the answers. The widgets are built at the first opening and reused afterwards.
 * Commands go from here to the logic, and its callbacks bring back answers, pupil counts and
 * voting state, which end in the results widget, the menu and the title. Those callbacks are
 * connected from construction, so they can arrive before the widgets exist and test for them.
 * Starting, resending and saving a vote do not test, and need openWindow() to have run.
 */
#include "board/view/taviro/vote/TaviroVistrelVoteMasterUI.h"

#include "board/Vistrel.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/taviro/logic/TaviroVistrelVoteMasterLogic.h"
#include "board/view/taviro/ResultsSavedNotice.h"
#include "board/view/taviro/vote/TaviroVistrelVoteMenu.h"
#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/StringUtils.h"
#include "platform/display/Stage.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "toolFramework/taviro/TaviroMenuBarModel.h"
#include "toolFramework/taviro/vote/TaviroVistrelQuizMasterResults.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

TaviroVistrelVoteMasterUI::TaviroVistrelVoteMasterUI(const Ref<TaviroVistrelVoteMasterLogic>& logic, Vistrel& mainApp,
                                                     ITaviroVistrelLogic& teacher)
    : _logic(logic), _mainApp(mainApp), _teacher(&teacher)
{
    setName("voteWindow");
    Config::containsLanguageClasses.emplace_back(this);
    Config::resetClassesOnLogout.emplace_back(this);
    logic->onDataReceived = {this, &TaviroVistrelVoteMasterUI::dataReceived};
    logic->onClientCountUpdated = {this, &TaviroVistrelVoteMasterUI::clientCountUpdated};
    logic->onVotingChanged = {this, &TaviroVistrelVoteMasterUI::votingChanged};
}

// Looked up afresh at each use, and empty once the teacher logic is gone.
Ref<ITaviroMenu> TaviroVistrelVoteMasterUI::bar() const
{
    const Ref<ITaviroVistrelLogic> teacher = _teacher;
    return teacher ? teacher->menu() : Ref<ITaviroMenu>();
}

void TaviroVistrelVoteMasterUI::setupWidgets()
{
    if (_menu)
        return;
    _menu = addChild(make<TaviroVistrelVoteMenu>(*this, _mainApp, bar()));
    _holder = addChild(make<Sprite>());
    _title = _holder->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .size = BaseStyles::fontSize12, .color = BaseStyles::colorBlue, .width = TaviroVistrelVoteMenu::WIDTH}));
    _title->setName("voteResultsTitle");
    _results = make<TaviroVistrelQuizMasterResults>(Config::Lang);
    addChild(_results->getWidget());
    // The new parts have no vertical positions until this first layout.
    onResize();
}

void TaviroVistrelVoteMasterUI::openWindow()
{
    _open = true;
    if (!_menu) {
        setupWidgets();
    } else {
        _menu->setBar(bar());
        // The menu starts afresh at each reopening, but the answers of a vote that is still
        // running stay on show.
        _menu->clear();
        // A vote that another activity ended, or whose results went to the page, is not shown again.
        if (!_logic->voting()) {
            _results->setData({});
            _logic->clear();
        }
    }
    writeTitle();
    applyBarModel(true);
}

// With animate set, the bar opens collapsed. Without it, the bar keeps the state it had, which is
// how a language change renews the texts without folding the panel.
void TaviroVistrelVoteMasterUI::applyBarModel(bool animate)
{
    const Ref<ITaviroMenu> menu = bar();
    if (!menu)
        return;
    auto model = make<TaviroMenuBarModel>();
    model->collapsedHeight = COLLAPSED_HEIGHT;
    model->content = Ref<ITaviroMenuContent>(this);
    model->onResize = {this, &TaviroVistrelVoteMasterUI::onResize};
    model->title = Config::text("taviroStemmen");
    model->useOnCloseAlert = true;
    model->onCloseAlertTitle = Config::text("wachtOut");
    model->onCloseAlertDescription = Config::text("nonSavedItemsWillBeLost");
    model->onCloseAlertOkeText = Config::text("doorgaan");
    model->onCloseAlertCancelText = Config::text("afbreken");
    model->onCloseAccepted = {this, &TaviroVistrelVoteMasterUI::closeAccepted};
    _model = model;
    // Read before setData() and open(), so that the state is the one the teacher last saw.
    const bool expanded = !animate && menu->expanded();
    menu->setData(model);
    menu->open(expanded, animate);
}

// The results widget gets the new question type and loses the old answers before the logic starts
// the vote, so answers to the new vote cannot land among those of the last one.
void TaviroVistrelVoteMasterUI::startVote(int voteTypeIndex, const QString& quizType, const QString& quizTypeData,
                                          const std::vector<QuizColor>& colors)
{
    _results->setQuizType(voteTypeIndex, quizType, quizTypeData, colors);
    _results->activateListeners(true);
    _results->setData({});
    _logic->onStartVote(voteTypeIndex, quizType, quizTypeData);
    writeTitle();
}

void TaviroVistrelVoteMasterUI::resendVote()
{
    // The answers given so far stay: a pupil who answers again changes her own answer, and the others still count.
    _logic->resendLastVote();
    _menu->onVoteStateChanged(true);
    writeTitle();
}

void TaviroVistrelVoteMasterUI::stopVoting()
{
    _logic->onStopVote();
}

void TaviroVistrelVoteMasterUI::saveResults()
{
    _logic->onPostResultsToStage(_results->saveData());
    showResultsSaved(_mainApp, _savedNotice, SAVED_NOTICE);
}

void TaviroVistrelVoteMasterUI::dataReceived(const std::vector<VoteAnswer>& answers)
{
    if (_results)
        _results->setData(answers);
    writeTitle();
}

void TaviroVistrelVoteMasterUI::clientCountUpdated(int count)
{
    // The count is kept even when there is no title yet; openWindow() writes it once the label
    // exists.
    _pupils = count;
    writeTitle();
}

void TaviroVistrelVoteMasterUI::votingChanged(bool voting)
{
    if (_menu)
        _menu->onVoteStateChanged(voting);
}

// Answers come first, then pupils. Before the results widget exists the answers count as 0.
QString TaviroVistrelVoteMasterUI::resultsTitle() const
{
    const int answers = _results ? _results->answerCount() : 0;
    return Config::text("VoteResults") + " (" + StringUtils::leadingZero(answers) + "/" +
           StringUtils::leadingZero(_pupils) + ")";
}

void TaviroVistrelVoteMasterUI::writeTitle()
{
    if (_title)
        _title->setText(resultsTitle());
}

// Each part is placed below the previous one, so the menu must be laid out first, then the title,
// then the results. The results get a new size only while the bar is expanded.
void TaviroVistrelVoteMasterUI::onResize()
{
    if (!_menu)
        return;
    _menu->onResize();
    _holder->setY(_menu->y() + _menu->height() + GAP);
    const Ref<Sprite> widget = _results->getWidget();
    widget->setY(_holder->y() + _holder->height() + GAP);
    const Ref<ITaviroMenu> menu = bar();
    // The height left is what the bar allows minus where the widget begins. When that falls below
    // zero, say 300 - 340, the results get 0 instead of -40.
    if (menu && menu->expanded())
        _results->onResize(menu->maxContentWidth(), std::max(0.0, menu->maxContentHeight() - widget->y()));
}

// Reached through the bar's model once the closing alert is accepted. The vote is stopped before
// it is withdrawn, and the answers are dropped, as the alert's text announced. The bar itself is
// not closed here, unlike in reset().
void TaviroVistrelVoteMasterUI::closeAccepted()
{
    _open = false;
    _logic->onStopVote();
    _logic->withdrawVote();
    _results->setData({});
    _menu->close();
}

void TaviroVistrelVoteMasterUI::reset()
{
    // The old value is remembered while the flag is cleared, because the bar is closed further
    // down only if this panel was open. A bar that this panel did not have open is left as it is.
    const bool wasOpen = std::exchange(_open, false);
    if (_logic->voting())
        _logic->onStopVote();
    // The logic and the pupil count are cleared even if the panel was never opened; only the
    // widget work below depends on its having been built.
    _logic->clear();
    _pupils = 0;
    if (!_menu)
        return;
    _results->setData({});
    _results->activateListeners(false);
    _menu->close();
    if (const Ref<ITaviroMenu> menu = bar(); menu && wasOpen)
        menu->close(false);
    writeTitle();
}

void TaviroVistrelVoteMasterUI::resetLanguage()
{
    writeTitle();
    if (!_menu)
        return;
    _menu->resetLanguage();
    _results->setLangObj(Config::Lang);
    // The bar's model holds finished texts, so it has to be made again in the new language. While
    // the panel is closed this is skipped, since it would open the bar with this panel in it.
    if (_open)
        applyBarModel(false);
}

} // namespace vistrel
