#pragma once

#include "platform/object/Callback.h"

namespace vistrel {

class LinkToWidget;
class Vistrel;
class ZdFlyoutArea;

/// What the user has decided in the link chooser.
struct LinkChoice {
    /// An address as it was typed, or a page link.
    QString link;
    bool remove = false;
};

/// The link chooser in its window. Each opening ends in one choice, or in none.
class FlyoutLinkTo final : public virtual Object {
public:
    enum class Look { Window, Submenu };
    struct Request {
        Callback<void(const LinkChoice&)> onSelected;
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
    void chosen(const LinkChoice& choice);
    void closed();

    Vistrel& _mainApp;
    Ref<LinkToWidget> _widget;
    Ref<ZdFlyoutArea> _flyout;
    Request _request;
};

} // namespace vistrel
