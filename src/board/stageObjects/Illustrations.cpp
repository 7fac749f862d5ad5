/*
 * Puts drawings and graphics on a page from bytes that are fetched or stored in the document. A
 * new object enters through render() and a saved one through loadXML(); both join the layer first
 * and finish in show() or failed(). The base class runs this path, while the subclasses supply
 * address() and decode(). The loaded callback fires once, at whichever comes first of success,
 * failure or destruction.
 */
#include "board/stageObjects/Illustrations.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/logic/Document.h"
#include "board/media/LoadQueue.h"
#include "board/stageObjects/support/ElementWriter.h"
#include "core/config/Config.h"
#include "core/loaders/LoaderPool.h"
#include "core/log/Logger.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/Images.h"
#include "platform/library/SvgPicture.h"

namespace vistrel {

StageObjectIllustration::StageObjectIllustration(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer,
                                                 const Setup& setup)
    : StageObjectExtended(mainApp, layer, setup.objectType, setup.buildingBlockID, setup.settings),
      _sourceName(setup.sourceName),
      _source(setup.source),
      _onLoaded(setup.onLoaded)
{
    setMouseChildren(false);
    // A scale of 0 or below means none was given and becomes 1.
    setScale(setup.scale > 0 ? setup.scale : 1);
}

void StageObjectIllustration::render()
{
    addToLayer();
    fetch();
}

Ref<StageObject> StageObjectIllustration::loadXML(const Xml& element, bool)
{
    // A saved object keeps its stored place instead of being centred, and it stays on the page if
    // its picture fails to load.
    _isNew = false;
    readDecorations(element);
    readPlacement(element);
    _source = element.attribute(_sourceName);
    addToLayer();
    // A drawing stored in the document is shown straight from there, without a request. If it
    // cannot be decoded, that counts as a failure and its address is not tried.
    if (const Xml drawing = element.child("svgData"))
        show(drawing.innerXml().toUtf8());
    else
        fetch();
    return this;
}

void StageObjectIllustration::fetch()
{
    // An empty address is how a subclass refuses a source, so it ends as a failed load and nothing
    // is requested.
    if (address().isEmpty())
        return failed();
    LoaderPool::getInstance()->loadData(address(), LoaderPool::BINARY, {this, &StageObjectIllustration::show},
                                        {this, &StageObjectIllustration::failed});
}

void StageObjectIllustration::show(const QByteArray& bytes)
{
    // The bytes can arrive after the object was destroyed. They are then not decoded, and failed()
    // returns without a notice.
    const Ref<DisplayObject> picture = destroyed() ? nullptr : decode(bytes);
    if (!picture)
        return failed();
    _holder->addChild(picture);
    // Centring waits until the picture is in the holder, because the object has no content to
    // measure before that.
    if (_isNew)
        mainApp.centerObjectOnStage(this);
    attachDecorations();
    communicateThatImChanged();
    // The field is emptied before the call, so the callback cannot run a second time, even if it
    // destroys this object.
    std::exchange(_onLoaded, {})();
}

void StageObjectIllustration::failed()
{
    if (destroyed())
        return;
    Logger::logError(Logger::LOADIMAGEERROR, "url:" + _source, "StageObjectIllustration::failed");
    mainApp.notificationController->showError({.title = Config::text("not_title_load_image"),
                                               .text = Config::text("not_sub_load_image_failed"),
                                               .document = document(),
                                               .autoHide = LoadQueue::FAILURE_SECONDS,
                                               .forceOpen = true});
    // A new object without a picture is of no use and goes, and its callback then runs inside
    // destroy(). A saved one stays with its source, so that saving the document again does not
    // lose it.
    if (_isNew)
        destroy();
    std::exchange(_onLoaded, {})();
}

QString StageObjectIllustration::getSaveXMLInternal(int zOrder, int mediaReference, bool)
{
    ElementWriter element = startElement(mediaReference);
    element.addPlacement(*this).add("order", zOrder).add("alpha", Alpha()).add("buildingBlock", buildingBlockID());
    // The source is written under the same attribute name that loadXML() reads, "url" or "key"
    // depending on the subclass.
    return element.add("replicate", replicate()).add(_sourceName, _source).finish(buildingBlockSettingsElement());
}

void StageObjectIllustration::destroy()
{
    _holder->removeChildren();
    StageObjectExtended::destroy();
    // An object destroyed while still loading reports here, so that whoever waits for it can go
    // on.
    std::exchange(_onLoaded, {})();
}

StageObjectSVG::StageObjectSVG(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& address,
                               double scale, const Callback<void()>& onLoaded, int buildingBlockID,
                               const BuildingBlockSettingsModel& settings)
    : StageObjectIllustration(
          mainApp, layer,
          {StageObjectTypes::SVGPATH_OBJECT, "url", address, scale, onLoaded, buildingBlockID, settings})
{}

QString StageObjectSVG::address() const
{
    // The address may come from a document, which must not reach files on this computer, nor tell another server
    // when and where it was opened: the services fetch the drawing, as they fetch pictures. Their own drawings come
    // straight from them.
    if (!source().startsWith("http://") && !source().startsWith("https://"))
        return {};
    const QString own = Config::setting("DIRECTORIES", "ILLUSTRATIONASSETS");
    // The test for an empty setting is needed because every text starts with an empty one, which
    // would let any address be fetched directly.
    return !own.isEmpty() && source().startsWith(own) ? source() : LoadQueue::addressOfUrl(source());
}

Ref<DisplayObject> StageObjectSVG::decode(const QByteArray& bytes)
{
    // What is shown is what a saved document will give back.
    const Xml drawing = Xml::parse(bytes);
    if (!drawing)
        return {};
    const QString text = drawing.toString();
    const auto picture = SvgPicture::fromBytes(text.toUtf8());
    // The text is kept only when a picture came of it, so CDATA() stays empty for a drawing that
    // could not be shown.
    if (picture)
        _text = text;
    return picture;
}

QString StageObjectSVG::CDATA() const
{
    return _text.isEmpty() ? QString() : ElementWriter::characterData(_text);
}

StageObjectGraphic::StageObjectGraphic(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& key,
                                       double scale, const Callback<void()>& onLoaded, int buildingBlockID,
                                       const BuildingBlockSettingsModel& settings)
    : StageObjectIllustration(mainApp, layer,
                              {StageObjectTypes::SWF_OBJECT, "key", key, scale, onLoaded, buildingBlockID, settings})
{}

QString StageObjectGraphic::address() const
{
    return source().isEmpty() ? QString() : LoadQueue::addressOfKey(source());
}

Ref<DisplayObject> StageObjectGraphic::decode(const QByteArray& bytes)
{
    // The key does not tell the format, so the bytes are tried as a pixel image first and as SVG
    // after that. If neither works, show() treats the empty result as a failure.
    if (const QImage pixels = Images::decode(bytes); !pixels.isNull())
        return make<Bitmap>(make<BitmapData>(pixels));
    return SvgPicture::fromBytes(bytes);
}

} // namespace vistrel
