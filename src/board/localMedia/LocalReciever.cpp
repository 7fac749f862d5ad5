/*
 * Listens on a named local connection and turns calls from other programs into changes of the
 * current document. A payload comes either whole, with the operation as the name of the call, or
 * in pieces that are gathered in _pieces. Both ways end in receive(), which passes it on as a
 * picture, a whole document or a single object.
 */
#include "board/localMedia/LocalReciever.h"

#include "board/Vistrel.h"
#include "board/commands/objects/AddObjectCommands.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/media/ImageFromGeneric.h"
#include "core/config/Config.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Images.h"
#include "platform/net/LocalConnection.h"
#include "widgets/ui/alerts/ZdAlert.h"

namespace vistrel {

namespace {

// Counted in characters of the gathered text, 268,435,456 of them. Once that many are there,
// left(0) adds nothing more.
constexpr qsizetype MAX_PAYLOAD_LENGTH = 256 << 20;

} // namespace

LocalReciever::LocalReciever(Vistrel& mainApp) : _mainApp(mainApp)
{
    LocalConnection::Options options{.name = NAME, .onCall = {this, &LocalReciever::called}};
    // Empty parts are dropped, so "a::b" gives two entries. If the parameter is not a string, the
    // option keeps its default.
    if (const QJsonValue senders = Config::pageParameters.value("trustedSenders"); senders.isString())
        options.trustedPrograms = senders.toString().split(':', Qt::SkipEmptyParts);
    _connection = LocalConnection::listen(options);
}

LocalReciever::~LocalReciever() = default;

void LocalReciever::called(const QString& operation, const QStringList& arguments)
{
    // A call without arguments yields an empty string here.
    const QString text = arguments.value(0);
    // In pieces, the order is getReady, transferData as often as needed, then callMethod: "ab" and
    // "cd" followed by callMethod "receiveImage" become receiveImage with "abcd". Only getReady
    // empties the buffer, so a sender that leaves it out adds to the previous payload.
    if (operation == "getReady")
        _pieces.clear();
    else if (operation == "transferData")
        _pieces += text.left(MAX_PAYLOAD_LENGTH - _pieces.size());
    else if (operation == "callMethod")
        receive(text, _pieces);
    else
        receive(operation, text);
}

void LocalReciever::receive(const QString& operation, const QString& payload)
{
    // An operation that matches none of these names has no effect.
    if (operation == "receiveImage") {
        Images::decodeInBackground(fromBase64(payload), {this, &LocalReciever::placePicture});
    } else if (operation == "receiveKelvarnFile") {
        offerDocument(payload);
    } else if (operation == "receiveObjectXML") {
        if (const Xml element = Xml::parse(payload))
            _mainApp.currentDocument()->loadSaveDocumentXML()->renderSingleXMLObject(element);
    }
}

void LocalReciever::placePicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    // Decoding ran in the background, so the document and page are those current now, not those at
    // the time of the call. Going through the undo queue lets the user take the picture back.
    const auto record = BitmapToStageImageData::convert(make<BitmapData>(picture), StageImageDataType::PNG);
    _mainApp.currentDocument()->undoQueue()->addCommand(
        make<CommandBitmapImage>(_mainApp, _mainApp.currentPage(), record));
}

void LocalReciever::offerDocument(const QString& text)
{
    // Parsed before the question is asked, so that text which is no XML never brings up the alert.
    const Xml file = Xml::parse(text);
    if (!file)
        return;
    // Remembers the document the question was about, since another may be current when the user
    // answers. The weak reference lets it close in the meantime; the answer then does nothing.
    const auto replace = [file, document = Weak<Document>(_mainApp.currentDocument())] {
        if (!document || !document->loadSaveManager())
            return;
        // Or the next save would put these pages into the stored file of the old ones.
        document->loadSaveManager()->clear();
        document->loadSaveDocumentXML()->renderFullScene(file);
    };
    ZdAlert::show({.stage = _mainApp.stage(),
                   .description = Config::text("weet_u_het_zeker__de_huidige_presentatie_zal_vervangen_worden"),
                   .buttons = {{Config::text("doorgaan"), {this, replace}}, {Config::text("afbreken")}}});
}

} // namespace vistrel
