/*
 * Tests the mind map tool, mostly as a teacher uses it: by clicks, drags and typing on the board,
 * with the outcome read from the tree model, the card views and the saved XML. The fixture holds
 * the placed host, its tool and the map core, and adopt() moves these three together whenever a
 * tool is reopened or read from a state. A map is built over several frames, so tests that read
 * one wait until core->reading() is false before they touch its cards. Many tests close the circle
 * by saving, reopening and comparing the states.
 */
#include "board/loadSave/RecoveryCopies.h"
#include "board/media/MediaController.h"
#include "board/text/TextEditorTabletView.h"
#include "board/tools/StageObjectTool.h"
#include "board/view/objectFlyouts/LinkToWidget.h"
#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/style/Fonts.h"
#include "toolFramework/IToolsIntface.h"
#include "widgets/audio/SoundObject.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"

#include "core/models/FileDataModel.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "plugins/vistrelLoadSave/view/FileInfoEditView.h"
#include "plugins/vistrelLoadSave/view/common/FilePreview.h"
#include "toolFramework/ui/enlarge/ZdEnlargeItemImageVideo.h"
#include "tools/mindmap/MindMapToolDocClass_483.h"
#include "tools/mindmap/models/MindMapXml.h"
#include "tools/mindmap/views/MindMapCore.h"
#include "tools/mindmap/views/MindMapNodeSettingsView.h"
#include "tools/mindmap/views/MindMapStartView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/enlarge/ZdEnlargeItemSprite.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include "support/TestServer.h"

#include <QFile>

#include <chrono>
#include <functional>

namespace vistrel {
namespace {

using mindmap::Layout;
using mindmap::MindMapCore;

// The three references must belong to the same tool. A test that replaces the tool goes through
// adopt() or readInstead(), as the old references would still point at the one that was closed.
class MindMap : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        host = placeTool(483);
        adopt(host);
    }
    // The one place where the references are set. Node ids, views and fields that a test fetched
    // before this call belong to the earlier tool and have to be fetched again.
    void adopt(const Ref<StageObjectTool>& placed)
    {
        host = placed;
        tool = host->tool().as<MindMapToolDocClass_483>();
        core = tool->mindMapCore();
    }
    /// Opens a saved map in place of the freshly placed tool, so that the page shows what a teacher who opens
    /// the lesson sees.
    void readInstead(const QString& state)
    {
        // The old tool goes first, so that a search by text or name finds the new one. The cards
        // may still be building when this returns; a test that needs them waits for reading() to
        // end.
        host->destroy();
        adopt(onceReady(readTool(483, state)));
    }
    void pressButton(const char* label) { click(findByText(label)); }
    // Takes half the card's size from the model and lets the card's view turn it into stage
    // coordinates, which is what click and drag expect. The id must be in the tree, since at() is
    // used for both.
    QPointF nodeCentre(int id) const
    {
        return core->view(id)->card()->localToGlobal(
            QPointF(core->tree().at(id).card.width() / 2, core->tree().at(id).card.height() / 2));
    }
    // Needs a map with a root card, as the optional is dereferenced without a check.
    int root() const { return *core->rootNode(); }

    Ref<StageObjectTool> host;
    Ref<MindMapToolDocClass_483> tool;
    Ref<MindMapCore> core;
};

TEST_F(MindMap, OpensOnItsStartViewAndStartMakesTheRoot)
{
    EXPECT_TRUE(findByText("Mind map - edit"));
    for (const char* label : {"Mind map settings", "Structure", "Style", "Subject", "Start", "Clear", "Start class"})
        EXPECT_TRUE(findByText(label)) << label;
    // Structure 2 is the free map, which explains the place (325, 250) that the root gets below.
    // The trees put it at (40, 250) or near (325, 20).
    EXPECT_EQ(tool->startView()->rgStructure()->selectedId(), 2);
    EXPECT_EQ(tool->startView()->rgStyle()->selectedId(), 0);
    EXPECT_FALSE(core->visible());
    saveScreenshot("mindmap-483-start");

    pressButton("Start");
    EXPECT_TRUE(core->visible());
    EXPECT_FALSE(tool->startView()->visible());
    const mindmap::Node& node = core->tree().at(root());
    // With no subject typed, the blank first card is named "Start".
    EXPECT_EQ(node.text, "Start");
    EXPECT_EQ(node.position, QPointF(325, 250));
    EXPECT_EQ(node.looks.color, 0x82D9FFU);
    const auto field = core->view(root())->textField();
    // The card takes its width from the text field, 30 more than the field, so a change of text
    // has to lead to a new card size.
    EXPECT_DOUBLE_EQ(node.card.width(), field->width() + 30);
    EXPECT_EQ(field->type(), TextFieldType::Input);
    // A root can get children but cannot be deleted, so one of the two buttons shows and the other
    // does not.
    EXPECT_FALSE(core->btDeleteNode()->visible());
    EXPECT_TRUE(core->buttonNewNode()->visible());
}

TEST_F(MindMap, TheFirstCardOfTheTreeDownwardsStandsWholeInsideTheTool)
{
    // A subject typed, and an old map whose first card has three lines and keeps them through the start.
    const QString old =
        R"(<saveState><map><node expanded="true" color="3" textColor="0" fontsize="26" x="325" y="250" TEXT="Sun%0AMoon%0AStars"/></map></saveState>)";
    // The empty state stands for the freshly placed tool, which gets its subject typed; the other
    // pass reads the old map and leaves its three lines alone.
    for (const QString& state : {QString(), old}) {
        if (!state.isEmpty()) {
            readInstead(state);
            ASSERT_TRUE(waitFor([&] { return !core->reading(); }));
        }
        tool->startView()->rgStructure()->selectItem(1);
        if (state.isEmpty())
            tool->startView()->tfSubject()->setText("Animals");
        pressButton("Start");
        const QRectF card = core->view(root())->card()->getBounds(stage);
        const QPointF top = tool->localToGlobal({0, 0});
        // Together with the next check this gives a narrow band: the card's top edge lies from 0
        // to 20 below the tool's top, whether the card has one line or three.
        EXPECT_GE(card.top(), top.y()) << state.toStdString();
        EXPECT_LE(card.top(), top.y() + 20) << state.toStdString();
        EXPECT_NEAR(card.center().x(), tool->localToGlobal({325, 0}).x(), 1);
        // The new card becomes the active one, which is how the next check finds it.
        click(core->buttonNewNode());
        EXPECT_GT(core->view(*core->activeNode())->card()->getBounds(stage).top(), card.bottom())
            << "the tree grows down from it";
        saveScreenshot("mindmap-483-tree-down-top-card");
    }
}

TEST_F(MindMap, TreesLayThemselvesOutAndTheMapSurvivesASave)
{
    tool->startView()->rgStructure()->selectItem(0);
    tool->startView()->rgStyle()->selectItem(2);
    tool->startView()->tfSubject()->setText("Animals");
    // Before the start there is no map to picture, so the thumbnail is a null image.
    EXPECT_TRUE(tool->createThumb().isNull()) << "nothing but the start view to show";
    pressButton("Start");
    EXPECT_EQ(core->tree().at(root()).position, QPointF(40, 250));
    EXPECT_EQ(core->tree().at(root()).text, "Animals");
    for (const char* word : {"cat", "dog", "bird"}) {
        // A new card becomes active as soon as it is made. Without going back to the root each
        // time, dog would hang under cat and bird under dog.
        core->setActiveNode(root());
        click(core->buttonNewNode());
        core->setText(*core->activeNode(), word);
    }
    click(nodeCentre(core->tree().at(root()).children[1]));
    EXPECT_EQ(core->view(core->tree().at(root()).children[1])->textField()->type(), TextFieldType::Input);
    // Control with Down adds a child to the active card, here "dog". Control with Up, pressed
    // while "puppy" is active, adds a sibling of it, so "dog" ends with two children.
    key(Keyboard::DOWN, Qt::ControlModifier);
    core->setText(*core->activeNode(), "puppy");
    key(Keyboard::UP, Qt::ControlModifier);
    core->setText(*core->activeNode(), "bone");
    const auto& children = core->tree().at(root()).children;
    ASSERT_EQ(children.size(), 3U);
    EXPECT_EQ(core->tree().at(children[1]).children.size(), 2U);
    // The order of the children is also their order on the stage, from top to bottom.
    EXPECT_LT(core->tree().at(children[0]).position.y(), core->tree().at(children[2]).position.y());
    saveScreenshot("mindmap-483-tree-right-style2");
    // The whole map, from the root at the left to the cards of the second level at the right.
    EXPECT_GT(tool->createThumb().width(), 300);

    const QString saved = tool->saveState();
    EXPECT_TRUE(saved.startsWith(R"(<saveState><map version="3" layoutId="0" selectedStyleId="2">)"))
        << saved.toStdString();
    adopt(reopen(host));
    ASSERT_TRUE(waitFor([&] { return !core->reading(); }));
    // The root, its three children and the two cards under "dog".
    EXPECT_EQ(core->tree().size(), 6U);
    EXPECT_TRUE(core->visible());
    // The comparison is on the whole text, so reopening may not move a card, round a number or add
    // an attribute.
    EXPECT_EQ(tool->saveState(), saved);
}

