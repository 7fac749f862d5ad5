/*
 * Hides names behind presents: names typed on one page are dealt out as present clips on a second
 * page, and pressing a present shows its name on a card with confetti and applause. `startApp`
 * leads from the first page to the second by filling `_namen`, from which `placePakjes` builds the
 * clips and their records in `_pakjes`. While an opened present fades, `_pakjesClickable` blocks
 * further presses. The typed text is the only thing saved, and it may be loaded before or after
 * `appInit` has built the pages.
 */
#include "tools/surprise/SurpriseDocClass_506.h"

#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/rewards/Confettie.h"
#include "tools/surprise/SurpriseRules.h"
#include "widgets/audio/Mp3Player.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/labels/ZdLabelH1.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/pages/ZdSimplePageManager.h"

namespace vistrel {

namespace {

constexpr double BUTTON_HEIGHT = 27;
constexpr QPointF PANEL_AT{125, 95};
constexpr double PANEL_WIDTH = 600;
constexpr double HEADING_WIDTH = 400;
// Positions within the panel, which is PANEL_WIDTH wide: the field leaves 40 on either side (40 +
// 520 + 40), and the start button 225 (225 + 150 + 225).
constexpr QPointF FIELD_AT{40, 100};
constexpr QSizeF FIELD_SIZE{520, 120};
constexpr QPointF START_AT{225, 246};
constexpr double START_WIDTH = 150;
constexpr double CARD_WIDTH = 500;
constexpr double CARD_Y = 70;
/// Where the confetti bursts, from a present's corner.
constexpr double BURST_OFFSET = 35;
constexpr int BURST_DOTS = 200;
constexpr double BURST_LIFE = 0.8;
constexpr Duration NAME_FADE = 1s;
constexpr Duration PRESENT_FADE = 1500ms;

// Used on the panel and the background, so that a press there goes no further up.
void stopHere(MouseEvent& event)
{
    event.stopPropagation();
}

} // namespace

void registerSurprise()
{
    TabletToolLoader::add<SurpriseDocClass_506>(506);
}

SurpriseDocClass_506::SurpriseDocClass_506()
{
    id = 506;
    _languageType = QStringLiteral("xml");
}

void SurpriseDocClass_506::appInit()
{
    // `_pages` doubles as the sign that everything has been built: a second call returns here, and
    // `destroy` takes the parts apart only if it is set.
    if (_pages)
        return;
    _panel = assetLibrary->instanceClip("surprise_namenInstellingenMC");
    _panel->setName("namenInstellingen");
    // Added before both pages, so that it lies beneath them.
    _background = _app->addChild(assetLibrary->instanceClip("surprise_back"));
    _background->setName("background");

    _menuRow = _menu->addChild(make<XRow>(0, 4));
    _menuRow
        ->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                 .width = 100,
                                                 .height = BUTTON_HEIGHT,
                                                 .onClick = {this, &SurpriseDocClass_506::askAgain},
                                                 .multiLine = false}))
        ->setName("opnieuw");
    _menuRow
        ->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("namenInstellen"),
                                                 .width = 150,
                                                 .height = BUTTON_HEIGHT,
                                                 .onClick = {this, &SurpriseDocClass_506::askNames},
                                                 .multiLine = false}))
        ->setName("namenInstellen");
    _menuRow->positionObjects();

    _pages = make<ZdSimplePageManager>();
    _namesPage = _app->addChild(make<Sprite>());
    _presentsPage = _app->addChild(make<Sprite>());
    _pages->registerPage(_namesPage);
    _pages->registerPage(_presentsPage);

    _namesPage->addChild(_panel);
    _panel->setPosition(PANEL_AT);
    // Between the pictures at the top of the panel: what to type, and how.
    _panel
        ->addChild(make<ZdLabelH1>(ZdLabelH1::Options{
            .text = lang->get("namenInstellen"), .align = TextAlign::Center, .width = HEADING_WIDTH}))
        ->setPosition((PANEL_WIDTH - HEADING_WIDTH) / 2, 26);
    _panel
        ->addChild(make<ZdLabel>(
            ZdLabel::Options{.text = lang->get("namenUitleg"), .align = TextAlign::Center, .width = HEADING_WIDTH}))
        ->setPosition((PANEL_WIDTH - HEADING_WIDTH) / 2, 60);
    _namesField = _panel->addChild(make<ZdInputField>(QString(), QString(), FIELD_SIZE.width()));
    _namesField->setName("names");
    _namesField->setMultiline(true, true, FIELD_SIZE.height());
    _namesField->setInputTextStyle({.size = 20});
    _namesField->setPosition(FIELD_AT);
    _startButton = _panel->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get("start"),
                                                                     .width = START_WIDTH,
                                                                     .height = BUTTON_HEIGHT,
                                                                     .onClick = {this, &SurpriseDocClass_506::startApp},
                                                                     .multiLine = false}));
    _startButton->setName("start");
    _startButton->setPosition(START_AT);

    // The order of adding is the order of drawing: presents at the bottom, confetti over them, the
    // card on top.
    _presentsLayer = _presentsPage->addChild(make<Sprite>());
    _presentsLayer->setName("pakjes");
    _confetti = _presentsPage->addChild(make<confettie>());
    // The dots fly off in every direction; they show within the tool only.
    _confetti->setScrollRect(getFixedBounds());
    _card = _presentsPage->addChild(assetLibrary->instanceClip("surprise_naamKaart"));
    _card->setName("naamKaart");
    _card->setPosition((getFixedBounds().width() - CARD_WIDTH) / 2, CARD_Y);
    _card->setMouseChildren(false);
    _cardText = _card->find<TextField>("naamKind");
    // The card's resting height and letter size are noted once. `showOnCard` shrinks and shifts
    // the text for long names and needs these values to start afresh for the next one.
    _cardTextY = _cardText->y();
    _cardTextSize = _cardText->defaultTextFormat().size.value_or(_cardTextSize);
    _applause = make<Mp3Player>();

    // A state that was loaded before the field existed has waited in `_loadedText` until now.
    if (!_loadedText.isEmpty())
        _namesField->setText(_loadedText);
    gotoPage(NAMES_PAGE);
    _panel->addEventListener(MouseEvent::MOUSE_DOWN, {this, &stopHere});
    _background->addEventListener(MouseEvent::MOUSE_DOWN, {this, &stopHere});
    _presentsLayer->addEventListener(MouseEvent::MOUSE_DOWN, {this, &SurpriseDocClass_506::showName});
}

