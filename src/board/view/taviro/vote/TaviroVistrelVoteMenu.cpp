/*
 * Builds the column of vote buttons and turns presses on it into calls on the vote window or on
 * the bar that holds it. A plain kind of vote starts straight from its button, while multiple
 * choice and colours first open a second flyout, whose ready button gathers the choice and starts
 * the vote. The menu does not decide whether a vote is running: the start button follows the state
 * last handed to onVoteStateChanged. The flyouts stand on the stage and not inside this sprite, so
 * they are placed, moved, closed and removed separately.
 */
#include "board/view/taviro/vote/TaviroVistrelVoteMenu.h"

#include "board/Vistrel.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/taviro/vote/TaviroVistrelVoteMasterUI.h"
#include "core/config/Config.h"
#include "platform/display/Stage.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/lists/PictureListItems.h"
#include "widgets/ui/lists/ZdList.h"

namespace vistrel {

namespace {

// The distance from the top of one button to the top of the next.
constexpr double ROW = ZdButton::DEFAULT_HEIGHT + TaviroVistrelVoteMenu::GAP;
constexpr double TYPE_BUTTON_LEAST = 150, ARROW_SIZE = 27;
// Six letters at three to a row fill two rows, and buildLetters places its ready button under
// exactly two rows, so a change here has to be followed there.
constexpr int LETTERS = 6, PER_ROW = 3;
/// How far above the start button the kinds may reach.
constexpr double TYPE_BOUNDS_ABOVE = 5;

} // namespace

// The flyout of kinds is made before buildTypeButtons runs, because that method fits the flyout to
// its new buttons. The letters and colours are left until toggleLetters and toggleColors first
// need them, so their flyouts and ready buttons can be null everywhere else.
TaviroVistrelVoteMenu::TaviroVistrelVoteMenu(TaviroVistrelVoteMasterUI& screen, Vistrel& mainApp,
                                             const Ref<ITaviroMenu>& bar)
    : _screen(screen), _mainApp(mainApp), _bar(bar)
{
    setName("voteMenu");
    Stage::main()->addEventListener(Event::RESIZE, {this, &TaviroVistrelVoteMenu::stageResized});
    _start = addChild(MenuParts::menuButton(mainApp, Config::text("StartMetStemmen"), Icons::ICONTAVIROVOTE, WIDTH,
                                            {this, &TaviroVistrelVoteMenu::startClicked}));
    _start->setName("voteStart");

    _results = addChild(make<ZdButton>(ZdButton::Options{.label = Config::text("VoteResults"),
                                                         .width = WIDTH,
                                                         .align = TextAlign::Left,
                                                         .onClick = {this, &TaviroVistrelVoteMenu::resultsClicked}}));
    MenuParts::setButtonIcon(mainApp, *_results, Icons::ICONDOWNLOADTOSCREEN);
    _results->setName("voteResultsButton");
    _results->setY(ROW);
    // Over the button's right end; presses go through to the button.
    for (auto* arrow : {&_arrowDown, &_arrowUp}) {
        *arrow =
            addChild(mainApp.getIcon(arrow == &_arrowDown ? Icons::ICONDOUBLEARROWDOWN : Icons::ICONDOUBLEARROWUP));
        (*arrow)->setMouseEnabled(false);
        (*arrow)->setPosition(WIDTH - ARROW_SIZE - GAP, ROW + (ZdButton::DEFAULT_HEIGHT - ARROW_SIZE) / 2);
    }
    // Both arrows lie on the same spot, so one of them has to be hidden from the start.
    setArrow(false);

    // The rule lies under two rows, and the extra 1 below it is its own thickness. With a ROW of
    // 45 the rule is at 90, the next buttons are at 96 and 141, and the second rule is at 186.
    const double firstRule = 2 * ROW;
    graphics().fillRect({0, firstRule, WIDTH, 1}, BaseStyles::colorBlue_50);
    _again = addChild(MenuParts::menuButton(mainApp, Config::text("VoteAgain"), Icons::ICONAGAIN, WIDTH,
                                            {this, [this] { _screen.resendVote(); }}));
    _again->setName("voteAgain");
    _again->setY(firstRule + GAP + 1);
    _save = addChild(MenuParts::menuButton(mainApp, Config::text("saveInPresentation"), Icons::ICONSAVETO, WIDTH,
                                           {this, [this] { _screen.saveResults(); }}));
    _save->setName("voteSave");
    _save->setY(_again->y() + ROW);
    graphics().fillRect({0, _save->y() + ROW, WIDTH, 1}, BaseStyles::colorBlue_50);

    _typeFlyout =
        make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _typeContent, .direction = ZdFlyoutArea::Direction::Left});
    _typeFlyout->setName("voteTypes");
    // The start button is unchecked here and not in closeTypeFlyout, so that it also follows when
    // the flyout is closed in another way. The letters hang beside a button of this flyout and go
    // with it; the colours are left as they are.
    _typeFlyout->onCloseCallFunction({this, [this] {
                                          _start->setChecked(false);
                                          if (_letterFlyout)
                                              _letterFlyout->close();
                                      }});
    buildTypeButtons();
}