// A map saved before its start has no picture: the save form shows the mind map's icon, as the file's tile does.
TEST_F(MindMap, SavedBeforeItsStartTheSaveFormShowsTheMindMapsIcon)
{
    // Clicks the last visible text that matches, as the same words can stand on the stage more
    // than once. Three rounds of waiting follow, so that a reply which leads to another request is
    // still dealt with before the next step.
    const auto choose = [&](const QString& text) {
        Ref<TextField> target;
        for (const auto& field : findAll<TextField>()) {
            if (field->text() == text && field->visible())
                target = field;
        }
        ASSERT_TRUE(target) << text.toStdString();
        click(target);
        for (int round = 0; round < 3; ++round) {
            awaitReplies();
            advance(std::chrono::seconds(1));
        }
    };
    click(findByName("loadSave"));
    choose("Save as");
    choose(VistrelLoadSaveSimpleBridge::text("chooseFolder"));
    const auto preview = find<FilePreview>();
    ASSERT_TRUE(preview && find<FileInfoEditView>()->contains(preview) && preview->visible());
    // The picture is null, but the preview still has a child to show, at least 20 high: the icon.
    EXPECT_FALSE(preview->bitmapData());
    ASSERT_GT(preview->numChildren(), 0) << "an empty frame";
    EXPECT_GT(preview->getChildAt(0)->getBounds(preview).height(), 20);
    saveScreenshot("mindmap-483-save-form-unstarted");
}

TEST_F(MindMap, WhatIsTypedIntoANewCardTakesThePlaceOfItsBlank)
{
    pressButton("Start");
    click(core->buttonNewNode());
    // No click into the card is needed: a new card has the focus with its blank selected, so the
    // first key replaces the blank. With the blank kept, the text below would not be exactly
    // "Cats".
    type("Cats");
    // The shortcut works while the text is being typed, and the new child takes over the keys at
    // once.
    key(Keyboard::DOWN, Qt::ControlModifier);
    type("Kittens");
    const auto& children = core->tree().at(root()).children;
    ASSERT_EQ(children.size(), 1U);
    EXPECT_EQ(core->tree().at(children[0]).text, "Cats");
    ASSERT_EQ(core->tree().at(children[0]).children.size(), 1U);
    EXPECT_EQ(core->tree().at(core->tree().at(children[0]).children[0]).text, "Kittens");
    EXPECT_TRUE(tool->saveState().contains(R"(TEXT="Cats")")) << tool->saveState().toStdString();
}

// The card's text shows its edit frame only while it takes the keys: a drag of the card, which takes the focus off the
// text, leaves no frame behind, and once dropped the card takes the keys again.
TEST_F(MindMap, ADraggedCardTakesTheKeysAgainWhereItIsDropped)
{
    pressButton("Start");
    click(core->buttonNewNode());
    type("Dog");
    const int dog = core->tree().at(root()).children.at(0);
    const auto text = core->view(dog)->textField();
    ASSERT_EQ(stage->focus(), text);
    // The card is gripped 4 inside its lower edge instead of at its centre, where the text stands.
    const QPointF from = nodeCentre(dog) + QPointF(0, core->tree().at(dog).card.height() / 2 - 4);
    press(from);
    moveTo(from + QPointF(-40, 30));
    EXPECT_FALSE(core->view(dog)->editing() && stage->focus() != text) << "an edit frame on text that takes no keys";
    release(from + QPointF(-80, 60));
    // The release is given a moment to settle before the focus is looked at.
    advance(400ms);
    EXPECT_EQ(stage->focus(), text);
    // The caret stands at the end of the text, without a selection: "s" makes "Dogs" and does not
    // replace "Dog".
    type("s");
    EXPECT_EQ(core->tree().at(dog).text, "Dogs");
}

// A card let go of over a button of the board's bars, which keeps its releases to itself, is dropped there all the
// same: it no longer follows the pointer.
TEST_F(MindMap, ACardLetGoOfOverAButtonOfTheBarsIsDroppedThere)
{
    pressButton("Start");
    const int top = root();
    const QPointF from = nodeCentre(top) + QPointF(0, core->tree().at(top).card.height() / 2 - 4);
    // The button covers 60 to 120 across and 80 to 120 down, counted from the grip. The release at
    // (80, 100) falls on it, while the step before, at (40, 50), is still clear of it.
    const auto bar =
        show(make<ZdButton>({.width = 60, .height = 40, .onClick = {unowned, [] {}}}), from + QPointF(60, 80));
    press(from);
    moveTo(from + QPointF(40, 50));
    release(from + QPointF(80, 100));
    // Taken after the release; the pointer then moves without being pressed, and the card must
    // keep this place.
    const QPointF dropped = core->tree().at(top).position;
    moveTo(from + QPointF(-150, -100));
    EXPECT_EQ(core->tree().at(top).position, dropped) << "the card follows the pointer after it was let go of";
    // The button was put on the stage itself, so closing the tool would not take it away.
    stage->removeChild(bar);
}

TEST_F(MindMap, DeletingAsksOnlyForABranchAndNoKeepsTheChildren)
{
    pressButton("Start");
    const int a = *core->popNewNode(root(), "a");
    const int b = *core->popNewNode(a, "b");
    core->setActiveNode(b);
    // This card has no children, so it goes at once, without a question.
    click(core->btDeleteNode());
    EXPECT_FALSE(core->tree().contains(b));
    // Gives the first card a child again, which makes its deletion a question.
    core->popNewNode(a, "c");
    core->setActiveNode(a);
    click(core->btDeleteNode());
    saveScreenshot("mindmap-483-delete-question");
    // "No" still deletes the card itself. Its child "c" moves up from depth 2 to depth 1 and
    // becomes the root's child.
    pressButton("No");
    EXPECT_FALSE(core->tree().contains(a));
    ASSERT_EQ(core->tree().at(root()).children.size(), 1U);
    EXPECT_EQ(core->tree().at(core->tree().at(root()).children[0]).depth, 1);
}

