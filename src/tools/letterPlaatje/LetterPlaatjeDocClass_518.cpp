/*
 * Shows one picture per page with a row of letter boxes for its word, and a tray of cards to drag
 * into them. appInit reads the lists and starts loading the sounds; the menu and the pages are
 * built once onSampleLoaded hears that all are in, and _built then opens the way for listeners.
 * Pictures, rows, words and word sounds share the page index in _activePage, and the two page
 * managers are turned together. A full row glows and has its word spoken, and renewing or turning
 * the page empties the row and deals the cards again.
 */
#include "tools/letterPlaatje/LetterPlaatjeDocClass_518.h"

#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Filters.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/dragDrop/DropContainers.h"
#include "tools/letterPlaatje/WordContainer.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoBubble.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/pages/ZdSimplePageManager.h"
#include "widgets/ui/progress/ZdProgressBar.h"

namespace vistrel {

using letterPlaatje::wordContainer;

// Each key is used as the language key of the word, as the page's name and, in capitals, as the
// end of the picture's clip name: "bos" gives letterPlaatje_mmcBOS. The order counts too, because
// wordSound looks up the "woordIDS" entry by page number.
const std::array<const char*, 31> LetterPlaatjeDocClass_518::PAGES{
    "bank",  "bos",  "buik", "doos", "duif", "ei",   "geit", "huis", "ijs",  "ik",   "jas",
    "licht", "maan", "neus", "oog",  "pen",  "pijl", "poes", "riem", "ring", "roos", "schip",
    "sok",   "tak",  "teen", "uil",  "vis",  "vuur", "weg",  "hout", "zeep"};

namespace {

constexpr double WIDTH = 850;
constexpr double PICTURE_SCALE = 2;
constexpr double PICTURE_SIZE = 80 * PICTURE_SCALE;
// At double scale the picture is 160 wide, so it starts at x (850 - 160) / 2 = 345.
constexpr QPointF PICTURE_AT{(WIDTH - PICTURE_SIZE) / 2, 14};
constexpr double ARROW_GAP = 34;
constexpr double ROW_SCALE = 1.45;
constexpr double ROW_Y = 190;
constexpr double DRAG_SIZE = 1.2;
constexpr double TRAY_X = 40, TRAY_Y = 325, TRAY_RIGHT = 770, TRAY_GAP = 10, TRAY_ROW = 55;
constexpr Duration WIGGLE_TIME = 1s;
constexpr Duration INTO_BOX = 0.6s, BACK_TO_TRAY = 0.5s;
constexpr Duration WORD_DELAY = 1s, PRAISE_DELAY = 0.8s;
constexpr Duration CHECK_TIME = 0.5s;
constexpr double CHECK_START = 1.2, CHECK_END = 0.7;
constexpr QPointF CHECK_AT{722, 76};
constexpr Duration HELP_SHOWN = 8s, HELP_FADE = 1.5s;
constexpr double HELP_TAIL_GAP = 18;
constexpr double BUTTON_HEIGHT = 27;
constexpr double INFO_GAP = 565;
const GlowFilter SUCCESS_GLOW{.color = 0x94DA51, .alpha = 1, .blurX = 20, .blurY = 20, .strength = 4};

// The two kinds of sound have a name space each, so a letter never takes the place of a word of the same id.
QString wordName(const QString& id)
{
    return "word:" + id;
}

QString letterName(const QString& id)
{
    return "letter:" + id;
}

/// A uniform number in [-range / 2, range / 2).
double getOffset(double range)
{
    return Random::next() * range - range / 2;
}

// An empty text gives a list with one empty entry, not an empty list, so code that makes something
// of each entry has to skip empty ones.
QStringList list(const QString& text)
{
    return text.split(QLatin1Char(','));
}

} // namespace

void registerLetterPlaatje()
{
    TabletToolLoader::add<LetterPlaatjeDocClass_518>(518);
}

LetterPlaatjeDocClass_518::LetterPlaatjeDocClass_518()
{
    id = 518;
    _languageType = QStringLiteral("xml");
}

// The pictures are added in page order, so the child index is the page number. Needs setupApp to
// have run.
Ref<DisplayObject> LetterPlaatjeDocClass_518::picture(int page) const
{
    return _pictures->getChildAt(page);
}

// myLetters and _trayPlaces run in parallel, so a card's index finds its place. A card that is not
// in the list falls back on its own start point.
QPointF LetterPlaatjeDocClass_518::trayPlace(const Ref<DragItem>& card) const
{
    for (std::size_t index = 0; index < myLetters.size(); ++index)
        if (myLetters.at(index) == card)
            return _trayPlaces.at(index);
    return card->start;
}

void LetterPlaatjeDocClass_518::appInit()
{
    // The sound bank marks the first pass as done, so a second call does not load and build
    // everything again.
    if (soundBank || _destroyed || !_app)
        return;
    soundBank = make<SamplePlayer>(SamplePlayer::createMuteIcon());
    // Stays hidden during loading; setupToolMenu shows it again.
    _menu->setVisible(false);
    const auto counter = _app->addChild(assetLibrary->instanceClip("letterPlaatje_counter"));
    counter->setPosition(5, 5);
    counter->setMouseEnabled(false);
    _dubbele = list(lang->get("dubbelen"));
    // Skips the empty entries, which would otherwise become cards without a letter.
    for (const QString& letter : list(lang->get("letters")))
        if (!letter.isEmpty())
            _letters.append(letter);
    // Filled in the order of PAGES, so that a word is found by its page number.
    for (const char* key : PAGES)
        _words.push_back(lang->get(key));
    _imgIDS = list(lang->get("woordIDS"));
    _letterIDS = list(lang->get("letterIDS"));
    // The sounds have to be registered before the preload starts, as the bank can only fetch what
    // it knows.
    registerSounds();
    preloadSounds();
}

void LetterPlaatjeDocClass_518::registerSounds()
{
    const QString folder = onlineLocationAssets() + "assets/";
    const QString country = lang->get("country");
    const QString format = lang->get("format");
    soundBank->addSound("wrong", {}, folder + "foutOrganNew.mp3");
    soundBank->addSound("tick", {}, folder + "tick.mp3");
    soundBank->addSound("dice", assetLibrary->instanceSound("letterPlaatje_dice"));
    // The spoken instructions are in the class's language, beside its words.
    for (const char* instruction : {"klikopplaatje", "klikopblauwevakjes"})
        soundBank->addSound(instruction, {}, folder + country + instruction + format);
    // A word's file is the folder, the country, the id and the format joined together. With an
    // empty id that would still make a path, but one that names no word.
    for (const QString& word : _imgIDS)
        if (!word.isEmpty())
            soundBank->addSound(wordName(word), {}, folder + country + word + format);
    for (const QString& letter : _letterIDS)
        if (!letter.isEmpty())
            soundBank->addSound(letterName(letter), {}, folder + country + letter + format);
}

void LetterPlaatjeDocClass_518::preloadSounds()
{
    _loading = _app->addChild(make<ZdInfoDialog>(
        {.heading = lang->get("title"), .message = lang->get("message"), .width = 450, .height = 120}));
    _loading->setPosition((WIDTH - 450) / 2, 190);
    // onSampleLoaded writes to the bar, so the bar is in place before the loading starts.
    _progress = make<ZdProgressBar>(0, 420, 15);
    _loading->addMC(_progress, 10);
    soundBank->preloadSamples({this, &LetterPlaatjeDocClass_518::onSampleLoaded});
}

void LetterPlaatjeDocClass_518::onSampleLoaded(double share)
{
    // Loading reports many times. After the build or after destroy a late report is dropped, since
    // a second one with a full share would build the tool twice.
    if (_destroyed || _built)
        return;
    _progress->setProgress(share);
    if (share < 1)
        return;
    _loading->hideWindow();
    setupToolMenu();
    setupApp();
}

void LetterPlaatjeDocClass_518::setupToolMenu()
{
    _menu->setVisible(true);
    // The key is both the language key of the caption and the button's name. Each button also goes
    // into _buttons, from where destroy clears it up.
    const auto button = [this](const QString& key, double width, Callback<void()> onClick) {
        const auto made = _menu->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get(key),
                                                                           .width = width,
                                                                           .height = BUTTON_HEIGHT,
                                                                           .onClick = std::move(onClick),
                                                                           .multiLine = false}));
        made->setName(key);
        _buttons.push_back(made);
        return made;
    };
    button("opnieuw", 100, {this, &LetterPlaatjeDocClass_518::renew});
    _muteToggle = _menu->addChild(soundBank->muteMC());
    _muteToggle->setPosition(110, (BUTTON_HEIGHT - _muteToggle->height()) / 2);
    button("informatieButton", 120, {this, &LetterPlaatjeDocClass_518::showInfo})->setX(_muteToggle->x() + INFO_GAP);
}

