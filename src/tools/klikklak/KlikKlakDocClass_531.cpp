/*
 * Runs a book of letter cards on rings: a ring turns through its items, tick boxes narrow its
 * choice, and the letters shown can be joined into a word card. appInit reads the items from the
 * language texts, and build makes the book, at once or after the sounds have loaded. A state that
 * comes earlier waits in _waitingState. LetterRing decides what a ring shows; showRing copies that
 * to the card and its arrows. The arrays for the rings share one index, and a tick box has the
 * index of its item in the ring's full list.
 */
#include "tools/klikklak/KlikKlakDocClass_531.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/klikklak/KlikklakWoordKaartCore.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/progress/ZdProgressBar.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel {

using klikklak::KlikklakWoordKaartCore;
using klikklak::LetterRing;

namespace {

// The book's place in the tool. The places of the cards and the selectors are measured within the
// book, so the cards start at 140 across in the tool.
constexpr QPointF BOOK_AT{50, 20};
constexpr QPointF CARDS_AT{90, 28};
constexpr QPointF SELECTORS_AT{90, 235};
// From one ring to the next: the card of index 2 starts at 360.
constexpr double RING_STEP = 180;
constexpr double ICON_BUTTON = 27;
/// Where the arrows of a card stand, from its left edge.
constexpr double ARROW_X = 142;
// The letter's place is in the card's units, but the width and size below are the field's own,
// before scaling. A field of 80 at scale 2 covers 160 on the card, from 3 to 163.
constexpr QPointF LETTER_AT{3, 40};
constexpr double LETTER_WIDTH = 80;
constexpr double LETTER_SIZE = 55;
constexpr double LETTER_SCALE = 2;
constexpr int BOXES_A_ROW = 9;
/// How far the letter choosers may reach above or below the tool: only their sides are held to it.
constexpr double FREE_HEIGHT = 1000;
constexpr double BOX_STEP_X = 49;
constexpr double BOX_STEP_Y = 31;
constexpr double ALL_BUTTON_WIDTH = 140;
constexpr double PANEL_MARGIN = 8;
/// What a document may bring.
constexpr int MOST_ITEMS = 100;
// In characters; a longer item from a saved state is cut off, not refused.
constexpr int LONGEST_ITEM = 8;
/// Where a letter box's label starts, and the room that its letters leave before the next box.
constexpr double BOX_LABEL_AT = 25;
constexpr double BOX_LABEL_ROOM = 5;
const DropShadowFilter BOOK_SHADOW{.distance = 5, .color = 0, .blurX = 10, .blurY = 10, .quality = 3};

/// A button centres its icon by the icon's size alone, as if its drawing started at its origin: the sign is moved so
/// that it does, to stand in the button's middle.
Ref<DisplayObject> fromItsOrigin(const Ref<DisplayObject>& sign)
{
    const auto holder = make<Sprite>();
    // A sign whose bounds start at (-4, 2) is placed at (4, -2), which brings the holder's bounds
    // to the origin.
    holder->addChild(sign)->setPosition(-sign->getBounds().topLeft());
    return holder;
}

// The cards and the turning sheets both take their letter field from here, so the letter on a
// sheet lies exactly over the one on its card.
Ref<TextField> letterField()
{
    // The school face in its bold cut: a face of the program is drawn as it is named.
    auto field = make<TextField>(TextField::Options{.format = {.font = QStringLiteral("RidaveRA_New_Bold"),
                                                               .size = LETTER_SIZE,
                                                               .color = 0,
                                                               .bold = true,
                                                               .align = TextAlign::Center},
                                                    .width = LETTER_WIDTH,
                                                    .height = LETTER_SIZE * 1.45,
                                                    .mouseEnabled = false});
    field->setScale(LETTER_SCALE);
    field->setPosition(LETTER_AT);
    return field;
}

/// A card shows its item whole: one wider than the room that the card's arrows leave, such as the German "sch", is set
/// smaller, on the baseline of the others, rather than running under the arrows or past the card's edge.
void showLetter(TextField& field, const QString& item)
{
    constexpr double SMALLEST = 20;
    // The text is set again after the format, so that the new size applies to it.
    const auto setSize = [&](double size) {
        field.setDefaultTextFormat(field.defaultTextFormat().with({.size = size}));
        field.setText(item);
    };
    // Starts from the full size, since the field may still have the small size of the item before;
    // the measurements below depend on it.
    setSize(LETTER_SIZE);
    const double ascent = field.getLineMetrics(0).ascent;
    // The item stands in the middle of the field, and a unit of air keeps it off the arrows at the card's right.
    const double room = std::min(LETTER_WIDTH - 2 * TextField::GUTTER,
                                 2 * ((ARROW_X - LETTER_AT.x()) / LETTER_SCALE - LETTER_WIDTH / 2) - 2);
    // The arrows leave (142 - 3) / 2 - 40 = 29.5 units on either side of the field's middle, so
    // 59, or 57 after the air. Where that is the lesser limit, an item 114 wide gets size floor(55
    // * 57 / 114) = 27.
    const double width = field.textWidth();
    double y = LETTER_AT.y();
    if (width > room) {
        // The size stops at 20, however wide the item is.
        setSize(std::max(SMALLEST, std::floor(LETTER_SIZE * room / width)));
        // Smaller letters rise less above the baseline, so the field moves down by the difference.
        // Ascent is in the field's units and y in the card's, hence the scale: 50 against 25 moves
        // it by 50.
        y += (ascent - field.getLineMetrics(0).ascent) * LETTER_SCALE;
    }
    field.setY(y);
}

/// The label face of the letter boxes: the house one, made smaller where a long item such as "sch" would otherwise
/// run into the next box.
TextFormat boxLabelFormat(const QStringList& items)
{
    constexpr double SMALLEST = 9;
    TextFormat format = BaseStyles::uiTextFormat();
    // Goes down one size at a time until the widest label fits, so the boxes share one size. A
    // house format without a size skips the loop and gets the smallest.
    for (double size = format.size.value_or(SMALLEST); size > SMALLEST; --size) {
        format = format.with({.size = size});
        double widest = 0;
        for (const QString& item : items) {
            const auto label = make<TextField>(TextField::Options{.text = item, .format = format});
            widest = std::max(widest, label->textWidth() + TextField::GUTTER);
        }
        // The letters may take 49 - 5 - 25 = 19 units.
        if (BOX_LABEL_AT + widest <= BOX_STEP_X - BOX_LABEL_ROOM)
            return format;
    }
    // The smallest size is used without measuring. From a house size of 12, the sizes 12, 11 and
    // 10 are tried before this.
    return format.with({.size = SMALLEST});
}

} // namespace

