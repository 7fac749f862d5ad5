#pragma once

#include "widgets/ui/alerts/ZdAlertOptionsModel.h"
#include "widgets/ui/windows/PageKeeper.h"

namespace vistrel {

/// One open alert.
struct AlertPair final : virtual Object {
    Ref<ZdAlertOptionsModel> options;
    /// Holds the veil and the prompt.
    Ref<Sprite> sprite;
    Ref<Sprite> back;
    Ref<Sprite> prompt;
    /// Of a question of something on the page.
    PageKeeper onPage;
};

/// The modal question or notice: a prompt over a white veil that takes every press. No key answers it.
///
///     ZdAlert::show({.stage = stage(), .title = question, .buttons = {{yes, {this, &Quiz::restart}}, {no}}});
class ZdAlert {
public:
    /// Of prompts over the stage.
    static inline double scale = 1;
    /// The least room for a button's text.
    static inline int MINBUTTONSIZE = 110;
    /// Told of each prompt shown within a part of the program rather than over the stage, such as a tool's own
    /// question, so that the board can bring it into view where it does not show.
    static inline Callback<void(const Ref<DisplayObject>&)> shownWithin;

    static Ref<AlertPair> show(const Ref<ZdAlertOptionsModel>& options);
    static Ref<AlertPair> show(AlertOptions&& options);
    /// An alert whose container has left the stage does not count.
    static bool alertVisible();
    /// Whether the object lies within an open alert, its veil included.
    static bool holds(const Ref<const DisplayObject>& object);
    /// Fits the alerts over the stage to its size and to `scale`.
    static void checkAlertSizes();
    static void removeAlert(const Ref<AlertPair>& alert);
    /// Closes the first open alert that shows these options.
    static void removeAlertWithOptionsModel(const Ref<ZdAlertOptionsModel>& model);
};

} // namespace vistrel
