#pragma once

#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/view/pages/DocumentsTabBar.h"
#include "boardSupport/BoardTest.h"
#include "core/config/Config.h"
#include "platform/text/TextField.h"
#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "plugins/vistrelLoadSave/view/FileInfoEditView.h"

namespace vistrel {

/// The real board and the real services, with the steps that a teacher takes in the file browser.
class FileBrowserFixture : public BoardTest {
protected:
    Ref<LoadSaveManager> files() const { return app->currentDocument()->loadSaveManager(); }
    int objectCount() const { return int(app->currentPage()->smartObjectsLayer()->listObjects().size()); }
    bool browserShows() const { return bool(find<VistrelLoadSaveDocClass>()); }
    static QString say(const QString& key) { return VistrelLoadSaveSimpleBridge::text(key); }

    /// Lets replies come in and animations end.
    void rest()
    {
        for (int round = 0; round < 3; ++round) {
            awaitReplies();
            advance(1s);
        }
    }
    /// Clicks the topmost such text. A document's tab has the same title as its file, and is passed over.
    void choose(const QString& text)
    {
        Ref<TextField> target;
        for (const auto& field : findAll<TextField>()) {
            if (field->text() == text && !(app->mcDocumentTabBar && app->mcDocumentTabBar->contains(field)))
                target = field;
        }
        if (!target)
            throw std::runtime_error(("No \"" + text + "\" among: " + shownTexts().join(" | ")).toStdString());
        click(target);
        rest();
    }
    void drawLine(QPointF from)
    {
        app->myToolManager->setActiveToolTo(ToolManager::TOOLLIJN);
        drag(from, from + QPointF(200, 80));
        app->myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    }

    /// From the save screen to the result of the upload.
    void saveHere(const QString& title)
    {
        choose(say("chooseFolder"));
        fillSaveForm(title);
        choose(say("save"));
    }
    /// From the save screen to a save that finds the services gone, told of it and gone on from.
    void failToSaveHere(const QString& title)
    {
        choose(say("chooseFolder"));
        fillSaveForm(title);
        services.kill();
        choose(say("save"));
        ASSERT_TRUE(findByText(say("saveErrorMessage")));
        goOn();
    }
    void goOn() { choose(Config::text("doorgaan")); }
    /// Gives the id of the new file.
    QString saveAs(const QString& title)
    {
        files()->saveAsFile();
        rest();
        saveHere(title);
        goOn();
        return files()->vistrelFileModel()->dbID;
    }
};

} // namespace vistrel