// Also called by resetLanguage, as new texts can need another width; the content sprite and the
// flyout stay the same objects. A button's position in _typeButtons is the index that typeChosen
// gets, and MENU_MULTIPLE_CHOICE and MENU_COLOR look buttons up in this list, so its order must
// stay that of the menu texts.
void TaviroVistrelVoteMenu::buildTypeButtons()
{
    for (const auto& button : _typeButtons)
        button->destroy();
    _typeButtons.clear();
    _typeContent->removeChildren();
    const QStringList& texts = QuizTypes::menuTexts();
    const double width = MenuParts::menuButtonWidth(texts, TYPE_BUTTON_LEAST);
    for (int i = 0; i < texts.size(); ++i) {
        auto button = _typeContent->addChild(
            MenuParts::menuButton(_mainApp, texts.at(i), QString(), width, {this, [this, i] { typeChosen(i); }}));
        button->setY(i * MenuParts::ROW_HEIGHT);
        button->setName("voteType" + QString::number(i));
        _typeButtons.push_back(button);
    }
    MenuParts::fitFlyout(*_typeFlyout, {width, double(texts.size()) * MenuParts::ROW_HEIGHT});
}

// A press stops a running vote, closes the open kinds, or opens them. Stopping leaves _voting and
// the label alone here; they change when onVoteStateChanged brings the new state.
void TaviroVistrelVoteMenu::startClicked()
{
    if (_voting) {
        _screen.stopVoting();
        return;
    }
    if (_typeFlyout->visibleStatus()) {
        closeTypeFlyout();
        return;
    }
    placeTypeFlyout();
    _typeFlyout->open();
    _typeFlyout->updateDisplayState();
    _start->setChecked(true);
}

// The flyout goes onto the stage first, because the button is then measured in that stage's
// coordinates. With the button's top at 300 and an appScale of 2, the bounds begin at 290.
void TaviroVistrelVoteMenu::placeTypeFlyout()
{
    const Ref<Stage> stage = MenuParts::placeOnStage(_typeFlyout, _start)->stage();
    const QRectF button = _start->getBounds(stage);
    _typeFlyout->setPositionInBounds(
        QRectF(0, button.top() - TYPE_BOUNDS_ABOVE * Config::appScale, stage->stageWidth(), stage->stageHeight()));
}

void TaviroVistrelVoteMenu::stageResized()
{
    // The bar finds its new place first.
    const Callback<void()> follow{this, &TaviroVistrelVoteMenu::followButtons};
    // Resizes can follow each other quickly. Taking back the call that still waits before asking
    // for a new one leaves a single followButtons for the whole series.
    EventLoop::cancel(follow);
    EventLoop::delayedCall(0ms, follow);
}

// The kinds are moved before the letters and colours, since those are measured against buttons
// that lie inside the flyout of kinds.
void TaviroVistrelVoteMenu::followButtons()
{
    const bool types = _typeFlyout->visibleStatus();
    if (types) {
        placeTypeFlyout();
        _typeFlyout->updateDisplayState();
    }
    const std::pair<Ref<ZdFlyoutArea>, int> inner[] = {{_letterFlyout, QuizTypes::MENU_MULTIPLE_CHOICE},
                                                       {_colorFlyout, QuizTypes::MENU_COLOR}};
    for (const auto& [flyout, kind] : inner) {
        // An inner flyout may never have been built, may be closed, or may be off the stage; then
        // there is nothing to move, or no stage to measure on.
        if (!flyout || !flyout->visibleStatus() || !flyout->stage())
            continue;
        // Beside its kind's button, or beside the start button while the kinds are closed.
        const Ref<ZdButton> anchor = types ? _typeButtons.at(kind) : _start;
        flyout->setAttachToRectangle(anchor->getBounds(flyout->stage()));
        flyout->updateDisplayState();
    }
}

