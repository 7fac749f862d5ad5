/*
 * Supplies the tests of a board's documents with shortcuts to whichever document is current, and
 * with a stage object that can be told to save slowly or to fail. The shortcuts ask the app afresh
 * at each call, so after a change of tab they answer for the other document; a test that still
 * needs the former one has to keep its own reference.
 */
#pragma once

#include "board/Vistrel.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "boardSupport/BoardTest.h"
#include "core/config/Config.h"
#include "platform/data/Xml.h"

namespace vistrel {

/// A red square of 100 by 100 on the current page, whose writing a test can slow down or break.
class Square final : public StageObjectExtended {
public:
    Square(Vistrel& app, QPointF position) : StageObjectExtended(app, app.currentPage()->smartObjectsLayer(), "square")
    {
        _face->graphics().fillRect({0, 0, 100, 100}, 0xFF0000);
        setPosition(position);
    }
    Ref<StageObject> loadXML(const Xml&, bool) override { return this; }

    int writingMilliseconds = 0;
    bool failsToWrite = false;
    int writes = 0;

private:
    // The square joins its layer here and not in the constructor, so making one is enough to put
    // it on the page.
    void onConstructed() override { addToLayer(); }
    Ref<DisplayObject> content() const override { return _face; }
    QString getSaveXMLInternal(int, int, bool) override
    {
        // Counted before the possible throw, so a failed attempt is a write too.
        ++writes;
        // The delay also comes before the throw, so a square can be slow and broken at once.
        Clock::advance(writingMilliseconds);
        if (failsToWrite)
            throw std::runtime_error("broken");
        return QString("\t\t\t<object x=\"%1\" />\n").arg(x());
    }

    Ref<Sprite> _face = addChild(make<Sprite>());
};

class DocumentFixture : public BoardTest {
protected:
    Ref<Document> document() const { return app->currentDocument(); }
    Ref<PageManager> pages() const { return document()->pageManager(); }
    Ref<SmartObjectsLayer> layer() const { return pages()->currentSmartObjectsLayer(); }
    Ref<LoadSaveDocument> loadSave() const { return document()->loadSaveDocumentXML(); }
    Ref<Square> addSquare(QPointF position = {}) { return make<Square>(*app, position); }
    bool shows(const char* key) const { return bool(findByText(Config::text(key))); }
};

} // namespace vistrel