TEST_F(MindMap, AQuestionAnsweredAfterALookIsAChangeOfTheLesson)
{
    // Here ask leaves a question open on the board, and answer is the label of the button that
    // carries it out.
    struct Case {
        const char* name;
        std::function<void()> ask;
        const char* answer;
    };
    const Case cases[] = {
        {"clear",
         [this] {
             tool->showSettingsMenu(true);
             pressButton("Clear");
         },
         "New mind map"},
        {"delete a branch",
         [this] {
             core->setActiveNode(core->tree().at(root()).children.at(0));
             click(core->btDeleteNode());
         },
         "Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a fresh tool, since the answer of the first one takes its map away.
        host->destroy();
        adopt(placeTool(483));
        pressButton("Start");
        const int a = *core->popNewNode(root(), "a");
        core->popNewNode(a, "b");
        const auto lesson = app->currentDocument();
        // The cards just made are noted as changes and then marked as saved. From here on the
        // lesson counts as unchanged, so what the checks below find comes from the question or its
        // answer.
        lesson->noteToolChanges();
        lesson->markSaved();
        c.ask();
        // The lessons are looked at every few seconds, also while the question waits.
        advance(RecoveryCopies::CHECK_INTERVAL + 1s);
        // Asking changes nothing yet: a look at the lesson while the question waits must leave it
        // without unsaved changes.
        EXPECT_FALSE(lesson->hasUnsavedChanges());
        const auto answer = findByText(c.answer);
        ASSERT_TRUE(answer);
        click(answer);
        // The answer is noticed at the next look, not at the click, so a whole interval has to
        // pass again.
        advance(RecoveryCopies::CHECK_INTERVAL + 1s);
        EXPECT_TRUE(lesson->hasUnsavedChanges());
    }
}

TEST_F(MindMap, AFreeNodeDroppedOntoAnotherBecomesItsChild)
{
    pressButton("Start");
    const int a = *core->popNewNode(root(), "a");
    const int b = *core->popNewNode(root(), "b");
    // The tree is only the model; the card shows the colour after renderNode.
    core->tree().setColor(b, 0x123456);
    core->renderNode(b);
    drag(nodeCentre(a), nodeCentre(b));
    EXPECT_EQ(core->tree().at(a).parent, b);
    // The dropped card takes over the colour of its new parent together with its place under it.
    EXPECT_EQ(core->tree().at(a).looks.color, 0x123456U);
    saveScreenshot("mindmap-483-free");
}

TEST_F(MindMap, ABigMapBuildsGroupByGroupAndSavesWholeMeanwhile)
{
    QString nodes;
    // Thirty groups of one card with nine children, plus the root: 30 x 10 + 1 = 301 cards.
    for (int i = 0; i < 30; ++i) {
        nodes +=
            QString(
                R"(<node expanded="true" color="8575487" textColor="0" fontType="LiberationSans" fontsize="16" x="%1" y="0" TEXT="n%1">)")
                .arg(i);
        for (int j = 0; j < 9; ++j)
            nodes +=
                QString(
                    R"(<node expanded="true" color="8575487" textColor="0" fontType="LiberationSans" fontsize="16" x="0" y="%1" TEXT="m%1"/>)")
                    .arg(j);
        nodes += "</node>";
    }
    const QString map =
        R"(<saveState><map version="3" layoutId="0" selectedStyleId="1"><node expanded="true" color="8575487" textColor="0" fontType="LiberationSans" fontsize="16" x="0" y="0" TEXT="root">)" +
        nodes + "</node></map></saveState>";
    const auto started = std::chrono::steady_clock::now();
    readInstead(map);
    // Checked straight after the tool is ready, while the cards are still being built; on a map
    // this size the building has not ended yet.
    EXPECT_TRUE(core->reading());
    // While it is being built the map is saved as the text that it was read from. A save made from
    // the cards built so far would lose the rest.
    EXPECT_EQ(tool->saveState(), map);
    ASSERT_TRUE(waitFor([&] { return !core->reading(); }));
    EXPECT_EQ(core->tree().size(), 301U);
    const auto built = std::chrono::steady_clock::now();
    // Called by itself, so that the layout of the finished map is timed apart from its building.
    core->layoutMap();
    const auto laidOut = std::chrono::steady_clock::now();
    // The root drags the whole map with it.
    drag(nodeCentre(root()), nodeCentre(root()) + QPointF(40, 30), 10);
    const auto dragged = std::chrono::steady_clock::now();
    const auto ms = [](auto from, auto to) {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
    };
    // The times are printed and not checked, as they depend on the machine.
    std::printf("301 cards: built over frames in %lld ms, laid out in %lld ms, dragged in 10 steps in %lld ms\n",
                ms(started, built), ms(built, laidOut), ms(laidOut, dragged));
    EXPECT_EQ(tool->startView()->rgStyle()->selectedId(), 1);
    saveScreenshot("mindmap-483-big");
}

TEST_F(MindMap, AChainMadeCardByCardOpensAgainWhole)
{
    pressButton("Start");
    int deepest = root();
    std::size_t made = 1;
    // Each new card goes under the last one, as long as the map takes one, and some way past what a file could hold.
    while (made < 300)
        if (const auto child = core->popNewNode(deepest, "x")) {
            deepest = *child;
            ++made;
        } else {
            break;
        }
    // The root has depth 0, so a chain of made cards ends at depth made - 1. The check shows that
    // the chain went down to the tree's own limit.
    EXPECT_EQ(core->tree().at(deepest).depth, mindmap::MindMapTree::MAX_DEPTH);
    // The deepest card's "+" shows that it adds nothing there; the card above takes another child.
    ASSERT_EQ(core->activeNode(), deepest);
    EXPECT_TRUE(core->buttonNewNode()->visible());
    EXPECT_FALSE(core->buttonNewNode()->buttonEnabled());
    // The button is visible but disabled, so the click has to leave the number of cards as it was.
    click(core->buttonNewNode());
    EXPECT_EQ(core->tree().size(), made);
    const int above = *core->tree().at(deepest).parent;
    core->setActiveNode(above);
    EXPECT_TRUE(core->buttonNewNode()->buttonEnabled());
    core->setActiveNode(deepest);
    const QString saved = tool->saveState();
    // The deepest map that can be made by hand must still be one that the XML reader takes, or a
    // teacher could save a lesson that does not open again.
    ASSERT_TRUE(Xml::parse(saved));
    readInstead(saved);
    ASSERT_TRUE(waitFor([&] { return !core->reading(); }));
    EXPECT_EQ(core->tree().size(), made);
    EXPECT_EQ(tool->saveState(), saved);
}

TEST_F(MindMap, AMapNestedTooDeepToReadStaysInTheLessonUntilTheToolIsUsed)
{
    // The string opens a card without closing it; 3000 of them and as many end tags nest the cards
    // 3000 deep.
    const QString card = R"(<node expanded="true" color="1" textColor="0" fontsize="16" x="0" y="0" TEXT="x">)";
    const QString deep = R"(<saveState><map version="3">)" + card.repeated(3000) + QString("</node>").repeated(3000) +
                         "</map></saveState>";
    readInstead(deep);
    EXPECT_TRUE(tool->startView()->visible());
    // What cannot be read is kept word for word in the lesson, escaped because it is stored as
    // text inside the host's own XML.
    EXPECT_TRUE(host->saveXML().contains(escape(deep)));
    // Starting a new map counts as using the tool, and from then on the new map takes the place of
    // the kept text.
    pressButton("Start");
    EXPECT_FALSE(host->saveXML().contains(escape(deep)));
}

TEST_F(MindMap, NodeSettingsShowTheCardsValuesAndOnlyAChoiceChangesThem)
{
    pressButton("Start");
    const int a = *core->popNewNode(root(), "a");
    const int b = *core->popNewNode(a, "b");
    // The size list does not offer 20, which is what the checks on its label and selected item
    // turn on.
    core->tree().setFontSize(a, 20);
    core->setActiveNode(a);
    click(core->btSettings());
    ASSERT_TRUE(core->settingsFlyout()->visible());
    EXPECT_TRUE(findByText("Card settings"));
    // The panel ends a little below its last button, without an empty band under it.
    const double foot = core->settingsFlyout()->back()->getBounds(stage).bottom();
    // The bounds are in stage units, so the 40 of the design is multiplied by the board's scale.
    EXPECT_LT(foot - findByText("Mind map settings")->getBounds(stage).bottom(), 40 * Config::appScale);
    const auto panel = core->settingsView();
    EXPECT_TRUE(panel->applyOnChildsButton()->buttonEnabled());
    // The interface font and an odd size stay what they are.
    EXPECT_EQ(core->tree().at(a).looks.fontName, "");
    EXPECT_EQ(core->tree().at(a).looks.fontSize, 20);
    EXPECT_EQ(panel->sizeList()->txtLabel()->text(), "20") << "a size outside the list still shows";
    // The label shows the size while no entry of the list is selected. Selecting the nearest entry
    // would change the card's size just by opening the panel.
    EXPECT_FALSE(panel->sizeList()->selectedItem());
    UserConfig::locale = "nl_NL";
    core->tree().setFontSize(a, 20.5);
    // The panel does not follow the tree by itself: after a change to the model it has to be told
    // to read the active card again.
    panel->setValuesToActiveNode();
    // The size is written with the decimal sign of the locale, a comma in Dutch and a point in
    // English.
    EXPECT_EQ(panel->sizeList()->txtLabel()->text(), "20,5");
    UserConfig::locale = "en_GB";
    panel->setValuesToActiveNode();
    EXPECT_EQ(panel->sizeList()->txtLabel()->text(), "20.5");
    core->tree().setFontSize(a, 20);
    panel->setValuesToActiveNode();
    // An open list lies over the panel's controls below it.
    for (const auto& list : {panel->sizeList(), panel->fontList()}) {
        list->open();
        const auto holder = list->parent();
        // The last child of a holder is drawn over the others, so the open list must have the
        // highest index.
        EXPECT_EQ(holder->getChildIndex(list), holder->numChildren() - 1);
        list->close();
    }
    // A chosen font is the card's, and the list's label shows it in its own face.
    const auto fonts = panel->fontList();
    const auto lobster =
        std::ranges::find_if(fonts->items(), [](const auto& item) { return item->text() == "Lobster Two"; });
    // Guards the dereference below, in case the font is not in the list.
    ASSERT_NE(lobster, fonts->items().end());
    fonts->selectByID((*lobster)->id(), true);
    EXPECT_EQ(core->tree().at(a).looks.fontName, Fonts::getFontModel("Lobster Two").internalName);
    EXPECT_EQ(fonts->txtLabel()->textField()->getTextFormat().font, Fonts::getFontModel("Lobster Two").internalName);
    saveScreenshot("mindmap-483-node-settings");
    // An empty name stands for the interface font, as at the start of the test.
    core->tree().setFontName(a, {});
    core->renderNode(a);
    // A smaller window keeps the open settings on it, clear of its lower edge.
    resize({1024, 400});
    // Its shadow may reach a little further.
    EXPECT_LE(core->settingsFlyout()->getBounds(stage).bottom(), 400 - 30 + 5);

    click(panel->applyOnChildsButton());
    click(panel->applyBoxes().at(2));
    core->tree().setColor(a, 0xF9B3B3);
    core->renderNode(a);
    panel->setValuesToActiveNode();
    // Reading the values again has closed the choice of what to apply, so the button is pressed a
    // second time before "Apply" can be found.
    click(panel->applyOnChildsButton());
    ASSERT_TRUE(findByText("Apply")) << shownTexts().join("|").toStdString();
    saveScreenshot("mindmap-483-apply-to-branch");
    click(findByText("Apply"));
    // The boxes decide what the branch takes: the child gets the new colour but keeps its own size
    // of 16.
    EXPECT_EQ(core->tree().at(b).looks.color, 0xF9B3B3U);
    EXPECT_EQ(core->tree().at(b).looks.fontSize, 16);
    // The size shown for a card whose size the list does not offer is the one that its branch takes.
    panel->setValuesToActiveNode();
    click(panel->applyOnChildsButton());
    click(panel->applyBoxes().at(2));
    click(panel->applyBoxes().at(0));
    click(findByText("Apply"));
    EXPECT_EQ(core->tree().at(a).looks.fontSize, 20);
    EXPECT_EQ(core->tree().at(b).looks.fontSize, 20);

    click(findByText("Mind map settings"));
    EXPECT_TRUE(tool->startView()->visible());
    EXPECT_TRUE(findByText("Back to mind map"));
    EXPECT_EQ(tool->startView()->tfSubject()->text(), "Start");
    // The core is reset while the start view covers it, and the way back must still end with the
    // map visible.
    core->reset();
    pressButton("Back to mind map");
    EXPECT_TRUE(core->visible());
}

TEST_F(MindMap, ACardsLinkComesFromTheChooserAndStaysWithTheMap)
{
    pressButton("Start");
    const int a = *core->popNewNode(root(), "a");
    core->setActiveNode(a);
    click(core->btSettings());
    // Button 3 of the panel is the one for links.
    click(core->settingsView()->mediaButton(3));
    advance(1s);
    // The settings make room for the chooser; they do not stay open beneath it.
    EXPECT_FALSE(core->settingsFlyout()->visible());
    const auto chooser = find<LinkToWidget>();
    ASSERT_TRUE(chooser && chooser->visible() && chooser->stage()) << "the link chooser opens";
    const auto fields = findAll<ZdInputField>();
    // There can be other input fields on the stage, so the right one is picked by lying inside the
    // chooser.
    const auto field = std::ranges::find_if(fields, [&](const auto& found) { return chooser->contains(found); });
    ASSERT_NE(field, fields.end());
    click(*field);
    type("school.test/a b");
    click(findByName("addLink"));
    advance(1s);
    // The model holds the link as it was typed, with its space; the percent sign comes in when it
    // is written, giving "a%20b" in the file.
    EXPECT_EQ(core->tree().at(a).media.link, "school.test/a b");
    EXPECT_TRUE(tool->saveState().contains(R"(nodeLink="school.test/a%20b")"));

    adopt(reopen(host));
    ASSERT_TRUE(waitFor([&] { return !core->reading(); }));
    // The reopened map is a new tree, so the card is looked up by its text instead of by the id
    // from before.
    const auto linked =
        std::ranges::find_if(core->tree().order(), [&](int id) { return core->tree().at(id).text == "a"; });
    ASSERT_NE(linked, core->tree().order().end());
    EXPECT_EQ(core->tree().at(*linked).media.link, "school.test/a b");
    EXPECT_TRUE(core->view(*linked)->linkButton() && core->view(*linked)->linkButton()->visible());
}

TEST_F(MindMap, BackToTheMapIsAsWideAsItsLabel)
{
    pressButton("Start");
    core->setActiveNode(root());
    click(core->btSettings());
    click(findByText("Mind map settings"));
    const auto label = findByText("Back to mind map");
    ASSERT_TRUE(label);
    // The label's parent is the button, which must leave 20 in total around the text. The next
    // check sees to it that the label does not stick out at the left.
    EXPECT_GE(label->parent()->width(), label->width() + 20);
    EXPECT_GE(label->x(), 0);
}

TEST_F(MindMap, TheCardButtonsStandBesideTheActiveCardAsItsStructurePutsThem)
{
    // Right of the card in the tree from left to right, the new card's button level with the card's place, the others
    // 32 above and below it; elsewhere 10 under the card, the new card's button centred on its place, the others 32 to
    // the right and the left.
    struct Case {
        int structure;
        QPointF newNode, remove, settings;
    } cases[] = {
        {0, {20, -13.5}, {20, -45.5}, {20, 18.5}},
        {1, {-13.5, 10}, {18.5, 10}, {-45.5, 10}},
        {2, {-13.5, 10}, {18.5, 10}, {-45.5, 10}},
    };
    // One map goes through the three structures: the first is chosen before the start, the others
    // on the way back from the settings.
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.structure);
        if (shown.structure > 0)
            tool->showSettingsMenu(true);
        tool->startView()->rgStructure()->selectItem(shown.structure);
        pressButton(shown.structure > 0 ? "Back to mind map" : "Start");
        click(core->buttonNewNode());
        const int active = *core->activeNode();
        const QRectF card = core->view(active)->card()->getBounds(core);
        const QPointF at = core->tree().at(active).position;
        // The point that the offsets count from: the card's right edge at the height of its place
        // in the tree from left to right, else its bottom edge below its place. Centring gives
        // -13.5 for the new card's button, and 32 to either side of that gives 18.5 and -45.5.
        const QPointF from = shown.structure == 0 ? QPointF(card.right(), at.y()) : QPointF(at.x(), card.bottom());
        EXPECT_EQ(core->buttonNewNode()->position() - from, shown.newNode);
        EXPECT_EQ(core->btDeleteNode()->position() - from, shown.remove);
        EXPECT_EQ(core->btSettings()->position() - from, shown.settings);
        EXPECT_TRUE(core->btDeleteNode()->visible());
        core->setActiveNode(root());
        EXPECT_FALSE(core->btDeleteNode()->visible()) << "a root is never deleted";
    }
}

