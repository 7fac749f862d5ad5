// A document file, a copied object or a page copy, read by the board as it opens or pastes them. Objects of a copy are
// deleted again; a whole file replaces the pages of the open document.
#include "board/logic/Document.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/stageObjects/StageObject.h"
#include "boardSupport/BoardTest.h"
#include "fuzz/FuzzSupport.h"
#include "platform/time/EventLoop.h"

namespace vistrel::fuzz {

int document(const std::uint8_t* data, std::size_t size)
{
    BoardDriver& driver = board();
    const QString input = text(data, size);
    const Xml file = Xml::parse(input);
    if (!file)
        return 0;
    const auto reader = driver.app->currentDocument()->loadSaveDocumentXML();
    if (file.child("pages")) {
        reader->renderFullScene(file, true);
        driver.advanceFrames(40);
    } else if (file.name() == "copyData" || file.name() == "xml") {
        if (file.child("page"))
            reader->renderPageFromCopy(input);
        else if (const Ref<StageObject> pasted = reader->renderXMLFromCopy(input)) {
            driver.advanceFrames(4);
            pasted->destroy();
        }
    } else if (const Ref<StageObject> object = reader->renderSingleXMLObject(file, {}, {}, false)) {
        driver.advanceFrames(4);
        object->destroy();
    }
    driver.advanceFrames(2);
    // A program's event loop hands over what pictures and sounds were decoded in the background and frees the decoders
    // that were let go. The fuzzer has no loop of its own, so it lets them through here; otherwise they would pile up.
    (void)driver.waitFor([] { return EventLoop::pendingWork() == 0; }, 1s);
    checkUncaughtErrors();
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::document)
