#pragma once

#include "platform/object/Callback.h"
#include "platform/object/Object.h"

#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <optional>

namespace vistrel {

class IIconClassIntFace;
class IIconsIntFace;
class ITaviroScreenShot;
class LanguageObject;
class Stage;

/// The settings and callbacks with which a host (the results window of the send-screen activity, or the results
/// tool on a page) sets up a screen results inbox.
struct SendScreenResultsInboxModel {
    /// Where the teacher's pen and eraser listen.
    Weak<Stage> stage;
    Ref<IIconsIntFace> icons;
    Ref<IIconClassIntFace> iconsClass;
    /// Texts of the drawing bar.
    Ref<LanguageObject> lang;
    /// Results saved by an older version: "scene" (with "mode"), "view" and "inbox", the last two lists of
    /// {"name", "data"} records, one card each. A host that starts empty gives an empty object, which fills no card;
    /// clearing the inbox empties both lists.
    std::optional<QJsonObject> data;
    /// A card was thrown into the trash; the host removes it for good.
    Callback<void(const Ref<ITaviroScreenShot>&)> onItemRemoved;
    /// Kept for the host that switches live sending off; the inbox itself has no control for it.
    Callback<void()> onLiveSendingClosed;
    /// A bar with select, pen and eraser for drawing on the cards in the view.
    bool showDrawButtons = false;
    bool showEnlargeButton = false;
    /// The inbox asks to be enlarged, or to be normal again; the host answers with setSize().
    Callback<void()> onEnlarge;
    Callback<void()> onEnlargeClosed;
    /// The size that the inbox takes when enlarged, in its own units.
    Callback<QRectF()> onGetFullScreenSize;
    bool showCloseButton = false;
    /// What the close button does; without it, it leaves the enlarged state.
    Callback<void()> onCloseButtonClicked;
    /// Base64 of the JPEG of the teacher's page that the pupils drew on.
    QString background;
    /// "169" or "43", the shape of the document's pages.
    QString mode;
    /// The group code written into the save.
    QString group;
};

} // namespace vistrel
