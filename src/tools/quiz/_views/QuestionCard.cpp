/*
 * Shows one question with its counter and, for multiple choice, a tile for each option.
 * showQuestion() resets the state and builds the tiles; setChosen() and reveal() change the state
 * and have drawTile() paint each tile anew from it. A click only reports the option's index
 * through the callback: the card does not change the choice itself, so the owner has to pass it
 * back through setChosen().
 */
#include "tools/quiz/_views/QuestionCard.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/quiz/_config/QuizConfig.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::quiz {

namespace {
// Two tiles and their gap take 810 across.
constexpr double TILE_WIDTH = 400, TILE_HEIGHT = 92, TILE_GAP = 10, TILES_TOP = 176;
constexpr Rgb RIGHT = 0x22B458, WRONG = 0xE0302F;
} // namespace

QuestionCard::QuestionCard(const Ref<QuizConfig>& config, Callback<void(int)> onOption)
    : _config(config), _onOption(std::move(onOption))
{
    setName("questionCard");
    _counter = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = 16, .color = 0x598CC3}));
    _question = addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.size = 28, .width = WIDTH, .multiline = true, .align = TextAlign::Center}));
    _question->setName("question");
    _question->setY(30);
}

// Choice and reveal are cleared before the tiles are built, as drawTile() reads both.
void QuestionCard::showQuestion(const QuizQuestion& question, const QString& counter)
{
    _shown = question;
    _chosen.clear();
    _revealed = false;
    _counter->setText(counter);
    // Set before the height is measured below. The text may be 136 high (176 less 40), and the
    // size goes down in steps of 2, to 16 at the least.
    _question->setText(question.text);
    // A long question makes room by a smaller face.
    for (double size = 28; size > 14 && _question->height() > TILES_TOP - 40; size -= 2)
        _question->setSize(size);
    // The old tiles leave the display before the list that leads to them is emptied.
    for (const auto& tile : _tiles)
        removeChild(tile);
    _tiles.clear();
    if (question.category == QuestionCategory::SubPage)
        _question->setY(60);
    else
        _question->setY(30);
    if (question.category != QuestionCategory::MultipleChoice)
        return;
    for (int index = 0; index < question.numberOfAnswers(); ++index) {
        const auto tile = addChild(make<Sprite>());
        tile->setName(QStringLiteral("option%1").arg(index));
        tile->setButtonMode(true);
        // The icon and the text inside take no mouse events of their own, so the tile acts as one
        // button.
        tile->setMouseChildren(false);
        // Two columns, filled row by row: index 3 is column 1, row 1, at 410 across and 278 down.
        const int column = index % 2, row = index / 2;
        tile->setPosition(column * (TILE_WIDTH + TILE_GAP), TILES_TOP + row * (TILE_HEIGHT + TILE_GAP));
        tile->addEventListener(MouseEvent::CLICK, {this, &QuestionCard::clicked});
        // Has to come before drawTile(), which looks the tile up in the list.
        _tiles.push_back(tile);
        drawTile(index);
    }
}

void QuestionCard::drawTile(int index)
{
    const Ref<QuizConfig> config = _config;
    const auto& tile = _tiles.at(std::size_t(index));
    // The tile is painted anew on each change, so the earlier icon, text and mark are removed
    // first or they would pile up.
    tile->removeChildren();
    tile->graphics().clear();
    const bool chosen = _chosen.contains(index);
    const bool right = _shown.answerCorrect(index);
    const Rgb colour = QuizConfig::shapeColor.at(std::size_t(index));
    // Before the reveal an option not chosen has an outline in its own colour, which does not
    // stand out. Afterwards each right option is marked, chosen or not, a wrong one only if
    // chosen, and the rest turn white.
    Rgb outline = chosen ? BaseStyles::defaultColorYellow : colour;
    if (_revealed)
        outline = right ? RIGHT : chosen ? WRONG : BaseStyles::colorWhite;
    DrawRoundedBox::doDraw(tile->graphics(), {0, 0, TILE_WIDTH, TILE_HEIGHT},
                           {.color = outline, .borderWidth = 6, .fillColor = colour, .rounding = 16});
    const auto shape = tile->addChild(config->shapeIcon(index, BaseStyles::colorWhite, 48));
    shape->setPosition(14, (TILE_HEIGHT - shape->height()) / 2);
    const auto label = tile->addChild(
        make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = _shown.options.at(std::size_t(index)).text,
                                                         .size = 22,
                                                         .color = BaseStyles::colorWhite,
                                                         .width = TILE_WIDTH - 120,
                                                         .multiline = true}));
    // The text may be 80 high, and its size goes down to 14 at the least. It is centred only
    // afterwards, as that needs the final height.
    for (double size = 22; size > 12 && label->height() > TILE_HEIGHT - 12; size -= 2)
        label->setSize(size);
    label->setPosition(80, (TILE_HEIGHT - label->height()) / 2);
    // The text ends at 360 of 400, which leaves the right edge for this mark.
    if (_revealed && right) {
        const auto mark = tile->addChild(config->toolBridge->getIcon(Icons::ICONCHECK, BaseStyles::colorWhite));
        mark->setPosition(TILE_WIDTH - mark->width() - 12, (TILE_HEIGHT - mark->height()) / 2);
    }
}

void QuestionCard::setChosen(const std::set<int>& chosen)
{
    _chosen = chosen;
    for (int index = 0; index < optionCount(); ++index)
        drawTile(index);
}

// Turning it off brings back the outlines of the choice, which is kept, and lets clicks through
// again if the options are enabled.
void QuestionCard::reveal(bool on)
{
    _revealed = on;
    for (int index = 0; index < optionCount(); ++index)
        drawTile(index);
}

void QuestionCard::setOptionsEnabled(bool on)
{
    _enabled = on;
    for (const auto& tile : _tiles)
        tile->setButtonMode(on);
}

void QuestionCard::clicked(MouseEvent& event)
{
    if (!_enabled || _revealed)
        return;
    for (int index = 0; index < optionCount(); ++index) {
        if (_tiles.at(std::size_t(index)) == event.currentTarget) {
            // Nothing touches the tiles after this call, so the callback may show another
            // question.
            _onOption(index);
            return;
        }
    }
}

} // namespace vistrel::quiz
