/*
 * Plays the deck one card at a time, by arrow buttons or by a time bar. ShowCardsView keeps the
 * position in _index, where -1 stands for the start card, and moves it in showNext, which both
 * arrows and the timer use. In a timed run, timeUp alternates between a card and an optional blank
 * pause, and so drives itself until the deck runs out. FlashCardView draws what it is given:
 * redrawCard paints the background from the settings, and setNewFlashCard picks the content and
 * ends in position(), which does the layout. Deck, colours and times are read from the tool's
 * settings at each use.
 */
#include "tools/flashCards/views/ShowCardsView.h"

#include "core/interfaces/media/IMediaController.h"
#include "core/style/BaseStyles.h"
#include "core/util/display/ColorUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/flashCards/FlashCardsDocClass_593.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/media/ZdTimeBar.h"

namespace vistrel::flashcards {
namespace {

constexpr double TOOL_WIDTH = 850, TEXT_ROOM = 60, TEXT_MARGIN = 20;

/// Scales the object to fit the box, larger or smaller, and centres it there.
void fitInto(DisplayObject& object, const QRectF& box)
{
    // Measured in the object's own coordinates, so a scale set earlier does not count and a
    // repeated call gives the same result.
    const QRectF bounds = object.getBounds(&object);
    if (bounds.isEmpty())
        return;
    // The smaller ratio wins, so nothing sticks out. A 200 by 100 picture in a 430 by 220 box gets
    // min(2.15, 2.2) = 2.15 and becomes 430 by 215.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    object.setScale(scale);
    object.setPosition(box.center() - (bounds.center() * scale));
}

} // namespace

FlashCardView::FlashCardView(ShowCardsView& show) : _show(show)
{
    _background = addChild(make<Sprite>());
    _label = addChild(make<TextField>({.format = {.font = BaseStyles::defaultFontRegular, .size = 24, .bold = false},
                                       .autoSize = AutoSize::Left,
                                       .mouseEnabled = false}));
}

double FlashCardView::cardHeight() const
{
    // Depends on the deck and not on the card shown, so the height stays the same from card to
    // card.
    return _show.doc().settings().gotImageInList ? HEIGHT_WITH_PICTURE : HEIGHT;
}

void FlashCardView::redrawCard(bool forceRedraw)
{
    // Compares the kind alone. A change of colours or of card height goes unnoticed here, so
    // callers pass true when the settings may have changed.
    if (!forceRedraw && _drawnKind == _kind)
        return;
    _drawnKind = _kind;
    const FlashCardSettings& settings = _show.doc().settings();
    auto& graphics = _background->graphics();
    graphics.clear();
    DrawRoundedBox::doDraw(graphics, {0, 0, WIDTH, cardHeight()},
                           {.color = ColorUtils::createShadeTint(settings.cardColor, 0.9),
                            .borderWidth = 2,
                            .fillColor = settings.cardColor,
                            .rounding = BaseStyles::cornerStyle2});
    _label->setTextColor(settings.textColor);
}

void FlashCardView::setNewFlashCard(const FlashCard& card)
{
    _card = card;
    _kind = card.kind();
    if (_picture)
        _picture->removeFromParent();
    _picture.reset();
    _pictureMissing = false;
    _label->setText(card.text);
    if (!card.imageUrl.isEmpty()) {
        const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge;
        const auto store = bridge->mediaController();
        if (const auto pixels = store ? store->getBitmapData(card.imageUrl, false) : nullptr) {
            const auto bitmap = make<Bitmap>(pixels);
            _picture = bitmap;
        } else if (_kind == FlashCard::Kind::Picture) {
            // A picture that the store no longer holds still leaves a card to turn over.
            _picture = bridge->getIcon(Icons::ICONIMAGES, BaseStyles::colorBlue_50);
            _pictureMissing = true;
        } else {
            // Falls back to plain text, as position() uses _picture without a check for a card
            // with text and picture.
            _kind = FlashCard::Kind::Text;
            _pictureMissing = true;
        }
        if (_picture)
            addChild(_picture);
    }
    // Has to come last, since the layout depends on the kind, the text and the picture set above.
    position();
}

void FlashCardView::position()
{
    setY(_show.doc().settings().gotImageInList ? 42 : 112);
    const double height = cardHeight();
    if (!_label->text().isEmpty()) {
        // The label is reused, and a long text before this one may have left it wrapped and at a
        // fixed height. Its width has to follow the text again for the loop below to measure it.
        _label->setAutoSize(AutoSize::Left);
        _label->setWordWrap(false);
        _label->setMultiline(false);
        double size = _kind == FlashCard::Kind::TextWithPicture ? 60 : 100;
        _label->applyFormat({.size = size});
        // Tries one size less at a time, from 60 or 100, until the text fits on one line or
        // SMALLEST_TEXT is reached. Wrapping is used only if the smallest size is still too wide.
        while (_label->width() + TEXT_ROOM > WIDTH && size > SMALLEST_TEXT) {
            --size;
            _label->applyFormat({.size = size});
        }
        if (_label->width() + TEXT_ROOM > WIDTH) {
            _label->setMultiline(true);
            _label->setWordWrap(true);
            _label->setWidth(WIDTH - TEXT_ROOM);
            _label->applyFormat({.align = TextAlign::Center});
            // A whole page of text stays on the card and shows its first whole lines.
            const double room = (_kind == FlashCard::Kind::TextWithPicture ? height - 220 : height) - TEXT_MARGIN;
            if (_label->height() > room) {
                // The height is cut to a multiple of the line height, so no line shows by half.
                // With 100 left for text and lines of 30, floor(3.33) = 3 lines give a height of
                // 90. Automatic sizing goes off first, so that it does not override this height.
                const double line = _label->textHeight() / _label->numLines();
                _label->setAutoSize(AutoSize::None);
                _label->setHeight(std::floor((room - 2 * TextField::GUTTER) / line) * line);
            }
        }
    }
    switch (_kind) {
    case FlashCard::Kind::Text:
        _label->setVisible(true);
        _label->setPosition(std::round((WIDTH - _label->width()) / 2), std::floor((height - _label->height()) / 2));
        break;
    case FlashCard::Kind::TextWithPicture:
        _label->setVisible(true);
        // Picture and text share the card. At a card height of 400 the picture box runs from 55 to
        // 275, and a label 60 high starts at 220 + 60 = 280.
        fitInto(*_picture, {(WIDTH - 430) / 2, (height - 70 - 220) / 2, 430, 220});
        _label->setPosition(std::round((WIDTH - _label->width()) / 2),
                            220 + std::floor((height - 220 - _label->height()) / 2));
        break;
    case FlashCard::Kind::Picture:
        _label->setVisible(false);
        if (_pictureMissing)
            fitInto(*_picture, QRectF(0, 0, 120, 120).translated((WIDTH - 120) / 2, (height - 120) / 2));
        else
            fitInto(*_picture, {(WIDTH - 430) / 2, (height - 290) / 2, 430, 290});
        break;
    }
}

void FlashCardView::destroy()
{
    removeChildren();
    _picture.reset();
}

ShowCardsView::ShowCardsView(FlashCardsDocClass_593& tool) : _tool(tool)
{
    const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge;
    _card = addChild(make<FlashCardView>(*this));
    _card->setX((TOOL_WIDTH - FlashCardView::WIDTH) / 2);
    _timebarHolder = addChild(make<Sprite>());
    _timebar = _timebarHolder->addChild(
        make<ZdTimeBar>({.width = 370, .onFinished = {this, &ShowCardsView::timeUp}, .showTime = false}));
    _timebarHolder->setX((TOOL_WIDTH - 370) / 2);

    // 850 / 2 - 18 = 407. The left arrow covers 292 to 357 and the right one starts at 457, which
    // leaves 100 between them, where updateProgress centres its label.
    const double centre = TOOL_WIDTH / 2 - 18;
    // The buttons and the progress label are children of the tool's menu and not of this view, so
    // removeChildren() does not reach them and destroy() has to name them.
    _manualButtons = tool.menu()->addChild(make<Sprite>());
    const auto arrow = [&](const char* icon, bool forwards, double x) {
        const auto button = _manualButtons->addChild(make<ZdButton>(
            {.width = 65, .icon = bridge->getIcon(icon), .onClick = {this, [this, forwards] { showNext(forwards); }}}));
        button->setName(forwards ? "next" : "previous");
        button->setX(x);
    };
    arrow(Icons::ICONARROWLEFT, false, centre - 50 - 65);
    arrow(Icons::ICONARROWRIGHT, true, centre + 50);
    _manualButtons->setVisible(false);
    _lblProgress = tool.menu()->addChild(make<ZdLabelSizeColor>(QString(), 18));
    _lblProgress->setVisible(false);
}

void ShowCardsView::showStartCard()
{
    _card->redrawCard(true);
    _card->setNewFlashCard({.text = _tool.language()->get(_tool.settings().useTime ? "pressStart" : "pressArrow")});
    _tool.updateView();
}

void ShowCardsView::updateProgress()
{
    // On the start card _index is -1, so a deck of 12 reads "0 / 12", and the first card reads "1
    // / 12". The label is placed anew each time because its width follows the text.
    _lblProgress->setText(QString("%1 / %2").arg(_index + 1).arg(_tool.settings().flashCards.size()));
    _lblProgress->setPosition(std::round(TOOL_WIDTH / 2 - 18 - _lblProgress->width() / 2),
                              std::round((ZdButton::DEFAULT_HEIGHT - _lblProgress->height()) / 2));
}

void ShowCardsView::shuffle()
{
    // Replaces the deck in the settings themselves, so the earlier order is gone afterwards and a
    // further call shuffles the shuffled deck.
    if (_tool.settings().orderType == FlashCardSettings::ORDERRANDOM)
        _tool.settings().flashCards = rules::shuffled(_tool.settings().flashCards);
}

void ShowCardsView::prepareToStart()
{
    _index = -1;
    showStartCard();
    _card->redrawCard(true);
    updateProgress();
    // Has to follow showStartCard(), since the card's y is set while the card is laid out.
    _timebarHolder->setY(_card->y() + _card->cardHeight() + 20);
    shuffle();
}

void ShowCardsView::onBtStart(const Ref<ZdButton>& button)
{
    // Goes on only for a timed show that is not running. In a running show the same button stops
    // it, and without timing it goes back to the start card.
    if (!_tool.settings().useTime || _state == RUNNING)
        return restart(button);
    // An empty deck would send showNext straight back to the start card, after the button had
    // already changed to "stop".
    if (_tool.settings().flashCards.empty())
        return;
    button->setLabelText(_tool.language()->get("stop"));
    _index = -1;
    _state = RUNNING;
    showNext(true);
}

void ShowCardsView::restart(const Ref<ZdButton>& button)
{
    _state = STOPPED;
    if (_tool.settings().useTime) {
        // The button may be null, in which case the rest of the reset still takes place.
        if (button)
            button->setLabelText(_tool.language()->get("start"));
        _timebar->stopTimer();
        _timebar->setTime(0);
    }
    _pause = false;
    _index = -1;
    showStartCard();
    updateProgress();
    shuffle();
}

void ShowCardsView::showNext(bool forwards)
{
    const auto& deck = _tool.settings().flashCards;
    const bool timed = _tool.settings().useTime;
    // With 3 cards, forwards goes from -1 to 0, and from 2 to 3, which is past the end and brings
    // back the start card. Backwards goes from -1 to 2, the last card, and from 0 to -1, the start
    // card.
    _index = forwards ? _index + 1 : (_index == -1 ? int(deck.size()) - 1 : _index - 1);
    if (_index >= 0 && _index < int(deck.size())) {
        if (timed) {
            _timebar->setTime(_tool.settings().timeCardVisible);
            _timebar->startTimer();
        }
        _card->redrawCard(true);
        _card->setNewFlashCard(deck.at(std::size_t(_index)));
    } else {
        // Set before showStartCard(), which calls the tool's updateView(), so that the tool does
        // not meet the old state there.
        _state = STOPPED;
        _index = -1;
        if (timed)
            _timebar->stopTimer();
        showStartCard();
    }
    updateProgress();
}

void ShowCardsView::timeUp()
{
    const FlashCardSettings& settings = _tool.settings();
    // The bar finishes twice per card when there is a pause: first after the card, which blanks it
    // and sets _pause, then after the pause, which moves on. With a pause of 0 the next card
    // follows at once.
    if (settings.useTime && !_pause && settings.timeBetweenCards > 0) {
        _pause = true;
        _timebar->setTime(settings.timeBetweenCards);
        _timebar->startTimer();
        // _index does not move here, so the progress label goes on counting the card just shown.
        _card->setNewFlashCard({.text = " "});
        return;
    }
    _pause = false;
    showNext(true);
}

void ShowCardsView::destroy()
{
    // The timer stops before the card goes, or timeUp could run on a card that is already
    // destroyed. The test lets destroy() be called again once the bar has been reset.
    if (_timebar)
        _timebar->stopTimer();
    destroyAndReset(_card, _timebar, _timebarHolder, _manualButtons, _lblProgress);
    removeChildren();
}

} // namespace vistrel::flashcards
