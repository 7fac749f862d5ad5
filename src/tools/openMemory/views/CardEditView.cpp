/*
 * Builds the scrolling list in which a teacher fills the sets in play, and draws the bitmaps for
 * their words and for the card back. A refresh throws the rows away and builds them anew from the
 * deck and the settings; from then on the fields write each change straight into the card models.
 * Saved pictures report through callbacks, which `_pending` counts down until `_onAllLoaded` runs,
 * while `_generation` tells the reports of this refresh from those of an earlier one. The bitmap
 * methods read the same models, so they show what the fields last wrote.
 */
#include "core/interfaces/media/IMediaController.h"
#include "core/models/SelectMediaModel.h"
#include "core/style/BaseStyles.h"
#include "core/style/Fonts.h"
#include "core/util/display/BitmapUtils.h"
#include "core/util/text/LanguageObject.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "toolFramework/ui/ZdImageChooser.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "tools/openMemory/views/EditorView.h"
#include "widgets/assets/Icons.h"
#include "widgets/audio/SoundObject.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"

#include <QPainter>

#include <algorithm>

namespace vistrel::openMemory {
namespace {

// A row is painted 4 less than its height, which leaves the gap to the next one: a 70 high picture
// in the painted 74 has 2 above and 2 below.
constexpr double ROW_HEIGHT = 78, PICTURE = 70, NUMBER_WIDTH = 30, CARD_WIDTH = 225;
constexpr double SMALLEST_WORD = 14, LARGEST_WORD = 48;

} // namespace

CardEditView::CardEditView(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang, double width,
                           const Ref<DeckController>& deck, Callback<void()> onAllLoaded)
    : _tool(&tool), _lang(lang), _width(width), _deck(deck), _onAllLoaded(std::move(onAllLoaded))
{
    _column = addChild(make<Sprite>());
    _scroll = addChild(make<ZdScrollWindow>(
        ZdScrollWindow::Options{.content = _column, .view = {0, 0, width - 20, HEIGHT}, .scrollBarOffset = 5}));
}

// Needs the deck, so it must not run after destroy(). The type and the number of sets come from
// the settings as they stand now, so a change of either calls for a new refresh.
void CardEditView::updateView()
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    if (!tool)
        return;
    // Raised before the old choosers go, so that a report still under way from one of them finds
    // another number and is dropped.
    ++_generation;
    for (const CardField& field : _fields) {
        if (field.chooser)
            field.chooser->destroy();
    }
    _fields.clear();
    for (const auto& row : _rows)
        row->removeFromParent();
    _rows.clear();
    _column->removeChildren();
    _column->setY(0);
    const MemorySettings& settings = tool->settings()->values;
    // The count starts at one for this method itself, which gives it back in the last line. Three
    // pictures take it from 1 to 4; even if all report at once, it stops at 1 until the loop is
    // through. With no pictures the last line alone closes the refresh.
    _pending = 1;
    _failed = 0;
    for (int id = 0; id < settings.setAmount && id < SET_COUNT; ++id) {
        const auto& set = _deck->getSet(id);
        // The type must be set before the row is made, since makeCardField() asks the card whether
        // it is a picture or a word.
        set->setType(settings.type);
        const auto row = _column->addChild(makeRow(set));
        row->setY(id * ROW_HEIGHT);
        _rows.push_back(row);
    }
    _scroll->initScrollBar();
    _scroll->positionContent();
    refreshSoundButtons();
    // Every picture reports, loaded or failed; the last report closes the refresh.
    const int generation = _generation;
    for (const CardField& field : _fields) {
        // Word cards and empty picture cards start no load, so counting them would keep `_pending`
        // from ever reaching zero.
        if (!field.chooser || field.card->imageKey().isEmpty())
            continue;
        ++_pending;
        // The chooser is held weakly because it stores this callback itself; a strong reference
        // would keep it alive in a circle.
        const auto done = [this, generation, card = field.card,
                           chooser = Weak<ZdImageChooser>(field.chooser)](bool failed) {
            if (generation != _generation)
                return;
            // A failed picture leaves the key on its card, so that the reference is not lost from
            // the document just because it could not be shown.
            if (const Ref<ZdImageChooser> shown{chooser}; !failed && shown)
                card->setImageKey(shown->imageKey());
            else
                ++_failed;
            reported();
        };
        // Both callbacks are in place before the key is set, so that a picture that reports at
        // once is counted too.
        field.chooser->onImageLoadedCallback = {this, [done] { done(false); }};
        field.chooser->onError = {this, [done] { done(true); }};
        field.chooser->setImageWithKey(field.card->imageKey());
    }
    reported();
}

