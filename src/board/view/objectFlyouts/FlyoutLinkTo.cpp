/*
 * Wraps the link chooser in a flyout and turns each opening into a request that is answered once,
 * by a choice or by the window closing. The pending request is the shared state: whichever path
 * answers it first takes it out, so the other finds an empty one.
 */
#include "board/view/objectFlyouts/FlyoutLinkTo.h"

#include "board/Vistrel.h"
#include "board/logic/LinkManager.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/objectFlyouts/LinkToWidget.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

FlyoutLinkTo::FlyoutLinkTo(Vistrel& mainApp, Look look) : _mainApp(mainApp)
{
    using Direction = ZdFlyoutArea::Direction;
    const bool window = look == Look::Window;
    _flyout = make<ZdFlyoutArea>({.content = make<Sprite>(),
                                  .direction = window ? Direction::Up : Direction::Right,
                                  .titleBar = window,
                                  .closeButton = window,
                                  .divider = false,
                                  .closeOnClickOutside = window});
    _flyout->onCloseCallFunction({this, &FlyoutLinkTo::closed});
}

void FlyoutLinkTo::open(const Request& request)
{
    // Must come before the new request is stored, or closing the old window would report the new
    // request as abandoned.
    _flyout->close();
    _request = request;
    // Built at the first opening; until then the flyout holds an empty sprite.
    if (!_widget) {
        _widget = make<LinkToWidget>(_mainApp, Callback<void(const GetLinkReturnModel&)>(this, &FlyoutLinkTo::chosen));
        _flyout->replaceContentArea(_widget, false, false);
    }
    // A given link overrides the selection, and an empty one disables removal.
    if (request.currentLink) {
        _widget->prepare(*request.currentLink, !request.currentLink->isEmpty());
    } else {
        const bool linked = selectionHasLink();
        _widget->prepare(linked ? _mainApp.myLinkManager->getLink() : QString(), linked);
    }
    _flyout->open();
    MenuParts::fitFlyout(*_flyout, LinkToWidget::SIZE);
    // The constructor hooks closing alone, so opening is reported here.
    onVisibilityChanged();
}

bool FlyoutLinkTo::selectionHasLink() const
{
    const auto several = _mainApp.mySat->getTempGroupFromDragSelection();
    return std::ranges::any_of(several ? several->getObjectsInGroup() : std::vector{_mainApp.mySat->getCurrentTarget()},
                               [](const Ref<StageObject>& object) {
                                   const auto linkable = object.as<ILinkable>();
                                   return linkable && linkable->hasLink();
                               });
}

void FlyoutLinkTo::chosen(const GetLinkReturnModel& choice)
{
    // Taken out before the window closes, because closing runs closed, which would otherwise call
    // onError for a request that has its choice.
    const Request request = std::exchange(_request, {});
    _flyout->close();
    request.onSelected(choice);
}

void FlyoutLinkTo::closed()
{
    onVisibilityChanged();
    std::exchange(_request, {}).onError();
}

} // namespace vistrel