TEST_F(MindMap, RemovedPicturesAndIconsAreNotSavedAgain)
{
    pressButton("Start");
    const int a = *core->popNewNode(root(), "a");
    // An icon and a link are set together, to show that taking away the picture leaves the link
    // alone.
    core->setIcon(a, 3);
    core->setLink(a, "https://example.org");
    EXPECT_TRUE(tool->saveState().contains(R"(iconIndex="3")"));
    saveScreenshot("mindmap-483-icon-link");
    // removePicture takes the icon here and the video further on: both fill the same place on the
    // card, and neither may turn up in a later save.
    core->removePicture(a);
    core->setVideo(a, "abc123");
    // The card is busy until the video's still has come.
    EXPECT_TRUE(core->view(a)->loading());
    EXPECT_TRUE(tool->saveState().contains(R"(youtubeId="abc123")"));
    core->removePicture(a);
    // The video is removed while its still is on the way, so the removal itself has to end the
    // busy state.
    EXPECT_FALSE(core->view(a)->loading());
    const QString saved = tool->saveState();
    EXPECT_FALSE(saved.contains("youtubeId"));
    EXPECT_FALSE(saved.contains("iconIndex"));
    EXPECT_TRUE(saved.contains("nodeLink"));
    // An icon that the set does not hold, as an edited file may name, shows nothing and is not kept.
    core->setIcon(a, 99);
    // The index is past the end of the set: the picture area stays empty, and the save leaves the
    // attribute out, so the bad number does not live on in the file.
    EXPECT_EQ(core->view(a)->pictureArea()->numChildren(), 0);
    EXPECT_FALSE(tool->saveState().contains("iconIndex"));
}

TEST_F(MindMap, APressedPictureShowsLargeAndLeavesTheCardWhereItIs)
{
    pressButton("Start");
    const int a = *core->popNewNode(root(), "sun");
    core->setIcon(a, 9);
    const QPointF before = core->tree().at(a).position;
    // Worked out at each call, since another picture can change the size of the card and with it
    // the place of its centre.
    const auto pictureCentre = [&] { return centerOf(core->view(a)->pictureArea()); };
    click(pictureCentre());
    ASSERT_TRUE(ZdEnlargeContent::currentItem());
    // An icon opens as a sprite, a picture from the store as an image: the two go through
    // different items, so both are tried.
    EXPECT_TRUE(as<ZdEnlargeItemSprite>(ZdEnlargeContent::currentItem().object()));
    advance(1s);
    saveScreenshot("mindmap-483-enlarged-icon");
    // A press in the corner of the page, away from the enlarged item, closes it.
    click({5, 5});
    advance(1s);
    EXPECT_FALSE(ZdEnlargeContent::currentItem());
    EXPECT_EQ(core->tree().at(a).position, before);

    const auto store = tool->bridge()->mediaController();
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialized pixels, so it is filled before use.
    image.fill(0xFF2266AF);
    // The store gives back a key, and it is this key, not the image, that the card is given.
    const QString picture = store->addMedia({}, {}, {.image = make<BitmapData>(image)});
    core->setPicture(a, picture, true, false);
    click(pictureCentre());
    ASSERT_TRUE(ZdEnlargeContent::currentItem());
    EXPECT_TRUE(as<ZdEnlargeItemImageVideo>(ZdEnlargeContent::currentItem().object()));
    advance(1s);
    saveScreenshot("mindmap-483-enlarged-picture");
    click({5, 5});
    advance(1s);
    EXPECT_FALSE(ZdEnlargeContent::currentItem());
}

TEST_F(MindMap, AStateWithoutAMapStaysInTheLessonUntilTheToolIsUsed)
{
    for (const QString state : {"<saveState/>", "<saveState><notamap/></saveState>"}) {
        SCOPED_TRACE(state.toStdString());
        readInstead(state);
        EXPECT_TRUE(tool->startView()->visible());
        // The tool reports that it could not read its state, and the host then writes the original
        // text back instead of a new, empty map.
        EXPECT_TRUE(host->tool()->stateUnread());
        EXPECT_TRUE(host->saveXML().contains(escape(state)));
    }
    pressButton("Start");
    // Once the tool is used it has a state of its own, and the lesson holds a proper map again.
    EXPECT_TRUE(host->saveXML().contains(escape(QString("<map version="))));
}

TEST_F(MindMap, AMapWithoutCardsGetsAFreshRootAndALaterStateIsNotRead)
{
    // The map element is there but holds no cards. That counts as a readable state, so a root is
    // made for it.
    readInstead(R"(<saveState><map version="3" layoutId="1" selectedStyleId="0"/></saveState>)");
    ASSERT_TRUE(core->rootNode());
    EXPECT_EQ(core->tree().size(), 1U);
    const Xml file = Xml::parse(
        R"(<saveState><map version="3" layoutId="0" selectedStyleId="0"><node expanded="false" color="1" textColor="0" fontType="LiberationSans" fontsize="16" x="0" y="0" TEXT="file"><node expanded="true" color="1" textColor="0" fontType="LiberationSans" fontsize="16" x="0" y="0" TEXT="hidden"/></node></map></saveState>)");
    // The file would give two cards. The count stays 1, so a tool that already has its state does
    // not take a second one through loadState.
    tool->loadState(file);
    EXPECT_EQ(core->tree().size(), 1U);
}

