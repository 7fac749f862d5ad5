#pragma once

#include "platform/object/Callback.h"
#include "toolFramework/toolsBridgeReturnModels/GetLinkReturnModel.h"

namespace vistrel {

class LinkToWidget;
class Vistrel;
class ZdFlyoutArea;

/// The link chooser in its window. Each opening ends in one choice, or in none.
class FlyoutLinkTo final : public virtual Object {
public:
    enum class Look { Window, Submenu };
    struct Request {
        Callback<void(const GetLinkReturnModel&)> onSelected;
        /// The user has left without a choice.
        Callback<void()> onError;
        /// Unless given, that of the selection.
        std::optional<QString> currentLink;
    };

    FlyoutLinkTo(Vistrel& mainApp, Look look);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    /// A request that is still open ends without a choice.
    void open(const Request& request);

    Callback<void()> onVisibilityChanged;

private:
    bool selectionHasLink() const;
    void chosen(const GetLinkReturnModel& choice);
    void closed();

    Vistrel& _mainApp;
    Ref<LinkToWidget> _widget;
    Ref<ZdFlyoutArea> _flyout;
    Request _request;
};

} // namespace vistrel
