/*
 * Checks how the board hosts tools: placing, loading, saving, copying, undoing and deleting them,
 * and what lies above what when they overlap. Small test tools stand behind their own ids; they
 * record how they were started and count presses, so a test can tell which tool a click reached.
 * State travels from a tool through its host's XML and back into a new instance, and most state
 * tests compare the two ends. Tools load asynchronously, so a test waits until a tool is ready
 * before it reads what the tool restored. Start links and the notice for unavailable tools have
 * fixtures that start the board differently.
 */
#include "board/commands/objects/CommandHideShow.h"
#include "board/controller/NotificationController.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/CopyPaste.h"
#include "board/selection/SelectAndTransform.h"
#include "board/tools/ToolsBridge.h"
#include "board/view/MainSystemHolder.h"
#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "core/models/SelectMediaModel.h"
#include "platform/data/Values.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/TestDesktop.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/quiz/QuizDocClass_583.h"
#include "tools/quiz/_views/QuizMakerModule.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "tools/quiz/_views/QuizModuleSelection.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

using testing::Contains;
using testing::HasSubstr;

namespace {

// Ids under which the ToolHost constructor registers the test tools. The two NoteTool ids differ
// in whether the tool asks for language and config files.
constexpr int NOTE = 9001, WITHOUT_FILES = 9002, WITH_FLYOUT = 9003, WITH_LIST = 9004;

// The smallest tool with a state: a single string. The state reaches it in one of three ways:
// appInit sets "fresh" if none is announced; otherwise setLoadedData restores it, or
// startWithoutState sets "fresh" if the announced state cannot be used. The counters tell these
// apart.
class NoteTool final : public ToolAppBase {
public:
    explicit NoteTool(bool needsFiles)
    {
        _loadLanguage = _loadConfig = needsFiles;
        _checkForInfo = true;
    }
    QString saveState() override { return jsonObjectToXMLstring(QJsonObject{{"note", note}}); }
    void activateListeners(bool state) override { listening = state; }

    using ToolAppBase::id;
    QString note;
    int starts = 0, restores = 0;
    bool listening = false;
    // Empty until appInit has run, so "told that no state follows" differs from "not started yet".
    std::optional<bool> toldStateFollows;

private:
    void appInit() override
    {
        ++starts;
        // Recorded at the start, before any state is handed over; with a state announced, the note
        // stays empty until one of the two methods below fills it.
        toldStateFollows = stateFollows();
        if (!stateFollows())
            note = "fresh";
    }
    void setLoadedData(const Xml& state) override
    {
        // The reverse of saveState(). A missing "note" gives an empty string, not "fresh".
        note = XMLtoJsonObject(state)["note"].toString();
        ++restores;
    }
    void startWithoutState() override { note = "fresh"; }
};

/// A tool that counts the presses on its buttons.
class CountingTool : public ToolAppBase {
public:
    CountingTool() { _loadLanguage = _loadConfig = false; }

    int clicks = 0;

protected:
    // Buttons made here share one count, so a test learns that the tool took a press, not which
    // button did.
    Ref<ZdButton> countedButton(const QString& label, double width, double height)
    {
        return make<ZdButton>(ZdButton::Options{
            .label = label, .width = width, .height = height, .onClick = {this, [this] { ++clicks; }}});
    }
};

/// A tool with a face and a settings flyout that opens upwards from its bottom right corner, as most tools have.
class FlyoutTool final : public CountingTool {
public:
    // Has to be declared before the flyout, whose initializer uses it as content: members are
    // initialized in the order of their declaration.
    Ref<ZdButton> option = countedButton("Option", 200, 200);
    Ref<ZdFlyoutArea> flyout =
        make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = option, .anchor = QRectF(780, 500, 30, 30)});

private:
    void appInit() override
    {
        // An opaque face of 850 by 500, so that a tool placed over another one really hides it in
        // the pixel checks.
        graphics().fillRect({0, 0, 850, 500}, 0xFFFFFF);
        addChild(flyout);
    }
};

/// A tool whose face is one button, with a choice in its bottom bar whose list slides out upwards over the face.
class ListTool final : public CountingTool {
public:
    // Fills the whole face, so a press that the list does not take is counted by the tool it falls
    // on.
    Ref<ZdButton> face = countedButton("Face", 850, 500);
    Ref<ZdComboBox> songs = make<ZdComboBox>(ZdComboBox::Options{.direction = ZdComboBox::Direction::Up});

private:
    void appInit() override
    {
        addChild(face);
        // At 465 of a face 500 high the box sits near the bottom. Three items of 40 need 120, so
        // the open list reaches up over the face.
        addChild(songs)->setPosition(300, 465);
        for (const QString& song : {"Frère Jacques", "Old MacDonald", "Jingle Bells"})
            songs->addItem(make<ZdComboBoxTextItem>(song, 138, 40));
    }
};