void registerKlikklak()
{
    TabletToolLoader::add<KlikKlakDocClass_531>(531);
}

KlikKlakDocClass_531::KlikKlakDocClass_531()
{
    _languageType = QStringLiteral("xml");
    useMenuBar = false;
    _checkForInfo = true;
}

void KlikKlakDocClass_531::appInit()
{
    // The sound bank also marks that the tool has been set up, so a second call changes nothing.
    if (soundBank)
        return;
    soundBank = make<SamplePlayer>(make<MovieClip>());
    // The switch is shared by all buttons, so its old value is kept here for build() to put back
    // once the book's own buttons exist.
    turnOnBitmaps = std::exchange(ZdButton::useBitmaps, false);
    itemArray = lang->get("characters").split(QLatin1Char(','));
    const QString folder = onlineLocationAssets() + "assets/" + lang->get("country");
    // The path is folder, item and format joined without separators, so any that it needs must be
    // in the language texts.
    const QString format = lang->get("format");
    for (const QString& item : itemArray)
        if (!item.isEmpty())
            soundBank->addSound(item, {}, folder + item + format);
    _soundEnabled = config["soundEnabled"].toBool();
    // Without sound there is nothing to wait for; the book is made at once and its cards get no
    // listener for playing.
    if (!_soundEnabled) {
        build();
        return;
    }
    _loading = _app->addChild(make<ZdInfoDialog>(
        {.heading = lang->get("title"), .message = lang->get("message"), .width = 450, .height = 120}));
    _loading->setPosition(215, 190);
    _progress = make<ZdProgressBar>(0, 420, 15);
    _loading->addMC(_progress, 10);
    // The book is made from the progress callback, once the share reaches 1.
    soundBank->preloadSamples({this, &KlikKlakDocClass_531::soundsLoading});
}