TEST_F(MindMap, AMapSavedBeforeItsStartOpensOnTheStartViewAgain)
{
    tool->startView()->rgStructure()->selectItem(1);
    tool->startView()->rgStyle()->selectItem(2);
    // A state made by the present tool, with structure 1 and style 2 chosen but the map not
    // started.
    const QString fresh = tool->saveState();
    // As lessons saved so far hold such a map: the blank first card where the tool makes it, and the choices that
    // the tool starts with in place of the start view's.
    const QString earlier =
        R"(<saveState><map version="3" layoutId="0" selectedStyleId="2"><node expanded="true" color="8575487" textColor="0" fontType="LiberationSans" fontsize="16" x="80" y="250" TEXT="%20"/></map></saveState>)";
    const QString noVersion =
        R"(<saveState><map><node expanded="true" color="3" textColor="0" fontsize="16" x="325" y="250" TEXT="Sun"/></map></saveState>)";
    const QString twoLines =
        R"(<saveState><map><node expanded="true" color="3" textColor="0" fontsize="16" x="325" y="250" TEXT="Sun%0AMoon"/></map></saveState>)";
    // An old map's first card keeps its text through the start, on as many lines as it had; a blank one is named
    // "Start".
    const std::vector<std::tuple<QString, std::pair<int, int>, QPointF, QString>> cases{
        {fresh, {1, 2}, {325, 20}, "Start"},
        {earlier, {0, 2}, {40, 250}, "Start"},
        {noVersion, {0, 2}, {40, 250}, "Sun"},
        {twoLines, {0, 2}, {40, 250}, "Sun\nMoon"}};
    // Each case gives the state, the structure and style that the start view should show, the
    // place of the root after the start and its text.
    for (const auto& [state, choices, started, named] : cases) {
        readInstead(state);
        ASSERT_TRUE(waitFor([&] { return !core->reading(); }));
        EXPECT_TRUE(tool->startView()->visible()) << state.toStdString();
        EXPECT_FALSE(core->visible()) << state.toStdString();
        EXPECT_EQ(tool->startView()->rgStructure()->selectedId(), choices.first) << state.toStdString();
        EXPECT_EQ(tool->startView()->rgStyle()->selectedId(), choices.second) << state.toStdString();
        // Opening and saving a lesson without touching the map must not rewrite it, whatever form
        // its state had.
        EXPECT_EQ(tool->saveState(), state) << "an unchanged save keeps what it read";

        pressButton("Start");
        EXPECT_TRUE(core->visible());
        // The first card of the tree downwards stands lower than its place where it would stand above the tool.
        const QPointF at = core->tree().at(root()).position;
        // The place in the file does not count at the start, as the chosen structure decides: the
        // earlier state has x at 80, and its card starts at 40.
        EXPECT_EQ(at.x(), started.x()) << state.toStdString();
        EXPECT_TRUE(choices.first == 1 ? at.y() >= started.y() : at.y() == started.y()) << state.toStdString();
        EXPECT_EQ(core->tree().at(root()).text, named) << state.toStdString();
        // Starting is a change, so from here on the read text may not be written back.
        EXPECT_NE(tool->saveState(), state);
    }
}

TEST_F(MindMap, AnOldMapChangedOnItsStartViewAndSavedBeforeItsStartOpensThereAgain)
{
    const QString old =
        R"(<saveState><map><node expanded="true" color="3" textColor="0" fontsize="16" x="325" y="250" TEXT="Sun%0AMoon"><node expanded="true" color="6" textColor="0" fontsize="16" x="500" y="350" TEXT="Venus"/></node></map></saveState>)";
    // What the teacher does on the start view besides choosing a style, before saving: a subject typed, the shown
    // subject cleared, or left as it shows the first card; and what the first card is named at the start.
    const std::vector<std::tuple<std::optional<QString>, QString, QString>> cases{
        {"Planets", "Planets", "Planets"}, {"", "", "Start"}, {std::nullopt, "Sun Moon", "Sun\nMoon"}};
    for (const auto& [typed, shown, named] : cases) {
        readInstead(old);
        ASSERT_TRUE(waitFor([&] { return !core->reading(); }));
        // A real click on the second style, because the tool has to notice a choice made by the
        // teacher.
        click(tool->startView()->rgStyle()->items().at(1).as<DisplayObject>());
        const auto field = tool->startView()->tfSubject();
        // No value means that the field is left untouched, which is not the same as an empty text:
        // untouched, the first card keeps "Sun" and "Moon" on two lines, while cleared it is named
        // "Start".
        if (typed) {
            click(field);
            field->setText(*typed);
        }

        adopt(reopen(host));
        // Waits for both cards too, so that the checks below see the map whole.
        ASSERT_TRUE(waitFor([&] { return !core->reading() && core->tree().size() == 2; }));
        EXPECT_TRUE(tool->startView()->visible()) << named.toStdString();
        EXPECT_FALSE(core->visible());
        EXPECT_EQ(tool->startView()->rgStyle()->selectedId(), 1);
        EXPECT_EQ(field->hasValue() ? field->text() : QString(), shown);
        const QString saved = tool->saveState();
        adopt(reopen(host));
        ASSERT_TRUE(waitFor([&] { return !core->reading() && core->tree().size() == 2; }));
        // The first save turned the old map into the current form; the second, after nothing was
        // touched, must be the same text.
        EXPECT_EQ(tool->saveState(), saved) << "an unchanged save keeps what it read";

        pressButton("Start");
        EXPECT_EQ(core->tree().at(root()).text, named);
        EXPECT_EQ(tool->styleManager().selectedStyle(), 1);
        const int venus = core->tree().at(root()).children.at(0);
        EXPECT_EQ(core->tree().at(venus).text, "Venus");
        // Old colour numbers count from 1, so the 6 in the file is entry 5 of the table. Saving
        // before the start must not turn it into something else.
        EXPECT_EQ(core->tree().at(venus).looks.color, mindmap::OLD_COLORS.at(5)) << "an old map's colour, as read";
    }
}

TEST_F(MindMap, TheWayBackFromTheStartViewKeepsTheRootCardsLines)
{
    // The root's text holds both kinds of line break, a carriage return as %0D and a line feed as
    // %0A.
    readInstead(
        R"(<saveState><map version="3" layoutId="0" selectedStyleId="0"><node expanded="true" color="11590898" textColor="0" fontsize="16" x="80" y="250" TEXT="Sun%0DMoon%0AStars"/></map></saveState>)");
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 1 && !core->reading(); }));
    tool->showSettingsMenu(true);
    // The one-line field shows the lines of a card, typed or written, side by side.
    EXPECT_EQ(tool->startView()->tfSubject()->text(), "Sun Moon Stars");
    pressButton("Back to mind map");
    // The field holds the lines joined by spaces. Since nobody changed it, that text is not
    // written back, and both line breaks stay as they were.
    EXPECT_EQ(core->tree().at(root()).text, "Sun\rMoon\nStars");
    // A subject typed over it still names the card.
    tool->showSettingsMenu(true);
    tool->startView()->tfSubject()->setText("Planets");
    pressButton("Back to mind map");
    EXPECT_EQ(core->tree().at(root()).text, "Planets");
}

TEST_F(MindMap, ASubjectTypedBeforeTheStartIsKeptBySaves)
{
    const auto subject = tool->startView()->tfSubject();
    // Quotes, an ampersand, angle brackets, a percent sign and an accent: the characters that get
    // hurt if the subject is not escaped on its way into an attribute or not restored on the way
    // out.
    const QString typed = QStringLiteral("Zon & <maan> \"é\" 100%");
    click(subject);
    type(typed);
    ASSERT_EQ(subject->text(), typed);
    // Reopens the tool and waits until it has a root. A failed ASSERT in here ends the lambda and
    // not the test.
    const auto reopened = [&] {
        adopt(reopen(host));
        ASSERT_TRUE(waitFor([&] { return !core->reading() && core->rootNode(); }));
    };
    // Taken before the tool is closed, to compare with what the reopened one saves.
    const QString saved = tool->saveState();
    reopened();
    EXPECT_TRUE(tool->startView()->visible());
    EXPECT_TRUE(tool->startView()->tfSubject()->hasValue());
    EXPECT_EQ(tool->startView()->tfSubject()->text(), typed);
    EXPECT_EQ(tool->saveState(), saved) << "an unchanged save keeps what it read";
    saveScreenshot("mindmap-483-subject-reopened");

    // A changed subject is saved as it now stands, and one taken away leaves the map as older lessons hold it.
    tool->startView()->tfSubject()->setText("Planets");
    reopened();
    EXPECT_EQ(tool->startView()->tfSubject()->text(), "Planets");
    tool->startView()->tfSubject()->setText("");
    // An emptied subject leaves out the attribute altogether, instead of writing it with an empty
    // value.
    EXPECT_FALSE(tool->saveState().contains("subject")) << tool->saveState().toStdString();
    reopened();
    EXPECT_FALSE(tool->startView()->tfSubject()->hasValue());

    tool->startView()->tfSubject()->setText("Planets");
    // At the start the subject goes over to the first card. Kept in both places, the two could
    // come to differ.
    pressButton("Start");
    EXPECT_EQ(core->tree().at(root()).text, "Planets");
    EXPECT_FALSE(tool->saveState().contains("subject")) << "the started map's first card holds it";
}