void LetterPlaatjeDocClass_518::setupApp()
{
    // Later children lie on top, so the order here sets the layers: rows and pictures at the
    // bottom, then the arrows, the cards, and the help bubbles above them.
    _rows = _app->addChild(make<Sprite>());
    _pictures = _app->addChild(make<Sprite>());
    _pictures->setName("pictures");
    _pictures->setScale(PICTURE_SCALE);
    _pictures->setPosition(PICTURE_AT);
    _pictures->setButtonMode(true);
    _pageManager = make<ZdSimplePageManager>();
    dropManager = make<ZdSimplePageManager>();
    // Each pass adds one picture and one row, so both get the same index and the same page name.
    for (std::size_t page = 0; page < PAGES.size(); ++page) {
        const auto shown = _pictures->addChild(
            assetLibrary->instanceClip(QStringLiteral("letterPlaatje_mmc") + QString(PAGES.at(page)).toUpper()));
        shown->setMouseChildren(false);
        _pageManager->registerPage(shown, PAGES.at(page));
        const auto row = _rows->addChild(make<wordContainer>(
            assetLibrary, _words.at(page), _dubbele, ObjectContainers::Report{this, &LetterPlaatjeDocClass_518::onFull},
            ObjectContainers::Report{this, &LetterPlaatjeDocClass_518::onNotFull},
            Callback<void(const QJsonValue&)>{this, &LetterPlaatjeDocClass_518::playBlueLetter}));
        row->setScale(ROW_SCALE);
        // Centres the row by its width in the parent's coordinates, which includes the scale set
        // just above; a row that measures 200 there starts at x 325.
        row->setPosition((WIDTH - row->getBounds(_rows).width()) / 2, ROW_Y);
        dropManager->registerPage(row, PAGES.at(page));
        wordContainers.push_back(row);
    }
    _pageManager->setActivePage(0);
    dropManager->setActivePage(0);

    const auto arrow = [this](const char* icon, double x, int step) {
        const auto button =
            _app->addChild(make<ZdButton>(ZdButton::Options{.width = 31,
                                                            .height = BUTTON_HEIGHT,
                                                            .icon = assetLibrary->instanceClip(icon),
                                                            .onClick = {this, [this, step] { turn(step); }}}));
        button->setName(step < 0 ? "previous" : "next");
        button->setScale(1.5);
        button->setPosition(x, PICTURE_AT.y() + (PICTURE_SIZE - button->height()) / 2);
        _buttons.push_back(button);
    };
    // The left arrow is placed by its left edge, so its scaled width of 46.5 is taken off as well:
    // 345 - 34 - 46.5 = 264.5. The right one starts at 345 + 160 + 34 = 539, which leaves the same
    // gap of 34 on both sides.
    arrow("letterPlaatje_icon_previous_page", PICTURE_AT.x() - ARROW_GAP - 31 * 1.5, -1);
    arrow("letterPlaatje_icon_next_page", PICTURE_AT.x() + PICTURE_SIZE + ARROW_GAP, 1);

    // setupLetters adds the cards to this sprite, so it has to exist first.
    _cards = _app->addChild(make<Sprite>());
    setupLetters();

    const auto bubble = [this](const QString& text, const char* instruction, QPointF at, int tail) {
        const auto speak =
            make<ZdButton>(ZdButton::Options{.width = BUTTON_HEIGHT,
                                             .height = BUTTON_HEIGHT,
                                             .icon = SamplePlayer::createMuteIcon(),
                                             .onClick = {this, [this, instruction] { soundBank->play(instruction); }}});
        speak->setName(instruction);
        const auto made = _app->addChild(make<ZdInfoBubble>(ZdInfoBubble::Options{.text = text,
                                                                                  .fontSize = 13,
                                                                                  .plateColor = BaseStyles::colorWhite,
                                                                                  .lineColor = BaseStyles::colorBlue,
                                                                                  .fontColor = BaseStyles::colorBlue,
                                                                                  .infoButton = speak}));
        made->setTailDirection(tail);
        // The sign of the tail also picks the side to which the plate moves, by half its width and
        // 4 more: a plate 200 wide shifts by 104, to the left for -1 and to the right for 1.
        made->setShiftX(tail * (made->width() / 2 + 4));
        made->setPosition(at);
        made->setVisible(false);
        return made;
    };
    // Beside the picture below its arrow; the second one follows the boxes of the page shown.
    _bubble = bubble(lang->get("informatie"), "klikopplaatje", {PICTURE_AT.x() + 4, ROW_Y}, -1);
    // Has no position of its own yet; placeHelp gives it one from the row of the page shown.
    _bubble2 = bubble(lang->get("informatie2"), "klikopblauwevakjes", {}, 1);
    placeHelp();

    // Above everything of the tool, the strip included.
    _checkGoed = addChild(assetLibrary->instanceClip("letterPlaatje_checkGoedIllustration"));
    _checkGoed->setName("checkGoed");
    _checkGoed->setPosition(CHECK_AT);
    _checkGoed->setMouseEnabled(false);
    _checkGoed->setVisible(false);

    // Has to be set before the next call, because activateListeners returns at once while it is
    // false.
    _built = true;
    activateListeners(true);
    sayWord(WORD_DELAY);
}