void KlikKlakDocClass_531::soundsLoading(double share)
{
    if (_progress)
        _progress->setProgress(share);
    // The callback may report the full share more than once; _built keeps the book from being made
    // twice.
    if (share < 1 || _built)
        return;
    _loading->hideWindow();
    build();
}

void KlikKlakDocClass_531::build()
{
    // The blank face. It must be in the list before the rings and tick boxes are made from it, and
    // it moves the others up one: an item at 0 is at 1 from here on.
    itemArray.prepend(QString());
    _klikKlakBox = _app->addChild(make<Sprite>());
    _klikKlakBox->setName("klikKlakBox");
    _klikKlakBox->setPosition(BOOK_AT);
    _myWoordkaartjes =
        make<KlikklakWoordKaartCore>(KlikklakWoordKaartCore::Setup{.assets = assetLibrary,
                                                                   .tool = Ref<Sprite>(this),
                                                                   .icons = Ref<IToolsIntface>(toolBridge),
                                                                   .tablet = toolBridge->tabletBuild()});

    // Added before the background, so the background is drawn over it where the two overlap.
    const auto toWord = _klikKlakBox->addChild(make<ZdButton>(
        ZdButton::Options{.width = 48, .height = 46, .onClick = {this, &KlikKlakDocClass_531::toWordCard}}));
    toWord->setStyleBackgroundObject({.out = assetLibrary->instanceClip("klikklak_klikklak_wordcard_arrow"),
                                      .over = assetLibrary->instanceClip("klikklak_klikklak_wordcard_arrow")});
    toWord->setName("toWordCard");
    toWord->setPosition(670, 220);
    _buttons.push_back(toWord);
    const auto background = _klikKlakBox->addChild(assetLibrary->instanceClip("klikklak_klikklak_background"));
    background->setFilters({BOOK_SHADOW});
    // Two binding rings to a card, 85 apart: the card of index 1 has them at 300 and 385.
    for (int index = 0; index < RINGS; ++index)
        for (const double offset : {0.0, 85.0}) {
            const auto ring = _klikKlakBox->addChild(assetLibrary->instanceClip("klikklak_cardRing"));
            ring->setPosition(120 + RING_STEP * index + offset, -14);
        }
    // Makes a button for the column at the book's left edge; y alone sets its place there.
    const auto side = [&](const char* icon, double y, Callback<void()> onClick, const char* name, ButtonStyle style) {
        const auto button = _klikKlakBox->addChild(make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                                                                    .height = ICON_BUTTON,
                                                                                    .icon = toolBridge->getIcon(icon),
                                                                                    .onClick = std::move(onClick),
                                                                                    .style = style}));
        button->setName(name);
        button->setPosition(10, y);
        _buttons.push_back(button);
    };
    side("mcIconShow", 29, {this, &KlikKlakDocClass_531::shrink}, "shrink", {});
    side("mcIconPlus", 208, {this, [this] { _myWoordkaartjes->produceCards(lang->get("newCard")); }}, "newCard", {});
    side("mcIconClose", 238, {this, [this] { _myWoordkaartjes->destroyAll(); }}, "removeCards",
         {.outColor = 0xD9453B, .overColor = 0xF2C200});

    _cards = _klikKlakBox->addChild(make<Sprite>());
    _cards->setPosition(CARDS_AT);
    _selectors = _klikKlakBox->addChild(make<Sprite>());
    _selectors->setPosition(SELECTORS_AT);
    for (int index = 0; index < RINGS; ++index)
        buildRing(index);
    // Added after the cards and arrows, so that a turning sheet passes in front of them. It takes
    // no mouse events, so a press during a turn still reaches the card or arrow behind.
    _sheets = _cards->addChild(make<Sprite>());
    _sheets->setMouseEnabled(false);
    _sheets->setMouseChildren(false);
    for (int index = 0; index < RINGS; ++index)
        buildFlyout(index);
    // The book opens with one turn of the rings. A state restored while they turn is not lost: a
    // landing sheet shows what its ring holds by then.
    for (int index = 0; index < RINGS; ++index)
        next(index);

    // Set before the next two steps: activateListeners stops short without it, and a waiting state
    // needs the rings and tick boxes that exist by now.
    _built = true;
    activateListeners(true);
    if (const auto waiting = std::exchange(_waitingState, std::nullopt))
        applyState(*waiting);
    if (turnOnBitmaps)
        ZdButton::useBitmaps = true;
}

