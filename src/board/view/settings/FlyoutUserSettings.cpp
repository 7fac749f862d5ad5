/*
 * Lays out the settings as one column of rows in a flyout and passes each choice on to the
 * controllers and the preference store. resetLanguage builds the whole column anew, and so sets
 * the controls that showChoices later marks. The controls are not the source of what is chosen:
 * showChoices reads that back from the controllers and the preferences, on opening, after a click
 * on a pair and after a rebuild of a visible flyout. The border alone is read from the stored
 * preference, so a change of it has to be saved before it can be applied.
 */
#include "board/view/settings/FlyoutUserSettings.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/logic/LinkManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/WorkAreaOverlayController.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/settings/ProfileAdjustWindow.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/config/UserConfig.h"
#include "core/util/text/StringUtils.h"
#include "core/util/text/TextUtils.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButtonToggle.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "settings";
constexpr auto BORDER_PREFERENCE = "canvasBorderVisible";
constexpr int LONGEST_NAME = 21;
constexpr double LABEL_HEIGHT = 22, DIVIDER_HEIGHT = 4, GAP = 5;

// Measures the translated texts unwrapped and rounds up, so that a fraction of a pixel does not
// make a label too narrow for its text.
double widest(std::initializer_list<const char*> keys)
{
    QStringList texts;
    for (const char* key : keys)
        texts << Config::text(key);
    return std::ceil(TextUtils::getMaxTextWidth(texts, {.wordWrap = false}));
}

// The width is the largest need of all kinds of row, with a lower limit. If the longer of the two
// button texts takes 170, that row asks for 170 + 30 + 15 = 215, more than 200. If the longer text
// of the toolbar pair takes 100, the pair asks for 2 * (100 + 15) + 5 = 235, and that wins. A row
// with a new text needs its key in here.
double widthForTexts()
{
    constexpr double LEAST = 200, PADDING = 15, ICON = 30, SWITCH = 46;
    return std::max({LEAST, widest({"logoutUser", "editProfile"}) + ICON + PADDING,
                     widest({"werkveld_verhouding", "options", "gereedschapsbalk"}) + GAP,
                     widest({"showCanvasBorder", "linksZichtbaar"}) + ICON + SWITCH + PADDING,
                     2 * (widest({"staand", "liggend"}) + PADDING) + GAP});
}

bool prefersBorder()
{
    // A missing value, or one that is not a boolean, counts as true: the border shows until the
    // user turns it off.
    const QJsonValue stored = PreferenceManager::getInstance()->getProperty(BORDER_PREFERENCE);
    return stored.toBool(true);
}

void savePreference(const char* key, bool value)
{
    PreferenceManager::getInstance()->setProperty(key, value, true);
}

// Any position other than this exact word counts as standing.
bool toolbarLies(const Vistrel& mainApp)
{
    return mainApp.myUIcontroller->currentToolbarPosition() == "liggend";
}

} // namespace

FlyoutUserSettings::FlyoutUserSettings(Vistrel& mainApp)
    : _mainApp(mainApp),
      _column(make<YColumn>()),
      _flyout(MenuParts::titledFlyout(mainApp, _column, TITLE, Icons::ICONSETTINGS))
{
    Config::containsLanguageClasses.emplace_back(this);
    // The tool, the canvas mode or the links may have changed since the flyout was last open, so
    // the marks are read again at each opening.
    _flyout->onOpenCallFunction({this, [this] {
                                     _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
                                     showChoices();
                                 }});
    // This creates the pairs and toggles; showChoices would find null references before it has
    // run.
    resetLanguage();
    reloadPreferences();
}

// The rows are rebuilt rather than relabelled, because the common width depends on the translated
// texts. The pairs and toggles are replaced with them, so no reference to an old control may be
// kept elsewhere.
void FlyoutUserSettings::resetLanguage()
{
    _width = widthForTexts();
    _column->clearItems();
    addLabel(StringUtils::cutText(UserConfig::fullName, LONGEST_NAME));
    addButton("logoutUser", Icons::ICONLOGOUT, {this, [this] { _mainApp.myUIcontroller->logout(); }});
    addButton("editProfile", Icons::ICONPROFILE, {this, &FlyoutUserSettings::openProfile});
    addDivider();
    addLabel(Config::text("gereedschapsbalk"), GAP);
    _toolbar = addPair(Config::text("staand"), Config::text("liggend"), &FlyoutUserSettings::chooseToolbar);
    addDivider();
    addLabel(Config::text("werkveld_verhouding"), GAP);
    _ratio = addPair("4:3", "16:9", &FlyoutUserSettings::chooseRatio);
    _border = addToggle("showCanvasBorder", Icons::ICONCANVASBORDER, {this, &FlyoutUserSettings::borderFlipped});
    addDivider();
    addLabel(Config::text("options"));
    _links = addToggle("linksZichtbaar", Icons::ICONLINK, {this, &FlyoutUserSettings::linksFlipped});

    _flyout->setTitle(Config::text(TITLE));
    // The last toggle decides the height: its top plus the height of a button. A row added below
    // it has to take over that part.
    MenuParts::fitFlyout(*_flyout, {_width, _links->y() + ZdButton::DEFAULT_HEIGHT});
    // The new controls have not been given their state yet. A closed flyout gets it from the open
    // callback.
    if (_flyout->visible())
        showChoices();
}