void LetterPlaatjeDocClass_518::setupLetters()
{
    for (qsizetype index = 0; index < _letters.size(); ++index) {
        const QString& letter = _letters.at(index);
        // The card is made without listeners, so that activateListeners can switch those of all
        // cards together. A letter past the end of the id list gets an empty id.
        const auto card = _cards->addChild(make<SimpleDraggable>(
            DragOptions{.objectSettings = {{"value", letter},
                                           {"letterID", index < _letterIDS.size() ? _letterIDS.at(index) : QString()}},
                        .pickupFunction = {this, &LetterPlaatjeDocClass_518::pickupItem},
                        .dropFunction = {this, &LetterPlaatjeDocClass_518::dropItem},
                        .raiseTarget = true,
                        .dragShadowOn = true,
                        .dropShadowOn = true,
                        .addListeners = false}));
        // A group of more than one character, such as "oe", goes on the big card.
        const auto face = card->addChild(
            assetLibrary->instanceClip(letter.size() > 1 ? "letterPlaatje_letterCardBig" : "letterPlaatje_letterCard"));
        if (const auto field = face->find<TextField>("letter"))
            field->setText(letter);
        face->setMouseChildren(false);
        card->setName("card" + QString::number(index));
        card->dragSize = DRAG_SIZE;
        // Tied to the scale of the rows, so that cards and boxes stay in proportion when that
        // scale changes.
        card->dropSize = ROW_SCALE;
        // This place and the zero alpha do not last: positionLetters, called below, sets both for
        // each card.
        card->setPosition(Random::next() * 800, Random::next() * 300);
        card->setAlpha(0);
        myLetters.push_back(card);
    }
    // positionLetters writes by index with at(), which throws unless the list already has one
    // place for each card.
    _trayPlaces.assign(myLetters.size(), {});
    positionLetters();
}