void KlikKlakDocClass_531::buildRing(int index)
{
    const auto slot = std::size_t(index);
    _rings.at(slot) = LetterRing(itemArray);
    const auto face = _cards->addChild(assetLibrary->instanceClip("klikklak_klikklak_cardBackground"));
    face->setName(QStringLiteral("card%1").arg(index));
    face->setX(RING_STEP * index);
    // Kept for two uses: flip places its sheet by it, and cardReleased recognises a pressed card
    // by it.
    _cardBacks.at(slot) = face;
    _cardTexts.at(slot) = face->addChild(letterField());
    showLetter(*_cardTexts.at(slot), _rings.at(slot).shown());
    const auto arrow = [&](const char* icon, double y, Callback<void()> onClick) {
        const auto button = _cards->addChild(make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                                                              .height = ICON_BUTTON,
                                                                              .icon = toolBridge->getIcon(icon),
                                                                              .onClick = std::move(onClick)}));
        // The arrows are children of _cards and not of the card, so the ring's offset is added:
        // 502 for the ring of index 2.
        button->setPosition(RING_STEP * index + ARROW_X, y);
        return button;
    };
    // The upper button turns the ring back and the lower one turns it forward.
    _previousLetterButton.at(slot) = arrow("mcIconArrowDown", 3, {this, [this, index] { previous(index); }});
    _nextLetterButton.at(slot) = arrow("mcIconArrowUp", 175, {this, [this, index] { next(index); }});
    _previousLetterButton.at(slot)->setName(QStringLiteral("previous%1").arg(index));
    _nextLetterButton.at(slot)->setName(QStringLiteral("next%1").arg(index));

    const auto selector = _selectors->addChild(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .height = ICON_BUTTON,
                                         .icon = fromItsOrigin(assetLibrary->instanceSprite("letterSelectorIcon")),
                                         .onClick = {this, [this, index] { toggleFlyout(index); }}}));
    selector->setName(QStringLiteral("letters%1").arg(index));
    selector->setPosition(RING_STEP * index, 2);
    _selectorButtons.at(slot) = selector;
}

