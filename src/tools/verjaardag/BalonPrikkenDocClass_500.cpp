/*
 * Runs a birthday tool of three pages: message and age, colour and cake, then the party. The
 * choices live in _stored, which the input handlers change, saveState() writes out and
 * setLoadedData() replaces. Page changes after the build go through activatePage(), which brings
 * the widgets in line with _stored, starts or pauses the party and then shows the page. appInit()
 * builds the widgets once; a state that is loaded earlier waits in _stored until then. Whether
 * _pages is set tells the other methods if the widgets exist.
 */
#include "tools/verjaardag/BalonPrikkenDocClass_500.h"

#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/rewards/Balon.h"
#include "toolFramework/objectTypes/rewards/Confettie.h"
#include "tools/verjaardag/PartyParts.h"
#include "widgets/audio/Mp3Player.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/imageButtons/ZdImageButtonFromURL.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"
#include "widgets/ui/labels/ZdLabelH1.h"
#include "widgets/ui/lists/ZdListArea.h"
#include "widgets/ui/pages/ZdSimplePageManager.h"

namespace vistrel {

namespace {

constexpr QRectF AREA{0, 0, 849, 534};
constexpr QRectF PANEL{120, 52, 610, 430};
constexpr double PANEL_CORNER = 20;
constexpr double BUTTON_HEIGHT = 27;
constexpr double MARGIN = 72;
constexpr QSizeF MESSAGE_SIZE{465, 170};
constexpr Rgb MESSAGE_COLOUR = 0x666666;
constexpr double MESSAGE_SIZE_POINTS = 42;
constexpr double MESSAGE_ALPHA = 0.7;
constexpr double TILE = 110;
constexpr double TILE_GAP = 20;
constexpr double TITLE_SWAY_CENTRE = 50;
constexpr QPointF VOLUME_AT{736, 476};
constexpr QPointF STOP_AT{790, 476};
/// A popped balloon gives 20 to 39 dots.
constexpr int BURST_DOTS = 20;
constexpr double BURST_LIFE = 2;
constexpr double BURST_SPEED = 200;
// Frames of the volume button's clip, which soundFrame() also reports.
constexpr int SOUND_ON = 1;
constexpr int SOUND_OFF = 2;
// A name's position is the number that is stored and given to setBackgroundTo(), so another order
// here would put the tile pictures out of step with the backgrounds. The same holds for the pies
// and selectPie().
constexpr std::array<const char*, BirthdayState::BACKGROUNDS> BACKGROUND_TILES{"tileYellow90", "tileRoze90",
                                                                               "tileBlue90", "tileGreen90"};
constexpr std::array<const char*, BirthdayState::PIES> PIE_TILES{"pieOrange", "pieBrown", "pieGreen"};

} // namespace

void registerVerjaardag()
{
    TabletToolLoader::add<BalonPrikkenDocClass_500>(500);
}

BalonPrikkenDocClass_500::BalonPrikkenDocClass_500()
{
    id = 500;
    _languageType = QStringLiteral("xml");
    useMenuBar = false;
    // Listens from the start, also before appInit(); a removal that early ends in activatePage(),
    // which does nothing without _pages.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &BalonPrikkenDocClass_500::removedFromStage});
}

QString BalonPrikkenDocClass_500::songUrl() const
{
    return onlineLocationAssets() + "muziek/verjaardag.mp3";
}

QString BalonPrikkenDocClass_500::tileFolder() const
{
    return toolBridge->tabletBuild() ? localLocationAssets() + "500/assets/" : onlineLocationAssets() + "assets/";
}

void BalonPrikkenDocClass_500::appInit()
{
    // A second call would build the widgets and add the listeners again.
    if (_pages)
        return;
    // An empty message that comes before the tool is made is the greeting too.
    if (_stored.text && _stored.text->isEmpty())
        _stored.text.reset();
    // The title and the two buttons are made ahead of the pages, because buildPartyPage() puts
    // them on its page.
    _title = make<floatName>(assetLibrary->instanceClip("balonnenPrikken_floatName"), TITLE_SWAY_CENTRE);
    _title->setName("floatName");
    _volumeButton = assetLibrary->instanceClip("balonnenPrikken_volumeButton");
    _volumeButton->setName("volumeButton");
    _stopButton = assetLibrary->instanceClip("balonnenPrikken_stopButton");
    _stopButton->setName("stopButton");
    for (const auto& button : {_volumeButton, _stopButton}) {
        button->setButtonMode(true);
        // A press on a part of the clip then counts as a press on the button itself.
        button->setMouseChildren(false);
    }
    _songUrl = songUrl();

    _background = _app->addChild(make<backgroundVerjaardag>(assetLibrary->instanceClip("balonnenPrikken_background")));
    // Clips what is drawn outside the area.
    _app->setScrollRect(AREA);

    _pages = make<ZdSimplePageManager>();
    // The page sprites are all added before the pages are built, so the settings button, which
    // buildLooksPage() adds to _app, lies above them.
    for (auto& page : _pageSprites)
        page = _app->addChild(make<Sprite>());
    buildMessagePage();
    buildLooksPage();
    buildPartyPage();
    // Registered in array order, which is the order of the page constants.
    for (const auto& page : _pageSprites)
        _pages->registerPage(page);
    // Set directly, because activatePage() would call pause(), and that needs _song, which is made
    // below. Until the first call of activatePage() the field shows its placeholder, and the
    // selector its label if no age is picked.
    _pages->setActivePage(MESSAGE_PAGE);

    _song = make<Mp3Player>();
    // Gives the player its song ahead of the party; the pause keeps it waiting for start().
    _song->play(_songUrl);
    _song->pause();
    _song->addEventListener(Mp3Player::EVENT_FINISHED, {this, &BalonPrikkenDocClass_500::songFinished});
    _volumeButton->addEventListener(MouseEvent::MOUSE_DOWN, {this, &BalonPrikkenDocClass_500::volumeSwitch});
    _stopButton->addEventListener(MouseEvent::MOUSE_DOWN, {this, &BalonPrikkenDocClass_500::stopClicked});
    // setLoadedData() came before the build and could not change the page then, so it is done
    // here.
    if (_stateLoaded)
        activatePage(LOOKS_PAGE);
}

// The box has no parent yet; the caller adds it to a page. What the pages put in it is placed from
// the box's corner, not from that of the tool.
Ref<Sprite> BalonPrikkenDocClass_500::panel()
{
    const auto box = make<Sprite>();
    DrawRoundedBox::drawContentBox(box->graphics(), {0, 0, PANEL.width(), PANEL.height()},
                                   {.outlineColor = BaseStyles::colorWhite, .rounding = PANEL_CORNER * 2});
    box->setPosition(PANEL.topLeft());
    return box;
}

void BalonPrikkenDocClass_500::buildMessagePage()
{
    const auto& page = _pageSprites.at(MESSAGE_PAGE);
    const auto box = page->addChild(panel());
    const auto heading = box->addChild(make<ZdLabelH1>(lang->get("naamEnBericht")));
    heading->setPosition(MARGIN, 24);
    _messageField = box->addChild(make<ZdInputField>(QString(), lang->get("standaardTekst"), MESSAGE_SIZE.width()));
    _messageField->setName("message");
    _messageField->setMultiline(true, true, MESSAGE_SIZE.height());
    // The placeholder already shown takes the message's size too.
    _messageField->textField()->applyFormat({.size = MESSAGE_SIZE_POINTS, .color = MESSAGE_COLOUR});
    _messageField->setAlpha(MESSAGE_ALPHA);
    _messageField->setPosition(MARGIN, 58);
    // Runs on a change of the text, so _stored follows the typing and needs no separate step when
    // the page is left.
    _messageField->setOnChange({this, &BalonPrikkenDocClass_500::storeText});

    const auto ageHeading = box->addChild(make<ZdLabelH1>(lang->get("leeftijd")));
    ageHeading->setPosition(MARGIN, 250);
    _ageSelector = box->addChild(make<ZdInputFieldSelect>(
        ZdInputFieldSelect::Options{.text = lang->get("leeftijd"),
                                    .width = 100,
                                    .height = 25,
                                    .rightImage = assetLibrary->instanceClip("icon_pop_flyout"),
                                    .onClick = {this, [this] {
                                                    // _ageList is made further down, which is fine
                                                    // because this body runs on a click. The flyout is
                                                    // placed anew from the selector each time.
                                                    _ageList->flyout()->getRectangleFrom(_ageSelector);
                                                    _ageList->flyout()->toggleVisibility(true);
                                                }}}));
    _ageSelector->setName("ageSelector");
    _ageSelector->setPosition(MARGIN, 284);
    // The list reports an index, not an age: index 0 is age 3. That index is what _stored.age
    // holds.
    _ageList = make<ZdListArea>(ZdListArea::Options{.list = BirthdayState::ages(),
                                                    .itemWidth = 50,
                                                    .itemHeight = 27,
                                                    .areaSize = 150,
                                                    .callBack = {this, &BalonPrikkenDocClass_500::onClickAge}});
    box->addChild(_ageList->flyout());
    _ageList->activateListeners(true);

    box->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get("verder"),
                                                   .width = 70,
                                                   .height = BUTTON_HEIGHT,
                                                   .onClick = {this, [this] { activatePage(LOOKS_PAGE); }},
                                                   .multiLine = false}))
        ->setPosition(PANEL.width() - MARGIN - 70, PANEL.height() - 50);
}