TEST_F(MindMap, CardsThatTheFileGivesNoPlaceStandWithinTheTool)
{
    // Written by hand: the cards name no place.
    const auto read = [&](int layout) {
        // The cards carry a text and nothing else, so position, size and colours have to come from
        // the tool.
        readInstead(QString(R"(<saveState><map version="3" layoutId="%1"><node TEXT="Animals">)"
                            R"(<node TEXT="Cat"/><node TEXT="Dog"/></node></map></saveState>)")
                        .arg(layout));
        ASSERT_TRUE(waitFor([&] { return core->tree().size() == 3 && !core->reading(); }));
        EXPECT_TRUE(core->visible());
    };
    for (const auto& [layout, rootPlace] :
         {std::pair{Layout::TreeLeftToRight, QPointF(40, 250)}, std::pair{Layout::TreeTopToBottom, QPointF(325, 20)},
          std::pair{Layout::Free, QPointF(325, 250)}}) {
        read(int(layout));
        EXPECT_EQ(core->layout(), layout);
        // The root gets the place that its structure has for a first card, the same as in a map
        // started by hand.
        EXPECT_EQ(core->tree().at(root()).position, rootPlace) << int(layout);
        const auto& children = core->tree().at(root()).children;
        ASSERT_EQ(children.size(), 2U);
        for (const int id : children) {
            // Cards read without a place would otherwise lie on top of each other.
            EXPECT_FALSE(core->tree().collides(id, layout)) << int(layout) << " " << id;
            const QRectF card = core->tree().cardRect(id, layout);
            // The rectangles count from the tool's own corner, so a negative edge would stick out
            // at the left or the top.
            EXPECT_GE(card.left(), 0) << int(layout);
            EXPECT_GE(card.top(), 0) << int(layout);
        }
    }
    read(0);
    // Where the start view's settings and the menu under it stood, the page shows: neither is drawn under the cards.
    for (const QPointF place : {QPointF(600, 460), QPointF(325, 517)})
        EXPECT_EQ(pixel(tool->startView()->localToGlobal(place)), 0xFFFFFFU) << place.x() << " " << place.y();
    saveScreenshot("mindmap-483-placeless");
    // Saved again, every card has its place.
    EXPECT_FALSE(tool->saveState().contains(R"(x="0" y="0")")) << tool->saveState().toStdString();
}

TEST_F(MindMap, OnceTheMapShowsTheToolMeasuresAsItsCards)
{
    // Joins the bounds of the cards. Starting from a null rectangle is fine, as uniting it with
    // the first card's bounds gives just those bounds.
    const auto cardsOnStage = [&] {
        QRectF cards;
        for (const int id : core->tree().order())
            cards |= core->view(id)->card()->getBounds(stage);
        return cards;
    };
    const auto fitsTheCards = [&](const char* how) {
        const QRectF cards = cardsOnStage();
        const QRectF frame = host->getBounds(stage);
        // The frame is widened by 1 on each side, so that rounding between tool and stage units
        // does not fail the test.
        EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(cards)) << how;
        // Beside the cards only the buttons of the selected card and the map's origin may widen the frame.
        EXPECT_LT(frame.width(), cards.width() + 200) << how << " " << frame.width() << " " << cards.width();
        EXPECT_LT(frame.height(), cards.height() + 260) << how << " " << frame.height() << " " << cards.height();
    };
    pressButton("Start");
    fitsTheCards("after the start");
    // Back on the start view the tool holds it again, and its menu.
    tool->showSettingsMenu(true);
    // Measured in the host's own units, so the scale of the board does not matter.
    EXPECT_GE(host->getBounds(host).width(), 650);
    EXPECT_TRUE(findByText("Mind map - edit"));
    readInstead(
        R"(<saveState><map version="3" layoutId="2" selectedStyleId="0"><node expanded="true" color="11590898" textColor="0" fontsize="16" x="325" y="250" TEXT="Sun"><node expanded="true" color="11590898" textColor="0" fontsize="16" x="325" y="330" TEXT="Moon"/></node></map></saveState>)");
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 2 && !core->reading(); }));
    fitsTheCards("after a restore");
}

TEST_F(MindMap, AnOldMapShowsAtOnceWithItsColourNumbersAndIsSavedInTheCurrentForm)
{
    readInstead(
        R"(<saveState><map version="2" layoutMethod="treeTopToBottom" fontType="Arial"><node expanded="true" color="3" textColor="0" fontsize="14" x="100" y="100" TEXT="Wortel"><node expanded="true" color="12" textColor="0" fontsize="14" x="200" y="200" TEXT="A"><node expanded="true" color="1" textColor="0" fontsize="14" x="300" y="300" TEXT="A1"/></node><node expanded="true" color="10" textColor="0" fontsize="14" x="0" y="200" TEXT="Kat"/></node></map></saveState>)");
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 4 && !core->reading(); }));
    EXPECT_FALSE(tool->startView()->visible());
    const mindmap::Node& wortel = core->tree().at(root());
    const mindmap::Node& a = core->tree().at(wortel.children.at(0));
    const mindmap::Node& kat = core->tree().at(wortel.children.at(1));
    // The old numbers index a colour table that counts from 1: 3 gives 0xB3F9B3 and 1 gives
    // 0xB0DCF2, while 10 and 12 lie past its end.
    EXPECT_EQ(wortel.looks.color, 0xB3F9B3U);
    // Numbers past the colour table give black cards.
    EXPECT_EQ(a.looks.color, 0x000000U);
    EXPECT_EQ(kat.looks.color, 0x000000U);
    EXPECT_EQ(core->tree().at(a.children.at(0)).looks.color, 0xB0DCF2U);
    // The tree runs downwards: the children stand below the root.
    EXPECT_GT(a.position.y(), wortel.position.y());
    EXPECT_GT(kat.position.y(), wortel.position.y());
    saveScreenshot("mindmap-483-old-colour");
    const QString saved = tool->saveState();
    // The name treeTopToBottom has become layoutId 1, and the map, which names no style, is saved
    // with style 2.
    EXPECT_TRUE(saved.contains(R"(<map version="3" layoutId="1" selectedStyleId="2")")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("layoutMethod")) << saved.toStdString();
    // The colours as plain decimal numbers: 11794867 is 0xB3F9B3, 0 is black and 11590898 is
    // 0xB0DCF2.
    for (const char* colour : {R"(color="11794867")", R"(color="0")", R"(color="11590898")"})
        EXPECT_TRUE(saved.contains(colour)) << colour << " " << saved.toStdString();
    EXPECT_FALSE(saved.contains(R"(color="11777017")")) << saved.toStdString();
}

TEST_F(MindMap, ALongTextWrapsAndIsCutOnItsCardAndTheMapStaysOnItsTool)
{
    // Two texts of 10000 characters each: this one can break at its spaces, while the row of x's
    // has no place to break. The root's font size of 1e308 is a valid number, but far beyond what
    // can be drawn.
    const QString text = QString("word ").repeated(2000);
    readInstead(
        QString(
            R"(<saveState><map version="3" layoutId="0" selectedStyleId="2"><node expanded="true" color="11794867" textColor="0" fontsize="1e308" x="100" y="200" TEXT="Wortel"><node expanded="true" color="0" textColor="16777215" fontsize="16" x="300" y="200" TEXT="%1"/><node expanded="true" color="0" textColor="16777215" fontsize="16" x="300" y="300" TEXT="%2"/></node></map></saveState>)")
            .arg(text, QString("x").repeated(10000)));
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 3 && !core->reading(); }));
    const auto& children = core->tree().at(root()).children;
    for (const int id : children) {
        const QSizeF card = core->tree().at(id).card;
        // The limits hold for the text, so the margin comes on twice, and 1 more is allowed for
        // rounding.
        EXPECT_LE(card.width(), mindmap::MindNodeView::MAX_TEXT_WIDTH + 2 * mindmap::MindNodeView::MARGIN + 1);
        EXPECT_LE(card.height(), mindmap::MindNodeView::MAX_TEXT_HEIGHT + 2 * mindmap::MindNodeView::MARGIN + 1);
    }
    // An unbounded font size or text would show up here as a host thousands of units wide.
    EXPECT_LT(host->getBounds(stage).width(), 1000) << "no band across the page";
    EXPECT_LT(host->getBounds(stage).height(), 1000);
    // The tall first child, centred with its sibling on the first card, stands below the tool's top with them.
    for (const int id : {root(), children.at(0), children.at(1)})
        EXPECT_GE(core->view(id)->card()->getBounds(core).top(), 0) << id;
    // Although their heights differ greatly, the children stand in their own order, the first
    // above the second.
    EXPECT_LT(core->view(children.at(0))->card()->getBounds(core).top(),
              core->view(children.at(1))->card()->getBounds(core).top());
    saveScreenshot("mindmap-483-long-card");
    // The whole text is kept, and a card whose text is made short fits it again.
    EXPECT_TRUE(tool->saveState().contains(QString("x").repeated(10000))) << "the long text is saved whole";
    // The card follows its new text down in size; it does not stay as large as the long one made
    // it.
    core->setText(children.at(0), "Kat");
    const QSizeF shortCard = core->tree().at(children.at(0)).card;
    EXPECT_LT(shortCard.width(), 100);
    EXPECT_LT(shortCard.height(), 70);
}

TEST_F(MindMap, ALongTextTypedIntoACardWrapsAsItGrows)
{
    // The child's font size is -1, so the card must also cope with a size that cannot be drawn.
    readInstead(
        R"(<saveState><map version="3" layoutId="0" selectedStyleId="2"><node expanded="true" color="11794867" textColor="0" fontsize="26" x="100" y="200" TEXT="Wortel"><node expanded="true" color="0" textColor="0" fontsize="-1" x="300" y="300" TEXT="small"/></node></map></saveState>)");
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 2 && !core->reading(); }));
    const int card = core->tree().at(root()).children.at(0);
    // The first click selects the card and the second goes to its text; the second between them
    // keeps them two separate clicks.
    click(nodeCentre(card));
    advance(1s);
    click(nodeCentre(card));
    // Selects the five letters of "small", so that the typed sentence takes their place.
    core->view(card)->textField()->setSelection(0, 5);
    type("The water cycle moves water between the sea, the air and the land, again and again and again");
    EXPECT_EQ(core->tree().at(card).text.left(9), "The water");
    EXPECT_LE(core->tree().at(card).card.width(),
              mindmap::MindNodeView::MAX_TEXT_WIDTH + 2 * mindmap::MindNodeView::MARGIN + 1);
    EXPECT_GT(core->view(card)->textField()->numLines(), 1);
}