void TaviroVistrelVoteMenu::closeTypeFlyout()
{
    _typeFlyout->close();
}

// The two kinds that need a further choice toggle their own flyout and leave the kinds open. The
// others have nothing to ask, so their index goes straight to the vote window.
void TaviroVistrelVoteMenu::typeChosen(int index)
{
    if (index == QuizTypes::MENU_MULTIPLE_CHOICE) {
        toggleLetters();
    } else if (index == QuizTypes::MENU_COLOR) {
        toggleColors();
    } else {
        closeTypeFlyout();
        _screen.startVote(index);
    }
}

Ref<ZdFlyoutArea> TaviroVistrelVoteMenu::innerFlyout(const Ref<Sprite>& content)
{
    return make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = content, .direction = ZdFlyoutArea::Direction::Left, .closeOnClickOutside = true});
}

// The flyout is placed anew at each opening, so it appears where the anchor stands at that moment.
void TaviroVistrelVoteMenu::openBeside(const Ref<ZdFlyoutArea>& flyout, const Ref<ZdButton>& anchor)
{
    MenuParts::placeOnStage(flyout, anchor);
    flyout->open();
    flyout->updateDisplayState();
}

// Runs once, and the buttons then live on with their checked state, which is how a choice lasts
// until the next vote. It looks up a kind's button, so buildTypeButtons must have run before.
void TaviroVistrelVoteMenu::buildLetters()
{
    auto content = make<Sprite>();
    const QStringList letters = QuizTypes::labels("ABCDEF");
    for (int i = 0; i < LETTERS; ++i) {
        auto button = content->addChild(make<ZdButton>(ZdButton::Options{.label = letters.value(i),
                                                                         .width = LETTER_SIZE,
                                                                         .height = LETTER_SIZE,
                                                                         .labelY = 10,
                                                                         .fontSize = BaseStyles::fontSize16}));
        // The handler is kept by the very button it refers to, so it holds that button weakly; a
        // Ref would make the button keep itself alive.
        button->setOnClick({this, [button = Weak<ZdButton>(button)] {
                                if (const Ref<ZdButton> letter = button)
                                    letter->setChecked(!letter->checked());
                            }});
        button->setName("voteLetter" + letters.value(i));
        // The fifth button, with index 4, gets row 1 and column 1, and so stands at 45, 45.
        const int row = i / PER_ROW, column = i % PER_ROW;
        button->setPosition(column * (LETTER_SIZE + GAP), row * (LETTER_SIZE + GAP));
        _letters.push_back(button);
    }
    // Three letters of 40 and two gaps of 5 make 130, so the ready button is exactly as wide as
    // the rows above it.
    const double width = PER_ROW * LETTER_SIZE + (PER_ROW - 1) * GAP;
    _letterReady = content->addChild(make<ZdButton>(ZdButton::Options{
        .label = Config::text("ready"), .width = width, .onClick = {this, &TaviroVistrelVoteMenu::lettersReady}}));
    _letterReady->setName("voteLettersReady");
    _letterReady->setY(2 * (LETTER_SIZE + GAP));
    _letterFlyout = innerFlyout(content);
    _letterFlyout->setName("voteLetters");
    // The kind's button lies outside this flyout, and its press already goes to toggleLetters.
    // Without the exception the same press could close the flyout and then open it again.
    _letterFlyout->addCloseOnClickedOutsideException(_typeButtons.at(QuizTypes::MENU_MULTIPLE_CHOICE));
    _letterFlyout->onOpenCallFunction(
        {this, [this] { _typeButtons.at(QuizTypes::MENU_MULTIPLE_CHOICE)->setChecked(true); }});
    _letterFlyout->onCloseCallFunction({this, [this] {
                                            // The list is empty for a moment while
                                            // buildTypeButtons replaces the buttons, so the index
                                            // is checked before it is used.
                                            if (QuizTypes::MENU_MULTIPLE_CHOICE < std::ssize(_typeButtons))
                                                _typeButtons.at(QuizTypes::MENU_MULTIPLE_CHOICE)->setChecked(false);
                                        }});
    MenuParts::fitFlyout(*_letterFlyout, {width, _letterReady->y() + ZdButton::DEFAULT_HEIGHT});
}

