/*
 * Shows four rows, each with a button that adds something to the selected object and a bin that
 * takes it away. Opening the window fixes the target, and the later steps work on that object even
 * if the selection changes meanwhile. A row's button opens a chooser beside the row or, for
 * sounds, the audio browser in the menu bar; the answer comes back through a callback, which
 * closes the window and hands the change to the UI controller. What the target carries is read
 * afresh each time the rows are redrawn, so no copy of that state is kept here.
 */
#include "board/view/objectFlyouts/FlyoutAttach.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/logic/Document.h"
#include "board/logic/LinkManager.h"
#include "board/selection/SelectAndTransform.h"
#include "board/selection/SelectionActions.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/objectFlyouts/AttachChoices.h"
#include "board/view/objectFlyouts/FlyoutLinkTo.h"
#include "core/config/Config.h"
#include "core/constants/FrameStyles.h"
#include "core/models/SelectMediaModel.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "toevoegen";
// The bin starts 5 to the right of the 160 wide button and is as wide as a button is high.
constexpr double BUTTON_WIDTH = 160, REMOVE_X = 165, REMOVE_SIZE = ZdButton::DEFAULT_HEIGHT;
constexpr double ROW_WIDTH = REMOVE_X + REMOVE_SIZE;

// Indexed by Addition, so the order here must stay that of the enum: block, sound, link, frame.
constexpr struct {
    const char *key, *icon;
} ROWS[]{{"bouwstenen", "mcIconBuildingBlocks"},
         {"audio", Icons::ICONAUDIO},
         {"attach_link", Icons::ICONLINK},
         {"attach_frame", Icons::ICONSTYLE}};

/// The link icon and the bare sound are blocks too, but not to the user.
bool isLessonBlock(int id)
{
    return id != BuildingBlockIds::NONE && id != BuildingBlockIds::LINK && id != BuildingBlockIds::AUDIO;
}

} // namespace

FlyoutAttach::FlyoutAttach(Vistrel& mainApp)
    : _mainApp(mainApp),
      _flyout(MenuParts::titledFlyout(mainApp, _content, TITLE, Icons::ICONATTACH)),
      _blocks(make<FlyoutBuildingBlock>(mainApp, Callback<void(int)>(this, &FlyoutAttach::blockChosen))),
      _links(make<FlyoutLinkTo>(mainApp, FlyoutLinkTo::Look::Submenu)),
      _frames(make<FlyoutStyle>(Callback<void(const QString&)>(this, &FlyoutAttach::frameChosen)))
{
    Config::containsLanguageClasses.emplace_back(this);
    _rows[BLOCK].chooser = _blocks->flyoutWindow();
    _rows[LINK].chooser = _links->flyoutWindow();
    _rows[FRAME].chooser = _frames->flyoutWindow();

    // Rows are stacked by their enum value, so LINK, with value 2, sits two row heights down.
    for (const Addition addition : {BLOCK, SOUND, LINK, FRAME}) {
        const auto& [key, icon] = ROWS[addition];
        const double y = int(addition) * MenuParts::ROW_HEIGHT;
        Row& row = _rows[addition];
        row.add = _content->addChild(MenuParts::menuButton(mainApp, Config::text(key), icon, BUTTON_WIDTH,
                                                           {this, [this, addition] { choose(addition); }}));
        row.add->setName(key);
        row.add->setY(y);
        row.remove = _content->addChild(make<ZdButton>({.width = REMOVE_SIZE,
                                                        .icon = mainApp.getIcon(Icons::ICONTRASHCAN),
                                                        .onClick = {this, [this, addition] { remove(addition); }}}));
        row.remove->setName(QStringLiteral("remove_") + key);
        row.remove->setPosition(REMOVE_X, y);
    }
    // A second pass, because a chooser is anchored to the y that its row's button has just
    // received. The rectangle spans button and bin, so the chooser is placed against the full row
    // and not against the button alone.
    for (const Row& row : _rows) {
        if (row.chooser)
            _content->addChild(row.chooser)->setAttachToRectangle({0, row.add->y(), ROW_WIDTH, REMOVE_SIZE});
    }
    // These two choosers affect how their rows look while they are open, so both opening and
    // closing redraw the rows. The frame chooser does not count in showRows and needs no such
    // hook.
    _blocks->flyoutWindow()->onOpenCallFunction({this, &FlyoutAttach::showRows});
    _blocks->flyoutWindow()->onCloseCallFunction({this, &FlyoutAttach::showRows});
    _links->onVisibilityChanged = {this, &FlyoutAttach::showRows};

    _flyout->setFlyoutDirection(ZdFlyoutArea::Direction::Bottom);
    _flyout->setCloseOnClickOutside(false);
    MenuParts::fitFlyout(*_flyout, {ROW_WIDTH, _rows.back().add->y() + REMOVE_SIZE});
    _flyout->onOpenCallFunction({this, &FlyoutAttach::opened});
    // A lambda is needed because closeChoosers takes a parameter; its default value is not part of
    // its type.
    _flyout->onCloseCallFunction({this, [this] { closeChoosers(); }});
}

void FlyoutAttach::close()
{
    _flyout->close();
}

