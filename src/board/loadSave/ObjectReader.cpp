/*
 * Turns one saved element into a live page object. The element's type selects an entry in a fixed
 * table, the content of a picture or drawing is fetched from a media bin into a copy of the
 * element, and the table's function makes an object that then loads itself from that copy. The
 * completion callback is wrapped before anything else happens, because either the object or the
 * reader may be the one to call it.
 */
#include "board/loadSave/ObjectReader.h"

#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/Illustrations.h"
#include "board/stageObjects/StageObjectBitmap.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/stageObjects/StageObjectYoutube.h"
#include "board/stageObjects/recognition/RecognitionObjects.h"
#include "board/tools/StageObjectTool.h"
#include "core/log/Logger.h"

#include <map>

namespace vistrel {

namespace {

/// An image text shorter than this is no picture.
constexpr int MIN_IMAGE_TEXT = 5;

// Carries whatever a create function may need, so that all of them fit the one signature in the
// table; each takes only its part.
struct Order {
    Vistrel& mainApp;
    Ref<SmartObjectsLayer> layer;
    QString objectType;
    Callback<void()> onLoaded;
    bool select;
};

struct Kind {
    const char* className;
    /// Whether the object calls back by itself, when its content has loaded.
    bool reportsItself;
    Ref<StageObject> (*create)(const Order&);
};

template <class T>
Ref<StageObject> createPlain(const Order& order)
{
    return make<T>(order.mainApp, order.layer);
}

template <class T>
Ref<StageObject> createIllustration(const Order& order)
{
    return make<T>(order.mainApp, order.layer, QString(), 1, order.onLoaded);
}

Ref<StageObject> createBitmap(const Order& order)
{
    return make<StageObjectBitmap>(order.mainApp, order.layer, std::nullopt, order.onLoaded);
}

Ref<StageObject> createGroup(const Order& order)
{
    // The group starts without objects. Its type is passed on because two types share this class.
    return make<StageObjectGroup>(order.mainApp, order.layer, StageObjectGroup::Objects(), order.objectType,
                                  order.select, order.onLoaded);
}

Ref<StageObject> createTool(const Order& order)
{
    return make<StageObjectTool>(order.mainApp, order.layer, -1, false, false, order.onLoaded);
}

// Null for a type that is not in the table. The pointer stays valid, as the table is static and
// never changes.
const Kind* kindOf(const QString& objectType)
{
    using namespace StageObjectTypes;
    static const std::map<QString, Kind> kinds{
        {DRAWPATH_OBJECT, {"StageObjectDrawPath", false, createPlain<StageObjectDrawPath>}},
        {TEXTOBJECT_OBJECT, {"StageObjectText", false, createPlain<StageObjectText>}},
        {VIDEO_OBJECT, {"StageObjectYoutube", false, createPlain<StageObjectYoutube>}},
        {BITMAPIMAGE_OBJECT, {"StageObjectBitmap", true, createBitmap}},
        {SVGPATH_OBJECT, {"StageObjectSVG", true, createIllustration<StageObjectSVG>}},
        {SWF_OBJECT, {"StageObjectGraphic", true, createIllustration<StageObjectGraphic>}},
        {GROUP_OBJECT, {"StageObjectGroup", true, createGroup}},
        {TEMPGROUP_OBJECT, {"StageObjectGroup", true, createGroup}},
        {EXTERNALAPPLICATION_OBJECT, {"StageObjectTool", true, createTool}},
        {MATH_OBJECT, {"StageObjectMath", false, createPlain<StageObjectMath>}},
        {TEXTRECOGNITIONOBJECT_OBJECT, {"StageObjectTextRecognition", false, createPlain<StageObjectTextRecognition>}},
    };
    const auto found = kinds.find(objectType);
    return found == kinds.end() ? nullptr : &found->second;
}

/// Passes on only the first call, because an object that has failed may still report as it is destroyed.
Callback<void()> once(const Callback<void()>& callback)
{
    // The callback is taken out before it runs, so a second report made from inside it finds
    // nothing left to pass on.
    return {unowned, [pending = callback]() mutable { std::exchange(pending, {})(); }};
}

} // namespace

ObjectReader::MediaEntries ObjectReader::entriesOf(const Xml& media)
{
    MediaEntries entries;
    for (const Xml& entry : media.children("mediadata")) {
        const std::pair key{entry.attribute("objectType"), entry.attribute("ref")};
        // The first of several entries with the same type and reference counts; a plain insert
        // would let the last one win.
        if (!entries.contains(key))
            entries.insert(key, entry);
    }
    return entries;
}

Xml ObjectReader::referredMedium(const Xml& element) const
{
    if (!element.hasAttribute("ref"))
        return {};
    Xml root = element;
    while (root.parent())
        root = root.parent();
    const Xml media = root.child("media");
    const std::pair key{element.attribute("objectType"), element.attribute("ref")};
    // An element cut loose is its own root and has no media child, so it gets the document's
    // entries. Those were gathered once, whereas the bin of another file is gathered anew for each
    // lookup. An unknown key gives a null element.
    return !media || _documentBin.source.names(media) ? _documentBin.entries.value(key) : entriesOf(media).value(key);
}

/// Gives none for a picture whose entry is too short to be one.
Xml ObjectReader::withMediaInside(const Xml& element) const
{
    const QString type = element.attribute("objectType");
    const bool isPicture = type == StageObjectTypes::BITMAPIMAGE_OBJECT && element.attribute("key").isEmpty();
    // A picture that has a key is left as it is, even if it also has a reference.
    const Xml medium = isPicture || type == StageObjectTypes::SVGPATH_OBJECT ? referredMedium(element) : Xml();
    if (!medium)
        return element;

    const QString text = medium.text();
    // The content goes into a copy, so the file's own element does not grow with it.
    Xml whole = element.copy();
    if (isPicture) {
        whole.append("imgData").setText(text);
        // With a text of 4 characters the result is null and no object is made; 5 characters are
        // passed on.
        return text.size() < MIN_IMAGE_TEXT ? Xml() : whole;
    }
    const Xml svg = Xml::parse(text);
    // The exception ends in read, which logs the element and gives nothing.
    if (!svg)
        throw std::runtime_error("The drawing in the media bin is no XML");
    whole.append("svgData").append(svg);
    return whole;
}

Ref<StageObject> ObjectReader::read(const Xml& element, const Ref<SmartObjectsLayer>& layer,
                                    const Callback<void()>& onLoaded, bool select)
{
    const Order order{_mainApp, layer, element.attribute("objectType"), once(onLoaded), select};
    const Kind* kind = kindOf(order.objectType);
    Ref<StageObject> object;
    try {
        // An unknown type and a picture without usable content both give a null element here, so
        // nothing is created for them.
        if (const Xml whole = kind ? withMediaInside(element) : Xml()) {
            object = kind->create(order);
            if (!object->loadXML(whole))
                destroyAndReset(object);
        }
    } catch (const std::exception&) {
        // Without a kind nothing is looked up or created above, so kind is not null here.
        Logger::logError(Logger::RENDEROBJECTFROMXMLERROR,
                         kind->className + QString(" error xml:") + element.toString(),
                         "LoadSaveDocument::renderSingleXMLObject");
        // Loading may throw after the object was made, so it is destroyed here too and the check
        // below finds none.
        destroyAndReset(object);
    }
    // A text object does not report itself, so its callback runs here, before the caller has
    // received the object. A bitmap is left to report later, unless it failed. The test for the
    // object comes first because kind may be null, and then there is no object either.
    if (!object || !kind->reportsItself)
        order.onLoaded();
    return object;
}

} // namespace vistrel