TEST_F(MindMap, ACardSavedOutOfReachComesBackBesideItsParent)
{
    // The x of 1e30 is a number, but no drag could bring a card back from there.
    readInstead(
        R"(<saveState><map version="3" layoutId="2" selectedStyleId="0"><node expanded="true" color="11590898" textColor="0" fontsize="16" x="325" y="250" TEXT="Sun"><node expanded="true" color="11590898" textColor="0" fontsize="16" x="1e30" y="40" TEXT="Moon"/></node></map></saveState>)");
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 2 && !core->reading(); }));
    const int moon = core->tree().at(root()).children.at(0);
    // The card is put near its parent again, at most 171 from it in a straight line.
    EXPECT_LE(QLineF(core->tree().at(moon).position, core->tree().at(root()).position).length(), 171);
    EXPECT_LT(host->getBounds(stage).width(), 1000) << "no branch across the page";
    saveScreenshot("mindmap-483-far-card");
    // Written out in digits, 1e30 would hold this row of zeros.
    EXPECT_FALSE(tool->saveState().contains("1000000")) << tool->saveState().toStdString();
}

TEST_F(MindMap, AFontThatIsNotHereShowsInItsSubstituteAndIsSavedAsItWasNamed)
{
    readInstead(
        R"(<saveState><map version="3" layoutId="0" selectedStyleId="0"><node expanded="true" color="1" textColor="0" fontType="Arial" fontsize="16" x="0" y="0" TEXT="a"><node expanded="true" color="1" textColor="0" fontType="Ubuntu" fontsize="16" x="0" y="40" TEXT="b"/></node></map></saveState>)");
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 2 && !core->reading(); }));
    // The view shows the default font in place of Arial, while the model keeps the name, which is
    // what the save writes.
    EXPECT_EQ(core->view(root())->textField()->defaultTextFormat().font,
              Fonts::getFontModel(Fonts::DEFAULTFONT).internalName);
    const QString saved = tool->saveState();
    EXPECT_TRUE(saved.contains(R"(fontType="Arial")")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(R"(fontType="Ubuntu")")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("LiberationSans")) << "a lesson is not rewritten by the computer that opened it";
}

TEST_F(MindMap, ColoursThatAreNoNumbersReadAsTheDefaultAndAreSavedSo)
{
    readInstead(
        R"(<saveState><map version="3" layoutId="0" selectedStyleId="0"><node expanded="true" color="blue" textColor="" fontType="LiberationSans" fontsize="16" x="0" y="0" TEXT="a"><node expanded="true" color="0xFF0000" textColor="wit" fontType="LiberationSans" fontsize="16" x="0" y="60" TEXT="b"/></node></map></saveState>)");
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 2 && !core->reading(); }));
    const mindmap::Node& first = core->tree().at(root());
    // "blue" is no number, so the card gets the default colour, the same 0x82D9FF that a new root
    // has.
    EXPECT_EQ(first.looks.color, 0x82D9FFU);
    EXPECT_EQ(first.looks.textColor, 0x000000U);
    // A colour with a 0x prefix does count as a number and is read as hexadecimal.
    EXPECT_EQ(core->tree().at(first.children.at(0)).looks.color, 0xFF0000U);
    // Looked at 12 below the centre, because at the centre itself the letter could be hit.
    EXPECT_EQ(pixel(centerOf(core->view(root())) + QPointF(0, 12)), 0x82D9FFU) << "a light card, not a black one";
    const QString saved = tool->saveState();
    // 8575487 is 0x82D9FF in decimal: the save holds the colour shown and not the word that was
    // read.
    EXPECT_TRUE(saved.contains(R"(color="8575487" textColor="0")")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("blue"));
}

TEST_F(MindMap, AFileOpenedAfterAMapWasShownReplacesIt)
{
    pressButton("Start");
    // A second card, so that the count falls from 2 to 1 when the file has replaced the map.
    core->popNewNode(root(), "old");
    TestServer server;
    server.answer = [](const TestServer::Request&) {
        return TestServer::Reply{
            R"(<saveState><map version="3" layoutId="1" selectedStyleId="2"><node bitmapUrl="gone" isImage="true" isIllustration="false" expanded="true" color="16777215" textColor="0" fontType="LiberationSans" fontsize="16" x="325" y="20" TEXT="from%20the%20file"/></map></saveState>)"};
    };
    tool->fileState(make<FileDataModel>({.dbID = "7", .fileDataURL = server.address("/map.xml")}));
    ASSERT_TRUE(waitFor([&] { return core->tree().size() == 1 && !core->reading(); }));
    EXPECT_EQ(core->tree().at(root()).text, "from the file");
    // Structure and style come from the file as well, over the ones that the shown map had.
    EXPECT_EQ(core->layout(), Layout::TreeTopToBottom);
    EXPECT_EQ(tool->startView()->rgStyle()->selectedId(), 2);
    // A picture that cannot be had leaves the card without one, and not busy.
    ASSERT_TRUE(waitFor([&] { return !core->view(root())->loading(); }));
    EXPECT_EQ(core->view(root())->pictureArea()->numChildren(), 0);

    // A file saved on its start view opens there, with the subject typed there, also over a map that shows.
    const QString unstarted =
        R"(<saveState><map version="3" layoutId="0" selectedStyleId="1" subject="Planets"><node expanded="true" color="11590898" textColor="0" fontType="LiberationSans" fontsize="16" x="325" y="250" TEXT="Sun"/></map></saveState>)";
    server.answer = [&](const TestServer::Request&) { return TestServer::Reply{unstarted.toUtf8()}; };
    tool->fileState(make<FileDataModel>({.dbID = "8", .fileDataURL = server.address("/unstarted.xml")}));
    // Waits for the text, since the map before it also has one card and a count would be met too
    // early.
    ASSERT_TRUE(waitFor([&] { return !core->reading() && core->tree().at(root()).text == "Sun"; }));
    EXPECT_TRUE(tool->startView()->visible());
    EXPECT_FALSE(core->visible());
    EXPECT_EQ(tool->startView()->tfSubject()->text(), "Planets");
    EXPECT_EQ(tool->saveState(), unstarted);
}

TEST_F(MindMap, CardSettingsKeepClearOfTheOtherCards)
{
    pressButton("Start");
    // Measured on the panel's back, as the flyout's own bounds may take in a shadow.
    const auto panel = [&] { return core->settingsFlyout()->back()->getBounds(stage); };
    // A child in the free map beside its parent, where the settings would lie over it.
    const int child = *core->popNewNode(root(), "Kat");
    // The place is set in the model, past the layout, and renderAllNodes then brings the views in
    // line with it.
    core->tree().at(child).position = core->tree().at(root()).position + QPointF(150, 40);
    core->renderAllNodes();
    core->setActiveNode(root());
    click(core->btSettings());
    ASSERT_TRUE(core->settingsFlyout()->visible());
    // Neither the card that the settings belong to nor its child may be covered, or the teacher
    // could not see what a choice changes.
    EXPECT_FALSE(panel().intersects(core->view(child)->card()->getBounds(stage)));
    EXPECT_FALSE(panel().intersects(core->view(root())->card()->getBounds(stage)));
    saveScreenshot("mindmap-483-settings-beside-child");
}

TEST_F(MindMap, TheCardButtonsKeepClearOfAChildJustBelowOrAboveItsParent)
{
    pressButton("Start");
    const int child = *core->popNewNode(root(), "Kat");
    const QPointF parent = core->tree().at(root()).position;
    const double height = core->view(root())->card()->height();
    // Below the parent the buttons go above it; with a second child above as well, below again, as they were.
    const int other = *core->popNewNode(root(), "Hond");
    // Four card heights up, far enough to leave the space above the root free.
    core->tree().at(other).position = parent + QPointF(0, -4 * height);
    // In the first pass the child below is in the way and the buttons go up. In the second the
    // other child stands right above the root, so neither side is free, and the buttons go to
    // their usual place below.
    for (const double above : {-4.0, -1.0}) {
        SCOPED_TRACE(above);
        core->tree().at(child).position = parent + QPointF(0, height);
        core->tree().at(other).position = parent + QPointF(0, above * height);
        core->renderAllNodes();
        // Deselecting and selecting the root again has the buttons placed anew for the moved
        // cards.
        core->setActiveNode({});
        core->setActiveNode(root());
        const QRectF card = core->view(child)->card()->getBounds(core);
        const QRectF own = core->view(root())->card()->getBounds(core);
        for (const auto& button : {core->buttonNewNode(), core->btDeleteNode(), core->btSettings()}) {
            // The delete button is hidden for a root, so its bounds say nothing.
            if (!button->visible())
                continue;
            const QRectF box = button->getBounds(core);
            EXPECT_FALSE(box.intersects(own));
            // With both sides taken the buttons do overlap the child below, which is accepted; the
            // root's own card stays clear in both passes.
            EXPECT_EQ(box.intersects(card), above == -1.0) << box.y() << " " << card.y();
            EXPECT_EQ(box.top() > own.bottom(), above == -1.0) << box.y();
        }
    }
    saveScreenshot("mindmap-483-buttons-below-child");
}

