/*
 * Deals spelling words onto cards in columns and marks the cards that are pressed. setWordLists
 * makes the hidden columns, generateLayout spreads them, and fadeIn shows them and deals the first
 * round through setupNextQuiz, which can be called again for a new one. The list of cards ties a
 * clip on the screen to its flags, so clearColumn and fillColumn change the two together and
 * showState looks a pressed clip up there. The score runs on from round to round.
 */
#include "tools/weetwoorden/woordZoekVerschil.h"

#include "core/util/text/LanguageObject.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Filters.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "widgets/ui/labels/ZdLabelH1.h"

namespace vistrel {

namespace {

constexpr double COLUMN_Y = 100;
constexpr double FADE_FROM_Y = 150;
constexpr double CARD_X = 12;
constexpr double FIRST_CARD_Y = 30;
constexpr double CARD_GAP = 12;
constexpr double HALO_MARGIN = 5;
constexpr double ROW_MARGIN = 10;

const GlowFilter RIGHT_GLOW{.color = 0x00FF00, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 4, .quality = 3};
const GlowFilter WRONG_GLOW{.color = 0xFF0000, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 2, .quality = 3};

// Walks from the last item to the second and swaps each with one picked from the start up to
// itself. An empty list or a single item is left as it is.
template <class T>
void shuffle(std::vector<T>& items)
{
    for (int last = int(items.size()) - 1; last > 0; --last)
        std::swap(items.at(size_t(last)), items.at(size_t(Random::between(0, last))));
}

QStringList shuffled(const QStringList& list)
{
    std::vector<QString> items(list.begin(), list.end());
    shuffle(items);
    return {items.begin(), items.end()};
}

Ref<TextField> scoreLabel(Rgb colour, QPointF at)
{
    const auto label =
        make<TextField>(TextField::Options{.format = {.font = "Ubuntu_Bold", .size = 13, .color = colour, .bold = true},
                                           .width = 70,
                                           .height = 22,
                                           .selectable = false,
                                           .mouseEnabled = false});
    label->setPosition(at);
    return label;
}

} // namespace

woordZoekVerschil::woordZoekVerschil(const Ref<AssetLibraryLoader>& library, const Ref<LanguageObject>& lang)
    : _library(library), _lang(lang)
{
    _title = _container->addChild(make<ZdLabelH1>(
        ZdLabelH1::Options{.text = lang->get("welkeNietTitle"), .align = TextAlign::Center, .width = 700}));
    _title->setPosition(75, 50);
    _goodLabel = _container->addChild(scoreLabel(0x00AA00, {650, 54}));
    _goodLabel->setName("goodLabel");
    _wrongLabel = _container->addChild(scoreLabel(0xAA0000, {734, 54}));
    _wrongLabel->setName("wrongLabel");
    writeScore();
    setScoreVisible(false);
}

bool woordZoekVerschil::setWordLists(const std::vector<QStringList>& lists)
{
    _wordLists = lists;
    _listCount = int(lists.size());
    // Only the first two lists are checked, because only those are dealt from; a further list just
    // adds two columns.
    const bool fit =
        _listCount >= 2 && lists.at(0).size() >= WORDS_PER_COLUMN && lists.at(1).size() >= WORDS_PER_COLUMN;
    if (!fit) {
        // Such lists cannot make a column: the teacher reads why, and no card is dealt.
        _listCount = 0;
        _message = _container->addChild(make<TextField>(TextField::Options{
            .text = _lang->get("lijstenOngeschikt"),
            .format = {.font = "Ubuntu_Bold", .size = 20, .color = 0xC43828, .bold = true, .align = TextAlign::Center},
            .width = 700,
            .height = 80,
            .multiline = true,
            .wordWrap = true,
            .mouseEnabled = false}));
        _message->setName("message");
        _message->setPosition(75, 200);
        return false;
    }
    // Two columns for each list: two lists give four, three give six. Columns that exist already
    // are kept.
    while (int(_myColumns.size()) < 2 * _listCount) {
        const auto column = _container->addChild(_library->instanceClip("weetwoorden_woordStack"));
        column->setName(QString("column%1").arg(_myColumns.size()));
        _myColumns.push_back(column);
    }
    for (const auto& column : _myColumns)
        column->setVisible(false);
    generateLayout();
    return true;
}

void woordZoekVerschil::generateLayout()
{
    if (_myColumns.empty())
        return;
    const int count = int(_myColumns.size());
    const double width = _myColumns.front()->width();
    // Take columns 180 wide: four need 4 * 180 + 3 * 30 = 810 and keep their size, starting at x
    // 20. Six need 1230 and shrink by 830 / 1230, about 0.67, to start at x 10.
    const double rowWidth = count * width + (count - 1) * COLUMN_SPACING;
    // Six columns are wider than the tool: the row shrinks to fit between small margins.
    const double scale = std::min(1.0, (WIDGET_WIDTH - 2 * ROW_MARGIN) / rowWidth);
    const double left = (WIDGET_WIDTH - rowWidth * scale) / 2;
    for (int index = 0; index < count; ++index) {
        const auto& column = _myColumns.at(size_t(index));
        column->setScale(scale);
        column->setPosition(left + index * (width + COLUMN_SPACING) * scale, COLUMN_Y);
    }
}

void woordZoekVerschil::fadeIn()
{
    for (size_t index = 0; index < _myColumns.size(); ++index) {
        const auto& column = _myColumns.at(index);
        column->setVisible(true);
        column->setAlpha(0);
        column->setY(FADE_FROM_Y);
        // Each column starts a quarter of a second after the one before it, so the fourth begins
        // to rise after 750 milliseconds. Its cards have a fade of their own on top of this.
        Tween::to(column, 1s, {.y = COLUMN_Y, .alpha = 1, .delay = std::chrono::milliseconds(250 * index)});
    }
    setupNextQuiz();
}

void woordZoekVerschil::setupNextQuiz()
{
    // Columns are filled in pairs: the first gets four words of list 0 and one of list 1, the
    // second the reverse. After unfit lists _listCount is 0 and nothing is dealt.
    for (int index = 0; index + 1 < 2 * _listCount; index += 2) {
        // A fresh shuffle makes the first four places of a list a random draw that takes no entry
        // twice within a column. A word can come back in another pair.
        for (QStringList& list : _wordLists)
            list = shuffled(list);
        for (const int own : {0, 1}) {
            const QStringList& plain = _wordLists.at(size_t(own));
            const QStringList& other = _wordLists.at(size_t(1 - own));
            std::vector<Entry> entries;
            entries.reserve(WORDS_PER_COLUMN + 1);
            for (int word = 0; word < WORDS_PER_COLUMN; ++word)
                entries.push_back({plain.at(word), false});
            entries.push_back({other.at(Random::between(0, int(other.size()) - 1)), true});
            shuffle(entries);
            fillColumn(_myColumns.at(size_t(index) + size_t(own)), entries);
        }
    }
}

// Takes away the cards but leaves child 0, which was in the column before them. Each card leaves
// _cards too, or that list would hold on to clips that are no longer shown.
void woordZoekVerschil::clearColumn(const Ref<MovieClip>& column)
{
    while (column->numChildren() > 1) {
        const auto child = column->getChildAt(column->numChildren() - 1);
        // A card may still be fading in: its tween can wait up to a second and then runs for
        // another.
        Tween::killTweensOf(child);
        std::erase_if(_cards, [&child](const Card& card) { return card.clip == child; });
        child->removeFromParent();
    }
}

void woordZoekVerschil::fillColumn(const Ref<MovieClip>& column, const std::vector<Entry>& entries)
{
    clearColumn(column);
    double y = FIRST_CARD_Y;
    for (const Entry& entry : entries) {
        const auto card = column->addChild(_library->instanceClip("weetwoorden_woordKaart"));
        card->setName("card");
        card->find<TextField>("deTekst")->setText(entry.word);
        card->setPosition(CARD_X, y);
        // Cards 50 high, for example, stand at 30, 92, 154, 216 and 278.
        y += card->height() + CARD_GAP;
        card->setAlpha(0);
        Tween::to(card, 1s, {.alpha = 1, .delay = std::chrono::milliseconds(Random::between(0, 1000))});
        card->setButtonMode(true);
        // The handler keeps a bare pointer: a Ref held by the card's own listener would keep the
        // card alive through itself.
        card->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, clip = card.get()](MouseEvent& event) {
                                                            event.stopPropagation();
                                                            showState(clip);
                                                        }});
        _cards.push_back({card, entry.state, false});
    }
}