// Deals all cards into the tray from left to right, wherever they were. It lets go of their boxes
// on the card's side only, so renew empties the row first.
void LetterPlaatjeDocClass_518::positionLetters()
{
    soundBank->play("dice");
    // exchange returns the old value, so only the first deal scatters the cards and lets them
    // glide; later deals put them straight in line.
    const bool wiggle = !std::exchange(_firstTimeWiggled, true);
    double x = TRAY_X + (wiggle ? getOffset(30) : 0);
    double y = TRAY_Y;
    for (std::size_t index = 0; index < myLetters.size(); ++index) {
        const auto& card = myLetters.at(index);
        // A glide that is still running would carry the card away from the place it gets here.
        Tween::killTweensOf(card);
        card->container.reset();
        card->leftcontainer.reset();
        // The scale comes before the width is read below, as a card that was in a box may still
        // have the larger one.
        card->setScale(LOW_SCALE);
        card->setAlpha(1);
        if (wiggle) {
            card->setPosition(x + getOffset(20), y + getOffset(20));
            // Keeps the end of the glide, not its start, so that a refused card returns to where
            // it came to rest.
            _trayPlaces.at(index) = {x + getOffset(3), y + getOffset(3)};
            Tween::to(card, WIGGLE_TIME, {.x = _trayPlaces.at(index).x(), .y = _trayPlaces.at(index).y()});
        } else {
            _trayPlaces.at(index) = {x, y};
            card->setPosition(x, y);
        }
        x += card->width() + TRAY_GAP;
        // Tested after a card is placed, so the limit holds for the start of the next one. A card
        // 40 wide at x 740 brings x to 790, past 770, and in a straight deal the next card starts
        // at x 40, y 380.
        if (x > TRAY_RIGHT) {
            x = TRAY_X + (wiggle ? getOffset(15) : 0);
            y += TRAY_ROW;
        }
    }
}