// Closes the refresh on the last report. With two pictures the count is 3 before the closing call
// of updateView(), and only the third call gets past the first test.
void CardEditView::reported()
{
    if (--_pending != 0)
        return;
    // Pictures chosen from now on belong to their cards.
    for (const CardField& field : _fields) {
        if (!field.chooser)
            continue;
        // The counting callback is replaced by one that only stores the key; left in place, a
        // picture chosen later would take `_pending` below zero.
        field.chooser->onImageLoadedCallback = {this,
                                                [card = field.card, chooser = Weak<ZdImageChooser>(field.chooser)] {
                                                    if (const Ref<ZdImageChooser> shown{chooser})
                                                        card->setImageKey(shown->imageKey());
                                                }};
        field.chooser->onError = {};
    }
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    // The missing pictures are told once, as a number, and not one by one as they fail.
    if (_failed > 0 && tool)
        tool->picturesMissing(_failed);
    // Runs after failures as well, so a missing picture does not hold up whoever waits for the
    // editor.
    _onAllLoaded();
}

// Ids count from 0 and the printed numbers from 1. The first card starts at x 34 and the second at
// 34 + 225 + 10 = 269.
Ref<Sprite> CardEditView::makeRow(const Ref<SetModel>& set)
{
    const auto row = make<Sprite>();
    row->graphics().beginFill(set->id() % 2 == 0 ? 0xFFFFFF : 0xF4F8FC);
    row->graphics().drawRect(0, 0, _width - 20, ROW_HEIGHT - 4);
    row->graphics().endFill();
    const auto number =
        row->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = QString::number(set->id() + 1),
                                                                       .size = 16,
                                                                       .color = BaseStyles::colorBlue,
                                                                       .width = NUMBER_WIDTH,
                                                                       .autoSize = AutoSize::Center,
                                                                       .align = TextAlign::Center}));
    number->setY((ROW_HEIGHT - 4 - number->height()) / 2);
    makeCardField(row, set->card1(), NUMBER_WIDTH + 4);
    makeCardField(row, set->card2(), NUMBER_WIDTH + 4 + CARD_WIDTH + 10);
    return row;
}

// Makes either a chooser or a word field, never both; the other methods tell the two kinds apart
// by whether `chooser` is set. The tool must be alive, as it is not tested here.
void CardEditView::makeCardField(const Ref<Sprite>& row, const Ref<CardModel>& card, double x)
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    CardField field{.card = card};
    const double middle = (ROW_HEIGHT - 4) / 2;
    if (card->type() == CardModel::PICTURE) {
        field.chooser = row->addChild(make<ZdImageChooser>({.toolsBridge = tool->bridge(),
                                                            .document = tool->document(),
                                                            .icons = tool->bridge(),
                                                            .loaderAnimation = make<ZdLoadingIcon>(tool->bridge(), 30),
                                                            .width = PICTURE,
                                                            .height = PICTURE}));
        field.chooser->setPosition(x, middle - PICTURE / 2);
        field.chooser->onImageRemovedCallback = {this, [card] { card->setImageKey({}); }};
    } else {
        field.word = row->addChild(make<ZdInputField>(card->text(), _lang->get("typeWord"), CARD_WIDTH - 70));
        field.word->setMaxChars(40);
        // Each field reports at once: a delayed report would be dropped when the next field reports first.
        field.word->setUseDelayedChangeCall(false);
        field.word->setPosition(x, middle - field.word->height() / 2);
        // Held weakly for the same reason as the choosers: the field owns this callback.
        field.word->setOnChange(Callback<void()>{this, [card, word = Weak<ZdInputField>(field.word)] {
                                                     if (const Ref<ZdInputField> typed{word})
                                                         card->setText(typed->text().left(MAX_TEXT));
                                                 }});
        if (tool->bridge()->tabletBuild())
            field.word->setTabletFullScreenInput(true, tool->bridge()->getTabletFullscreenInterface());
    }
    // The buttons follow the picture at x + 78 or the word at x + 163. The second one ends at 163
    // + 32 + 27 = 222, just inside the 225 of the card.
    const double buttons = x + (field.chooser ? PICTURE + 8 : CARD_WIDTH - 62);
    // One button with two uses: without a sound it opens the media browser, with one it plays or
    // stops it.
    field.sound = row->addChild(make<ZdButton>(
        {.width = 27,
         .icon = tool->bridge()->getIcon(Icons::ICONSOUNDON),
         .onClick = {this, [this, card] { card->audioID().isEmpty() ? chooseSound(card) : playSound(card); }}}));
    field.sound->setPosition(buttons, middle - 27 / 2.0);
    field.removeSound = row->addChild(make<ZdButton>(
        {.width = 27, .icon = tool->bridge()->getIcon(Icons::ICONTRASHCAN), .onClick = {this, [this, card] {
                                                                                            card->removeSound();
                                                                                            refreshSoundButtons();
                                                                                        }}}));
    field.removeSound->setPosition(buttons + 32, middle - 27 / 2.0);
    // The list takes a copy, so all parts of the field must be set before this line.
    _fields.push_back(field);
}

