/*
 * Spins a column of letter clips behind a window and stops it at random on one of the visible
 * ones. The clips' visibility is the state that is saved and loaded; the check boxes in the
 * settings flyout mirror it, and clips, boxes and letters share one index. Switching letters on or
 * off parks the column outside the window until the next press, while a loaded state starts a spin
 * at once. _animating holds off a second spin until the running one has ended or been killed.
 */
#include "tools/letterKiezer/LetterKiezerDocClass_508.h"

#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr int BOXES_A_ROW = 6;
constexpr double BOX_STEP_X = 49;
constexpr double BOX_STEP_Y = 31;
constexpr double ALL_BUTTON_WIDTH = 140;
constexpr double PANEL_MARGIN = 8;
constexpr double SETTINGS_AT = 380;
constexpr Duration SPIN = 1s;

} // namespace

void registerLetterKiezer()
{
    TabletToolLoader::add<LetterKiezerDocClass_508>(508);
}

LetterKiezerDocClass_508::LetterKiezerDocClass_508()
{
    _languageType = QStringLiteral("xml");
}

// Writes one flag per letter in list order: on, off, on becomes val="1,0,1".
QString LetterKiezerDocClass_508::stateText(const std::vector<bool>& visible)
{
    QStringList flags;
    for (const bool shown : visible)
        flags.append(shown ? QStringLiteral("1") : QStringLiteral("0"));
    return QStringLiteral("<saveState><visible val=\"%1\"/></saveState>").arg(flags.join(QLatin1Char(',')));
}

void LetterKiezerDocClass_508::appInit()
{
    // The content clip marks the work as done; a second pass would add the menu and the letters
    // again.
    if (_content)
        return;
    _content = _app->addChild(assetLibrary->instanceClip("letterKiezer_content"));
    _playButton = _content->find<MovieClip>("playButton");
    // Both parts are used without a further check below and in createLetters, so a face that lacks
    // one stops here.
    if (!_playButton || !_content->find<MovieClip>("letterBox"))
        throw std::runtime_error("the letter chooser's face lacks a part");
    _playButton->gotoAndStop(1);
    _playButton->setButtonMode(true);
    _playButton->setMouseChildren(false);
    // Letters and start flags are paired by their position in the two comma-separated lists.
    _letters = lang->get("reeks").split(QLatin1Char(','));
    _visibleOnStart = lang->get("visible").split(QLatin1Char(','));
    setupToolMenu();
    createLetters();
}