// Builds a tool's element as a lesson holds it. The id is filled in before the state is appended,
// so percent signs in the escaped state are not taken for placeholders.
QString element(int id, const QString& state)
{
    return QString(R"(<object objectType="externalApplication" id="%1" saveStateEnabled="true" x="40" y="50" )"
                   R"(scaleX="1" scaleY="1"><![CDATA[)")
               .arg(id) +
           escape(state) + "]]></object>";
}

// For hosts whose id is registered with NoteTool. It also works while the tool is still loading,
// which the tests on undoing during loading use.
Ref<NoteTool> noteOf(const Ref<StageObjectTool>& host)
{
    return host->tool().as<NoteTool>();
}

} // namespace

class ToolHost : public ToolTest {
protected:
    // The fixture is constructed before SetUp runs, so the ids are registered by then. The flag
    // behind an id is passed on to NoteTool's constructor.
    ToolHost()
    {
        TabletToolLoader::add<NoteTool>(NOTE, false);
        TabletToolLoader::add<NoteTool>(WITHOUT_FILES, true);
        TabletToolLoader::add<FlyoutTool>(WITH_FLYOUT);
        TabletToolLoader::add<ListTool>(WITH_LIST);
    }
    const QString stored = ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"note", "kept"}});
};

TEST_F(ToolHost, ANewToolIsCentredAndComesBackWithItsStateAndPlace)
{
    auto host = placeTool(NOTE);
    EXPECT_EQ(noteOf(host)->toldStateFollows, false);
    EXPECT_EQ(host->getBounds(host->parent()).center(), app->getCenterPoint());
    // The menu bar hangs below the 500 high face and adds 35, which makes the hosted tool 850 by
    // 535.
    EXPECT_EQ(findByName("mainMenu")->getBounds(host), QRectF(0, 500, 850, 35));

    // Letters outside ASCII test the encoding, and "]]>" would end the CDATA section early if it
    // were written unescaped.
    noteOf(host)->note = "é €]]>";
    host->setPosition(12, 34);
    // The state is escaped twice, once in its own XML and once in the element. The opening brace
    // becomes %7B and then %257B; é becomes %E9 and then %25E9.
    EXPECT_THAT(host->saveXML().toStdString(), HasSubstr("%257B%2522note%2522%253A%2522%25E9%2520%25u20AC"));
    host = reopen(host);
    EXPECT_EQ(noteOf(host)->note, "é €]]>");
    EXPECT_EQ(QPointF(host->x(), host->y()), QPointF(12, 34));
    // The reopened host holds a new instance, so the counts are its own: started once, restored
    // once.
    EXPECT_EQ(std::pair(noteOf(host)->starts, noteOf(host)->restores), std::pair(1, 1));
    EXPECT_EQ(noteOf(host)->toldStateFollows, true);
}

TEST_F(ToolHost, ToolsPlacedOntoOneAnotherStepAsideSoThatTheirTopsShowAndStayOnThePage)
{
    const QRectF page = app->myZoomPan->pageOnStage().value_or(QRectF());
    std::vector<QRectF> placed;
    for (int count = 0; count < 3; ++count) {
        const auto host = placeTool(NOTE);
        placed.push_back(host->getBounds(stage));
        EXPECT_LE(host->controlsOnStage().value_or(QRectF()).bottom(), page.bottom() + 0.5) << count;
        if (count == 0)
            EXPECT_EQ(host->getBounds(host->parent()).center(), app->getCenterPoint()) << "the first one is centred";
    }
    saveScreenshot("tools-stacked");
    // Placed at the same centre, the second tool steps 30 right and 30 down, which leaves a strip
    // of the first one's top in sight.
    EXPECT_EQ(placed.at(1).topLeft() - placed.at(0).topLeft(), QPointF(30, 30));
    // One step further down its row would leave the page: the third goes as far as the page lets it.
    ASSERT_GT(placed.at(2).bottom() + 30, page.bottom());
    EXPECT_EQ(placed.at(2).topLeft(), placed.at(1).topLeft());
}

TEST_F(ToolHost, AToolThatCannotTellItsStateKeepsTheStoredOne)
{
    // 496 is a tool of other versions that tablets lack: the desktop does not speak of tablets.
    for (const int id : {NOTE, WITHOUT_FILES, 0, 604, 496}) {
        SCOPED_TRACE(id);
        const auto host = readTool(element(id, stored));
        // Asked before any reply has arrived: a lesson saved at this moment must not lose the
        // state of a tool that is still loading.
        EXPECT_TRUE(host->saveXML().contains(escape(stored))) << "while loading";
        awaitReplies();
        advance(1s);
        EXPECT_TRUE(host->saveXML().contains(escape(stored)));
        if (id == WITHOUT_FILES)
            EXPECT_THAT(shownTexts(), Contains("The tool could not be loaded"));
        if (id == 0 || id == 604 || id == 496)
            EXPECT_THAT(shownTexts(), Contains("This tool is not available in this version."));
        saveScreenshot(QString("tool-host-%1").arg(id));
        // Takes the tool's message off the stage, so the next round cannot find the text of this
        // one.
        host->destroy();
    }
    // The id can be replaced on reading: 538 comes out as 402.
    EXPECT_EQ(readTool(element(538, stored))->id(), 402);
}