void SurpriseDocClass_506::setLoadedData(const Xml& state)
{
    // A state that cannot be read leaves the present names as they are.
    const auto text = SurpriseRules::readState(state);
    if (!text)
        return;
    _loadedText = *text;
    _namen = text->split(',');
    // Before `appInit` there is no field yet; the text then goes in when the field is made.
    if (_namesField)
        _namesField->setText(_loadedText);
}

QString SurpriseDocClass_506::saveState()
{
    // Takes the field as it stands, including edits that were not started with; before the field
    // exists, the loaded text is handed back.
    return SurpriseRules::stateText(_namesField ? _namesField->text() : _loadedText);
}

int SurpriseDocClass_506::page() const
{
    return _pages ? _pages->activePage() : NAMES_PAGE;
}

void SurpriseDocClass_506::gotoPage(int page)
{
    _pages->setActivePage(page);
    // The menu buttons act on presents that have been laid out, so they are hidden on the names
    // page.
    _menuRow->setVisible(page == PRESENTS_PAGE);
}

void SurpriseDocClass_506::startApp()
{
    // Read anew from the field at each start, replacing what `setLoadedData` had split from the
    // saved text.
    _namen = SurpriseRules::namesInPlay(_namesField->text());
    _cardText->setText({});
    // Without a name the names page stays in view, and presents from an earlier round are not
    // touched.
    if (!SurpriseRules::hasNames(_namen)) {
        alert("vulTenminsteEenNaam", {{"ok", {}}});
        return;
    }
    gotoPage(PRESENTS_PAGE);
    removePakjes();
    placePakjes();
}

void SurpriseDocClass_506::placePakjes()
{
    for (const auto& placed : SurpriseRules::place(_namen)) {
        const auto clip = _presentsLayer->addChild(assetLibrary->instanceClip("surprise_pakje"));
        clip->setName("pakje");
        // With its children out of play, the clip itself is the target of a press, which is what
        // `showName` compares with.
        clip->setMouseChildren(false);
        clip->setButtonMode(true);
        clip->gotoAndStop(placed.frame);
        clip->setPosition(placed.position);
        clip->setScale(placed.scale);
        _pakjes.push_back({.clip = clip, .kindNaam = placed.name});
    }
    // Needed when presents are laid again during a fade: `removePakjes` stops that tween, so its
    // `onComplete`, which would have lifted the block, does not run.
    _pakjesClickable = true;
}

void SurpriseDocClass_506::removePakjes()
{
    // The list is emptied first and its clips are then taken down one by one. Their tweens are
    // stopped before the clips are destroyed, as a fade still running would go on to change a
    // destroyed clip and lift the block on presses too early.
    for (const auto& pakje : std::exchange(_pakjes, {})) {
        Tween::killTweensOf(pakje.clip);
        pakje.clip->removeFromParent();
        pakje.clip->destroy();
    }
}

void SurpriseDocClass_506::opnieuwNeerleggen()
{
    // Uses `_namen` as the last start left it, so the same names are dealt out again, including
    // those already opened.
    _cardText->setText({});
    removePakjes();
    placePakjes();
}

