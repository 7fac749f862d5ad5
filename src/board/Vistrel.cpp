/*
 * Presents the board to its host as one object and hands most calls straight to three helpers: one
 * for the screen, one for launching and one for the session. What it works out itself is the
 * geometry of centering objects, the lowest free edge above the menu bar, and the telling of tools
 * when the board is shown or hidden. The document and page shortcuts need a document manager, so
 * code that may run before there is one has to test for it first, as setVisible does.
 */
#include "board/Vistrel.h"

#include "board/controller/UIController.h"
#include "board/loadSave/RecoveryCopies.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/canvas/WorkAreaOverlayController.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/shell/Launcher.h"
#include "board/shell/Screen.h"
#include "board/shell/Session.h"
#include "board/text/ITextEditor.h"
#include "board/tools/StageObjectTool.h"
#include "board/view/MainSystemHolder.h"
#include "core/constants/StageObjectTypes.h"
#include "core/events/VistrelEvents.h"
#include "core/util/display/Coords.h"
#include "platform/display/Stage.h"
#include "widgets/assets/Assets.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

// The session is given the other two helpers, so both must be initialised before it. The order of
// the member declarations decides that, not the order of this list.
Vistrel::Vistrel(const Ref<IPreloaderVistrelBridge>& startScreen)
    : _screen(make<Screen>(*this)),
      _launcher(make<Launcher>(*this, startScreen)),
      _session(make<Session>(*this, _screen, _launcher))
{
    Icons::GETICONBRIDGE = this;
}

Vistrel::~Vistrel() = default;

void Vistrel::initFromPreloader(const QString& device, const QJsonObject& startupConfig,
                                const Ref<IVistrelHostBridge>& hostBridge)
{
    _session->start(device, startupConfig, hostBridge);
}

void Vistrel::loadFileFromPreloader(const QString& fileID)
{
    _launcher->openShared(fileID, false);
}

void Vistrel::clickLink(const QString& type, const QString& link)
{
    _launcher->clickLink(type, link);
}

void Vistrel::requestClose(const Callback<void()>& onAgreed)
{
    _session->requestClose(onAgreed);
}

// Before there is a UI controller this does nothing, and onRefused is not called from here.
void Vistrel::logoutForAnotherUser(const Callback<void()>& onRefused)
{
    if (myUIcontroller)
        myUIcontroller->logout(onRefused);
}

void Vistrel::logoutNow()
{
    // A board that has not been built holds nothing of the user's; the start screen still hears of the logout.
    if (appInitFinished)
        _session->logout();
    else
        dispatchEvent(VistrelAccountEvent(VistrelAccountEvent::LOGOUT));
}

void Vistrel::loginAfterLogout()
{
    _session->reload();
}

void Vistrel::logoutUser()
{
    _session->logout();
}

void Vistrel::setVisible(bool visible)
{
    // Compared before the base class stores the new value; afterwards the two would be equal and
    // no tool would hear of a change.
    const bool changed = visible != this->visible();
    Sprite::setVisible(visible);
    // Each step yields null when the one before it did, so an unchanged value or a board without a
    // document or page ends quietly below.
    const auto document = changed && myDocumentManager ? currentDocument() : Ref<Document>();
    const auto pages = document ? document->pageManager() : Ref<PageManager>();
    const auto page = pages ? pages->currentPage() : Ref<Page>();
    if (!page)
        return;
    for (const auto& object : page->smartObjectsLayer()->listObjects({StageObjectTypes::EXTERNALAPPLICATION_OBJECT})) {
        if (const auto tool = object.as<StageObjectTool>())
            tool->boardVisibilityChanged();
    }
}

void Vistrel::keepUnsavedLessons()
{
    if (myRecovery)
        myRecovery->keepAllNow();
}

void Vistrel::endOnceSaved(const Callback<void()>& then)
{
    _session->endOnceSaved(then);
}

Ref<Sprite> Vistrel::getIcon(const QString& name, Rgb color)
{
    return icons()->getIcon(name, color);
}