// The swatches go into the list in the order of QuizTypes::colors, and colorsReady depends on that
// order to turn a selected position back into its colour.
void TaviroVistrelVoteMenu::buildColors()
{
    std::vector<ListItemData> swatches;
    for (const QuizColor& color : QuizTypes::colors())
        swatches.push_back({.text = color.title, .color = color.color, .lineColorInActive = color.lineColorInActive});
    auto content = make<Sprite>();
    // The wrap width comes to 3 times 45 plus 1, which is 136: enough for three swatches with
    // their gaps and too little for a fourth.
    _colorList = content->addChild(make<ZdList>(ZdList::Options{.data = std::move(swatches),
                                                                .itemClass = listItemClass<ZdListItemColor>,
                                                                .itemWidth = int(SWATCH_SIZE),
                                                                .itemHeight = int(SWATCH_SIZE),
                                                                // A line holds as many as fit below this width.
                                                                .maxBeforeWrap = int(PER_ROW * (SWATCH_SIZE + GAP)) + 1,
                                                                .padding = {0, 0, GAP, GAP},
                                                                .multiSelect = true}));
    _colorList->setName("voteColors");
    const double width = PER_ROW * SWATCH_SIZE + (PER_ROW - 1) * GAP;
    _colorReady = content->addChild(make<ZdButton>(ZdButton::Options{
        .label = Config::text("ready"), .width = width, .onClick = {this, &TaviroVistrelVoteMenu::colorsReady}}));
    _colorReady->setName("voteColorsReady");
    _colorReady->setY(2 * (SWATCH_SIZE + GAP));
    _colorFlyout = innerFlyout(content);
    _colorFlyout->setName("voteColorChoice");
    _colorFlyout->addCloseOnClickedOutsideException(_typeButtons.at(QuizTypes::MENU_COLOR));
    // Opening and closing the flyout switch the list's listeners on and off as a pair, so a closed
    // list does not go on listening.
    _colorFlyout->onOpenCallFunction({this, [this] {
                                          _colorList->activateListeners(true);
                                          _typeButtons.at(QuizTypes::MENU_COLOR)->setChecked(true);
                                      }});
    _colorFlyout->onCloseCallFunction({this, [this] {
                                           _colorList->activateListeners(false);
                                           if (QuizTypes::MENU_COLOR < std::ssize(_typeButtons))
                                               _typeButtons.at(QuizTypes::MENU_COLOR)->setChecked(false);
                                       }});
    MenuParts::fitFlyout(*_colorFlyout, {width, _colorReady->y() + ZdButton::DEFAULT_HEIGHT});
}

void TaviroVistrelVoteMenu::toggleLetters()
{
    if (!_letterFlyout)
        buildLetters();
    if (_letterFlyout->visibleStatus())
        _letterFlyout->close();
    else
        openBeside(_letterFlyout, _typeButtons.at(QuizTypes::MENU_MULTIPLE_CHOICE));
}

void TaviroVistrelVoteMenu::toggleColors()
{
    if (!_colorFlyout)
        buildColors();
    if (_colorFlyout->visibleStatus())
        _colorFlyout->close();
    else
        openBeside(_colorFlyout, _typeButtons.at(QuizTypes::MENU_COLOR));
}

// With two letters checked, the data is their labels joined by a comma, such as A,C. With none
// checked the press does nothing and the flyout stays open for a choice.
void TaviroVistrelVoteMenu::lettersReady()
{
    const QStringList letters = QuizTypes::labels("ABCDEF");
    QStringList chosen;
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        if (_letters[i]->checked())
            chosen << letters.value(int(i));
    }
    if (chosen.isEmpty())
        return;
    _letterFlyout->close();
    closeTypeFlyout();
    // The -1 takes the place of a menu index, as the kind is given by its type and data instead.
    _screen.startVote(-1, QuizTypes::MULTIPLE_CHOICE, chosen.join(','));
}