// The answer comes through the callback. An empty key means that nothing was chosen, and a failed
// request does nothing: in both cases the card keeps the sound it had.
void CardEditView::chooseSound(const Ref<CardModel>& card)
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    if (!tool)
        return;
    auto request = make<SelectMediaModel>(tool->document(), ToolsBridgeTypes::AUDIO);
    request->onComplete = {this, [this, card](const Ref<SelectMediaModel>& answer) {
                               if (answer->audioKey.isEmpty())
                                   return;
                               // The old sound goes before the new key comes, since playSound()
                               // makes a sound object only for a card that has none and would
                               // otherwise go on using the old one.
                               card->removeSound();
                               card->setAudioID(answer->audioKey);
                               refreshSoundButtons();
                           }};
    request->onError = {this, [](const Ref<SelectMediaModel>&) {}};
    tool->bridge()->showMediaBrowser(request);
}

// The sound object is made on the first play and kept on the card model, where the game's grid
// finds and uses it too. A press while it plays stops it.
void CardEditView::playSound(const Ref<CardModel>& card)
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    if (!tool || card->audioID().isEmpty())
        return;
    if (!card->soundObject())
        card->setSoundObject(
            make<SoundObject>(card->audioID(), tool->bridge()->soundController(), tool->soundGroupID(), 1));
    card->soundObject()->playing() ? card->soundObject()->stop() : card->soundObject()->play(0);
}

// The buttons do not follow the model by themselves, so this must run after each change of a
// card's sound.
void CardEditView::refreshSoundButtons()
{
    for (const CardField& field : _fields) {
        const bool has = !field.card->audioID().isEmpty();
        field.sound->setChecked(has);
        field.removeSound->setVisible(has);
    }
}

// Only the sets in play count: with 8 sets, ids 0 to 7 are asked, and an unfinished set 8 does not
// matter.
bool CardEditView::validateCards() const
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const int amount = tool->settings()->values.setAmount;
    for (int id = 0; id < amount && id < SET_COUNT; ++id) {
        if (!_deck->getSet(id)->validateData())
            return false;
    }
    return true;
}

// Draws the text in the middle of a white square, trying sizes from 48 down to 14 in steps of 2.
// Words are kept whole if any size allows it, even if breaking one would allow larger letters.
Ref<BitmapData> CardEditView::wordBitmap(const QString& text) const
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const MemorySettings& settings = tool->settings()->values;
    const QString face =
        settings.font.isEmpty() ? BaseStyles::defaultFont : Fonts::getFontModel(settings.font).internalName;
    const auto card = make<Sprite>();
    card->graphics().beginFill(0xFFFFFF);
    card->graphics().drawRect(0, 0, FACE, FACE);
    card->graphics().endFill();
    const auto field = card->addChild(make<TextField>());
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(FACE - 20);
    field->setAutoSize(AutoSize::Center);
    // The largest size at which the text fits the card, wrapping only at blanks; a word too long for any size is
    // broken at the largest size at which it fits at all.
    const auto measure = make<TextField>();
    measure->setAutoSize(AutoSize::Left);
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    // Besides answering, this leaves the text in `field` at the size tried, which the drawing
    // below relies on.
    const auto fits = [&](double size, bool whole) {
        const TextFormat format{
            .font = face, .size = size, .color = Rgb(settings.fontColor), .align = TextAlign::Center};
        field->setDefaultTextFormat(format);
        field->setText(text);
        if (field->textWidth() > FACE - 24 || field->height() > FACE - 20)
            return false;
        measure->setDefaultTextFormat(format);
        return !whole || std::ranges::all_of(words, [&](const QString& word) {
            measure->setText(word);
            return measure->textWidth() <= FACE - 24;
        });
    };
    // Stops at the smallest size without trying it, so a result of 14 may or may not fit. That is
    // why the caller asks once more.
    const auto largest = [&](bool whole) {
        double size = LARGEST_WORD;
        while (size > SMALLEST_WORD && !fits(size, whole))
            size -= 2;
        return size;
    };
    double size = largest(true);
    if (!fits(size, true))
        size = largest(false);
    // Called for its effect, not its answer: if the second search ran down to 14, the field still
    // holds the text at 16.
    fits(size, false);
    field->setPosition(10, (FACE - field->height()) / 2);
    return BitmapUtils::objectToBitmap(card, 0xFFFFFF)->bitmapData();
}