void BalonPrikkenDocClass_500::buildLooksPage()
{
    const auto& page = _pageSprites.at(LOOKS_PAGE);
    const auto box = page->addChild(panel());
    // Centres a row of four tiles: 4 * 110 + 3 * 20 is 500, which leaves 55 on either side of the
    // 610 wide panel. The three cakes use the same left edge and so stand under the first three
    // colours.
    const double left = (PANEL.width() - 4 * TILE - 3 * TILE_GAP) / 2;
    box->addChild(make<ZdLabelH1>(lang->get("kleur")))->setPosition(left, 20);
    const QString folder = tileFolder();
    for (int index = 0; index < BirthdayState::BACKGROUNDS; ++index) {
        // A reference to the array's slot, so that onSelectBackground() can later mark the tile
        // that is made here.
        auto& tile = _backgroundTiles.at(std::size_t(index));
        tile = box->addChild(make<ZdImageButtonFromURL>(
            ZdImageButtonFromURL::Options{.url = folder + BACKGROUND_TILES.at(std::size_t(index)) + ".png",
                                          .onClick = {this, [this, index] { onSelectBackground(index); }},
                                          .fitImage = true}));
        tile->setName(BACKGROUND_TILES.at(std::size_t(index)));
        tile->setPosition(left + index * (TILE + TILE_GAP), 52);
    }
    box->addChild(make<ZdLabelH1>(lang->get("taart")))->setPosition(left, 186);
    for (int index = 0; index < BirthdayState::PIES; ++index) {
        auto& tile = _pieTiles.at(std::size_t(index));
        tile = box->addChild(make<ZdImageButtonFromURL>(
            ZdImageButtonFromURL::Options{.url = folder + PIE_TILES.at(std::size_t(index)) + ".png",
                                          .onClick = {this, [this, index] { onSelectPie(index); }},
                                          .fitImage = true}));
        tile->setName(PIE_TILES.at(std::size_t(index)));
        tile->setPosition(left + index * (TILE + TILE_GAP), 218);
    }
    box->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get("start"),
                                                   .width = 70,
                                                   .height = BUTTON_HEIGHT,
                                                   .onClick = {this, [this] { activatePage(PARTY_PAGE); }},
                                                   .multiLine = false}))
        ->setPosition(PANEL.width() - MARGIN - 70, PANEL.height() - 50);

    // Hangs on _app and not on a page, so the page manager does not hide it with a page;
    // activatePage() shows it on the looks page and hides it on the others.
    _settingsButton = _app->addChild(make<ZdButton>(
        ZdButton::Options{.label = lang->get("instellen"),
                          .width = 120,
                          .height = BUTTON_HEIGHT,
                          .leftImage = assetLibrary->instanceClip("balonnenPrikken_icon_opnieuwInstellen"),
                          .onClick = {this, [this] { activatePage(MESSAGE_PAGE); }},
                          .multiLine = false}));
    _settingsButton->setName("instellen");
    _settingsButton->setPosition(10, AREA.height() - BUTTON_HEIGHT - 10);
    _settingsButton->setVisible(false);
}