void KlikKlakDocClass_531::buildFlyout(int index)
{
    const auto slot = std::size_t(index);
    const auto content = make<Sprite>();
    const auto boxes = content->addChild(make<Sprite>());
    boxes->setPosition(PANEL_MARGIN, PANEL_MARGIN);
    const TextFormat labels = boxLabelFormat(itemArray);
    // The boxes are made in the order of the items, blank one included, so that a box's place in
    // the list is the item's index that letterSwitched and letterBox work with.
    for (int item = 0; item < itemArray.size(); ++item) {
        const auto box = boxes->addChild(make<ZdCheckbox>(
            ZdCheckbox::Options{.label = itemArray.at(item),
                                .onClick = {this, [this, index, item] { letterSwitched(index, item); }},
                                .textFormat = labels}));
        box->setTextWidth(30);
        box->setSelected(true);
        // Filled row by row: item 10 is in row 1, column 1, at (49, 31).
        const int row = item / BOXES_A_ROW;
        box->setPosition(BOX_STEP_X * (item % BOXES_A_ROW), BOX_STEP_Y * row);
        _checkboxesReference.at(slot).push_back(box);
    }
    // Rounded up, so that a part row counts: 27 items take 3 rows and 28 take 4.
    const int rows = (int(itemArray.size()) + BOXES_A_ROW - 1) / BOXES_A_ROW;
    // With 3 rows the buttons stand at 8 + 93 + 4 = 105.
    const double buttonsY = PANEL_MARGIN + BOX_STEP_Y * rows + 4;
    const auto all = content->addChild(make<ZdButton>(ZdButton::Options{
        .label = lang->get("allesAan"), .width = ALL_BUTTON_WIDTH, .onClick = {this, [this, index] {
                                                                                   switchAll(index, true);
                                                                               }}}));
    all->setPosition(PANEL_MARGIN, buttonsY);
    const auto none = content->addChild(make<ZdButton>(ZdButton::Options{
        .label = lang->get("allesUit"), .width = ALL_BUTTON_WIDTH, .onClick = {this, [this, index] {
                                                                                   switchAll(index, false);
                                                                               }}}));
    none->setPosition(PANEL_MARGIN + ALL_BUTTON_WIDTH + 10, buttonsY);
    // The wider of the two parts decides. Nine boxes take 441 and the two buttons 290, so the
    // panel is 441 + 16 = 457 wide.
    const double width = std::max(BOX_STEP_X * BOXES_A_ROW, 2 * ALL_BUTTON_WIDTH + 10) + 2 * PANEL_MARGIN;
    const double height = buttonsY + ZdButton::DEFAULT_HEIGHT + PANEL_MARGIN;
    // A sprite's own drawing lies beneath its children, so the background can be drawn last, when
    // its size is known.
    content->graphics().beginFill(0xFFFFFF);
    content->graphics().drawRoundRect(0, 0, width, height, 8);

    // A child of _app and not of the book, so it keeps its size when the book shrinks.
    const auto flyout =
        _app->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = content,
                                                                .direction = ZdFlyoutArea::Direction::Bottom,
                                                                .titleBar = true,
                                                                .title = lang->get("letters"),
                                                                .closeButton = true}));
    flyout->setName(QStringLiteral("lettersFlyout%1").arg(index));
    _letterArray.at(slot) = flyout;
}

Ref<ZdCheckbox> KlikKlakDocClass_531::letterBox(int ring, int fullIndex) const
{
    // The index counts in the ring's full list, not among the letters that are switched on; at()
    // throws when it is out of range.
    return _checkboxesReference.at(std::size_t(ring)).at(std::size_t(fullIndex));
}

void KlikKlakDocClass_531::toggleFlyout(int index)
{
    const auto flyout = _letterArray.at(std::size_t(index));
    // A second press on the same selector closes its panel.
    if (flyout->visible()) {
        flyout->close();
        return;
    }
    // At most one panel is open at a time.
    for (const auto& other : _letterArray)
        other->close();
    // It hangs below the book, so that every card and button of the book stays in sight and in reach, and keeps
    // within the tool's width, which the first ring's would otherwise pass on the left.
    const QRectF tool = getFixedBounds().translated(-_app->x(), -_app->y());
    // The bounds are in the coordinates of _app, the flyout's parent. They reach 1000 further up
    // and down, so that in practice the sides alone hold the panel.
    flyout->setPositionInBounds(
        QRectF(tool.left(), tool.top() - FREE_HEIGHT, tool.width(), tool.height() + 2 * FREE_HEIGHT));
    // Measured in _app, so the place is right at whatever scale the book has.
    flyout->setAttachToRectangle(_selectorButtons.at(std::size_t(index))->getBounds(_app));
    // Adding the flyout again puts it in front of the other children.
    _app->addChild(flyout);
    flyout->open();
}

