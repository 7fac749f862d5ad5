/*
 * Shows a panel over a backdrop that fills the stage, and switches it between the pages of a
 * profile save. showPage is the one place where the page changes: the window calls it for its own
 * steps, and the logic calls it to report on a save. Texts and buttons belong to the page and are
 * made anew each time, but the two pickers stand on the panel and live as long as the window, so
 * their selection outlasts a change of page. open and close slide the same window in and out.
 */
#include "board/view/settings/ProfileAdjustWindow.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Desktop.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/combos/UserTypeComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/links/ZdTextLinkSimple.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

namespace vistrel {

namespace {

constexpr QSizeF SIZE{460, 330};
constexpr double RIM = 6;
// The width leaves the rim on both sides: 460 - 2 * 6 = 448. Above the box 38 stays free for the
// title, and below it 330 - 38 - 254 = 38 for the buttons.
constexpr QRectF CONTENT{RIM, 38, 448, 254};
constexpr QPointF PAGE_PLACE{20, 53};
constexpr double PAGE_WIDTH = 420;
// A picker ends at the right edge of the page: 145 + 275 = 420.
constexpr double ROW_STEP = 32, VALUE_X = 145, PICKER_WIDTH = 275;
constexpr double WIDE_BUTTON = 120, NARROW_BUTTON = 100;
constexpr double SLIDE_DISTANCE = 80;
constexpr Duration SLIDE_TIME = 200ms;

// The order is that of the rows from top to bottom, as rowY multiplies by the value.
enum Row : std::uint8_t { NAME, EMAIL, USER_TYPE, LANGUAGE };

// Measured from the top of the page: USER_TYPE gives 2 * 32 = 64, which is 53 + 64 = 117 on the
// panel.
constexpr double rowY(Row row)
{
    return int(row) * ROW_STEP;
}

} // namespace

ProfileAdjustWindow::ProfileAdjustWindow(Vistrel& mainApp)
    : _mainApp(mainApp),
      _logic(make<ProfileAdjustLogic>(mainApp, Callback<void(ProfilePage)>(this, &ProfileAdjustWindow::showPage)))
{
    Config::containsLanguageClasses.emplace_back(this);
    buildPanel();
    buildPickers();
    _backdrop->addEventListener(MouseEvent::MOUSE_UP, {this, &ProfileAdjustWindow::backdropReleased});
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &ProfileAdjustWindow::fitToStage});
    // Comes after the pickers are built, because it fills them and selects in them. The page is
    // still Blank here, so they end up hidden.
    resetLanguage();
}

void ProfileAdjustWindow::buildPanel()
{
    DrawRoundedBox::drawContentBox(_panel->graphics(), {{}, SIZE}, {.color = BaseStyles::colorBlue_15});
    DrawRoundedBox::drawComplexContentBox(_panel->graphics(), CONTENT, {.topLeft = 0, .topRight = 0});
    _page->setPosition(PAGE_PLACE);
    _title = _panel->addChild(make<ZdLabelSizeColor>(QString(), BaseStyles::fontSize14));
    _title->setPosition(RIM, 10);
    const auto closeButton = _panel->addChild(make<ZdButton>({.width = ZdButton::DEFAULT_HEIGHT,
                                                              .icon = _mainApp.getIcon(Icons::ICONCLOSE),
                                                              .onClick = {this, &ProfileAdjustWindow::close}}));
    closeButton->setPosition(SIZE.width() - RIM - ZdButton::DEFAULT_HEIGHT, RIM);
}

void ProfileAdjustWindow::buildPickers()
{
    constexpr double ITEM_HEIGHT = 28;
    _language = _panel->addChild(
        make<ZdComboBox>({.arrowIcon = _mainApp.getIcon(Icons::ICONARROWDOWN), .width = PICKER_WIDTH}));
    for (const auto& locale : Config::locales) {
        const auto item = make<ZdComboBoxItemGraphical>(locale.title, PICKER_WIDTH - 2, ITEM_HEIGHT);
        // The icon's name is made from the locale's code: "nl" asks for "mcIconLocaleNL". A new
        // locale needs an icon of that name.
        item->addIcon(_mainApp.getIconClass("mcIconLocale" + locale.code.toUpper()).create());
        _language->addItem(item);
        // The id that submit sends for the chosen language.
        item->setId(locale.id);
    }
    // The pickers are children of the panel, so the place of the page has to be added to that of
    // the row.
    _language->setPosition(PAGE_PLACE + QPointF(VALUE_X, rowY(LANGUAGE)));
    // Above the languages, which its open list covers.
    _userType = _panel->addChild(make<UserTypeComboBox>(_mainApp.getIcon(Icons::ICONARROWDOWN), PICKER_WIDTH));
    _userType->setPosition(PAGE_PLACE + QPointF(VALUE_X, rowY(USER_TYPE)));
}