LibrarySymbol Vistrel::getIconClass(const QString& name)
{
    return icons()->getIconClass(name);
}

// Both icon getters come through here, so whichever is called first makes the assets and later
// calls share them.
const Ref<Assets>& Vistrel::icons()
{
    // On tablets the start screen asks for icons before the load chain has run.
    if (!_icons)
        _icons = make<Assets>();
    return _icons;
}

void Vistrel::showTextEditorTablet(const TextEditorOptions& options)
{
    myTextEditor->focusOnTextfield(options);
}

Ref<Document> Vistrel::currentDocument() const
{
    return myDocumentManager->currentDocument();
}

Ref<Page> Vistrel::currentPage() const
{
    return currentDocument()->pageManager()->currentPage();
}

// The result is in the coordinates of the current page's object layer. Only the size of the scroll
// rectangle counts: 1024 by 768 with a menu bar of 68 gives the global point (512, 350), which is
// then converted.
QPointF Vistrel::getCenterPoint() const
{
    const QRectF view = scrollRect().value_or(QRectF());
    return currentPage()->smartObjectsLayer()->globalToLocal(
        {view.width() / 2, (view.height() - getMenuBarHeight()) / 2});
}

QPointF Vistrel::centerObjectOnStage(const Ref<DisplayObject>& object) const
{
    // Rotation is taken off so that the shift is measured on the upright object, then put back
    // around the center. At (10, 10) with its middle at (60, 40) and a center of (512, 350), the
    // object moves to (462, 320).
    const double rotation = object->rotation();
    object->setRotation(0);
    const QPointF center = getCenterPoint();
    object->setPosition(object->position() + center - object->matrix().map(object->getBounds().center()));
    Coords::rotateAroundCenter(object, rotation, center);
    return object->position();
}

// Trusts the given size instead of measuring, and takes the object's origin as its top left
// corner: 200 by 100 around (512, 350) lands at (412, 300).
QPointF Vistrel::centerObjectOnStageFixedSize(const Ref<DisplayObject>& object, double width, double height) const
{
    object->setPosition(getCenterPoint() - QPointF(width, height) / 2);
    return object->position();
}

AppMode Vistrel::appMode() const
{
    return _screen->mode();
}

void Vistrel::setAppMode(AppMode mode)
{
    _screen->setMode(mode);
}

double Vistrel::getMenuBarHeight() const
{
    return _screen->reservedHeight();
}

double Vistrel::plainFoot() const
{
    const auto root = stage();
    // Without a stage the bar sets no limit, and infinity lets the sector's foot win the minimum
    // below.
    const double barTop = root ? root->stageHeight() - getMenuBarHeight() : std::numeric_limits<double>::infinity();
    const auto overlay = mainSystemHolder ? mainSystemHolder->workAreaOverlayController() : nullptr;
    const auto sector = overlay ? overlay->plainSector() : std::nullopt;
    if (!sector)
        return barTop;
    // The sector is in the holder's coordinates and the bar top in global ones, so it is converted
    // first. With the bar top at 700, a foot at 650 gives 650 and one at 720 gives 700.
    return std::min(barTop, mainSystemHolder->localToGlobal(sector->bottomLeft()).y());
}

void Vistrel::setMenuBarHeight(double height)
{
    _screen->setMenuBarHeight(height);
}

double Vistrel::getMenuScalingFactor() const
{
    return _screen->scale();
}

void Vistrel::disableMenus(bool autoEnable)
{
    _screen->disableMenus(autoEnable);
}

void Vistrel::enableMenus()
{
    _screen->enableMenus();
}

void Vistrel::toggleFullscreenButton()
{
    _screen->toggleFullScreen();
}

void Vistrel::setToFullScreen()
{
    _screen->enterFullScreen();
}

void Vistrel::setToNormalScreen()
{
    _screen->leaveFullScreen();
}

void Vistrel::resizeMyStage()
{
    _screen->layOut();
}

void Vistrel::destroy()
{
    _launcher->destroy();
    _screen->destroy();
}

} // namespace vistrel