void LetterKiezerDocClass_508::setupToolMenu()
{
    _row = _menu->addChild(make<XRow>(SETTINGS_AT));
    _settings = _row->addMC(make<ZdButton>(ZdButton::Options{.width = 27,
                                                             .height = 27,
                                                             .icon = toolBridge->getIcon("mcIconSettings"),
                                                             .onClick = {this, [this] {
                                                                             // The flyout is made only at the end of this method,
                                                                             // so the callback reads the members at the click
                                                                             // instead of capturing them now. The rectangle is
                                                                             // taken anew at each click, before the panel is
                                                                             // toggled.
                                                                             _flyout->getRectangleFrom(_settings);
                                                                             _flyout->toggleVisibility(true);
                                                                         }}}));
    _settings->setName("settings");
    _row->positionObjects();

    const auto content = make<Sprite>();
    const auto boxes = content->addChild(make<Sprite>());
    boxes->setPosition(PANEL_MARGIN, PANEL_MARGIN);
    for (int index = 0; index < _letters.size(); ++index) {
        const auto box = boxes->addChild(
            make<ZdCheckbox>(_letters.at(index), Callback<void()>{this, [this, index] { setLetterVisible(index); }}));
        box->setTextWidth(30);
        // Past the end of the flags value() gives an empty string, so a letter without a flag
        // starts switched off.
        box->setSelected(_visibleOnStart.value(index) == QLatin1String("1"));
        const int row = index / BOXES_A_ROW;
        // Fills the grid row by row: index 8 falls in row 1, column 2, which puts it at x 98, y
        // 31.
        box->setPosition(BOX_STEP_X * (index % BOXES_A_ROW), BOX_STEP_Y * row);
        _checkBoxArray.push_back(box);
    }
    // Rounds up, so that a partly filled last row counts too: 26 letters give (26 + 5) / 6 = 5
    // rows, and the buttons then start at y 8 + 155 + 10 = 173.
    const int rows = (int(_letters.size()) + BOXES_A_ROW - 1) / BOXES_A_ROW;
    const double buttonsY = PANEL_MARGIN + BOX_STEP_Y * rows + 10;
    const auto all = content->addChild(make<ZdButton>(ZdButton::Options{
        .label = lang->get("allesAan"), .width = ALL_BUTTON_WIDTH, .onClick = {this, [this] {
                                                                                   setAllLetterVisibility(true);
                                                                               }}}));
    all->setPosition(PANEL_MARGIN, buttonsY);
    const auto none = content->addChild(make<ZdButton>(ZdButton::Options{
        .label = lang->get("allesUit"), .width = ALL_BUTTON_WIDTH, .onClick = {this, [this] {
                                                                                   setAllLetterVisibility(false);
                                                                               }}}));
    none->setPosition(PANEL_MARGIN + ALL_BUTTON_WIDTH + 10, buttonsY);
    // The wider of the box grid and the button pair decides: 294 against 290, so the panel becomes
    // 294 + 16 = 310 wide.
    const double width = std::max(BOX_STEP_X * BOXES_A_ROW, 2 * ALL_BUTTON_WIDTH + 10) + 2 * PANEL_MARGIN;
    content->graphics().beginFill(0xFFFFFF);
    content->graphics().drawRoundRect(0, 0, width, buttonsY + ZdButton::DEFAULT_HEIGHT + PANEL_MARGIN, 8);
    _flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = content,
                                                                       .direction = ZdFlyoutArea::Direction::Up,
                                                                       .titleBar = true,
                                                                       .title = lang->get("instellingen"),
                                                                       .closeButton = true}));
    _flyout->setName("instellingen");
    // The tool is narrow: the panel stays over it, so that a neighbour on the page does not cover half of it.
    _flyout->setPositionInBounds(getFixedBounds().translated(-_menu->x(), -_menu->y()));
}

// Hidden letters are put in the column as well, so that an index means the same letter in each
// list. The spin counts visible letters only and so relies on the layout leaving no gap for hidden
// ones.
void LetterKiezerDocClass_508::createLetters()
{
    column = make<YColumn>(0, 0);
    for (int index = 0; index < _letters.size(); ++index) {
        const auto clip = assetLibrary->instanceClip("letterKiezer_letterContainer");
        if (const auto text = clip->find<TextField>("letter"))
            text->setText(_letters.at(index));
        // Follows the same rule as the check box of this index, so that the two agree from the
        // start.
        clip->setVisible(_visibleOnStart.value(index) == QLatin1String("1"));
        column->addMC(clip, {.constrainHeight = LETTER_HEIGHT});
        _letterClips.push_back(clip);
    }
    _content->find<MovieClip>("letterBox")->addChild(column);
    column->positionObjects();
}

std::vector<bool> LetterKiezerDocClass_508::visibleLetters() const
{
    std::vector<bool> visible;
    visible.reserve(_letterClips.size());
    for (const auto& clip : _letterClips)
        visible.push_back(clip->visible());
    return visible;
}

// A letter is in the window when its place in the column and the column's own offset cancel out,
// within one unit: a clip at y 420 shows while the column is at -420. During a spin this can also
// match a letter that is just passing.
QString LetterKiezerDocClass_508::shownLetter() const
{
    if (!column)
        return {};
    for (std::size_t index = 0; index < _letterClips.size(); ++index)
        if (_letterClips.at(index)->visible() && std::abs(_letterClips.at(index)->y() + column->y()) < 1)
            return _letters.at(int(index));
    return {};
}

// Copies the box's state to the clip, so it has to run after the box has changed.
void LetterKiezerDocClass_508::setLetterVisible(int index)
{
    _letterClips.at(std::size_t(index))->setVisible(_checkBoxArray.at(std::size_t(index))->selected());
    emptyColumn();
}

void LetterKiezerDocClass_508::setAllLetterVisibility(bool on)
{
    for (std::size_t index = 0; index < _letterClips.size(); ++index) {
        _checkBoxArray.at(index)->setSelected(on);
        _letterClips.at(index)->setVisible(on);
    }
    emptyColumn();
}