// A start link may place a tool without saving of state; what the teacher made in it is saved all the same.
TEST_F(ToolHost, AToolPlacedWithoutSavingOfStateKeepsWhatTheTeacherChanged)
{
    const auto command = make<CommandToolAdd>(*app, app->currentPage(), NOTE, false, false);
    // The command returns its host at once, while the tool is still loading; onceReady waits for
    // it.
    const auto host = onceReady(command->reference().as<StageObjectTool>());
    const QString untouched = host->saveXML();
    // While saving is off and nothing has changed, the element has no state at all, not even an
    // empty one.
    EXPECT_THAT(untouched.toStdString(), HasSubstr(R"(saveStateEnabled="false")"));
    EXPECT_FALSE(untouched.contains("CDATA"));

    // No press is simulated and no change reported: the differing state alone makes the host write
    // it from here on.
    noteOf(host)->note = "made in class";
    EXPECT_EQ(noteOf(reopen(host))->note, "made in class");

    // Among the element's attributes, "true" occurs once, in saveStateEnabled, so the replacement
    // switches off the saving and leaves the state in place.
    const auto read = onceReady(readTool(QString(element(NOTE, stored)).replace("true", "false")));
    EXPECT_EQ(noteOf(read)->note, "fresh") << "a state that saving was off for is not read";
    EXPECT_FALSE(read->saveXML().contains("CDATA"));
}

TEST_F(ToolHost, AnIdThatSharesAClassKeepsItsOwnId)
{
    // The class is registered under 400 but asked for by 285. The host must find the shared class
    // without taking over its id, in the tool as well as in the saved element.
    TabletToolLoader::add<NoteTool>(400, false);
    const auto host = onceReady(readTool(element(285, stored)));
    EXPECT_EQ(noteOf(host)->id, 285) << "it reads the files of its own id";
    EXPECT_EQ(noteOf(host)->note, "kept");
    EXPECT_THAT(host->saveXML().toStdString(), HasSubstr(R"(id="285")"));
}

TEST_F(ToolHost, ADamagedStateStartsTheToolFresh)
{
    // XML that breaks off, whole XML with broken JSON inside, and no state at all. Each must end
    // in a started tool, not in one that waits for its state.
    for (const char* state : {"<saveState><savedData", "<saveState><savedData data='{'/></saveState>", ""}) {
        const auto host = onceReady(readTool(element(NOTE, state)));
        EXPECT_EQ(noteOf(host)->note, "fresh") << state;
    }
}

TEST_F(ToolHost, AStateThatCannotBeReadIsKeptUntilTheToolChanges)
{
    // XML whose content the tool cannot take, and no XML at all.
    for (const QString damaged : {"<saveState><savedData data='{'/></saveState>", "<saveState><savedData"}) {
        SCOPED_TRACE(damaged.toStdString());
        const auto host = onceReady(readTool(element(NOTE, damaged)));
        EXPECT_EQ(noteOf(host)->note, "fresh");
        // The notice may come after the tool is ready, hence the wait instead of a single look.
        EXPECT_TRUE(waitFor([&] { return bool(findByText(Config::text("not_sub_load_tool_state_unread"))); }));
        advance(std::chrono::seconds(2));
        saveScreenshot("tool-state-unread");
        // The whole content of the element, as it was read.
        const QString kept = escape(damaged) + "]]>";
        // Saved twice, because the first save must not use up or replace the content that is being
        // kept.
        for (int save = 0; save < 2; ++save)
            EXPECT_THAT(host->saveXML().toStdString(), HasSubstr(kept.toStdString())) << "save " << save;
        // What changes by itself, as a running clock does, is no change of the teacher's.
        noteOf(host)->note = "ticked";
        // Lets the document look for changes now. The note differs from the start, but nobody has
        // touched the tool, so the unread state stays.
        app->currentDocument()->noteToolChanges();
        EXPECT_THAT(host->saveXML().toStdString(), HasSubstr(kept.toStdString()));
        // Reports that the teacher has reached the tool. This has to come before the note changes:
        // the same kind of change as "ticked" now counts, and the kept content is given up.
        noteOf(host)->noteReached();
        noteOf(host)->note = "new";
        EXPECT_TRUE(host->saveXML().contains("new"));
        // Changed once, the tool's own state is written from then on, whatever it tells.
        noteOf(host)->note = "fresh";
        // "fresh" is the very state the tool started with. Going back to it must not bring the
        // unreadable content back.
        const QString saved = host->saveXML();
        EXPECT_TRUE(saved.contains("fresh"));
        EXPECT_FALSE(saved.contains(kept));
        host->destroy();
        // Clears the notice, or the wait in the next round would be met by the one from this
        // round.
        app->notificationController->clearAll();
    }
}