void LetterPlaatjeDocClass_518::pickupItem(const Ref<DragItem>& card)
{
    // A card still gliding into the tray stays in the hand.
    Tween::killTweensOf(card);
    soundBank->play(letterName(toText(card->objectSettings.value("letterID"))));
    // The local reference keeps hold of the box during the call, even if the box clears the card's
    // own reference to it.
    if (const Ref<SingleContainer> box = card->container)
        box->pickupItem();
}

void LetterPlaatjeDocClass_518::dropItem(const Ref<DragItem>& card)
{
    const auto onStage = stage();
    bool taken = false;
    // A refused card goes back to the tray, not into the box that it left.
    card->leftcontainer.reset();
    // Off the stage there is no pointer to test, and the card simply goes back to the tray.
    if (onStage) {
        const QPointF pointer = onStage->mousePosition();
        for (const auto& box : wordContainers.at(std::size_t(_activePage))->getContainers()) {
            // The box's bounds are asked for in stage coordinates, the same as the pointer's, so
            // the scale of the row needs no further sum. The pointer decides, not the area that
            // the card covers.
            if (!box->getBounds(onStage).contains(pointer))
                continue;
            taken = box->dropItem(card, INTO_BOX);
            soundBank->play(taken ? "tick" : "wrong");
            // The first box under the pointer settles the drop even when it refuses the card. A
            // card let go beside the boxes returns without the "wrong" sound.
            break;
        }
    }
    if (taken)
        return;
    // Cleared once more, as a box that refused the card has handled it since the first reset.
    card->leftcontainer.reset();
    card->setScale(LOW_SCALE);
    const QPointF home = trayPlace(card);
    Tween::killTweensOf(card);
    Tween::to(card, BACK_TO_TRAY, {.x = home.x(), .y = home.y(), .rotation = 0});
}

// Acts on the active page instead of the row passed in: drops are offered to that page's boxes
// only, so that is the row that can fill up.
void LetterPlaatjeDocClass_518::onFull(const Ref<ObjectContainers>& /*row*/)
{
    wordContainers.at(std::size_t(_activePage))->setFilters({SUCCESS_GLOW});
    _pictures->setFilters({SUCCESS_GLOW});
    sayWord(PRAISE_DELAY);
    // Stops an earlier shrink first, so that the mark starts at 1.2 and goes down to 0.7 over the
    // full half second.
    Tween::killTweensOf(_checkGoed);
    _checkGoed->setScale(CHECK_START);
    _checkGoed->setAlpha(1);
    _checkGoed->setVisible(true);
    Tween::to(_checkGoed, CHECK_TIME, {.scale = CHECK_END});
}

void LetterPlaatjeDocClass_518::onNotFull(const Ref<ObjectContainers>& /*row*/)
{
    // A report that comes while setupApp is still making the rows is ignored.
    if (!_built)
        return;
    // Clears every row, so the result does not depend on which one reported; renew can therefore
    // pass an empty reference.
    for (const auto& row : wordContainers)
        row->setFilters({});
    _pictures->setFilters({});
}

// Looks the group up under the same prefixed name that registerSounds gave the letter ids.
void LetterPlaatjeDocClass_518::playBlueLetter(const QJsonValue& group)
{
    soundBank->play(letterName(toText(group)));
}

void LetterPlaatjeDocClass_518::playSoundForImage()
{
    soundBank->play(wordSound(_activePage));
}

void LetterPlaatjeDocClass_518::sayWord(Duration delay)
{
    // Only while its picture is still shown: a child who pages on hears the word of the picture in front of it.
    const int page = _activePage;
    // The call is bound to this object, so destroy can cancel it. If a child turns from page 3 to
    // 4 within the delay, the call for 3 finds 4 active and stays silent.
    EventLoop::delayedCall(delay, {this, [this, page] {
                                       if (soundBank && page == _activePage)
                                           soundBank->play(wordSound(page));
                                   }});
}

// A page without an entry in the id list gives an empty name instead of reading past the end.
QString LetterPlaatjeDocClass_518::wordSound(int page) const
{
    return page < _imgIDS.size() ? wordName(_imgIDS.at(page)) : QString();
}