void FlyoutAttach::resetLanguage()
{
    _flyout->setTitle(Config::text(TITLE));
    for (const Row& row : _rows)
        row.add->setText(Config::text(row.add->name()));
}

void FlyoutAttach::opened()
{
    // Empty when nothing suitable is selected; choose then does nothing. The reference is weak, so
    // the window does not keep a deleted object alive.
    _target = _mainApp.mySat->getCurrentTarget().as<StageObjectExtended>();
    showRows();
}

// One member is enough: if one of three selected objects has a link, the link row is checked and
// its bin enabled. Objects that are not StageObjectExtended count as carrying nothing.
bool FlyoutAttach::carries(Addition addition) const
{
    const Ref<StageObject> target = _target;
    const auto several = SelectionActions::asTempGroup(target);
    return std::ranges::any_of(several ? several->getObjectsInGroup() : std::vector{target},
                               [addition](const Ref<StageObject>& member) {
                                   const auto object = member.as<StageObjectExtended>();
                                   return object && (addition == BLOCK   ? isLessonBlock(object->buildingBlockID())
                                                     : addition == SOUND ? object->hasAudio()
                                                     : addition == LINK  ? object->hasLink()
                                                                         : object->hasStyle());
                               });
}

void FlyoutAttach::showRows()
{
    for (const Addition addition : {BLOCK, SOUND, LINK, FRAME}) {
        const Row& row = _rows[addition];
        const bool carried = carries(addition);
        // The test on the addition comes first because the sound row has no chooser to ask.
        const bool choosing = (addition == BLOCK || addition == LINK) && row.chooser->visible();
        row.add->setChecked(carried || choosing);
        row.remove->setButtonEnabled(carried);
    }
}

// An empty argument closes every chooser that exists. That is also what happens for sounds, whose
// row passes its own empty chooser.
void FlyoutAttach::closeChoosers(const Ref<ZdFlyoutArea>& except)
{
    for (const Row& row : _rows) {
        if (row.chooser && row.chooser != except)
            row.chooser->close();
    }
}

void FlyoutAttach::choose(Addition addition)
{
    if (!_target)
        return;
    // The row's own chooser is left as it is, so that the code below can see it is open and close
    // it. Closing it here would turn the second click into a reopening.
    closeChoosers(_rows[addition].chooser);
    if (addition == BLOCK) {
        _blocks->toggle(_target->buildingBlockID());
    } else if (addition == SOUND) {
        chooseSound();
    } else if (addition == FRAME) {
        // In a multiple selection the frame may belong to a member, so whether there is one is
        // asked through carries, while the style to mark comes from the target itself.
        _frames->toggle(carries(FRAME) ? _target->predefinedStyle() : FrameStyles::NOBORDER);
    } else if (_links->flyoutWindow()->visible()) {
        // Toggled by hand, because open on the link chooser closes and then reopens it.
        _links->flyoutWindow()->close();
    } else {
        _links->open({.onSelected = {this, &FlyoutAttach::linkChosen}});
    }
}

void FlyoutAttach::chooseSound()
{
    const auto request = make<SelectMediaModel>(_mainApp.currentDocument());
    // The answer may come after the window has been reopened for another object, so the request
    // keeps its own weak copy of the target. The object may also be gone by then, or still be
    // referenced but already destroyed; both cases drop the sound.
    request->onComplete = {this, [this, target = _target](const Ref<SelectMediaModel>& chosen) {
                               close();
                               if (target && !target->destroyed())
                                   _mainApp.myUIcontroller->addAudio(chosen->audioKey, target);
                           }};
    _mainApp.menubar->openAudioFlyOut(request);
}

void FlyoutAttach::blockChosen(int id)
{
    // Closing leaves _target in place, so the lines below can still use it.
    close();
    // A block on an object that already has a link goes through a warning first; linkChosen does
    // the same the other way round.
    if (carries(LINK))
        _mainApp.myUIcontroller->showAddBuildingBlockWarning(id, _target);
    else
        _mainApp.myUIcontroller->addBuildingBlock(id, _target);
}

void FlyoutAttach::linkChosen(const GetLinkReturnModel& choice)
{
    // The link chooser has already closed itself here, but this window stays open and its rows are
    // redrawn by remove.
    if (choice.remove)
        return remove(LINK);
    close();
    if (carries(BLOCK))
        _mainApp.myUIcontroller->showAddLinkWarning(choice.link, _target);
    else
        _mainApp.myUIcontroller->addLink(choice.link, _target);
}

void FlyoutAttach::frameChosen(const QString& style)
{
    close();
    _mainApp.myUIcontroller->addStyleToObject(style, _target);
}

// A frame is taken away by applying the style for no border. The window stays open, so the rows
// are redrawn at the end to uncheck the button and disable the bin.
void FlyoutAttach::remove(Addition addition)
{
    if (addition == BLOCK)
        _mainApp.myUIcontroller->removeBuildingBlock(_target);
    else if (addition == SOUND)
        _mainApp.myUIcontroller->removeAudio(_target);
    else if (addition == LINK)
        _mainApp.myLinkManager->removeLinkFromObject(_target);
    else
        _mainApp.myUIcontroller->addStyleToObject(FrameStyles::NOBORDER, _target);
    showRows();
}

} // namespace vistrel
