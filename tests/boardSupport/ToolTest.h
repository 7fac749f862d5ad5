#pragma once

#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "boardSupport/BoardTest.h"

namespace vistrel {

/// The board, for tests of teaching tools.
class ToolTest : public BoardTest {
protected:
    /// Places the tool as the tools window does. It has yet to load.
    Ref<StageObjectTool> addTool(int id)
    {
        const auto command = make<CommandToolAdd>(*app, app->currentPage(), id, true, false);
        app->currentDocument()->undoQueue()->addCommand(command);
        return command->reference().as<StageObjectTool>();
    }

    Ref<StageObjectTool> placeTool(int id) { return onceReady(addTool(id)); }

    /// Reads an element as a document does. The tool has yet to load.
    Ref<StageObjectTool> readTool(const QString& element)
    {
        const auto reader = app->currentDocument()->loadSaveDocumentXML();
        return reader->renderSingleXMLObject(Xml::parse(element), {}, {}, false).as<StageObjectTool>();
    }

    /// Saves the tool, deletes it and opens what was saved.
    Ref<StageObjectTool> reopen(const Ref<StageObjectTool>& host)
    {
        const QString element = host->saveXML();
        host->destroy();
        return onceReady(readTool(element));
    }

    Ref<StageObjectTool> onceReady(const Ref<StageObjectTool>& host)
    {
        if (!waitFor([&] { return host->tool()->ready(); }))
            throw std::runtime_error("Tool " + std::to_string(host->id()) + " does not start");
        return host;
    }
};

} // namespace vistrel
