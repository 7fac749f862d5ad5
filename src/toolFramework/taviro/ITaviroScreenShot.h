#pragma once

#include "platform/object/Object.h"

#include <QImage>
#include <QString>

#include <vector>

namespace vistrel {

class DisplayObject;

/// One screen that a pupil sent back: a card with the teacher's page behind the pupil's own objects and the pupil's
/// name. The send-screen logic keeps the card up to date while the pupil works; the objects are addressed by the ids
/// that the pupil's app gave them. Text that does not decode, and ids that the card does not hold, change nothing.
class ITaviroScreenShot : public virtual Object {
public:
    /// The card's place in its pupil's list of screens, kept by the send-screen logic.
    virtual int id() const = 0;
    virtual void setId(int id) = 0;
    /// The session of the pupil whose screen this is.
    virtual QString sessionID() const = 0;
    virtual void setSessionID(const QString& sessionID) = 0;
    /// The pupil's name, shown on the card.
    virtual QString text() const = 0;
    virtual void setText(const QString& name) = 0;

    /// Adds the objects of a Base64 XML text as the pupil's app sends it; an object whose id the card holds already
    /// loads its element instead.
    virtual void newObject(const QString& base64Xml) = 0;
    /// Reloads the object held under the id from each element of the Base64 XML text.
    virtual void updateObject(int objectID, const QString& base64Xml) = 0;
    /// Moves the object held under the id; `incremental` adds x and y to where it is.
    virtual void moveObject(int objectID, bool incremental, double x, double y) = 0;
    /// Appends path commands and their coordinates to the drawn line held under the id, and draws only the new part.
    /// Nothing when the id holds no drawn line.
    virtual void appendToDrawPath(int objectID, const std::vector<int>& commands,
                                  const std::vector<double>& coords) = 0;
    virtual void destroyObject(int objectID) = 0;
    /// Removes every object of the pupil; the teacher's drawings stay.
    virtual void destroyAllObjects() = 0;

    /// A picture of the screen without border or name: the page, the pupil's objects and the teacher's drawings.
    virtual QImage screenShot() const = 0;
    /// Lets the border flash yellow and settle in light blue.
    virtual void highlightItem() = 0;
    /// Whether the card lies in the large view area of its inbox.
    virtual bool parentIsView() const = 0;
    /// The card itself, to place or measure it.
    virtual Ref<DisplayObject> displayObject() = 0;
};

} // namespace vistrel
