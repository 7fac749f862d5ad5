/*
 * Shows a tool with two faces, an introduction panel with a large text field and a menu row, and
 * keeps one of them visible at a time. Text typed in either field is trimmed, checked for words
 * and handed to the same core object, which makes the cards. The edit check box belongs to this
 * class but is passed to the core as well, so it is made first, then the core, then the menu and
 * panel whose handlers call the core. Saving and loading move the core's cards through one JSON
 * object that is kept between the two.
 */
#include "tools/woordkaartjes/WoordkaartjesDocClass_486.h"

#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/woordkaartjes/WoordkaartjesCore.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/info/ZdInfoBubble.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

using woordkaartjes::WoordkaartjesCore;

namespace {

constexpr QPointF INTRO_AT{100, 50};
constexpr QPointF INTRO_TEXT_AT{65, 165};
// Width and height are in the field's own units, before INTRO_TEXT_SCALE: 260 by 60 at scale 2
// covers 520 by 120 in the panel.
constexpr double INTRO_TEXT_WIDTH = 260;
constexpr double INTRO_TEXT_HEIGHT = 60;
constexpr double INTRO_TEXT_SCALE = 2;
constexpr double START_WIDTH = 150;
constexpr double MENU_BUTTON_HEIGHT = 27;
constexpr double HELP_SHIFT = -50;
constexpr Duration HELP_SHOWN = 6s;
constexpr Duration HELP_FADE = 2s;

/// A button centres its icon by the icon's size alone, as if its drawing started at its origin: the sign is moved so
/// that it does, to stand in the button's middle.
Ref<DisplayObject> fromItsOrigin(const Ref<DisplayObject>& sign)
{
    // A sign whose drawing starts at (-12, -12) is placed at (12, 12), so the holder's content
    // starts at (0, 0).
    const auto holder = make<Sprite>();
    holder->addChild(sign)->setPosition(-sign->getBounds().topLeft());
    return holder;
}
/// More cards than this ask before a reset throws them away.
constexpr int CARDS_CLEARED_UNASKED = 2;

} // namespace

void registerWoordkaartjes()
{
    TabletToolLoader::add<WoordkaartjesDocClass_486>(486);
}

WoordkaartjesDocClass_486::WoordkaartjesDocClass_486()
{
    _languageType = QStringLiteral("xml");
}

void WoordkaartjesDocClass_486::appInit()
{
    // A repeated call must not build a second core, menu and panel over the first, which may
    // already hold cards.
    if (myCore)
        return;
    // Made ahead of the menu it will stand in, because the core's setup below needs it.
    editModeCheckbox =
        make<ZdCheckbox>(lang->get("bewerk"), Callback<void()>{this, &WoordkaartjesDocClass_486::editToggled});
    editModeCheckbox->setName("bewerk");
    myCore = make<WoordkaartjesCore>(
        WoordkaartjesCore::Setup{.assets = assetLibrary, .tool = _app, .editBox = editModeCheckbox});
    buildMenu();
    buildIntro();
    showIntro(true);
}

void WoordkaartjesDocClass_486::buildMenu()
{
    _row = _menu->addChild(make<XRow>(0, 2));
    const auto button = [](const QString& label, double width, Callback<void()> onClick, const char* name) {
        auto made = make<ZdButton>(ZdButton::Options{
            .label = label, .width = width, .height = MENU_BUTTON_HEIGHT, .onClick = std::move(onClick)});
        made->setName(name);
        return made;
    };
    _row->addMC(button(lang->get("opnieuw"), 100, {this, &WoordkaartjesDocClass_486::reset}, "opnieuw"));
    _menuText = _row->addMC(make<ZdInputField>(QString(), lang->get("tiktekst"), 170), {.extraOffset = 10});
    _menuText->setName("tiktekst");
    _menuText->setInputHeight(25);
    _menuText->setY(1);
    _row->addMC(button(lang->get("maakKaartjes"), 125, {this, &WoordkaartjesDocClass_486::makeCards}, "maakKaartjes"));
    // The inner callback copies delta, since it runs long after buildMenu and its locals are gone.
    const auto zoom = [&](const char* picture, double delta, const char* name) {
        auto made = make<ZdButton>(ZdButton::Options{.width = MENU_BUTTON_HEIGHT,
                                                     .height = MENU_BUTTON_HEIGHT,
                                                     .icon = fromItsOrigin(assetLibrary->instanceClip(picture)),
                                                     .onClick = {this, [this, delta] { myCore->changeScale(delta); }}});
        made->setName(name);
        return made;
    };
    // The picture names cross over: "plus" shows on the button that makes the cards smaller.
    _row->addMC(zoom("icon_zoom_plus_woordkaartjes", -0.1, "smaller"), {.extraOffset = 10});
    _row->addMC(zoom("icon_zoom_min_woordkaartjes", 0.1, "larger"), {.extraOffset = 3});
    _row->addMC(editModeCheckbox, {.extraOffset = 15});
    // Centres the box on the buttons: a box 21 high gets y = (27 - 21) / 2 = 3.
    editModeCheckbox->setY((MENU_BUTTON_HEIGHT - editModeCheckbox->height()) / 2);
    // The row is laid out before the help bubble takes its place from the check box's coordinates.
    _row->positionObjects();

    _help = _menu->addChild(make<ZdInfoBubble>(ZdInfoBubble::Options{.text = lang->get("klikAan")}));
    _help->setShiftX(HELP_SHIFT);
    _help->setPosition(editModeCheckbox->x() + 10, editModeCheckbox->y());
    _help->setVisible(false);
}

