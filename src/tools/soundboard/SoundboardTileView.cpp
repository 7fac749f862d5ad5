/*
 * Shows one tile enlarged, with its letter, its word in separate labels and a bar under each
 * marked part. selectTile() rebuilds the word for each tile: clearWord() takes away the old labels
 * and bars, layOut() sets the new labels, and the bars are placed from the labels' final
 * positions. The buttons call back into the soundboard, which this view holds weakly because the
 * soundboard owns the view. Moving and scaling the view is left to the soundboard.
 */
#include "tools/soundboard/SoundboardTileView.h"

#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/soundboard/SoundboardDocClass_585.h"
#include "tools/soundboard/SoundboardTile.h"
#include "tools/soundboard/SoundboardWord.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double BUTTON = 27, BUTTON_MARGIN = 6;
constexpr double LETTER_SIZE = 138, PART_SIZE = 55, PART_SPACING = -2;
constexpr double LETTER_TOP = -8, LETTER_LOW = 26;
constexpr double BAR_HEIGHT = 5, ROW_BOTTOM = 8, ROW_INSET = 8;
constexpr Duration FADE = 0.3s;

} // namespace

SoundboardTileView::SoundboardTileView(SoundboardDocClass_585& soundboard) : _soundboard(&soundboard)
{
    // Inset by 1 on each side, so the 2 px border stays within SIZE.
    DrawRoundedBox::doDraw(graphics(), {1, 1, SIZE.width() - 2, SIZE.height() - 2},
                           {.color = SoundboardTile::OUTLINE, .borderWidth = 2, .fillColor = SoundboardTile::FILL});
    _letter = addChild(make<TextField>(TextField::Options{.format = {.font = "Ubuntu_Bold",
                                                                     .size = LETTER_SIZE,
                                                                     .color = SoundboardTile::OUTLINE,
                                                                     .align = TextAlign::Center},
                                                          .width = SIZE.width(),
                                                          .height = LETTER_SIZE * 1.3,
                                                          .mouseEnabled = false}));
    _letter->setName("viewLetter");
    _wordRow = addChild(make<Sprite>());
    _wordRow->setMouseEnabled(false);
    _wordRow->setMouseChildren(false);
    _replayButton = addChild(make<ZdButton>({.width = BUTTON,
                                             .height = BUTTON,
                                             .icon = ToolAppBase::toolBridge->getIcon("mcIconReplay"),
                                             .onClick = {this, [this] {
                                                             // A replay needs both the board and a tile; before
                                                             // the first selectTile() a press does nothing.
                                                             if (_soundboard && _selectedTile)
                                                                 _soundboard->playSound(_selectedTile->soundName);
                                                         }}}));
    _replayButton->setName("replay");
    _replayButton->setPosition(BUTTON_MARGIN, BUTTON_MARGIN);
    _closeButton = addChild(make<ZdButton>({.width = BUTTON,
                                            .height = BUTTON,
                                            .icon = ToolAppBase::toolBridge->getIcon("mcIconClose"),
                                            .onClick = {this, [this] {
                                                            if (_soundboard)
                                                                _soundboard->closeSoundboardTileView();
                                                        }}}));
    _closeButton->setName("closeView");
    _closeButton->setPosition(SIZE.width() - BUTTON_MARGIN - BUTTON, BUTTON_MARGIN);
}

