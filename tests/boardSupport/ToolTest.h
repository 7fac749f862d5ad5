#pragma once

#include "board/loadSave/LoadSaveDocument.h"
#include "board/loadSave/RecoveryCopies.h"
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "board/tools/ToolsBridge.h"
#include "boardSupport/BoardTest.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "toolFramework/ToolAppBase.h"

#include <functional>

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

    /// Takes a tool's row of controls by its empty end in the transform mode and lets it go low over the board's bar.
    void dragRowDownOverTheBar(const std::function<QRectF()>& row)
    {
        key('S');
        const double x = row().left() + row().width() * 0.75;
        drag({x, row().center().y()}, {x, stage->stageHeight() - 2.0});
    }

    /// Checks that the answer to a tool's own question, asked with the button `ask` and answered with `answer` after
    /// the lessons were looked at while it waited, is a change of a lesson saved before: the answer is pressed on a
    /// notice over the window, outside the tool, and the look has used up what the tool was touched before.
    void expectAnAnswerAfterALookToChangeTheLesson(const QString& ask, const QString& answer)
    {
        const auto lesson = app->currentDocument();
        lesson->noteToolChanges();
        lesson->markSaved();
        click(findByText(ask));
        advance(RecoveryCopies::CHECK_INTERVAL + std::chrono::seconds(1));
        EXPECT_FALSE(lesson->hasUnsavedChanges());
        click(findByText(answer));
        advance(RecoveryCopies::CHECK_INTERVAL + std::chrono::seconds(1));
        EXPECT_TRUE(lesson->hasUnsavedChanges());
    }

    /// Reads an element as a document does. The tool has yet to load.
    Ref<StageObjectTool> readTool(const QString& element)
    {
        const auto reader = app->currentDocument()->loadSaveDocumentXML();
        return reader->renderSingleXMLObject(Xml::parse(element), {}, {}, false).as<StageObjectTool>();
    }

    /// The element of a saved tool with that state, as a document holds it. The tool has yet to load.
    Ref<StageObjectTool> readTool(int id, const QString& state)
    {
        return readTool(QString(R"(<object objectType="externalApplication" saveStateEnabled="true" scaleX="1" )"
                                R"(scaleY="1" id="%1">)")
                            .arg(id) +
                        escape(state) + "</object>");
    }
    Ref<StageObjectTool> readTool(int id, const QJsonObject& state)
    {
        return readTool(id, ToolAppBase::jsonObjectToXMLstring(state));
    }

    /// Tools that start after this read their configuration file as the change leaves it, for the rest of the test.
    void changeConfig(int id, std::function<void(QJsonObject&)> change)
    {
        app->myToolsManager = make<ChangedConfigBridge>(*app, id, std::move(change));
    }
    /// Tools that start after this read their language file as the change leaves it, for the rest of the test.
    void changeLanguage(int id, std::function<void(LanguageObject&)> change)
    {
        app->myToolsManager = make<ChangedConfigBridge>(*app, id, nullptr, std::move(change));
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

private:
    class ChangedConfigBridge final : public ToolsBridge {
    public:
        ChangedConfigBridge(Vistrel& mainApp, int id, std::function<void(QJsonObject&)> change,
                            std::function<void(LanguageObject&)> changeTexts = nullptr)
            : ToolsBridge(mainApp), _id(id), _change(std::move(change)), _changeTexts(std::move(changeTexts))
        {}

        void getConfig(int toolID, const OnLoaded<QJsonValue>& onComplete, const OnError& onError) override
        {
            if (toolID != _id || !_change)
                return ToolsBridge::getConfig(toolID, onComplete, onError);
            const auto change = [this, onComplete](const QJsonValue& value) {
                QJsonObject config = value.toObject();
                _change(config);
                onComplete(config);
            };
            ToolsBridge::getConfig(toolID, OnLoaded<QJsonValue>{this, change}, onError);
        }

        void getLanguage(int toolID, const QString& type, const OnLoaded<Ref<LanguageObject>>& onComplete,
                         const OnError& onError) override
        {
            if (toolID != _id || !_changeTexts)
                return ToolsBridge::getLanguage(toolID, type, onComplete, onError);
            const auto change = [this, onComplete](const Ref<LanguageObject>& texts) {
                _changeTexts(*texts);
                onComplete(texts);
            };
            ToolsBridge::getLanguage(toolID, type, OnLoaded<Ref<LanguageObject>>{this, change}, onError);
        }

    private:
        int _id;
        std::function<void(QJsonObject&)> _change;
        std::function<void(LanguageObject&)> _changeTexts;
    };
};

/// The fixture on the tablet, whose screen is less wide than the page, so that a band dims a strip between the page
/// and the bar.
template <class Fixture>
class OnTablet : public Fixture {
protected:
    void SetUp() override
    {
        this->resize({1280, 800});
        this->startBoard({.variant = Variant::Tablet});
    }
};

} // namespace vistrel