TEST_F(ToolHost, ADuplicatedPageHasTheToolWithItsState)
{
    const auto original = noteOf(placeTool(NOTE));
    original->note = "é €";
    const auto pages = app->currentDocument()->pageManager();
    pages->duplicatePage(app->currentPage());
    // Until the copy is shown, the search may still return the original, so the wait goes on until
    // a different tool is found and has finished loading.
    ASSERT_TRUE(waitFor([&] { return find<NoteTool>() && find<NoteTool>() != original && find<NoteTool>()->ready(); }));
    EXPECT_EQ(find<NoteTool>()->note, "é €");
}

TEST_F(ToolHost, ACopiedToolHasItsState)
{
    const auto host = placeTool(NOTE);
    noteOf(host)->note = "é €";
    // Copying works on the selection, so the transform tool is made active and given the host as
    // its target first.
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTRANSFORM);
    app->mySat->transformToolSetTarget(host, false);
    app->myCopyPaste->copyToVistrelClipBoard();
    app->myCopyPaste->pasteFromVistrelClipBoard();
    // The order in which the two tools are found says nothing about which is the copy, so both
    // have to be ready, and both are checked for the note below.
    const auto copy = [&] {
        const auto tools = findAll<NoteTool>();
        return tools.size() == 2 && tools[0]->ready() && tools[1]->ready();
    };
    ASSERT_TRUE(waitFor(copy));
    for (const auto& tool : findAll<NoteTool>())
        EXPECT_EQ(tool->note, "é €");
}

TEST_F(ToolHost, CentringOnAToolIsOneUndoStepAndRenderingIsNone)
{
    const auto host = placeTool(NOTE);
    // Moves the tool off the centre; otherwise centring on it would have nothing to do and undoing
    // it would prove nothing.
    host->setPosition(host->position() + QPointF(300, 200));
    const QPoint before = centerOf(host).toPoint();
    app->myToolsManager->moveVistrelToToolCenter(host->tool());
    advance(2s);
    EXPECT_NEAR(centerOf(host).x(), 1366 / 2, 2); // NOLINT(bugprone-integer-division): a whole pixel
    // Rendered after the centring and before the undo. If rendering made an undo step of its own,
    // the undo would take that back and the board would stay centred.
    const auto copy = app->myToolsManager->renderXMLtoCanvas(Xml::parse(element(NOTE, stored))).as<StageObjectTool>();
    app->currentDocument()->undoQueue()->undo();
    advance(2s);
    EXPECT_EQ(centerOf(host).toPoint(), before);
    // Both tools are still on the page, so the undo reached neither the placing nor the rendering.
    EXPECT_TRUE(host->stage() && copy->stage());
}

TEST_F(ToolHost, AnOpenFlyoutLiesAboveTheToolsPlacedLaterWhichKeepTheirOrder)
{
    const auto first = placeTool(WITH_FLYOUT);
    const auto tool = first->tool().as<FlyoutTool>();
    const auto later = placeTool(WITH_FLYOUT);
    // Taken from the first tool's corner, the later face spans 400 to 1250 across and -100 to 400
    // down at scale 1, over the flyout anchored at 780, 500.
    later->setPosition(first->position() + QPointF(400, -100));
    const auto layer = app->currentPage()->smartObjectsLayer();
    // Reads the layer's children in their actual order, to show that an open flyout is lifted
    // without its tool being moved in the layer. The order is saved with the lesson, so moving the
    // tool would change the lesson.
    const auto order = [&] {
        std::vector<Ref<StageObject>> objects;
        for (const auto& child : layer->children())
            objects.push_back(child.as<StageObject>());
        return objects;
    };
    tool->flyout->open();
    const QPointF option = centerOf(tool->option);
    ASSERT_TRUE(later->getBounds(stage).contains(option)) << "the later tool lies over that place";
    // Taken before the later tool is painted in another colour. If that tool covered the flyout,
    // this pixel would turn to 0x123456.
    const Rgb optionColour = pixel(option);
    later->tool()->graphics().fillRect({0, 0, 850, 500}, 0x123456);
    EXPECT_EQ(pixel(option), optionColour) << "the later tool does not cover the flyout";
    click(option);
    EXPECT_EQ(tool->clicks, 1);
    saveScreenshot("tool-host-flyout-on-top");
    EXPECT_EQ(order(), (std::vector<Ref<StageObject>>{first, later}));
    EXPECT_THAT(first->saveXML().toStdString(), HasSubstr(R"(order="0")"));

    // A tool placed meanwhile lies above the first tool, and under its open flyout.
    const auto third = placeTool(WITH_FLYOUT);
    third->setPosition(later->position());
    EXPECT_EQ(order(), (std::vector<Ref<StageObject>>{first, later, third}));
    click(option);
    EXPECT_EQ(tool->clicks, 2);

    tool->flyout->close();
    EXPECT_NE(pixel(option), optionColour);
    click(option);
    EXPECT_EQ(tool->clicks, 2) << "closed, the flyout takes no press";

    // The open flyout of a deleted tool is gone with it.
    tool->flyout->open();
    // Constructing the command already hides the tool. It is kept out of the undo queue and undone
    // directly below.
    const auto trash = make<CommandHideShow>(*app, app->currentPage(), first, false);
    click(option);
    EXPECT_EQ(tool->clicks, 2);
    trash->undo();
    click(option);
    EXPECT_EQ(tool->clicks, 3);
    // Destroyed while open, the flyout must also disappear from the place above the tools to which
    // it was lifted.
    tool->flyout->destroy();
    click(option);
    EXPECT_EQ(tool->clicks, 3);
}