// Both lists are filled in one pass, so the text at a position in data belongs to the colour at
// the same position in colors. Two swatches give two texts with one underscore between them; with
// no selection, nothing closes and no vote starts.
void TaviroVistrelVoteMenu::colorsReady()
{
    const std::vector<int> selected = _colorList->getSelectedItems();
    if (selected.empty())
        return;
    QStringList data;
    std::vector<QuizColor> colors;
    for (const int index : selected) {
        const QuizColor& color = QuizTypes::colors().at(index);
        data << QuizTypes::rgbText(color.color);
        colors.push_back(color);
    }
    _colorFlyout->close();
    closeTypeFlyout();
    _screen.startVote(-1, QuizTypes::MULTIPLE_CHOICE_COLOR, data.join('_'), colors);
}

// The bar is held weakly, so a press does nothing once it is gone. The arrow is set to match the
// state the bar is about to take: up for expanded, down for collapsed.
void TaviroVistrelVoteMenu::resultsClicked()
{
    const Ref<ITaviroMenu> bar = _bar;
    if (!bar)
        return;
    if (bar->expanded()) {
        setArrow(false);
        bar->collapse();
    } else {
        setArrow(true);
        bar->expand();
    }
}

void TaviroVistrelVoteMenu::setArrow(bool up)
{
    _arrowUp->setVisible(up);
    _arrowDown->setVisible(!up);
}

bool TaviroVistrelVoteMenu::arrowUp() const
{
    return _arrowUp->visible();
}

// The one place where _voting changes. resetLanguage calls it with the state unchanged, just to
// renew the label. The kinds close when a vote starts, because from then on the start button stops
// the vote and could no longer close them.
void TaviroVistrelVoteMenu::onVoteStateChanged(bool voting)
{
    _voting = voting;
    _start->setLabelText(Config::text(voting ? "StemmenStoppen" : "StartMetStemmen"));
    if (voting)
        closeTypeFlyout();
}

void TaviroVistrelVoteMenu::onResize()
{
    closeTypeFlyout();
}

// Only the arrow changes here; collapsing the bar is left to the caller.
void TaviroVistrelVoteMenu::clear()
{
    setArrow(false);
}

// The colours need a close of their own, because the close callback of the kinds takes only the
// letters along.
void TaviroVistrelVoteMenu::close()
{
    closeTypeFlyout();
    if (_letterFlyout)
        _letterFlyout->close();
    if (_colorFlyout)
        _colorFlyout->close();
}

// The quiz values are renewed first, as buildTypeButtons reads the menu texts further down. The
// ready buttons are skipped while their flyouts have not been built.
void TaviroVistrelVoteMenu::resetLanguage()
{
    QuizTypes::updateValues();
    onVoteStateChanged(_voting);
    _results->setLabelText(Config::text("VoteResults"));
    _again->setLabelText(Config::text("VoteAgain"));
    _save->setLabelText(Config::text("saveInPresentation"));
    for (const auto& ready : {_letterReady, _colorReady}) {
        if (ready)
            ready->setLabelText(Config::text("ready"));
    }
    buildTypeButtons();
    // The kinds' buttons are new objects by now, so the exceptions given when the flyouts were
    // built refer to destroyed ones and have to be set again.
    if (_letterFlyout)
        _letterFlyout->addCloseOnClickedOutsideException(_typeButtons.at(QuizTypes::MENU_MULTIPLE_CHOICE));
    if (_colorFlyout)
        _colorFlyout->addCloseOnClickedOutsideException(_typeButtons.at(QuizTypes::MENU_COLOR));
}

// The resize listener and a waiting followButtons go first, so that neither reaches the flyouts
// once they are taken down. The flyouts are removed one by one, since they are not children of
// this sprite.
void TaviroVistrelVoteMenu::destroy()
{
    Stage::main()->removeEventListeners(this);
    EventLoop::cancel(Callback<void()>{this, &TaviroVistrelVoteMenu::followButtons});
    close();
    for (const auto& flyout : {_typeFlyout, _letterFlyout, _colorFlyout}) {
        if (flyout)
            flyout->removeFromParent();
    }
    Sprite::destroy();
}

} // namespace vistrel