void KlikKlakDocClass_531::showRing(int index)
{
    const auto slot = std::size_t(index);
    showLetter(*_cardTexts.at(slot), _rings.at(slot).shown());
    // With all letters off there is nothing to turn to, so both arrows are disabled; next and
    // previous also return on an empty ring.
    const bool any = !_rings.at(slot).empty();
    _previousLetterButton.at(slot)->setButtonEnabled(any);
    _nextLetterButton.at(slot)->setButtonEnabled(any);
}

void KlikKlakDocClass_531::next(int index)
{
    auto& ring = _rings.at(std::size_t(index));
    if (ring.empty())
        return;
    // Copied before the ring moves on, as the old letter leaves on the sheet.
    const QString was = ring.shown();
    ring.next();
    // The card shows its new letter at once, beneath the sheet that carries the old one away.
    showLetter(*_cardTexts.at(std::size_t(index)), ring.shown());
    flip(index, was, true);
}

void KlikKlakDocClass_531::previous(int index)
{
    auto& ring = _rings.at(std::size_t(index));
    if (ring.empty())
        return;
    ring.previous();
    // The reverse of next: the sheet brings the new letter, and the card keeps the old one until
    // the sheet has landed.
    flip(index, ring.shown(), false);
}

void KlikKlakDocClass_531::flip(int index, const QString& item, bool forward)
{
    // Each sheet turns in a space of its own, seen from in front of its card.
    const auto holder = _sheets->addChild(make<Sprite>());
    const auto face = _cardBacks.at(std::size_t(index));
    // The faces and the sheets' layer share the origin of _cards, so the face's position can be
    // used as it is.
    holder->setPosition(face->position());
    holder->setPerspectiveProjection(
        PerspectiveProjection::forView({face->width() / 2, face->height() / 2}, face->width() * 3));
    const auto sheet = holder->addChild(assetLibrary->instanceClip("klikklak_klikklak_cardBackground"));
    showLetter(*sheet->addChild(letterField()), item);
    // Index and holder are captured by value, so overlapping turns remove their own sheets.
    // showRing asks the ring afresh, so after several quick presses the card ends on the current
    // item and not on the one the sheet carried.
    const Callback<void()> landed{this, [this, index, holder] {
                                      holder->removeFromParent();
                                      showRing(index);
                                  }};
    if (forward) {
        // Forward the sheet lifts, turns over and fades out, as the new letter is already in view.
        Tween::to(sheet, 1s, {.y = -30, .rotationX = -253, .alpha = 0, .onComplete = landed});
        return;
    }
    // Back starts with the sheet raised, turned and partly faded, and brings it down to 360
    // degrees, which looks the same as 0: flat on the card.
    sheet->setRotationX(100);
    sheet->setY(-30);
    sheet->setAlpha(0.7);
    Tween::to(sheet, 500ms, {.y = 0, .rotationX = 360, .alpha = 1, .onComplete = landed});
}

void KlikKlakDocClass_531::letterSwitched(int index, int fullIndex)
{
    auto& ring = _rings.at(std::size_t(index));
    // The ring's own state is reversed, whatever the box shows, and the box is then set from the
    // ring.
    ring.setOn(fullIndex, !ring.isOn(fullIndex));
    letterBox(index, fullIndex)->setSelected(ring.isOn(fullIndex));
    showRing(index);
}

void KlikKlakDocClass_531::switchAll(int index, bool on)
{
    // The ring changes before showRing reads it, so switching all off also disables the arrows.
    _rings.at(std::size_t(index)).setAll(on);
    for (const auto& box : _checkboxesReference.at(std::size_t(index)))
        box->setSelected(on);
    showRing(index);
}