void woordZoekVerschil::showState(MovieClip* clip)
{
    const auto found = std::ranges::find_if(_cards, [clip](const Card& card) { return card.clip.get() == clip; });
    // A card counts once: a second press would raise the score again and add another halo.
    if (found == _cards.end() || found->clicked)
        return;
    found->clicked = true;
    const bool right = found->whatAreWe;
    ++(right ? _goed : _fout);
    // The halo lies behind the card's own drawing.
    const auto halo = make<Shape>();
    halo->setName(right ? "rightHalo" : "wrongHalo");
    auto& graphics = halo->graphics();
    graphics.beginFill(right ? 0x00FF00 : 0xFF0000);
    // Around the card's drawing, border and shadow included, but not its word, whose field reaches above it: so the
    // rim is as wide on every side.
    QRectF drawn;
    // The halo is not a child yet, so it does not measure itself. A drawing of 120 by 40 at (0, 0)
    // gets a halo of 130 by 50 at (-5, -5).
    for (int index = 0; index < clip->numChildren(); ++index)
        if (const auto child = clip->getChildAt(index); !child.is<TextField>())
            drawn = drawn.united(child->getBounds(clip));
    graphics.drawRoundRect(0, 0, drawn.width() + 2 * HALO_MARGIN, drawn.height() + 2 * HALO_MARGIN, 30, 30);
    graphics.endFill();
    halo->setFilters({right ? RIGHT_GLOW : WRONG_GLOW});
    halo->setPosition(drawn.left() - HALO_MARGIN, drawn.top() - HALO_MARGIN);
    found->clip->addChildAt(halo, 0);
    writeScore();
}

// False also for a card that is no longer dealt.
bool woordZoekVerschil::isOdd(const Ref<DisplayObject>& card) const
{
    return std::ranges::any_of(_cards, [&card](const Card& each) { return each.clip == card && each.whatAreWe; });
}

void woordZoekVerschil::writeScore()
{
    _goodLabel->setText(_lang->get("goedLabel") + QString::number(_goed));
    _wrongLabel->setText(_lang->get("foutLabel") + QString::number(_fout));
}

void woordZoekVerschil::setScoreVisible(bool visible)
{
    _scoreVisible = visible;
    _goodLabel->setVisible(visible);
    _wrongLabel->setVisible(visible);
}

void woordZoekVerschil::destroy()
{
    // The tweens of cards and columns are stopped while the references to them still exist.
    for (const auto& column : _myColumns) {
        clearColumn(column);
        Tween::killTweensOf(column);
    }
    _cards.clear();
    _myColumns.clear();
    destroyAndReset(_title);
    _container->removeChildren();
}

} // namespace vistrel