void WoordkaartjesDocClass_486::buildIntro()
{
    _intro = _app->addChild(assetLibrary->instanceClip("woordkaartjes_woordkaartjes_instellingen"));
    _intro->setName("intro");
    _intro->setPosition(INTRO_AT);
    // The library clip may lack either text field; the panel then goes without that text and still
    // works.
    if (const auto title = _intro->find<TextField>("titel"))
        title->setText(lang->get("titel"));
    if (const auto text = _intro->find<TextField>("introtekst"))
        text->setText(lang->get("omschrijving"));
    _introText = _intro->addChild(make<ZdInputField>(QString(), lang->get("tiktekstvlak"), INTRO_TEXT_WIDTH));
    _introText->setName("tiktekstvlak");
    _introText->setMultiline(true, true, INTRO_TEXT_HEIGHT);
    _introText->setScale(INTRO_TEXT_SCALE);
    _introText->setPosition(INTRO_TEXT_AT);
    _startButton =
        _intro->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get("startApp"),
                                                          .width = START_WIDTH,
                                                          .height = MENU_BUTTON_HEIGHT,
                                                          .onClick = {this, &WoordkaartjesDocClass_486::start}}));
    _startButton->setName("startApp");
    // Lines up the button's right edge with that of the scaled field: x = 65 + 260 * 2 - 150 =
    // 435, so both end at 585. The y is 165 + 60 * 2 + 25 = 310, which leaves 25 below the field.
    _startButton->setPosition(INTRO_TEXT_AT.x() + INTRO_TEXT_WIDTH * INTRO_TEXT_SCALE - START_WIDTH,
                              INTRO_TEXT_AT.y() + INTRO_TEXT_HEIGHT * INTRO_TEXT_SCALE + 25);
}

void WoordkaartjesDocClass_486::showIntro(bool on)
{
    _intro->setVisible(on);
    _menu->setVisible(!on);
    // The introduction hides the menu and the check box with it, so edit mode is ended here. Core
    // and box are both set, to keep them in agreement.
    if (on && myCore->bewerkActive()) {
        myCore->setBewerkState(false);
        editModeCheckbox->setSelected(false);
    }
}

void WoordkaartjesDocClass_486::start()
{
    const QString text = _introText->text().trimmed();
    // Text without a single card word leaves the panel and what was typed as they are; the field
    // is emptied after the cards are made.
    if (woordkaartjes::cardWords(text).isEmpty())
        return;
    myCore->produceCards(text);
    _introText->setText({});
    showIntro(false);
}

void WoordkaartjesDocClass_486::makeCards()
{
    const QString text = _menuText->text().trimmed();
    if (woordkaartjes::cardWords(text).isEmpty())
        return;
    myCore->produceCards(text, true);
    _menuText->setText({});
}

void WoordkaartjesDocClass_486::reset()
{
    // Captures nothing but the tool, so it can run at once or later from the question's answer,
    // after reset has returned.
    const auto clear = [this] {
        myCore->destroyAll();
        showIntro(true);
    };
    // Two cards go at once; with three the question comes first.
    if (myCore->cardCount() <= CARDS_CLEARED_UNASKED) {
        clear();
        return;
    }
    AlertOptions question{.stage = Weak<DisplayObjectContainer>(this), .title = lang->get("weetUHetZeker")};
    question.buttons.push_back({lang->get("ja"), Callback<void()>{this, clear}});
    // An empty callback: answering no leaves the cards and the view unchanged.
    question.buttons.push_back({lang->get("nee"), {}});
    ZdAlert::show(std::move(question));
}

void WoordkaartjesDocClass_486::editToggled()
{
    const bool on = editModeCheckbox->selected();
    myCore->setBewerkState(on);
    // The core hears of every toggle, but the bubble appears just the first time edit mode is
    // switched on. _helpShown is not saved, so a newly opened tool shows it again.
    if (!on || _helpShown)
        return;
    _helpShown = true;
    _help->setAlpha(1);
    _help->setVisible(true);
    // The bubble stands for 6 seconds and fades for 2, so it is hidden about 8 seconds after the
    // toggle. Its alpha is then put back to 1, ready for a later showing.
    Tween::to(_help, HELP_FADE, {.autoAlpha = 0, .delay = HELP_SHOWN, .onComplete = {this, [this] {
                                                                                         _help->setVisible(false);
                                                                                         _help->setAlpha(1);
                                                                                     }}});
}

void WoordkaartjesDocClass_486::setLoadedData(const Xml& state)
{
    // A state that holds no JSON is told by the host, which keeps it for the lesson; the introduction stays.
    _loadedStatsData = XMLtoJsonObject(state);
    // The loaded object has already been stored by now, so its keys are kept for the next save
    // even when there are no cards to load.
    if (!_loadedStatsData.contains("wordCards"))
        return;
    // The cards' view comes back also when it holds none, as after a reset.
    myCore->loadAll(_loadedStatsData["wordCards"].toObject());
    showIntro(false);
}

QString WoordkaartjesDocClass_486::saveState()
{
    // Replaces the cards' entry alone; other keys from the loaded state are written back
    // untouched. Before the core exists the stored object goes out as it is.
    if (myCore)
        _loadedStatsData["wordCards"] = myCore->saveAll();
    return jsonObjectToXMLstring(_loadedStatsData);
}

void WoordkaartjesDocClass_486::activateListeners(bool on)
{
    if (myCore)
        myCore->activateListeners(on);
}

void WoordkaartjesDocClass_486::destroy()
{
    // The fade's completion callback uses _help, so the tween is stopped before that reference is
    // reset.
    if (_help)
        Tween::killTweensOf(_help);
    destroyAndReset(myCore, _row, _menuText, _help);
    // With the panel's reference empty, introShown gives false from here on.
    _intro = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