// Defined here because the header only declares the combo box classes, and turning one reference
// into the other needs their definitions.
Ref<ZdComboBox> ProfileAdjustWindow::userTypeCombo() const
{
    return _userType;
}

// Filling the user types anew calls for a new selection, so a choice that was not saved yet goes
// back to the user's stored values. The current page is then built again with the new texts.
void ProfileAdjustWindow::resetLanguage()
{
    _title->setText(Config::text("editProfileTitle"));
    _userType->fill(Config::targetTypes);
    selectUsersValues();
    showPage(_currentPage);
}

void ProfileAdjustWindow::selectUsersValues()
{
    _language->selectByID(ProfileAdjustLogic::currentLanguage());
    _userType->selectByID(UserConfig::targetTypeID, true);
}

void ProfileAdjustWindow::open()
{
    Stage::main()->addChild(Ref<Sprite>(this));
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    fitToStage();
    selectUsersValues();
    showPage(ProfilePage::Settings);
    // Undoes what close has switched off.
    setMouseChildren(true);
    setAlpha(0);
    // Set after fitToStage, which leaves the vertical place alone. At a scale of 1.5 the panel
    // starts 120 above its resting place.
    _panel->setY(-SLIDE_DISTANCE * Config::appScale);
    // Takes the place of a fade-out that is still running; the end of that one would take the
    // reopened window off the stage.
    Tween::to(this, SLIDE_TIME, {.alpha = 1, .overwriteAll = true});
    Tween::to(_panel, SLIDE_TIME, {.y = 0});
}

void ProfileAdjustWindow::close()
{
    // The window stays visible while it fades, but its buttons must not react any more.
    setMouseChildren(false);
    // Runs only after the fade, so that the page does not go blank in view. Showing Blank also
    // ends the busy icon and switches the pickers off.
    const auto leave = [this] {
        showPage(ProfilePage::Blank);
        removeFromParent();
    };
    Tween::to(this, SLIDE_TIME, {.alpha = 0, .overwriteAll = true, .onComplete = {this, leave}});
    Tween::to(_panel, SLIDE_TIME, {.y = -SLIDE_DISTANCE});
}

// The backdrop is drawn in the stage's own pixels and only the panel is scaled. On a stage 1200
// wide, at a scale of 1.5, the panel is 690 wide and stands at (1200 - 690) / 2 = 255.
void ProfileAdjustWindow::fitToStage()
{
    const auto stage = Stage::main();
    _backdrop->graphics().clear();
    _backdrop->graphics().beginFill(BaseStyles::colorWhite, 0.8);
    _backdrop->graphics().drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
    _panel->setScale(Config::appScale);
    _panel->setX(std::round((stage->stageWidth() - SIZE.width() * Config::appScale) / 2));
}

// The backdrop lies beside the panel in the display tree, not around it, so a release on the panel
// does not arrive here.
void ProfileAdjustWindow::backdropReleased(MouseEvent& event)
{
    event.preventDefault();
    close();
}

// Also serves the button that tries again after an error: the hidden pickers still hold their
// selection, so the same choice is sent. If one has no selection, the settings page comes back to
// show which.
void ProfileAdjustWindow::submit()
{
    const auto userType = _userType->selectedItem(), language = _language->selectedItem();
    _userType->showError(!userType);
    _language->showError(!language);
    if (userType && language)
        _logic->submit(userType->id(), language->id());
    else
        showPage(ProfilePage::Settings);
}

void ProfileAdjustWindow::showPage(ProfilePage page)
{
    _currentPage = page;
    // Ended before the page is emptied, so that the icon does not go on animating unseen.
    destroyAndReset(_busy);
    _page->removeChildren();
    // Emptying the page leaves the pickers in place. Outside the settings they have to be hidden
    // and stop listening, and an open list must not stay behind.
    for (const auto& picker : {_language, userTypeCombo()}) {
        picker->close();
        picker->setVisible(page == ProfilePage::Settings);
        picker->activateListeners(page == ProfilePage::Settings);
    }
    switch (page) {
    case ProfilePage::Settings:
        showSettings();
        // The settings page needs the apply button as well.
        [[fallthrough]];
    case ProfilePage::Blank:
        MenuParts::setButtonIcon(_mainApp, *addButton("apply", WIDE_BUTTON, {this, &ProfileAdjustWindow::submit}),
                                 Icons::ICONSAVE);
        break;
    case ProfilePage::Applying:
        // There is no button on this page, so a second save cannot be started from it.
        return showApplying();
    case ProfilePage::Success:
        addText("profileAdjusted", 15);
        addButton("doorgaan", WIDE_BUTTON, {this, &ProfileAdjustWindow::close});
        break;
    case ProfilePage::Error:
        return showError();
    }
}