TEST_F(MindMap, TheCardButtonsOfACardAtThePagesBottomStayOnThePage)
{
    // Under a card at the foot of the page the buttons would lie under the board's bar, out of reach: they go above it.
    pressButton("Start");
    const int child = *core->popNewNode(root(), "Kat");
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    const double height = core->view(child)->card()->height();
    // The room left under the card: 2 is too little for the buttons, three card heights is enough.
    for (const double gap : {2.0, 3 * height}) {
        SCOPED_TRACE(gap);
        const QPointF foot = core->globalToLocal(QPointF(page.center().x(), page.bottom()));
        // A card's position is its centre, so half its height and the gap are taken off. With a
        // gap of 2 the lower edge ends 2 above the foot of the page.
        core->tree().at(child).position = QPointF(foot.x(), foot.y() - height / 2 - gap);
        core->renderAllNodes();
        core->setActiveNode({});
        core->setActiveNode(child);
        const QRectF own = core->view(child)->card()->getBounds(stage);
        for (const auto& button : {core->buttonNewNode(), core->btDeleteNode(), core->btSettings()}) {
            const QRectF box = button->getBounds(stage);
            EXPECT_TRUE(button->visible());
            EXPECT_TRUE(page.contains(box)) << box.bottom() << " past " << page.bottom();
            EXPECT_FALSE(box.intersects(own));
            // True in the first pass and false in the second, so the buttons must go above the
            // card in the one and stay below it in the other.
            EXPECT_EQ(box.bottom() < own.top(), gap < height) << "above the card only where below is off the page";
        }
    }
    saveScreenshot("mindmap-483-buttons-at-the-foot");
}

TEST_F(MindMap, OnlyACardWithChildrenCarriesAFoldButton)
{
    // Most cards of a large map have no children: they carry no fold button, hidden or not, so that a map of
    // thousands of cards takes no more memory than it shows.
    pressButton("Start");
    EXPECT_FALSE(core->view(root())->collapseIcon());
    const int a = *core->popNewNode(root(), "a");
    // Fetched after the child was made, since the button comes into being with the first child.
    const auto fold = core->view(root())->collapseIcon();
    ASSERT_TRUE(fold);
    EXPECT_TRUE(fold->visible());
    EXPECT_FALSE(core->view(a)->collapseIcon());
    // It lies over the card and under the text, and a press on it folds the branch away.
    const auto view = core->view(root());
    // A higher index is drawn later and gets the press first: over the card the button can be
    // pressed, and under the text it does not hide a letter.
    EXPECT_GT(view->getChildIndex(fold), view->getChildIndex(view->card()));
    EXPECT_LT(view->getChildIndex(fold), view->getChildIndex(view->textField()));
    click(fold);
    // Folding leaves the child in the tree and hides its view.
    EXPECT_FALSE(core->tree().at(root()).expanded);
    EXPECT_FALSE(core->view(a)->visible());
    core->setActiveNode(a);
    core->deleteActiveNode();
    // The button made for the first child stays with the card once the last child is gone, but
    // hidden.
    EXPECT_FALSE(core->view(root())->collapseIcon()->visible());
}

TEST_F(MindMap, TheThumbnailHoldsTheWholeMapAlsoLeftOfAndAboveTheOrigin)
{
    pressButton("Start");
    const int a = *core->popNewNode(root(), "far away");
    // Both coordinates are negative, so a picture that starts at the map's origin would cut this
    // card off.
    core->tree().at(a).position = {-300, -200};
    core->renderNode(a);
    core->setActiveNode(a);
    const QImage thumb = tool->createThumb();
    const QRectF left = core->tree().cardRect(a, Layout::Free);
    const QRectF right = core->tree().cardRect(root(), Layout::Free);
    // The picture runs from the far card's left edge to the root's right edge, with 2 to spare for
    // rounding.
    EXPECT_NEAR(thumb.width(), right.right() - left.left(), 2);
    // Below the root's card hangs its fold button.
    EXPECT_GE(thumb.height(), right.bottom() - left.top() - 1);
    // The far card's corner and the root's opposite corner are both inside the picture, and no highlight is drawn.
    EXPECT_EQ(qAlpha(thumb.pixel(4, 4)), 255);
    // The picture's corner is the far card's corner, so the root's opposite corner lies at the
    // difference of the two. Both points are taken 4 further in, clear of the edge.
    EXPECT_EQ(qAlpha(thumb.pixel(int(right.right() - left.left()) - 4, int(right.bottom() - left.top()) - 4)), 255);
    // Making the thumbnail deselects the active card, which is why no highlight is drawn in it.
    EXPECT_FALSE(core->activeNode());
}

TEST_F(MindMap, InGermanTheStartViewAndTheSettingsFit)
{
    UserConfig::locale = "de_DE";
    // Texts are made with the tool, so the one placed under the other locale is replaced.
    host->destroy();
    adopt(placeTool(483));
    EXPECT_TRUE(findByText("Mindmap - bearbeiten"));
    saveScreenshot("mindmap-483-start-de");
    tool->startView()->rgStructure()->selectItem(1);
    tool->startView()->rgStyle()->selectItem(1);
    pressButton("Starten");
    const mindmap::Node& first = core->tree().at(root());
    // The position is the card's centre: a card 60 high would stand at y 40, with its top at 10.
    EXPECT_EQ(first.position, QPointF(325, 10 + first.card.height() / 2)) << "its card 10 below the tool's top";
    core->popNewNode(root(), "Hund");
    core->popNewNode(root(), "Katze");
    click(core->btSettings());
    EXPECT_TRUE(findByText("Karteneinstellungen"));
    saveScreenshot("mindmap-483-settings-de");
}

TEST_F(MindMap, OneSoundOfTheMapPlaysAtATimeAndAPictureGivesBackItsMedia)
{
    pressButton("Start");
    const auto store = tool->bridge()->mediaController();
    // A user's sound, as the media store holds it: a short one of the program's own.
    QFile file(QString(VISTREL_TEST_DATA) + "/../../share/vistrel/tools/551/assets/kus.mp3");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The same bytes are added twice to get two keys, one for each card.
    const std::vector<QString> keys{store->addMedia({}, {}, {.data = bytes}), store->addMedia({}, {}, {.data = bytes})};
    const int a = *core->popNewNode(root(), "a");
    const int b = *core->popNewNode(root(), "b");
    core->setSound(a, keys[0]);
    core->setSound(b, keys[1]);
    ASSERT_TRUE(core->view(a)->soundButton());
    click(core->view(a)->soundButton());
    ASSERT_TRUE(core->soundOf(a));
    // Playing begins a while after the click, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return core->soundOf(a)->playing(); }));
    click(core->view(b)->soundButton());
    ASSERT_TRUE(waitFor([&] { return core->soundOf(b)->playing(); }));
    // Starting the second sound has stopped the first; they share nothing but the map.
    EXPECT_FALSE(core->soundOf(a)->playing());
    // A click on the button of a sound that plays stops it.
    click(core->view(b)->soundButton());
    EXPECT_FALSE(core->soundOf(b)->playing());
    saveScreenshot("mindmap-483-sounds");

    // The thumbnail holds one use of its picture, which deleting the card gives back.
    auto pixels = make<BitmapData>(QImage(80, 40, QImage::Format_ARGB32_Premultiplied));
    const QString picture = store->addMedia({}, {}, {.image = pixels});
    core->setPicture(a, picture, true, false);
    // The picture itself is 40 high and its area on the card 50.
    EXPECT_EQ(core->view(a)->pictureArea()->height(), 50);
    // hasMedia answers with a text, which is empty if the store does not hold the key.
    EXPECT_FALSE(store->hasMedia(picture).isEmpty());
    core->setActiveNode(a);
    click(core->btDeleteNode());
    EXPECT_FALSE(core->tree().contains(a));
    // The card held the last use of the picture, so deleting the card clears it from the store. A
    // use that is not given back would keep it there.
    EXPECT_TRUE(store->hasMedia(picture).isEmpty());

    // A sound uploaded since it was chosen is saved under the store's new key; a map read back registers its sounds.
    ASSERT_TRUE(as<MediaController>(store.object())->updateMedia(keys[1], "uploaded-sound"));
    EXPECT_TRUE(tool->saveState().contains(R"(soundID="uploaded-sound")"));
    adopt(onceReady(readTool(
        483,
        R"(<saveState><map version="3" layoutId="2" selectedStyleId="0"><node soundID="from-a-file" expanded="true" color="1" textColor="0" fontType="LiberationSans" fontsize="16" x="0" y="0" TEXT="a"/></map></saveState>)")));
    ASSERT_TRUE(waitFor([&] { return !core->reading(); }));
    // The store was fetched from the earlier tool, and the new map registers its sound with the
    // same one.
    EXPECT_FALSE(store->hasMedia("from-a-file").isEmpty());
    EXPECT_TRUE(core->view(root())->soundButton());
}

// Runs on the tablet board. Its SetUp takes the place of the one in MindMap instead of calling it,
// as the variant has to be given when the board starts.
class MindMapTablet : public MindMap {
protected:
    void SetUp() override
    {
        startBoard({.variant = Variant::Tablet});
        host = placeTool(483);
        adopt(host);
    }
};

TEST_F(MindMapTablet, APressOnTheActiveCardOpensTheTextPanel)
{
    pressButton("Start");
    const int a = *core->popNewNode(root(), " ");
    // The root is made active first, so that the press on the new card selects it and the second
    // press is the one on an active card.
    core->setActiveNode(root());
    click(nodeCentre(a));
    EXPECT_FALSE(find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible());
    click(nodeCentre(a));
    ASSERT_TRUE(waitFor([&] { return find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible(); }));
    saveScreenshot("mindmap-483-tablet-text");
    // The card takes the panel's text and is laid out again when the panel closes.
    const double narrow = core->tree().at(a).card.width();
    find<TextEditorTabletView>()->field()->setText("a much longer word");
    // The text is set in the panel's field; "OK" closes the panel, and the card then has it.
    click(findByText("OK"));
    EXPECT_EQ(core->tree().at(a).text, "a much longer word");
    EXPECT_GT(core->tree().at(a).card.width(), narrow + 50);
}

} // namespace
} // namespace vistrel