void KlikKlakDocClass_531::toWordCard()
{
    // Joined in the order of the rings, leaving blank faces out: "k", blank and "t" give "kt".
    // With blank faces alone the word is empty.
    QString word;
    for (const auto& ring : _rings)
        if (!ring.showsEmptyFace())
            word += ring.shown();
    _myWoordkaartjes->produceCards(word);
}

void KlikKlakDocClass_531::shrink()
{
    // A letter chooser would be left pointing at where the book was.
    for (const auto& flyout : _letterArray)
        flyout->close();
    // The position is not changed, so the book shrinks towards its own origin.
    Tween::to(_klikKlakBox, 1s, {.scaleX = SHRUNK, .scaleY = SHRUNK});
    _klikKlakBox->addEventListener(MouseEvent::MOUSE_DOWN, {this, &KlikKlakDocClass_531::grow});
}

void KlikKlakDocClass_531::grow(MouseEvent& event)
{
    // A press on a button belongs to that button, even on the small book. The target may be a part
    // inside the button, hence the walk up through its parents.
    for (Ref<DisplayObject> above = event.targetAs<DisplayObject>(); above; above = above->parent())
        if (above.is<ZdButton>())
            return;
    // The press that grows the book goes no further up to the objects around it.
    event.stopPropagation();
    // At full size a press on the book must not start the growing again.
    _klikKlakBox->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &KlikKlakDocClass_531::grow});
    Tween::to(_klikKlakBox, 1s, {.scaleX = 1, .scaleY = 1});
}

void KlikKlakDocClass_531::cardReleased(MouseEvent& event)
{
    const auto target = event.targetAs<DisplayObject>();
    // The event may come from a part of a card, so the parents of the target are searched for a
    // known face. A release elsewhere, on an arrow for instance, matches none and plays nothing.
    for (int index = 0; index < RINGS; ++index)
        for (Ref<DisplayObject> above = target; above; above = above->parent())
            if (above == _cardBacks.at(std::size_t(index))) {
                // Sounds are stored under the item's text, so the letter on the card is the key.
                // During a turn back that is still the old letter.
                soundBank->play(_cardTexts.at(std::size_t(index))->text());
                return;
            }
}

QString KlikKlakDocClass_531::saveState()
{
    // A state that is still waiting is handed back unchanged, so saving while the sounds load
    // loses nothing. With none waiting the object is empty, and setLoadedData ignores such a
    // state.
    if (!_built)
        return jsonObjectToXMLstring(_waitingState.value_or(QJsonObject()));
    QJsonArray lists, positions;
    QJsonObject visibility;
    for (int index = 0; index < RINGS; ++index) {
        const auto& ring = _rings.at(std::size_t(index));
        lists.append(QJsonArray::fromStringList(ring.items()));
        positions.append(ring.position());
        QJsonObject shown;
        // Ticks are stored by letter and not by index, so they still fit when the language texts
        // list the letters in another order.
        for (int item = 0; item < ring.full().size(); ++item)
            shown[ring.full().at(item)] = letterBox(index, item)->selected() ? 1 : 0;
        visibility[QString::number(index)] = shown;
    }
    const QPointF last = _myWoordkaartjes->lastWord();
    // The place of the last word is saved in whole units; the fractions are dropped.
    return jsonObjectToXMLstring(QJsonObject{{"itemArray", QJsonArray::fromStringList(itemArray)},
                                             {"cardItemArray", lists},
                                             {"currentCardItem", positions},
                                             {"scale", _klikKlakBox->scaleX()},
                                             {"wordCardsX", int(last.x())},
                                             {"wordCardsY", int(last.y())},
                                             {"wordCards", _myWoordkaartjes->saveAll()},
                                             {"letterVisibility", visibility}});
}

void KlikKlakDocClass_531::setLoadedData(const Xml& state)
{
    // A state that holds no JSON is told by the host, which keeps it for the lesson; the rings start fresh.
    const QJsonObject data = XMLtoJsonObject(state);
    // These four are required: a state without one of them is ignored whole. The scale, the ticks
    // and the place of the last word may be absent.
    for (const char* key : {"itemArray", "cardItemArray", "currentCardItem", "wordCards"})
        if (!data.contains(key))
            return;
    // Before the book exists there is nothing to fill. If another state comes in the meantime, it
    // replaces the waiting one.
    if (_built)
        applyState(data);
    else
        _waitingState = data;
}

