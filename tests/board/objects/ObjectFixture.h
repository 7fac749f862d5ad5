/*
 * Gives the media and object tests a started board whose image addresses lead to a server inside
 * the test. Elements read through it pass the board's own loader and count their loaded callback
 * in loadedCalls; commands recorded through it go into the undo queue, so undo and redo act on
 * them. The server's answer has to be set before something is asked for.
 */
#pragma once

#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectExtended.h"
#include "boardSupport/BoardTest.h"
#include "core/config/Config.h"
#include "platform/graphics/Images.h"
#include "support/TestServer.h"

namespace vistrel {

/// The board, with a media server whose answers the test decides.
class ObjectFixture : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // This replaces the whole ITEMS entry after the board has started, so these two addresses
        // are its sole content.
        Config::Data["ITEMS"] =
            QJsonObject{{"IMAGEBYKEY", server.address("/get?key=")}, {"IMAGE", server.address("/proxy?")}};
    }

    Ref<SmartObjectsLayer> layer() const { return app->currentPage()->smartObjectsLayer(); }
    Ref<LoadSaveDocument> loadSave() const { return app->currentDocument()->loadSaveDocumentXML(); }
    Ref<UndoQueue> history() const { return app->currentDocument()->undoQueue(); }
    QString written(const Ref<StageObject>& object) const { return loadSave()->getXMLForStageObject(object, true); }

    // The result is null when the loader makes no object, as with a group whose members cannot be
    // read; the callback has then been counted all the same.
    template <class T = StageObjectExtended>
    Ref<T> read(const QString& element)
    {
        return loadSave()
            ->renderSingleXMLObject(Xml::parse(element), {}, {unowned, [this] { ++loadedCalls; }}, false)
            .template as<T>();
    }

    template <class Command, class... Args>
    Ref<Command> record(const Args&... args)
    {
        const auto command = make<Command>(*app, app->currentPage(), args...);
        history()->addCommand(command);
        return command;
    }

    static QByteArray png(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(0x4FA3D9);
        return Images::encodePng(image);
    }

    void serve(const QByteArray& bytes)
    {
        // The bytes are captured by value, as requests arrive after the caller's array may be
        // gone.
        server.answer = [bytes](const TestServer::Request&) { return TestServer::Reply{bytes}; };
    }

    TestServer server;
    int loadedCalls = 0;
};

} // namespace vistrel