void FlyoutUserSettings::addLabel(const QString& text, double extraOffset)
{
    _column->addMC(make<ZdLabel>({.text = text, .width = _width}),
                   {.extraOffset = extraOffset, .constrainHeight = LABEL_HEIGHT});
}

void FlyoutUserSettings::addButton(const char* key, const char* icon, const Callback<void()>& onClick)
{
    _column->addMC(MenuParts::menuButton(_mainApp, Config::text(key), icon, _width, onClick),
                   {.constrainHeight = MenuParts::ROW_HEIGHT});
}

// Both buttons call the same method: the first with false, the second with true. For the toolbar
// true means lying, for the ratio it means 16:9.
FlyoutUserSettings::Pair FlyoutUserSettings::addPair(const QString& first, const QString& second,
                                                     void (FlyoutUserSettings::*choose)(bool))
{
    const auto row = _column->addMC(make<XRow>(0, GAP), {.constrainHeight = MenuParts::ROW_HEIGHT});
    const auto half = [&](const QString& label, bool isSecond) {
        const auto click = [this, choose, isSecond] {
            (this->*choose)(isSecond);
            // Marks from the resulting state, not from the click, so a click on the button that
            // was already chosen leaves it marked.
            showChoices();
        };
        // Rounded down so that both halves and the gap fit: a width of 236 gives 115 each, and 115
        // + 5 + 115 = 235.
        return row->addMC(
            make<ZdButton>({.label = label, .width = std::floor((_width - GAP) / 2), .onClick = {this, click}}));
    };
    return {half(first, false), half(second, true)};
}

Ref<ZdButtonToggle> FlyoutUserSettings::addToggle(const char* key, const char* icon, const Callback<void()>& onChange)
{
    const auto toggle = make<ZdButtonToggle>({.label = Config::text(key), .width = _width, .onChange = onChange});
    MenuParts::setButtonIcon(_mainApp, *toggle, icon);
    return _column->addMC(toggle, {.constrainHeight = MenuParts::ROW_HEIGHT});
}

void FlyoutUserSettings::addDivider()
{
    Graphics& line = _column->addMC(make<Sprite>(), {.constrainHeight = DIVIDER_HEIGHT})->graphics();
    line.beginFill(BaseStyles::colorBlue_50);
    line.drawRect(0, 0, _width, 1);
}

void FlyoutUserSettings::showChoices()
{
    const auto mark = [](const Pair& pair, bool second) {
        pair.first->setChecked(!second);
        pair.second->setChecked(second);
    };
    mark(_toolbar, toolbarLies(_mainApp));
    // Every mode but 4:3 marks the second button.
    mark(_ratio, _mainApp.myUIcontroller->currentCanvasMode() != CanvasEngine::SIZE43);
    _border->setChecked(prefersBorder());
    _links->setChecked(_mainApp.myLinkManager->linkVisibility());
}

void FlyoutUserSettings::openProfile()
{
    // Created at first use and then kept, so later openings show the same window.
    if (!_profile)
        _profile = make<ProfileAdjustWindow>(_mainApp);
    _profile->open();
}

void FlyoutUserSettings::chooseToolbar(bool horizontal)
{
    // The button of the present position neither moves the toolbar nor writes the preference.
    if (horizontal == toolbarLies(_mainApp))
        return;
    horizontal ? _mainApp.myUIcontroller->toolbarLiggend() : _mainApp.myUIcontroller->toolbarStaand();
    savePreference("toolbarLiggend", horizontal);
}

void FlyoutUserSettings::chooseRatio(bool wide)
{
    const auto controller = _mainApp.myUIcontroller;
    if (controller->currentCanvasMode() != (wide ? CanvasEngine::SIZE169 : CanvasEngine::SIZE43))
        wide ? controller->canvasMode169() : controller->canvasMode43();
}

// The guides show for the border or for either of two tools, the overlay for the border alone.
// With the border off and the pan tool active, the overlay is disabled while the guides stay
// visible.
void FlyoutUserSettings::reloadPreferences()
{
    const bool border = prefersBorder();
    const QString tool = _mainApp.myToolManager->getActiveTool();
    _mainApp.mainSystemHolder->workAreaOverlayController()->setOverlayEnabled(border);
    _mainApp.mainSystemHolder->setWorkAreaGuidesVisible(border || tool == ToolManager::TOOLTRANSFORM ||
                                                        tool == ToolManager::TOOLPAN);
}

void FlyoutUserSettings::borderFlipped()
{
    // Saved first, since reloadPreferences reads the value back from the store.
    savePreference(BORDER_PREFERENCE, _border->checked());
    reloadPreferences();
}

void FlyoutUserSettings::linksFlipped()
{
    _mainApp.myLinkManager->toggleLinkIcon(_links->checked());
    // Stores what the link manager reports after the switch, not the state of the toggle.
    savePreference("linksVisible", _mainApp.myLinkManager->linkVisibility());
}

} // namespace vistrel