void KlikKlakDocClass_531::applyState(const QJsonObject& state)
{
    // The check boxes are those of the language file: a ring takes on the saved items that they know, and shows the
    // saved one if it is among them.
    // The boxes show the saved ticks; a letter that a state does not name stays ticked.
    const QJsonArray lists = state["cardItemArray"].toArray();
    const QJsonArray positions = state["currentCardItem"].toArray();
    const QJsonObject ticks = state["letterVisibility"].toObject();
    for (int index = 0; index < RINGS; ++index) {
        // A state may have fewer lists than there are rings; a missing one reads as empty. Items
        // beyond the first 100 are left out, and "abcdefghij" comes in as "abcdefgh".
        QStringList items;
        for (const auto& item : lists.at(index).toArray())
            if (items.size() < MOST_ITEMS)
                items.append(toText(item).left(LONGEST_ITEM));
        auto& ring = _rings.at(std::size_t(index));
        // Clamped before the conversion, so that the number fits an int: -3 becomes 0, 5000
        // becomes 100 and 2.7 becomes 2.
        ring.restore(items, int(std::clamp(toNumber(positions.at(index)), 0.0, double(MOST_ITEMS))));
        const QJsonObject ringTicks = ticks[QString::number(index)].toObject();
        for (int item = 0; item < ring.full().size(); ++item) {
            const QString key = ring.full().at(item);
            // A saved 0 clears the box and a saved 1 ticks it.
            letterBox(index, item)->setSelected(!ringTicks.contains(key) || toNumber(ringTicks[key]) == 1);
        }
        // Shown without a turning sheet.
        showRing(index);
    }
    _myWoordkaartjes->loadAll(state["wordCards"].toObject());
    // Set after the cards are loaded, so that the saved place is the one that remains.
    _myWoordkaartjes->setLastWord({toNumber(state["wordCardsX"]), toNumber(state["wordCardsY"])});
    // Any scale below 1 leads to the one small size, even one saved halfway through the change. A
    // state without a scale leaves the book as it is.
    if (state.contains("scale") && toNumber(state["scale"]) < 1)
        shrink();
}

void KlikKlakDocClass_531::activateListeners(bool on)
{
    // The sound bank is there before the book is, so it is switched even while the sounds are
    // loading.
    if (soundBank)
        soundBank->activateListeners(on);
    if (!_built)
        return;
    _listening = on;
    _myWoordkaartjes->activateListeners(on);
    // With sound off a released card has nothing to play, so it gets no listener.
    if (_soundEnabled)
        _cards->setEventListener(on, MouseEvent::MOUSE_UP, {this, &KlikKlakDocClass_531::cardReleased});
    const bool shrunk = _klikKlakBox->scaleX() == SHRUNK;
    // A book at full size or an inactive tool has this listener taken away, so a press there does
    // not start the growing.
    _klikKlakBox->setEventListener(on && shrunk, MouseEvent::MOUSE_DOWN, {this, &KlikKlakDocClass_531::grow});
}

void KlikKlakDocClass_531::destroy()
{
    // First, while the objects that hold the listeners still exist.
    activateListeners(false);
    // The tool may go before the book was made, for instance while the sounds load.
    if (_klikKlakBox)
        Tween::killTweensOf(_klikKlakBox);
    // The panels are children of _app, so emptying the book would not reach them.
    for (auto& flyout : _letterArray)
        destroyAndReset(flyout);
    destroyAndReset(_myWoordkaartjes, _loading, _progress, soundBank);
    if (_klikKlakBox)
        _klikKlakBox->removeChildren();
    _klikKlakBox = {};
    removeChildren();
    ToolAppBase::destroy();
}

} // namespace vistrel