void LetterPlaatjeDocClass_518::renew()
{
    Tween::killTweensOf(_checkGoed);
    _checkGoed->setVisible(false);
    // Only the active row can hold cards, since turn renews before it leaves a page, so the other
    // rows need no emptying.
    wordContainers.at(std::size_t(_activePage))->empty();
    // Takes the glow off directly, without waiting for the row to report that it is no longer
    // full.
    onNotFull({});
    positionLetters();
    raiseToTop(*_bubble);
    raiseToTop(*_bubble2);
}

void LetterPlaatjeDocClass_518::turn(int step)
{
    // Comes before the managers move, because renew works on _activePage. Afterwards it would
    // empty the new page's row and leave cards in the old one.
    renew();
    if (step < 0) {
        _pageManager->prev();
        dropManager->prev();
    } else {
        _pageManager->next();
        dropManager->next();
    }
    // Taken from the manager, not counted here, so the index follows whatever the manager does at
    // the first and last page. The help and the spoken word below already use the new value.
    _activePage = _pageManager->activePage();
    placeHelp();
    sayWord(WORD_DELAY);
}

void LetterPlaatjeDocClass_518::placeHelp()
{
    // Its tail at the lower right corner of the last box, its plate beside the row.
    const QRectF row = wordContainers.at(std::size_t(_activePage))->getBounds(_app);
    _bubble2->setPosition(row.right() + HELP_TAIL_GAP, row.bottom());
}

void LetterPlaatjeDocClass_518::showInfo()
{
    // Works as a toggle: if either bubble still shows, the press hides both.
    if (_bubble->visible() || _bubble2->visible()) {
        hideHelp();
        return;
    }
    for (const auto& bubble : {_bubble, _bubble2}) {
        // An earlier fade may still be waiting or may have left the alpha at 0, so it is stopped
        // and the bubble made opaque before the new 8 seconds begin.
        Tween::killTweensOf(bubble);
        bubble->setAlpha(1);
        bubble->setVisible(true);
        raiseToTop(*bubble);
        Tween::to(bubble, HELP_FADE, {.autoAlpha = 0, .delay = HELP_SHOWN});
    }
}

void LetterPlaatjeDocClass_518::hideHelp()
{
    for (const auto& bubble : {_bubble, _bubble2}) {
        // Without this the waiting fade would go on and could work on the bubble when it is next
        // shown.
        Tween::killTweensOf(bubble);
        bubble->setVisible(false);
    }
}

void LetterPlaatjeDocClass_518::activateListeners(bool state)
{
    // A call during loading has no effect, as the parts are not there yet; setupApp switches the
    // listeners on itself when it is done.
    if (!_built)
        return;
    soundBank->activateListeners(state);
    for (const auto& card : myLetters)
        card->activateListeners(state);
    // One listener on the shared parent serves all the pictures, and playSoundForImage finds the
    // word by the active page.
    _pictures->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &LetterPlaatjeDocClass_518::playSoundForImage});
}

void LetterPlaatjeDocClass_518::destroy()
{
    // Set first, so that a sample report still to come, or a late appInit, does nothing. The tool
    // can be destroyed while it is loading, which is why the parts made later are tested for null
    // below.
    _destroyed = true;
    // Drops the words that sayWord still has waiting.
    EventLoop::cancelAll(this);
    if (soundBank) {
        soundBank->activateListeners(false);
        soundBank->setEnabled(false);
        soundBank->destroy();
    }
    // Empties the member before the buttons are destroyed, so that nothing called meanwhile finds
    // a half-destroyed button in the list.
    for (const auto& button : std::exchange(_buttons, {}))
        button->destroy();
    destroyAndReset(_progress, _loading, _pageManager, dropManager, _bubble, _bubble2);
    wordContainers.clear();
    for (const auto& card : std::exchange(myLetters, {})) {
        // The glide is stopped before its card goes, so that no tween is left working on a
        // destroyed object.
        Tween::killTweensOf(card);
        card->destroy();
    }
    if (_checkGoed) {
        Tween::killTweensOf(_checkGoed);
        // The mark is a child of the tool itself and not of _app, so it is taken off separately.
        _checkGoed->removeFromParent();
    }
    if (_pictures)
        _pictures->removeEventListeners(this);
    soundBank.reset();
    _muteToggle.reset();
    _checkGoed.reset();
    // The base class comes last, after the parts that hang on it have been let go.
    ToolAppBase::destroy();
}

} // namespace vistrel