void BalonPrikkenDocClass_500::buildPartyPage()
{
    const auto& page = _pageSprites.at(PARTY_PAGE);
    // The order of adding is the order of drawing: confetti lies at the back, then the title, the
    // cake and the balloons, with the two buttons in front where a balloon cannot cover them.
    _confetti = page->addChild(make<confettie>());
    page->addChild(_title);
    _pie = page->addChild(make<pie>(assetLibrary->instanceClip("balonnenPrikken_pie")));
    _pie->setName("pie");
    for (auto& balloon : _balloons) {
        // Each balloon reports its bursting to burst(), which sends that same balloon off again.
        balloon = page->addChild(make<balon>(assetLibrary->instanceClip("balonnenPrikken_ballon"),
                                             balon::BurstCallback{this, &BalonPrikkenDocClass_500::burst}));
        balloon->setName("ballon");
    }
    page->addChild(_volumeButton)->setPosition(VOLUME_AT);
    page->addChild(_stopButton)->setPosition(STOP_AT);
}

// Replaces all the choices at once. If the widgets exist, the looks page opens with them;
// otherwise appInit() opens it after the build.
void BalonPrikkenDocClass_500::setLoadedData(const Xml& state)
{
    _stored = BirthdayState::read(state);
    _stateLoaded = true;
    if (_pages)
        activatePage(LOOKS_PAGE);
}