void ProfileAdjustWindow::showSettings()
{
    constexpr double TEXT_DROP = 3, LINK_DISTANCE = 52;
    const std::pair<Row, const char*> captions[]{
        {NAME, "fullName"}, {EMAIL, "email"}, {USER_TYPE, "userType"}, {LANGUAGE, "language"}};
    for (const auto& [row, key] : captions) {
        const auto caption = make<ZdLabelSizeColor>({.text = Config::text(key) + ":",
                                                     .size = BaseStyles::fontSize14,
                                                     .font = BaseStyles::defaultFontRegular,
                                                     .bold = false});
        _page->addChild(caption)->setY(rowY(row) + TEXT_DROP);
    }
    for (const auto& [row, text] : {std::pair{NAME, UserConfig::fullName}, {EMAIL, UserConfig::email}}) {
        const auto value = _page->addChild(make<ZdLabelSizeColor>(text, BaseStyles::fontSize14));
        // A long value is shrunk to the width of a picker: one of 550 gets the scale 275 / 550 =
        // 0.5. A short one keeps its size.
        value->setScale(std::min(1.0, PICKER_WIDTH / value->width()));
        value->setPosition(VALUE_X, rowY(row) + TEXT_DROP);
    }
    const auto link = make<ZdTextLinkSimple>({.text = Config::text("advancedProfile"),
                                              .onClick = [] { Desktop::openWebAddress(Config::editProfileURL); },
                                              .html = true});
    _page->addChild(link)->setY(rowY(LANGUAGE) + LINK_DISTANCE);
}

void ProfileAdjustWindow::showApplying()
{
    constexpr int BUSY_SIZE = 80;
    constexpr double BUSY_Y = 100;
    addText("applyingChanges", BaseStyles::fontSize14, 0, true);
    _busy = _page->addChild(make<ZdLoadingIcon>(&_mainApp, BUSY_SIZE));
    _busy->setPosition((PAGE_WIDTH - BUSY_SIZE) / 2, BUSY_Y);
    _busy->animate(true);
}

void ProfileAdjustWindow::showError()
{
    constexpr double PARAGRAPH_GAP = 15, BUTTON_STEP = 105;
    const auto title = addText("profileErrorTitle", BaseStyles::fontSize18);
    // Placed by the measured height of the title, which may wrap to more than one line.
    addText("profileErrorDescription", BaseStyles::fontSize14, title->height() + PARAGRAPH_GAP);
    addButton("again", NARROW_BUTTON, {this, &ProfileAdjustWindow::submit});
    // The shift is the width of the first button plus 5, so this one stands to its left.
    addButton("afbreken", NARROW_BUTTON, {this, &ProfileAdjustWindow::close}, BUTTON_STEP);
}

Ref<ZdLabelSizeColor> ProfileAdjustWindow::addText(const char* key, double size, double y, bool centred)
{
    auto text = _page->addChild(make<ZdLabelSizeColor>({.text = Config::text(key),
                                                        .size = size,
                                                        .width = PAGE_WIDTH,
                                                        .multiline = true,
                                                        .align = centred ? TextAlign::Center : TextAlign::Left}));
    text->setY(y);
    return text;
}

// The place is worked out on the panel and then turned into one on the page. For a width of 120
// without shift, x is 460 - 6 - 120 - 20 = 314, which puts the right edge at 454 on the panel.
Ref<ZdButton> ProfileAdjustWindow::addButton(const char* key, double width, const Callback<void()>& onClick,
                                             double shift)
{
    auto button = _page->addChild(make<ZdButton>({.label = Config::text(key), .width = width, .onClick = onClick}));
    button->setPosition(QPointF(SIZE.width() - RIM - width - shift, SIZE.height() - RIM - ZdButton::DEFAULT_HEIGHT) -
                        PAGE_PLACE);
    return button;
}

} // namespace vistrel
