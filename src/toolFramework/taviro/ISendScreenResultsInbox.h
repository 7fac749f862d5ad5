#pragma once

#include "platform/object/Object.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace vistrel {

class DisplayObject;
class ITaviroScreenShot;
class TaviroUserModel;
class Xml;

/// The panel in which the teacher sorts the screens that pupils send back: a view area of up to four large cards on
/// top, a row of small cards below it (the newest first), a trash in the view's corner, and, as the host chooses, a
/// drawing bar, an enlarge button and a close button. Hosts get one from their factory and add `displayObject()`.
///
/// The panel is built once it knows the shape of the pages: by setMode(), by setup() with a mode, or once the
/// background picture of setup() has been decoded (a picture that does not decode builds it with white pictures).
/// Before that it shows nothing, and moving, removing and clearing do nothing.
class ISendScreenResultsInbox : public virtual Object {
public:
    virtual Ref<DisplayObject> displayObject() = 0;
    virtual bool built() const = 0;

    /// Takes mode, background and group from the model.
    virtual void setup() = 0;
    /// Reads a saved "sendScreenResults" element: mode, group, background, and the cards of view and row, made once
    /// the panel is built.
    virtual void loadData(const Xml& element) = 0;
    /// The whole content as one "sendScreenResults" element of version 2; an empty `date` writes the current UTC
    /// time. Nothing while the panel is not built, so that the host keeps what it loaded.
    virtual std::optional<QString> saveData(int buttonYOffset, const QString& date) const = 0;

    /// A card for a pupil's screen (Base64 XML of the pupil's objects), put first in the row.
    virtual Ref<ITaviroScreenShot> addInboxItem(const Ref<TaviroUserModel>& user, const QString& data) = 0;
    /// Whether the centre of the object's bounds on the stage lies in the view area.
    virtual bool droppedOnView(const Ref<DisplayObject>& object) const = 0;
    /// Moves a card of the row into the view, as a drop would; a full view pushes one card into the row.
    virtual void moveToView(const Ref<ITaviroScreenShot>& card, bool animate) = 0;
    /// Moves a card of the view back into the row, animated.
    virtual void moveToInbox(const Ref<ITaviroScreenShot>& card) = 0;
    /// On: every card of the view goes back into the row, so that the view is free for live cards.
    virtual void toggleLiveScreenUI(bool on) = 0;
    /// Active: the card rises from the row into the view. Not active: it goes back into the row.
    virtual void activateLiveSendingItem(bool active, const Ref<ITaviroScreenShot>& card) = 0;
    /// Empties view and row and destroys their cards.
    virtual void clearViews() = 0;
    /// Takes the card out of the panel without destroying it; its owner does that.
    virtual void removeScreenShot(const Ref<ITaviroScreenShot>& card) = 0;
    virtual int viewCount() const = 0;
    virtual int inboxCount() const = 0;

    /// Base64 of the teacher's page, behind the pupils' objects of the cards made from now on.
    virtual void setBackground(const QString& base64) = 0;
    /// "169" or "43"; builds the panel.
    virtual void setMode(const QString& mode) = 0;
    virtual QString mode() const = 0;
    virtual void setGroup(const QString& group) = 0;
    virtual QString group() const = 0;
    /// Shows or hides the trash (the classroom functions), also when set before the panel is built.
    virtual void activateButtons(bool state) = 0;

    /// From (0, 0), as wide as the view and down to the bottom of the row.
    virtual QRectF rect() const = 0;
    /// The view becomes `width` by `height`, less the row's height when `showResults`; animated over 0.6 s.
    virtual void setSize(double width, double height, bool showResults, bool animate, bool showCloseButton) = 0;
    virtual bool enlarged() const = 0;
    /// Leaves the enlarged state, collapsing an enlarged card, without calling onEnlargeClosed: the host sizes the
    /// panel itself.
    virtual void closeEnlarged() = 0;
};

} // namespace vistrel