QString BalonPrikkenDocClass_500::saveState()
{
    return BirthdayState::write(_stored);
}

int BalonPrikkenDocClass_500::page() const
{
    return _pages ? _pages->activePage() : MESSAGE_PAGE;
}

// Fills a page from _stored before showing it, so old values are not seen on it. Both settings
// pages pause the party, so each way out of it, be it the stop button, the end of the song or
// removal from the stage, also halts the animations and the sound.
void BalonPrikkenDocClass_500::activatePage(int page)
{
    if (!_pages)
        return;
    switch (page) {
    case MESSAGE_PAGE:
        _messageField->setText(message());
        showAge();
        pause();
        _messageField->activateListeners(true);
        _settingsButton->setVisible(false);
        break;
    case LOOKS_PAGE:
        // Uses the click handlers, so that the marked tiles, the cake and the background all
        // follow a loaded state.
        onSelectPie(_stored.pie);
        onSelectBackground(_stored.background);
        pause();
        _messageField->activateListeners(true);
        _settingsButton->setVisible(true);
        break;
    // Takes the party page, and with it any number that is not one of the other two.
    default:
        // The text field is looked up inside the clip by name; if it is not found, the party goes
        // on without the message.
        if (const auto name = _title->object()->find<TextField>("naam"))
            name->setText(message());
        _pie->selectPie(_stored.pie);
        _pie->setAge(_stored.age);
        _background->setBackgroundTo(_stored.background);
        _settingsButton->setVisible(false);
        start();
        // The message field takes no input during the party; both settings pages turn it on again.
        _messageField->activateListeners(false);
        break;
    }
    _pages->setActivePage(page);
}

void BalonPrikkenDocClass_500::start()
{
    // The song plays from the start of each party, so the button goes back to its sound frame even
    // if the sound was off in the last one.
    _volumeButton->gotoAndStop(SOUND_ON);
    for (const auto& balloon : _balloons)
        balloon->start();
    _pie->setAge(_stored.age);
    _pie->selectPie(_stored.pie);
    _pie->start();
    _song->play(_songUrl);
    _title->start();
}

// Needs the balloons, the cake, the song and the title to exist, so it may not run before
// appInit() has made them. It also runs when no party is on, for instance between the two settings
// pages.
void BalonPrikkenDocClass_500::pause()
{
    for (const auto& balloon : _balloons)
        balloon->stopAnimating();
    _pie->pause();
    _song->pause();
    _title->pause();
}

void BalonPrikkenDocClass_500::storeText()
{
    const auto field = _messageField->textField();
    // Text that has grown higher than its field is not stored; the last message that was stored,
    // or else the greeting, is put back in its place. Text that fits becomes the new message.
    if (field->textHeight() > field->height())
        _messageField->setText(message());
    else
        _stored.text = _messageField->text();
}

QString BalonPrikkenDocClass_500::message() const
{
    // The greeting stands in for a message that was never set. One that the teacher clears on the
    // page is set but empty, and stays empty.
    return _stored.text.value_or(lang->get("standaardTekst"));
}

void BalonPrikkenDocClass_500::showAge()
{
    // The stored age is an index into the list: 4 shows as 7. It has to be in range for at(),
    // which BirthdayState::read() and onClickAge() both see to.
    _ageSelector->setText(BirthdayState::ages().at(_stored.age) + lang->get("jaar"));
    // Also an age read from the lesson is the one marked when the list opens.
    _ageList->setSelectedItem(_stored.age);
}

void BalonPrikkenDocClass_500::onClickAge(int index)
{
    _stored.age = std::clamp(index, 0, BirthdayState::AGES - 1);
    showAge();
}