TEST_F(ToolHost, AnOpenListLiesAboveTheToolsPlacedLaterUntilItHasSlidBackIn)
{
    const auto first = placeTool(WITH_LIST);
    const auto tool = first->tool().as<ListTool>();
    const auto later = placeTool(WITH_LIST);
    const auto over = later->tool().as<ListTool>();
    // Raised by 100, the later tool with its menu bar ends at 535 - 100 = 435 in the first tool's
    // terms. It covers the upper part of the list but not the box, which starts at 465.
    later->setPosition(first->position() + QPointF(0, -100));
    tool->songs->open();
    advance(1s);
    const QPointF song = centerOf(tool->songs->items()[0]->view());
    ASSERT_TRUE(later->getBounds(stage).contains(song)) << "the later tool lies over the list";
    ASSERT_FALSE(later->getBounds(stage).contains(tool->songs->localToGlobal({70, 13}))) << "but not over the box";
    saveScreenshot("tool-host-list-on-top");
    click(song);
    EXPECT_EQ(over->clicks, 0) << "the press went to the later tool under the list";
    ASSERT_TRUE(tool->songs->selectedItem());
    EXPECT_EQ(tool->songs->selectedItem()->text(), "Frère Jacques");

    // Choosing an item closes the list, and the second lets it slide back in. The same point then
    // belongs to the later tool's face.
    advance(1s);
    EXPECT_FALSE(tool->songs->isOpen());
    click(song);
    EXPECT_EQ(over->clicks, 1) << "slid back in, the list takes no press";
    // The tool's own face lies under the list too, and must not have received either press.
    EXPECT_EQ(tool->clicks, 0);
}

TEST_F(ToolHost, AListWithNoRoomAboveItsBoxOnThePageSlidesOutBelowIt)
{
    const auto host = placeTool(WITH_LIST);
    const auto songs = host->tool().as<ListTool>()->songs;
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    const QPointF placed = host->position();
    // Moves the host so that the box's top edge lands at the given height on the stage. The shift
    // is the difference of two converted points, which stays right when the page is zoomed or
    // scrolled.
    const auto boxAt = [&](double top) {
        const QPointF box = songs->localToGlobal({0, 0});
        const auto parent = host->parent();
        host->setPosition(host->position() + parent->globalToLocal({box.x(), top}) - parent->globalToLocal(box));
    };
    // Unites the items' bounds on the stage. The empty rectangle it starts from adds nothing to
    // the union.
    const auto itemsShown = [&] {
        QRectF shown;
        for (const auto& item : songs->items())
            shown |= item->view()->getBounds(stage);
        return shown;
    };
    // The page's top edge, and a tool dragged up against it, as the sequencer at the top of the page.
    boxAt(page.top() + 60);
    // At scale 1 the three items need 120, twice the 60 left between the page's top and the box,
    // so the list has to turn downwards.
    songs->open();
    advance(1s);
    saveScreenshot("tool-host-list-below");
    // 27 down from the box's corner is taken as its lower edge, with one pixel allowed for
    // rounding.
    EXPECT_GE(itemsShown().top(), songs->localToGlobal({0, 27}).y() - 1) << "below the box";
    EXPECT_TRUE(page.contains(itemsShown()));
    click(centerOf(songs->items()[2]->view()));
    ASSERT_TRUE(songs->selectedItem());
    EXPECT_EQ(songs->selectedItem()->text(), "Jingle Bells");

    // Back where there is room above, it slides out upwards again.
    advance(1s);
    host->setPosition(placed);
    songs->open();
    advance(1s);
    EXPECT_LE(itemsShown().bottom(), songs->localToGlobal({0, 0}).y() + 1) << "above the box";
}

TEST_F(ToolHost, AListOfABoxDraggedPartlyOverThePagesEdgeOpensWholeOnThePage)
{
    const auto host = placeTool(WITH_LIST);
    const auto songs = host->tool().as<ListTool>()->songs;
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    // Measured between two converted points, so the box's 140 are given in stage pixels at
    // whatever scale the page is shown.
    const double width = songs->localToGlobal({140, 0}).x() - songs->localToGlobal({0, 0}).x();
    // Where the box's top left corner is dragged to: a third of it past the right or the left edge, or past the
    // top right corner.
    for (const QPointF corner :
         {QPointF(page.right() - width * 2 / 3, page.center().y()), QPointF(page.left() - width / 3, page.center().y()),
          QPointF(page.right() - width * 2 / 3, page.top() - 10)}) {
        const QPointF box = songs->localToGlobal({0, 0});
        const auto parent = host->parent();
        host->setPosition(host->position() + parent->globalToLocal(corner) - parent->globalToLocal(box));
        songs->open();
        advance(1s);
        QRectF shown;
        for (const auto& item : songs->items())
            shown |= item->view()->getBounds(stage);
        EXPECT_TRUE(page.contains(shown)) << corner.x() << "," << corner.y() << ": " << shown.x() << "," << shown.y()
                                          << " " << shown.width() << "×" << shown.height();
        // Pressing the second item where it is drawn shows that the shifted list also takes its
        // presses there.
        click(centerOf(songs->items()[1]->view()));
        ASSERT_TRUE(songs->selectedItem());
        EXPECT_EQ(songs->selectedItem(), songs->items()[1]);
        // Lets the list slide back in before the box is dragged to its next corner.
        advance(1s);
    }
}