// Must run before the grid is built, because each MemoryCard takes its bitmap when it is made. A
// word card without one would show the sign for a missing picture, and one changed since would
// show its old word.
void CardEditView::generateBitmapsForTextCards()
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const int amount = tool->settings()->values.setAmount;
    for (int id = 0; id < amount && id < SET_COUNT; ++id) {
        for (const auto& card : {_deck->getSet(id)->card1(), _deck->getSet(id)->card2()}) {
            if (card->type() == CardModel::WORD)
                card->setTextBitmap(wordBitmap(card->text()));
        }
    }
}

// Painted in layers: white, then the picture if the store has it, then the colour over both, and
// the ring last so that the colour does not tint it.
Ref<BitmapData> CardEditView::getCardBack() const
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const MemorySettings& settings = tool->settings()->values;
    QImage image(FACE, FACE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Ref<BitmapData> picture =
        settings.backImageKey.isEmpty()
            ? nullptr
            : tool->bridge()->mediaController()->getBitmapData(settings.backImageKey, false);
    if (picture) {
        const QImage& source = picture->image();
        // The picture fills the whole square and what sticks out is cut evenly. One of 400 by 200
        // becomes twice as wide as the card and starts half a card to the left of it.
        const QSizeF fitted = QSizeF(source.size()).scaled(FACE, FACE, Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(QPointF((FACE - fitted.width()) / 2, (FACE - fitted.height()) / 2), fitted), source);
    }
    QColor colour(QRgb(settings.backColor));
    // At the default of 0.8 a fifth of the picture shows through; at 1 the colour hides it
    // altogether.
    colour.setAlphaF(float(std::clamp(settings.backAlpha, 0.0, 1.0)));
    painter.fillRect(image.rect(), colour);
    if (!picture) {
        // A plain back still looks like the back of a card: a ring of the house blue.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(QRgb(BaseStyles::colorBlue_50)), 10));
        painter.drawEllipse(QPointF(FACE / 2.0, FACE / 2.0), 50, 50);
        painter.setPen(QPen(QColor(QRgb(BaseStyles::colorBlue_50)), 6));
        painter.drawRect(QRectF(12, 12, FACE - 24, FACE - 24));
    }
    painter.end();
    return make<BitmapData>(image);
}

// Uses the first set only. Either half may be null: a picture card without a bitmap, or a word
// card without a word, for which no blank card is drawn.
std::pair<Ref<BitmapData>, Ref<BitmapData>> CardEditView::generateBitmapsForThumbnail()
{
    const auto& set = _deck->getSet(0);
    const auto faceOf = [this](const Ref<CardModel>& card) -> Ref<BitmapData> {
        if (card->type() == CardModel::PICTURE)
            return card->picture();
        return card->text().isEmpty() ? nullptr : wordBitmap(card->text());
    };
    return {faceOf(set->card1()), faceOf(set->card2())};
}

void CardEditView::destroy()
{
    // Reports still to come are dropped from here on, as the fields and the callback they would
    // use are about to go.
    ++_generation;
    for (const CardField& field : _fields) {
        if (field.chooser)
            field.chooser->destroy();
    }
    _fields.clear();
    _rows.clear();
    if (_scroll)
        _scroll->destroy();
    removeChildren();
    _onAllLoaded = {};
    _deck.reset();
}

} // namespace vistrel::openMemory
