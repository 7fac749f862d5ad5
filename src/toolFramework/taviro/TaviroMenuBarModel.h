#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/object/Callback.h"

#include <QString>

#include <optional>

namespace vistrel {

class ITaviroMenuContent;
class Sprite;

/// The settings of one use of the classroom slide-out bar. The activity makes a fresh model for each use, sets what
/// it needs and hands it to ITaviroMenu::setData(); it keeps the content and the bottom strip itself.
class TaviroMenuBarModel final : public virtual IDestroyableComponent {
public:
    /// The bar lies above every layer and, expanded, covers the document tabs and the main menu bar. Otherwise it
    /// stays between the two.
    bool expandOverMenuBar = false;
    QString title;
    Ref<ITaviroMenuContent> content;
    /// Once the bar has finished closing, the content is taken out, destroyed and cleared from this model.
    bool destroyContentOnClose = false;
    /// When a later model replaces this one, this one is destroyed.
    bool destroyModelOnRemove = false;
    /// Kept for activities that set it; the bar never calls it.
    Callback<void()> onSliderContentHeightChanged;
    /// The slide-in has ended.
    Callback<void()> onOpened;
    /// The slide-out has ended and the bar has left the display list.
    Callback<void()> onClosed;
    /// The bar has been drawn at a new height, also at every step of an animation.
    Callback<void()> onResize;
    /// A change of height has ended.
    Callback<void()> onResizeComplete;
    /// The bar's close button asks for confirmation first.
    bool useOnCloseAlert = false;
    QString onCloseAlertTitle;
    QString onCloseAlertDescription;
    /// The confirming button, which comes first.
    QString onCloseAlertOkeText;
    QString onCloseAlertCancelText;
    /// The user confirmed the close alert; the bar slides out after it.
    Callback<void()> onCloseAccepted;
    /// In unscaled pixels. Unset or 0 keeps the height the bar has.
    std::optional<double> collapsedHeight;
    /// Controls along the bottom of the bar, shown only while it is expanded.
    Ref<Sprite> bottomBar;

    /// Lets go of the content and of every callback but onCloseAccepted. The texts and the bottom strip stay.
    void destroy() override;
    /// For the log.
    QString toString() const;
};

} // namespace vistrel