// The board holds back its keys while a question is up, so a tool's question must show where another tool covers it.
TEST_F(ToolHost, AToolsQuestionLiesAboveTheToolsPlacedLater)
{
    const auto first = placeTool(WITH_FLYOUT);
    const auto later = placeTool(WITH_FLYOUT);
    int answered = 0;
    // The tool itself is passed as the stage, which ties the question to that tool although
    // another one covers it.
    const auto question = ZdAlert::show({.stage = first->tool(),
                                         .title = "Leave the quiz?",
                                         .buttons = {{.title = "Leave", .callBack = {unowned, [&] { ++answered; }}}}});
    ASSERT_TRUE(later->getBounds(stage).contains(centerOf(question->prompt)));
    saveScreenshot("tool-host-question-on-top");
    const auto leave = findByText("Leave");
    ASSERT_TRUE(leave);
    EXPECT_TRUE(question->prompt->contains(leave)) << "the topmost text is the question's";
    click(leave);
    EXPECT_EQ(answered, 1);
}

TEST_F(ToolHost, AQuestionOfAToolOutOfViewIsBroughtIntoViewAndTheToolStaysWhereItIs)
{
    const auto host = placeTool(WITH_FLYOUT);
    const auto ask = [&] {
        return ZdAlert::show({.stage = Ref<DisplayObjectContainer>(host->tool()),
                              .title = "Stop the game?",
                              .buttons = {{"Yes"}, {"No"}}});
    };
    // The part of the stage where a question can be seen: below the top bar and above the menu
    // bar.
    const auto view = [&] {
        return QRectF(0, Config::topBarMenuSize, stage->stageWidth(),
                      stage->stageHeight() - Config::topBarMenuSize - app->getMenuBarHeight());
    };
    // Measures the question once the board has stopped moving, then removes it, so each call
    // leaves no question behind for the next.
    const auto shown = [&](const Ref<AlertPair>& question) {
        advance(2s);
        const QRectF prompt = question->prompt->getBounds(stage);
        ZdAlert::removeAlert(question);
        // Kept against the page's edge, it may reach past it by a rounding.
        return view().adjusted(-1, -1, 1, 1).contains(prompt);
    };
    // In view, the board stays as it is.
    const QPointF before = app->mainSystemHolder->position();
    EXPECT_TRUE(shown(ask()));
    EXPECT_EQ(app->mainSystemHolder->position(), before);

    // Scrolled away, and zoomed in away from it: the board brings the question into view.
    host->setPosition(host->position() + QPointF(3000, 1800));
    // Saved after the tool has been moved away. Comparing it at the end shows that the board was
    // moved to the question, not the tool.
    const QString placed = host->saveXML();
    EXPECT_TRUE(shown(ask())) << "scrolled away";
    app->myZoomPan->zoomAndPan(3, {-2500, -1500}, 0s);
    advance(1s);
    // Makes sure that the tool is really out of sight, without which the check after it would say
    // nothing.
    ASSERT_FALSE(view().intersects(host->getBounds(stage)));
    EXPECT_TRUE(shown(ask())) << "zoomed away";
    EXPECT_EQ(host->saveXML(), placed) << "the lesson keeps the tool where it was";
}

// A tool dragged past the page's edge keeps its question against that edge, where the teacher sees it: the board
// stays as it is, rather than turning its page aside to centre a question that already showed.
TEST_F(ToolHost, AQuestionKeptAgainstThePagesEdgeLeavesTheBoardAsItIs)
{
    for (const QSize size : {QSize(1280, 800), QSize(1366, 768), QSize(1024, 768)}) {
        resize(size);
        advance(1s);
        const auto host = placeTool(WITH_FLYOUT);
        host->setScale(0.5);
        const QRectF page = *ZdFlyoutArea::pageOnStage();
        // The share of the tool's width that lies past the edge, negative for the left one. With a
        // width of 300, -1/3 puts its left side 100 before the page's left; 1/3 puts it 200 before
        // the page's right, so 100 hang over.
        for (const double past : {-1.0 / 3, 1.0 / 3}) {
            const QRectF bounds = host->getBounds(stage);
            const double left =
                past < 0 ? page.left() + bounds.width() * past : page.right() - bounds.width() * (1 - past);
            host->setPosition(host->position() + host->parent()->globalToLocal({left, bounds.top()}) -
                              host->parent()->globalToLocal(bounds.topLeft()));
            advance(500ms);
            // Read after the drag has settled and before the question is shown, so a difference
            // can only come from the question.
            const QPointF before = app->mainSystemHolder->position();
            const auto question = ZdAlert::show({.stage = Ref<DisplayObjectContainer>(host->tool()),
                                                 .title = "Stop the game?",
                                                 .buttons = {{"Yes"}, {"No"}}});
            advance(2s);
            const QRectF prompt = question->prompt->getBounds(stage);
            ZdAlert::removeAlert(question);
            EXPECT_EQ(app->mainSystemHolder->position(), before) << size.width() << " " << past;
            EXPECT_TRUE(page.adjusted(-1, -1, 1, 1).contains(prompt)) << size.width() << " " << past;
        }
        // A tool left on the page would make the one placed for the next size step aside from the
        // centre.
        host->destroy();
    }
}