void SurpriseDocClass_506::showName(MouseEvent& event)
{
    event.stopPropagation();
    if (!_pakjesClickable)
        return;
    const auto found =
        std::find_if(_pakjes.begin(), _pakjes.end(), [&](const Pakje& pakje) { return pakje.clip == event.target; });
    // An opened present stays in `_pakjes` and is only made invisible, so it has to be ruled out
    // here.
    if (found == _pakjes.end() || !found->clip->visible())
        return;
    // The clip is held by its own reference because the fade outlasts this call, while `found`
    // points into a list that may be replaced in the meantime.
    const Ref<MovieClip> clip = found->clip;
    _confetti->burstConfetti(clip->x() + BURST_OFFSET, clip->y() + BURST_OFFSET, BURST_DOTS, BURST_LIFE,
                             100 + Random::next() * 200);
    showOnCard(found->kindNaam.toUpper());
    _applause->play(onlineLocationAssets() + "assets/applause.mp3");
    // Blocks other presents until this one has gone. The name takes 1 second to appear and the
    // present 1.5 seconds to fade, so a name is fully shown before the next can replace it.
    _pakjesClickable = false;
    _cardText->setAlpha(0);
    Tween::to(_cardText, NAME_FADE, {.alpha = 1});
    Tween::to(clip, PRESENT_FADE, {.alpha = 0, .onComplete = {this, [this, clip] {
                                                                  // Fading to alpha 0 does not change `visible`, and
                                                                  // that flag is what marks a present as opened.
                                                                  clip->setVisible(false);
                                                                  _pakjesClickable = true;
                                                              }}});
}

void SurpriseDocClass_506::showOnCard(const QString& name)
{
    // Size and height are reset before measuring, as the previous name may have been shrunk;
    // measured at that smaller size, this one would come out too narrow.
    _cardText->setText(name);
    _cardText->setTextFormat({.size = _cardTextSize});
    _cardText->setY(_cardTextY);
    // The text field keeps a gutter on both sides, which the letters cannot use.
    const double room = _cardText->width() - 2 * TextField::GUTTER;
    const double width = _cardText->textWidth();
    if (width <= room)
        return;
    const double fullHeight = _cardText->textHeight();
    // Width grows about in step with letter size, so the size is scaled by the room there is: size
    // 40 with room 300 and width 450 gives 26.67, rounded down to 26 so that the name does not
    // come out too wide.
    _cardText->setTextFormat({.size = std::floor(_cardTextSize * room / width)});
    // Smaller letters would hang at the top of the line. Half the lost height is added: from 48
    // down to 32, the text moves down by 8.
    _cardText->setY(_cardTextY + (fullHeight - _cardText->textHeight()) / 2);
}

void SurpriseDocClass_506::alert(const char* question, std::vector<std::pair<const char*, Callback<void()>>> answers)
{
    // Question and answers arrive as keys of the language texts and are looked up here. Each
    // action is moved into its button, which `answers`, being this method's own copy, allows.
    std::vector<ZdAlertButtonModel> buttons;
    buttons.reserve(answers.size());
    for (auto& [key, action] : answers)
        buttons.push_back({.title = lang->get(key), .callBack = std::move(action)});
    ZdAlert::show({.stage = Ref<DisplayObjectContainer>(this), .title = lang->get(question), .buttons = buttons});
}

void SurpriseDocClass_506::askAgain()
{
    // Only "ja" carries an action; "nee" leaves the presents as they lie.
    alert("allePakjesOpnieuw", {{"ja", {this, &SurpriseDocClass_506::opnieuwNeerleggen}}, {"nee", {}}});
}

void SurpriseDocClass_506::askNames()
{
    // Going back only changes the page. The field keeps its text, and the old presents stay until
    // `startApp` replaces them.
    alert("namenOpnieuwInstellen", {{"ja", {this, [this] { gotoPage(NAMES_PAGE); }}}, {"nee", {}}});
}

std::vector<Ref<MovieClip>> SurpriseDocClass_506::presents() const
{
    // Includes presents that were opened and are now invisible.
    std::vector<Ref<MovieClip>> clips;
    clips.reserve(_pakjes.size());
    for (const auto& pakje : _pakjes)
        clips.push_back(pakje.clip);
    return clips;
}

QString SurpriseDocClass_506::nameOf(const Ref<MovieClip>& present) const
{
    const auto found =
        std::find_if(_pakjes.begin(), _pakjes.end(), [&](const Pakje& pakje) { return pakje.clip == present; });
    // Gives the name as it was dealt out, not in the capitals of the card, and an empty text for a
    // clip that is not among the current presents.
    return found == _pakjes.end() ? QString() : found->kindNaam;
}

void SurpriseDocClass_506::destroy()
{
    // If `appInit` never ran, none of these parts exist and only the base class has something to
    // end.
    if (_pages) {
        _panel->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &stopHere});
        _background->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &stopHere});
        _presentsLayer->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &SurpriseDocClass_506::showName});
        // Also stops the fades of presents, whose `onComplete` would otherwise still call into
        // this tool.
        removePakjes();
        _applause->destroy();
        _confetti->destroy();
        _namesField->destroy();
        _pages->destroy();
    }
    ToolAppBase::destroy();
}

} // namespace vistrel