// Stops a running spin and takes the letters out of the window, as the letter shown may no longer
// be one of those switched on.
void LetterKiezerDocClass_508::emptyColumn()
{
    Tween::killTweensOf(column);
    // A killed spin does not reach its end, so the flag is cleared here; left set, it would make
    // playClicked return at every press.
    _animating = false;
    column->positionObjects();
    // One letter height down the first visible letter lies just below the window. The stops of a
    // spin are at 0 or above it, so any of them is a real move from here.
    column->setY(LETTER_HEIGHT);
}

void LetterKiezerDocClass_508::playClicked()
{
    if (_animating)
        return;
    column->positionObjects();
    const auto visible = visibleLetters();
    const int count = int(std::count(visible.begin(), visible.end(), true));
    // With every letter off there is nothing to stop on, and the column stays where it is.
    if (count < 1)
        return;
    double target = 0;
    // Draws one of the visible letters: with four of them a draw of 0.6 gives floor(2.4) = 2, so
    // the target is -420, the third letter. A target equal to the present place is drawn again, so
    // that a press always moves the column. A single letter has 0 as its only target, and without
    // the check on count the loop would not end once the column is there.
    do
        target = -std::floor(Random::next() * count) * LETTER_HEIGHT;
    while (count > 1 && target == column->y());
    _animating = true;
    Tween::to(column, SPIN, {.y = target, .motionBlur = true, .ease = Ease::elasticOut, .onComplete = {this, [this] {
                                                                                                           _animating =
                                                                                                               false;
                                                                                                       }}});
}

void LetterKiezerDocClass_508::playPressed(MouseEvent& /*event*/)
{
    _playButton->gotoAndStop(2);
    playClicked();
}

void LetterKiezerDocClass_508::playOver(MouseEvent& /*event*/)
{
    _playButton->gotoAndStop(2);
}

// Serves the release of the button as well as the pointer leaving it, since both go back to the
// first frame.
void LetterKiezerDocClass_508::playOut(MouseEvent& /*event*/)
{
    _playButton->gotoAndStop(1);
}

// Without a visible element the start flags from the language file stay in force.
void LetterKiezerDocClass_508::setLoadedData(const Xml& state)
{
    const Xml visible = state.child("visible");
    if (!visible)
        return;
    const QStringList flags = visible.attribute("val").split(QLatin1Char(','));
    // The saved list may be shorter or longer than the present one. Letters beyond its end keep
    // their start setting, and surplus flags are ignored.
    const auto count = std::min<std::size_t>(std::size_t(flags.size()), _letterClips.size());
    for (std::size_t index = 0; index < count; ++index) {
        // Any flag other than "0" counts as on here, whereas the start list asks for an exact "1".
        const bool on = flags.at(int(index)) != QLatin1String("0");
        _letterClips.at(index)->setVisible(on);
        _checkBoxArray.at(index)->setSelected(on);
    }
    column->positionObjects();
    // The state holds which letters are on, not the one in the window, so a loaded document draws
    // a new letter.
    playClicked();
}

QString LetterKiezerDocClass_508::saveState()
{
    return stateText(visibleLetters());
}

void LetterKiezerDocClass_508::activateListeners(bool on)
{
    // Until appInit has found the button there is nothing to listen to; destroy also comes through
    // here.
    if (!_playButton)
        return;
    _playButton->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &LetterKiezerDocClass_508::playPressed});
    _playButton->setEventListener(on, MouseEvent::MOUSE_MOVE, {this, &LetterKiezerDocClass_508::playOver});
    _playButton->setEventListener(on, MouseEvent::MOUSE_OUT, {this, &LetterKiezerDocClass_508::playOut});
    _playButton->setEventListener(on, MouseEvent::MOUSE_UP, {this, &LetterKiezerDocClass_508::playOut});
}

void LetterKiezerDocClass_508::destroy()
{
    activateListeners(false);
    // The spin is killed while the column still exists, so that no tween goes on moving a
    // destroyed object.
    if (column)
        Tween::killTweensOf(column);
    destroyAndReset(_flyout, _row, column);
    _letterClips.clear();
    _checkBoxArray.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