TEST_F(ToolHost, UndoSilencesTheToolAndRedoWakesIt)
{
    const auto tool = noteOf(placeTool(NOTE));
    const auto queue = app->currentDocument()->undoQueue();
    queue->undo();
    // The reference held here keeps the tool alive while it is off the stage, so it can be asked
    // whether it was told to stop listening.
    EXPECT_FALSE(tool->listening || tool->stage());
    queue->redo();
    EXPECT_TRUE(tool->listening && tool->stage());
    // Redo brings back the same instance without a second start, which would have reset its note.
    EXPECT_EQ(tool->starts, 1);
}

TEST_F(ToolHost, ARemovedToolLeavesNothingAtTheStageAndComesBackWithinReach)
{
    const auto host = placeTool(WITH_FLYOUT);
    // Asking also clears the answer, so the first call drops earlier presses and the second tells
    // about this click alone.
    const auto reached = [&] {
        host->tool()->takeReached();
        click(host->tool()->localToGlobal({400, 250}));
        return host->tool()->takeReached();
    };
    EXPECT_TRUE(reached());
    const auto queue = app->currentDocument()->undoQueue();
    queue->undo();
    EXPECT_FALSE(stage->hasEventListenersOf(host.get()));
    queue->redo();
    EXPECT_TRUE(reached());
    // Deleted by the teacher, it waits in the trash can for an undo.
    queue->addCommand(make<CommandHideShow>(*app, app->currentPage(), host));
    // In the trash can the tool still exists for the undo, but must have no listener left at the
    // stage.
    EXPECT_FALSE(host->stage());
    EXPECT_FALSE(stage->hasEventListenersOf(host.get()));
    queue->undo();
    EXPECT_TRUE(reached());
    host->destroy();
    EXPECT_FALSE(stage->hasEventListenersOf(host.get()));
}

TEST_F(ToolHost, AToolUndoneOrDeletedWhileItLoadsStartsOnlyIfItComesBack)
{
    // addTool returns before the tool has loaded, so the undo reaches it while its replies are
    // outstanding.
    const auto undone = noteOf(addTool(NOTE));
    app->currentDocument()->undoQueue()->undo();
    const auto host = readTool(element(NOTE, stored));
    const auto deleted = noteOf(host);
    host->destroy();
    // The replies arrive after both tools are gone from the page, and neither may start from them.
    awaitReplies();
    advance(1s);
    EXPECT_EQ(undone->starts + deleted->starts, 0);

    // The tool starts as soon as it is back: no time is advanced before the check.
    app->currentDocument()->undoQueue()->redo();
    EXPECT_EQ(undone->starts, 1);
}

TEST_F(ToolHost, TheBridgeOpensEachMediaBrowserAndHandsBackTheCancel)
{
    QStringList answers;
    for (const char* type : {"image", "illustration", "audio", "video", "pdf"}) {
        const auto request = make<SelectMediaModel>(app->currentDocument(), type);
        // Cancelling is reported through onError. The callback refers to the loop's variable, so
        // it has to run within its own round, before the next type is set.
        request->onError = {unowned, [&] { answers << type; }};
        app->myToolsManager->showMediaBrowser(request);
        advance(1s);
        click(QPointF(1300, 60));
        advance(1s);
    }
    // "pdf" is asked for as well but gives no answer to the press at this place.
    EXPECT_EQ(answers, QStringList({"image", "illustration", "audio", "video"}));
}

/// The board as a start link opens it, with a tool named in its page parameters.
class StartLink : public ToolTest, public testing::WithParamInterface<int> {
protected:
    // Starts nothing, because the variant differs from test to test; each one calls start()
    // itself.
    void SetUp() override {}
    void start(Variant variant)
    {
        startBoard({.variant = variant, .pageParameters = {{"toolIDtoLoad", QString::number(GetParam())}}});
        advance(1s);
    }
    std::vector<Ref<StageObject>> placed() const
    {
        return app->currentPage()->smartObjectsLayer()->listObjects({StageObjectTypes::EXTERNALAPPLICATION_OBJECT});
    }
};