void BalonPrikkenDocClass_500::onSelectBackground(int index)
{
    // The limit comes first, as the number goes on to the background and the saved state. The loop
    // then marks the one tile that matches and clears the rest, so a repeated call with the same
    // index changes nothing.
    _stored.background = std::clamp(index, 0, BirthdayState::BACKGROUNDS - 1);
    _background->setBackgroundTo(_stored.background);
    for (std::size_t tile = 0; tile < _backgroundTiles.size(); ++tile)
        _backgroundTiles.at(tile)->setChecked(int(tile) == _stored.background);
}

void BalonPrikkenDocClass_500::onSelectPie(int index)
{
    _stored.pie = std::clamp(index, 0, BirthdayState::PIES - 1);
    _pie->selectPie(_stored.pie);
    for (std::size_t tile = 0; tile < _pieTiles.size(); ++tile)
        _pieTiles.at(tile)->setChecked(int(tile) == _stored.pie);
}

// Resets the balloon first, so the same four serve for the whole party. Without a given point the
// confetti starts at the mouse, measured in the confetti's own coordinates.
void BalonPrikkenDocClass_500::burst(const Ref<balon>& balloon, std::optional<QPointF> at)
{
    balloon->setStartParams();
    const QPointF where = at ? *at : _confetti->mousePosition();
    // A random 0.5 gives 30 dots; the cast drops the fraction.
    const int dots = int(BURST_DOTS + Random::next() * BURST_DOTS);
    _confetti->burstConfetti(where.x(), where.y(), dots, BURST_LIFE, BURST_SPEED);
}

void BalonPrikkenDocClass_500::volumeSwitch(MouseEvent& event)
{
    event.stopPropagation();
    // The player decides, not the frame of the button, so the two are brought back in step on each
    // press.
    if (_song->playing()) {
        _song->pause();
        _volumeButton->gotoAndStop(SOUND_OFF);
    } else {
        _song->play(_songUrl);
        _volumeButton->gotoAndStop(SOUND_ON);
    }
}

void BalonPrikkenDocClass_500::stopClicked(MouseEvent& event)
{
    event.stopPropagation();
    activatePage(LOOKS_PAGE);
}

void BalonPrikkenDocClass_500::songFinished()
{
    activatePage(LOOKS_PAGE);
}

// With a loaded state the tool returns to the looks page, as it does right after loading; without
// one it starts over at the message.
void BalonPrikkenDocClass_500::removedFromStage()
{
    activatePage(_stateLoaded ? LOOKS_PAGE : MESSAGE_PAGE);
}

// The index has to fit the chosen row, four colours or three cakes, as at() throws beyond it. The
// tiles exist from appInit() on.
bool BalonPrikkenDocClass_500::tileChecked(bool cakeTile, int index) const
{
    return cakeTile ? _pieTiles.at(std::size_t(index))->checked() : _backgroundTiles.at(std::size_t(index))->checked();
}

bool BalonPrikkenDocClass_500::songPlaying() const
{
    return _song && _song->playing();
}

int BalonPrikkenDocClass_500::soundFrame() const
{
    // Before appInit() there is no button yet, and the sound counts as on.
    return _volumeButton ? _volumeButton->currentFrame() : SOUND_ON;
}

void BalonPrikkenDocClass_500::destroy()
{
    // Taken off first, so that leaving the stage during or after the teardown does not change the
    // page.
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &BalonPrikkenDocClass_500::removedFromStage});
    // Emptying _pages up front makes a second destroy() skip this block, and turns any
    // activatePage() that is called meanwhile into a no-op. The manager itself lives on in the
    // local variable and goes last.
    if (const auto pages = std::exchange(_pages, {})) {
        _messageField->destroy();
        // Taken off before the player is destroyed, so that its end cannot lead back to
        // songFinished().
        _song->removeEventListener(Mp3Player::EVENT_FINISHED, {this, &BalonPrikkenDocClass_500::songFinished});
        _song->destroy();
        _confetti->destroy();
        for (const auto& balloon : _balloons)
            balloon->destroy();
        _pie->destroy();
        _background->destroy();
        _settingsButton->destroy();
        _title->destroy();
        _ageList->destroy();
        _ageSelector->destroy();
        for (const auto& tile : _backgroundTiles)
            tile->destroy();
        for (const auto& tile : _pieTiles)
            tile->destroy();
        _volumeButton->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &BalonPrikkenDocClass_500::volumeSwitch});
        _stopButton->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &BalonPrikkenDocClass_500::stopClicked});
        pages->destroy();
    }
    ToolAppBase::destroy();
}

} // namespace vistrel