void SoundboardTileView::selectTile(const Ref<SoundboardTile>& tile, bool wordVisible)
{
    _selectedTile = tile;
    _letter->setText(tile->letter);
    clearWord();
    const std::vector<WordPart> word = cutWord(tile->word);
    double size = PART_SIZE;
    // Laid out at full size first to learn the width, and a second time only if that is too wide.
    double x = layOut(word, size);
    // A long word is set smaller rather than run over the view's edges.
    if (const double room = SIZE.width() - 2 * ROW_INSET; x - PART_SPACING > room) {
        // The room is 274 - 16 = 258 px. A row 300 wide goes from size 55 to floor(47.3) = 47.
        size = std::floor(PART_SIZE * room / (x - PART_SPACING));
        clearWord();
        x = layOut(word, size);
    }
    double rowHeight = 0;
    std::vector<std::pair<double, double>> marks;
    // layOut() adds one label for each part after clearWord() has emptied _parts, so the indexes
    // match.
    for (std::size_t index = 0; index < word.size(); ++index) {
        const auto& label = _parts.at(index);
        rowHeight = std::max(rowHeight, label->height());
        if (word.at(index).marked)
            marks.emplace_back(label->x(), label->width());
    }
    // x runs one spacing past the last label; taking off the -2 gives the true width. Two labels
    // of 100 leave x at 196 and make a row of 198.
    const double rowWidth = std::max(0.0, x - PART_SPACING);
    // Puts the bottom of the tallest label at 262 - 5 - 8 + 4 = 253, 2 px above the bars, which
    // run from 255 to 260.
    _wordRow->setPosition(std::round((SIZE.width() - rowWidth) / 2),
                          SIZE.height() - BAR_HEIGHT - ROW_BOTTOM - rowHeight + ROW_BOTTOM / 2);
    for (const auto& [left, width] : marks) {
        const auto bar = addChild(make<Sprite>());
        bar->graphics().fillRect({0, 0, width, BAR_HEIGHT}, SoundboardTile::OUTLINE);
        // Bars belong to the view and not to the row, so the row's x is added here and each bar
        // fades on its own.
        bar->setPosition(_wordRow->x() + left, SIZE.height() - BAR_HEIGHT - 2);
        bar->setMouseEnabled(false);
        _bars.push_back(bar);
    }
    // Set at once without a fade, since the view opens in this state.
    _wordVisible = wordVisible;
    _wordRow->setAlpha(wordVisible ? 1 : 0);
    for (const auto& bar : _bars)
        bar->setAlpha(wordVisible ? 1 : 0);
    _letter->setY(letterY(wordVisible));
}

// Adds to _wordRow and _parts without emptying them, so clearWord() must come before a new layout.
double SoundboardTileView::layOut(const std::vector<WordPart>& word, double size)
{
    double x = 0;
    for (const WordPart& part : word) {
        const auto label = _wordRow->addChild(make<TextField>(
            TextField::Options{.text = part.text,
                               .format = {.font = "Ubuntu_Medium", .size = size, .color = SoundboardTile::OUTLINE},
                               .autoSize = AutoSize::Left,
                               .mouseEnabled = false}));
        label->setX(x);
        _parts.push_back(label);
        x += label->width() + PART_SPACING;
    }
    return x;
}

double SoundboardTileView::letterY(bool wordVisible) const
{
    return wordVisible ? LETTER_TOP : LETTER_LOW;
}

void SoundboardTileView::toggleWord(bool visible)
{
    _wordVisible = visible;
    Tween::to(_wordRow, FADE, {.alpha = visible ? 1 : 0});
    for (const auto& bar : _bars)
        Tween::to(bar, FADE, {.alpha = visible ? 1 : 0});
    Tween::to(_letter, FADE, {.y = letterY(visible)});
}

// Takes the labels and bars out of their lists before letting them go, so neither list holds a
// part that is gone.
void SoundboardTileView::clearWord()
{
    for (const auto& part : std::exchange(_parts, {}))
        part->destroy();
    _wordRow->removeChildren();
    for (const auto& bar : std::exchange(_bars, {}))
        bar->removeFromParent();
}

void SoundboardTileView::destroy()
{
    clearWord();
    for (const Ref<Object>& part : std::initializer_list<Ref<Object>>{_replayButton, _closeButton, _letter})
        if (part)
            part->destroy();
    Tween::killTweensOf(this);
    // Without these two the button callbacks do nothing.
    _selectedTile = {};
    _soundboard = {};
}

} // namespace vistrel