TEST_P(StartLink, APlacedToolKeepsWhatTheTeacherMadeInItAndTheTabletPlacesNone)
{
    start(Variant::Desktop);
    ASSERT_EQ(placed().size(), 1U);
    const auto host = onceReady(placed().front().as<StageObjectTool>());
    EXPECT_EQ(app->currentDocument()->undoQueue()->changeCount(), 0) << "placed without an undo entry";
    // Saving starts switched off, and the saved element below says "true": what the teacher made
    // turned it on.
    EXPECT_FALSE(host->saveStateEnabled());
    QString made;
    if (GetParam() == 506) {
        click(findByName("names"));
        type("Ann, Bob");
        // Undoing one level of escaping leaves the inner one, in which ", " is written as %2C%20.
        made = "Ann%2C%20Bob";
    } else {
        const auto quiz = host->tool().as<QuizDocClass_583>();
        click(quiz->moduleSelection()->tile(0).tile);
        advance(1s);
        click(quiz->moduleManager()->maker()->titleInput());
        type("Birds");
        made = "Birds";
    }
    // Nothing tells the document about the change here; within this time the board has to notice
    // it by itself.
    advance(6s);
    EXPECT_TRUE(app->currentDocument()->hasUnsavedChanges());
    const QString saved = host->saveXML();
    EXPECT_THAT(saved.toStdString(), HasSubstr(R"(saveStateEnabled="true")"));
    EXPECT_THAT(unescape(saved).toStdString(), HasSubstr(made.toStdString()));
    EXPECT_THAT(unescape(reopen(host)->saveXML()).toStdString(), HasSubstr(made.toStdString()));
}

TEST_P(StartLink, TheTabletPlacesNoToolFromTheLink)
{
    start(Variant::Tablet);
    EXPECT_TRUE(placed().empty());
}

// Each StartLink test runs once with either id. A further id would take the quiz branch above
// unless it got one of its own.
INSTANTIATE_TEST_SUITE_P(NamesAndQuiz, StartLink, testing::Values(506, 583));

/// A lesson from a build with more tools, opened on a tablet in Swedish.
class MissingToolNotice : public ToolTest {
protected:
    void SetUp() override { startBoard({.variant = Variant::Tablet, .locale = "sv_SE"}); }
};

TEST_F(MissingToolNotice, TellsInItsOwnWordsAndSizesWhereTheToolIsAndOpensTheStore)
{
    // One message comes with an update button and the other without, and the box is 60 lower
    // without it: 210 instead of 270.
    struct Case {
        int id;
        double boxHeight;
        QString message;
        bool update;
    } cases[] = {
        {9999, 270, "Det här verktyget finns inte i den här versionen.", true},
        {496, 210, "Det här verktyget är tyvärr inte tillgängligt för iOS/Android ännu", false},
    };
    for (const Case& notice : cases) {
        SCOPED_TRACE(notice.id);
        const auto host = onceReady(readTool(element(notice.id, "")));
        advance(1s);
        const auto tool = host->tool();
        Ref<TextField> message;
        for (const auto& field : findAll<TextField>())
            if (tool->contains(field) && field->text() == notice.message)
                message = field;
        ASSERT_TRUE(message) << shownTexts().join(" | ").toStdString();
        const auto box = message->parent().as<Sprite>();
        // Takes the bounds of the box's drawing alone, without its children, and shifts them by
        // the box's offset within the tool.
        const QRectF drawn = box->graphics().bounds(true).value_or(QRectF()).translated(box->getBounds(tool).topLeft() -
                                                                                        box->getBounds(box).topLeft());
        EXPECT_EQ(drawn.size(), QSizeF(420, notice.boxHeight));
        // The middle of the hosted area of 850 by 535, menu bar included: 425 across and 267.5
        // down.
        EXPECT_EQ(drawn.center().x(), 425);
        EXPECT_NEAR(drawn.center().y(), 535 / 2.0, 0.5);
        Ref<ZdButton> update;
        for (const auto& button : findAll<ZdButton>())
            if (tool->contains(button))
                update = button;
        EXPECT_EQ(bool(update), notice.update);
        saveScreenshot(QString("missing-tool-%1").arg(notice.id));
        if (update) {
            EXPECT_EQ(update->getBounds(tool), QRectF(225, 300, 400, 70));
            EXPECT_EQ(update->getButtonText(), "Uppdatera appen för att kunna använda det här verktyget.");
            // Shrinks the bounds from the field's height of 200 to that of its text. With a text
            // height of 120, the lower edge moves up by 80.
            const QRectF text = message->getBounds(tool).adjusted(0, 0, 0, message->textHeight() - 200);
            EXPECT_LE(text.bottom(), update->getBounds(tool).top()) << "the message stands clear of the button";
            // Cleared so that the list afterwards holds just what this press opened.
            testDesktop().openedAddresses.clear();
            click(update);
            EXPECT_EQ(testDesktop().openedAddresses, QStringList{Config::appStoreURL});
            EXPECT_TRUE(Config::appStoreURL.startsWith("http")) << Config::appStoreURL.toStdString();
        }
        host->destroy();
    }
}

} // namespace vistrel
