/*
 * Drives the information button, tool 600, with its two flyouts: one to edit a card and one to
 * show it. The fixture puts a ScriptedBridge in place of the program's bridge, so that a test
 * itself answers requests for media and links. A tool is placed or read first and then passed to
 * adopt, which sets the host and tool that the other helpers read. The content list is one object,
 * which moves from the edit form to the card when the card is shown. Most tests wait some frames
 * after an action, because the flyouts open and lay themselves out over several frames.
 */
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "core/events/EventTypes.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/models/SelectMediaModel.h"
#include "core/util/display/ColorUtils.h"
#include "core/util/time/TimerUtils.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "tools/interactiveI/AddFlyOut.h"
#include "tools/interactiveI/DragKnob.h"
#include "tools/interactiveI/EditFlyout.h"
#include "tools/interactiveI/InterActiveIButton.h"
#include "tools/interactiveI/InteractiveIDocClass_600.h"
#include "tools/interactiveI/ShowFlyOut.h"
#include "tools/interactiveI/TextEditFlyOut.h"
#include "tools/interactiveI/editableContentBlock/ContentBlockKinds.h"
#include "tools/interactiveI/editableContentBlock/ContentManager.h"
#include "widgets/keyboardInternational/ScreenKeyboard.h"
#include "widgets/keyboardInternational/VirtualKeyboardManager.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/pickers/ZdColorChooser.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"

#include <QFile>

namespace vistrel {
namespace {

/// The program's bridge, with the media browser and the link picker answered by the test.
class ScriptedBridge final : public ToolsBridge {
public:
    using ToolsBridge::ToolsBridge;

    // Nothing is answered here. The request is kept, and the test later fills in a key and calls
    // onSelected, or calls onSelectError to cancel.
    void showMediaBrowser(const Ref<SelectMediaModel>& request) override { requests.push_back(request); }
    void getLink(const QString& currentLink, const OnLoaded<GetLinkReturnModel>& onComplete, const OnError& onError,
                 const Ref<DisplayObject>& attachTo) override
    {
        // The answer is held until the test calls it, so the test decides when the link arrives. A
        // second request replaces the first.
        linkAnswer = onComplete;
    }
    void goToLink(const QString& url) override { followed.push_back(url); }

    std::vector<Ref<SelectMediaModel>> requests;
    OnLoaded<GetLinkReturnModel> linkAnswer;
    QStringList followed;
};

class InfoButton : public ToolTest {
protected:
    void SetUp() override
    {
        // The base has to run first, since it sets up the app that the bridge is built on. The
        // bridge is in place before a test places its first tool.
        ToolTest::SetUp();
        bridge = make<ScriptedBridge>(*app);
        app->myToolsManager = bridge;
    }

    // Makes a placed or restored tool the one that edit, list, blocks and state look at, and gives
    // it three frames to open its flyout if it is going to. It has to be called again after a
    // reopen, as the old objects are then no longer the ones on the board.
    void adopt(const Ref<StageObjectTool>& placed)
    {
        host = placed;
        tool = host->tool().as<InteractiveIDocClass_600>();
        advanceFrames(3);
    }
    Ref<EditFlyout> edit() const { return tool->editFlyout(); }
    // Is null for a card that was read without content, as its list is not made until it is
    // needed.
    Ref<ContentManager> list() const { return edit()->contentManager(); }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    /// A picture in the media store, as the media browser hands one over.
    QString storedPicture(QSize size = {200, 100})
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFF2266AF);
        return bridge->mediaController()->addMedia({}, {}, {.image = make<BitmapData>(image)});
    }
    // Opens the add menu and presses the button of that kind. For pictures, sound, films and links
    // the choice is then still open, and the caller has to answer it through the bridge.
    void addFromFlyout(const QString& kind)
    {
        click(edit()->addBtn());
        advanceFrames(2);
        click(findByName("add_" + kind));
        advanceFrames(2);
    }
    void addText(const QString& text)
    {
        addFromFlyout("text");
        const auto editor = edit()->addFlyOut()->textEditorFlyOut();
        // The text is set directly instead of typed, so neither focus nor a keyboard plays a part
        // here.
        editor->field()->setText(text);
        click(editor->readyBtn());
        advanceFrames(2);
    }
    void addPicture()
    {
        addFromFlyout("image");
        // An ASSERT leaves only this helper, not the test that called it, and it needs a function
        // that returns void.
        ASSERT_FALSE(bridge->requests.empty());
        const auto request = bridge->requests.back();
        EXPECT_EQ(request->mediaType, "image");
        // The key goes in before onSelected is called, since that call tells the block that the
        // choice is ready to be read.
        request->imageKey = storedPicture();
        request->onSelected();
        advanceFrames(2);
    }
    /// Drags the corner knob by that much of the card, which is shown at the menus' scale.
    void dragKnob(QPointF by)
    {
        const QPointF from = centerOf(edit()->knob());
        // The distance is given in the card's own units and multiplied by the menu scale, because
        // the mouse moves in stage pixels.
        drag(from, from + by * Config::appScale);
        advanceFrames(2);
    }
    // Gives an empty list when there is no content manager, so that tests can count blocks without
    // checking for null.
    std::vector<Ref<EditableContentBlock>> blocks() const { return list() ? list()->blocks() : decltype(blocks()){}; }

    Ref<ScriptedBridge> bridge;
    Ref<StageObjectTool> host;
    Ref<InteractiveIDocClass_600> tool;
};

TEST_F(InfoButton, ANewToolOpensItsEditFlyoutAndSavesAnEmptyCard)
{
    adopt(placeTool(600));
    const auto button = tool->infoBtn();
    EXPECT_EQ(button->getBounds(tool).size(), QSizeF(30, 30));
    EXPECT_EQ(tool->getFixedBounds(), QRectF(0, 0, 30, 30));
    ASSERT_TRUE(edit()->visibleStatus());
    EXPECT_EQ(edit()->parent(), stage);
    EXPECT_EQ(edit()->knob()->knobWidth(), 320);
    EXPECT_EQ(edit()->knob()->knobHeight(), 150);
    // Three samples from the middle outwards: the blue disc, the white ring around it and the pale
    // blue rim.
    EXPECT_EQ(pixel(button->localToGlobal({-7, 0})), BaseStyles::colorBlue);
    EXPECT_EQ(pixel(button->localToGlobal({0, 12})), BaseStyles::colorWhite);
    EXPECT_EQ(pixel(button->localToGlobal({0, 14})), BaseStyles::colorBlue_25);
    saveScreenshot("interactiveI-600-new");

    // The keys come out in alphabetical order, as QJsonObject keeps them sorted. The card colour
    // 13823999 is 0xD2EFFF, and there is no content key because no block was ever added.
    EXPECT_EQ(
        jsonText(state()),
        R"({"mode":0,"save":{"cardColor":13823999,"height":150,"title":"","titleColor":0,"width":320},"version":1})");
    // The placeholder of the title is no title.
    EXPECT_EQ(edit()->titleField()->getText(true), "Title");
}

TEST_F(InfoButton, TheOpenEditFlyoutSettlesAndThenSchedulesNothing)
{
    adopt(placeTool(600));
    ASSERT_TRUE(edit()->visibleStatus());
    const auto beside = [this] {
        // The distance between the two middles doesn't change when button and flyout move
        // together, so it can be compared before and after the move.
        return edit()->getBounds(stage).center() - tool->infoBtn()->getBounds(stage).center();
    };
    const QPointF settled = beside();
    advance(2s);
    // A flyout that went on following its button would keep a listener for every frame, and the
    // board would be kept busy while nothing happens.
    EXPECT_FALSE(TimerUtils::instance().hasEventListener(Event::ENTER_FRAME)) << "nothing runs while the card is left";
    EXPECT_EQ(beside(), settled);
    // Anchored anew beside its moved button, it settles there and rests again.
    host->setX(host->x() + 60);
    // Moving the host doesn't move the flyout by itself: it has to be given the new rectangle.
    edit()->setAttachToRectangle(tool->infoBtn()->getBounds(stage));
    advance(1s);
    EXPECT_EQ(beside(), settled);
    EXPECT_FALSE(TimerUtils::instance().hasEventListener(Event::ENTER_FRAME));
}

TEST_F(InfoButton, ANewToolOnTheHiddenBoardOpensItsEditFlyoutOnlyOnceTheBoardShows)
{
    // A lesson opened at launch is built behind the start screen.
    app->setVisible(false);
    adopt(placeTool(600));
    advanceFrames(3);
    EXPECT_FALSE(edit()->visibleStatus());
    // While the board is hidden the flyout must not be on the stage at all, where it would lie
    // over the start screen.
    EXPECT_NE(edit()->parent(), stage);
    app->setVisible(true);
    advanceFrames(2);
    EXPECT_TRUE(edit()->visibleStatus());
    EXPECT_EQ(edit()->parent(), stage);
}

TEST_F(InfoButton, ALessonOpenedOnTheHiddenBoardShowsOnlyTheButtonsOfItsCards)
{
    app->setVisible(false);
    // One card was saved while being edited and one while being shown. The second adopt replaces
    // the first, so the loop below looks up all cards on the board instead of using the tool
    // member.
    for (const int mode : {0, 1})
        adopt(onceReady(
            readTool(600, QJsonObject{{"version", 1}, {"mode", mode}, {"save", QJsonObject{{"title", "Frogs"}}}})));
    advanceFrames(3);
    app->setVisible(true);
    advanceFrames(3);
    for (const auto& card : findAll<InteractiveIDocClass_600>()) {
        EXPECT_FALSE(card->editFlyout()->visibleStatus());
        EXPECT_FALSE(card->showFlyout() && card->showFlyout()->visibleStatus());
    }
    EXPECT_FALSE(find<EditFlyout>());
}

TEST_F(InfoButton, AnUntouchedCardOfAStartLinkReopensWithOnlyItsButton)
{
    // A start link places the tool without saving of state: left as it came, it is saved without one.
    const auto command = make<CommandToolAdd>(*app, app->currentPage(), 600, false, false);
    app->currentDocument()->undoQueue()->addCommand(command);
    adopt(onceReady(command->reference().as<StageObjectTool>()));
    ASSERT_TRUE(edit()->visibleStatus());
    edit()->close();
    const QString element = host->saveXML();
    // Makes sure that the case is the intended one: with saved data in the element, the tool would
    // be restored along another path.
    ASSERT_FALSE(element.contains("savedData")) << element.toStdString();
    host->destroy();

    adopt(onceReady(readTool(element)));
    advanceFrames(3);
    // Having no saved data is also how a newly placed tool starts, but one that was read from a
    // page must not open its edit flyout by itself.
    EXPECT_FALSE(edit()->visibleStatus());
    EXPECT_NE(edit()->parent(), stage);
    tool->infoBtn()->doUp();
    advanceFrames(2);
    EXPECT_TRUE(edit()->visibleStatus());
}

TEST_F(InfoButton, ALargeCardKeepsTheEditFlyoutWithItsTitleOnThePage)
{
    const QRectF page = ZdFlyoutArea::pageOnStage().value_or(QRectF(0, 0, 1366, 768));
    // The last ones lie with their middle just past the page's edge, where the teacher has pulled the button aside.
    for (const auto& [x, y] :
         {std::pair{0.5, 0.5}, {0.97, 0.05}, {0.97, 0.9}, {0.1, 0.1}, {0.1, 0.9}, {-0.005, 0.5}, {1.005, 0.1}}) {
        // The card asks for 3000 by 3000, more than the page has at any of these places, so the
        // flyout has to shrink or shift wherever the button lies.
        adopt(onceReady(
            readTool(600, QJsonObject{{"version", 1},
                                      {"mode", 0},
                                      {"save", QJsonObject{{"title", "Large"}, {"width", 3000}, {"height", 3000}}}})));
        // The fractions give the middle of the button: 15 is half its width of 30. On a page 1366
        // wide, 1.005 puts that middle about 7 pixels past the right edge.
        host->setPosition(
            host->parent()->globalToLocal({page.left() + x * page.width() - 15, page.top() + y * page.height() - 15}));
        click(tool->infoBtn());
        advanceFrames(3);
        ASSERT_TRUE(edit()->visibleStatus()) << x << ", " << y;
        const QRectF box = edit()->back()->getBounds(stage);
        // Half a pixel of play on each side allows for rounding in the scaled bounds.
        EXPECT_TRUE(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
            << x << ", " << y << " " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        edit()->close();
    }
}

TEST_F(InfoButton, ACardMadeOnALargerBoardIsShownSmallerBesideItsButton)
{
    const QRectF page = ZdFlyoutArea::pageOnStage().value_or(QRectF(0, 0, 1366, 768));
    // The last two lie with their middle just past the page's edge.
    for (const auto& [x, y] : {std::pair{0.5, 0.5}, {0.95, 0.05}, {0.05, 0.9}, {1.005, 0.5}, {-0.005, 0.1}}) {
        // Mode 1 makes the button open the card itself instead of the edit form.
        adopt(onceReady(
            readTool(600, QJsonObject{{"version", 1},
                                      {"mode", 1},
                                      {"save", QJsonObject{{"title", "Big"}, {"width", 900}, {"height", 520}}}})));
        host->setPosition(
            host->parent()->globalToLocal({page.left() + x * page.width() - 15, page.top() + y * page.height() - 15}));
        click(tool->infoBtn());
        advanceFrames(2);
        const auto card = tool->showFlyout();
        ASSERT_TRUE(card && card->visibleStatus()) << x << ", " << y;
        EXPECT_TRUE(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(card->back()->getBounds(stage))) << x << ", " << y;
        // Measured in the card's own coordinates, its size is untouched: only the scale at which
        // it is shown is smaller. The saved width likewise stays 900.
        EXPECT_EQ(card->card()->getBounds(card->card()).size(), QSizeF(900, 520)) << "the card keeps its own size";
        EXPECT_EQ(state()["save"].toObject()["width"], 900);
        if (x == 0.5)
            saveScreenshot("interactiveI-600-large-card");
        card->close();
    }
}

TEST_F(InfoButton, ACardFarLargerThanAnyScreenIsCutToTheRoomWithItsTextAtItsOwnSize)
{
    const QRectF page = ZdFlyoutArea::pageOnStage().value_or(QRectF(0, 0, 1366, 768));
    const QJsonArray content{QJsonObject{{"type", "text"}, {"text", "Frogs lay their eggs in spring."}}};
    // A width of 1e9 scaled down to fit would leave nothing readable, so here the card is cut to
    // the room, unlike the card of 900 by 520, which is shown smaller.
    adopt(onceReady(readTool(
        600,
        QJsonObject{{"version", 1},
                    {"mode", 1},
                    {"save", QJsonObject{{"title", "Pond"}, {"width", 1e9}, {"height", 1e9}, {"content", content}}}})));
    host->setPosition(host->parent()->globalToLocal(page.center() - QPointF(15, 15)));
    click(tool->infoBtn());
    advanceFrames(2);
    const auto card = tool->showFlyout();
    ASSERT_TRUE(card && card->visibleStatus());
    EXPECT_TRUE(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(card->back()->getBounds(stage)));
    const auto title = card->title();
    // A step of one unit inside the title is measured on the stage. It equals the menu scale, so
    // the card has not been scaled down any further.
    EXPECT_NEAR(QLineF(title->localToGlobal({0, 0}), title->localToGlobal({1, 0})).length(), Config::appScale, 0.01)
        << "the text at the size it has on any card";
    EXPECT_EQ(state()["save"].toObject()["content"], content);
    saveScreenshot("interactiveI-600-huge-card");

    // Opened again beside a button in the corner, the card is cut anew to the room there.
    card->close();
    // The same card object is used again, so its size has to be worked out on each opening and not
    // just when it is made.
    host->setPosition(host->parent()->globalToLocal(page.topLeft() + QPointF(40, 40)));
    click(tool->infoBtn());
    advanceFrames(2);
    ASSERT_TRUE(card->visibleStatus());
    EXPECT_TRUE(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(card->back()->getBounds(stage)));
}

TEST_F(InfoButton, TheEditFlyoutFitsTheRoomBesideTheButtonAndLaysItsButtonsOutByItsWidth)
{
    adopt(placeTool(600));
    edit()->close();
    // Menus at three times their size leave less room than a card needs.
    const double scale = std::exchange(Config::appScale, 3);
    click(tool->infoBtn());
    ASSERT_TRUE(edit()->visibleStatus());
    const QRectF button = tool->infoBtn()->getBounds(stage);
    // The room is taken on the side of the button where more of the 1366 pixels is free, less a
    // margin. Divided by 3 and rounded down, it is the widest card that fits at this scale.
    const double room =
        button.left() > 1366 - button.right() ? button.left() - 50 : 1366 - (button.right() + button.width() + 10);
    const double expected = std::floor(room / 3);
    // Checks the premise: if the room allowed the normal 320, the test would show nothing about
    // narrowing.
    ASSERT_LT(expected, 320);
    EXPECT_EQ(edit()->knob()->knobWidth(), expected);
    EXPECT_EQ(edit()->knob()->knobHeight(), 150);
    edit()->close();
    Config::appScale = scale;
    click(tool->infoBtn());
    EXPECT_EQ(edit()->knob()->knobWidth(), expected) << "never enlarged";

    // At 400 the block is 320 wide and centred at 40. At 380 it starts at 30 and ends at 340, 40
    // before the card's right edge. At 300 it starts at 0 and ends at 265, 35 before that edge.
    for (const auto& [width, blockWidth, blockX] : {std::tuple{400, 320, 40}, {300, 265, 0}, {380, 310, 30}}) {
        edit()->setSaveState({{"width", width}, {"height", 200}});
        EXPECT_EQ(edit()->buttonBlock()->layoutWidth(), blockWidth) << width;
        EXPECT_EQ(edit()->buttonBlock()->x(), blockX) << width;
        // The block stands on the bottom edge of the card, whose height was set to 200.
        EXPECT_EQ(edit()->buttonBlock()->y() + edit()->buttonBlock()->height(), 200);
    }
}

TEST_F(InfoButton, AtTheStartHeightABlocksButtonsStandWholeInTheList)
{
    adopt(placeTool(600));
    ASSERT_EQ(edit()->knob()->knobHeight(), 150);
    addText("The frog lives by the water.");
    ASSERT_EQ(blocks().size(), 1U);
    saveScreenshot("interactiveI-600-edit-short");
    const auto block = blocks().front();
    for (const auto& button : {block->deleteBtn(), block->upBtn(), block->editBtn(), block->downBtn()}) {
        // Measured in the list's coordinates, where 0 and listHeight are the edges at which a
        // block is cut off.
        const QRectF bounds = button->getBounds(list());
        EXPECT_GE(bounds.top(), 0) << button->name().toStdString();
        EXPECT_LE(bounds.bottom(), list()->listHeight()) << button->name().toStdString() << " is cut off";
    }
    EXPECT_FALSE(list()->scrollArea()) << "one short text needs no scrolling";
}

TEST_F(InfoButton, BlocksAreAddedMovedScrolledAndDeletedInTheEditForm)
{
    adopt(placeTool(600));
    // The card starts 150 high, and 300 more gives 450, room for three blocks without a scroll
    // bar.
    dragKnob({0, 300});
    ASSERT_EQ(edit()->knob()->knobHeight(), 450);
    addText("The frog lives by the water.");
    ASSERT_EQ(blocks().size(), 1U);
    const auto first = blocks().front();
    EXPECT_EQ(first->type(), "text");
    // A single block is first and last at once, so it can move neither way.
    EXPECT_FALSE(first->upBtn()->buttonEnabled());
    EXPECT_FALSE(first->downBtn()->buttonEnabled());
    EXPECT_EQ(first->deleteBtn()->width(), 27);
    // The buttons stand in a square with gaps of 2: delete beside up, and edit below delete.
    EXPECT_EQ(first->upBtn()->getBounds(first).left() - first->deleteBtn()->getBounds(first).right(), 2);
    EXPECT_EQ(first->editBtn()->getBounds(first).top() - first->deleteBtn()->getBounds(first).bottom(), 2);
    EXPECT_EQ(pixel(first->localToGlobal({2, 2})), BaseStyles::colorBlue_25);

    // A press outside, as on the media browser's window, no longer closes the flyout once a block was added.
    const auto window = show(make<Sprite>(), {100, 450});
    window->graphics().fillRect({0, 0, 300, 200}, 0xEEEEEE);
    click(centerOf(window));
    EXPECT_TRUE(edit()->visibleStatus());

    addPicture();
    addText("Frogs eat flies.");
    ASSERT_EQ(blocks().size(), 3U);
    EXPECT_EQ(blocks()[1]->type(), "image");
    ASSERT_TRUE(blocks()[1]->userContent()->getChildByName("blockPicture"));
    // Each pair holds whether up and down are enabled: the first block can't go up and the last
    // can't go down.
    const std::vector<std::pair<bool, bool>> arrows{{false, true}, {true, true}, {true, false}};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(blocks()[index]->upBtn()->buttonEnabled(), arrows[index].first) << index;
        EXPECT_EQ(blocks()[index]->downBtn()->buttonEnabled(), arrows[index].second) << index;
    }
    // Moving the last block up swaps it with the picture, so the order becomes text, text, image.
    click(blocks()[2]->upBtn());
    EXPECT_EQ(blocks()[1]->type(), "text");
    EXPECT_EQ(blocks()[2]->type(), "image");

    // The edit button opens the editor on the block's own text.
    click(blocks()[1]->editBtn());
    const auto editor = edit()->addFlyOut()->textEditorFlyOut();
    ASSERT_TRUE(editor->visibleStatus());
    EXPECT_EQ(editor->field()->text(), "Frogs eat flies.");
    editor->field()->setText("Frogs eat flies and snails.");
    click(editor->readyBtn());
    // Still three blocks: after an edit the ready button changes the existing block and doesn't
    // add another.
    ASSERT_EQ(blocks().size(), 3U);
    EXPECT_EQ(blocks()[1].as<TextContentBlock>()->text(), "Frogs eat flies and snails.");

    // The blocks outgrow the list: all narrow by 35 and a scroll bar comes.
    const double fullWidth = list()->listWidth();
    EXPECT_FALSE(list()->scrollArea());
    for (const auto& block : blocks())
        EXPECT_EQ(block->width(), fullWidth);
    addPicture();
    addPicture();
    ASSERT_TRUE(list()->scrollArea());
    for (const auto& block : blocks())
        EXPECT_EQ(block->width(), fullWidth - 35);
    EXPECT_EQ(list()->scrollArea()->bounds().width(), fullWidth - 27);
    saveScreenshot("interactiveI-600-edit-blocks");

    // The handler is called directly, so the button needn't be in view in the scrolled list. The
    // blocks are asked for again on each pass because each deletion changes the list.
    while (list()->scrollArea() && !blocks().empty())
        blocks().back()->deleteBtn()->onClick()();
    ASSERT_FALSE(blocks().empty());
    // Once the bar is gone, the remaining blocks must take back the 35 pixels they gave up for it.
    for (const auto& block : blocks())
        EXPECT_EQ(block->width(), fullWidth);

    // Deleting re-arms the press outside.
    click(centerOf(window));
    EXPECT_FALSE(edit()->visibleStatus());
    click(tool->infoBtn());
    while (!blocks().empty())
        blocks().front()->deleteBtn()->onClick()();
    // A list that was emptied is saved as an empty array, whereas a card that never had content
    // saves no such key.
    EXPECT_EQ(state()["save"].toObject()["content"], QJsonArray());
}

TEST_F(InfoButton, TheFlyoutClosesOnAPressOutsideButNotOnTheKeyboardAndOnAScaleChange)
{
    adopt(placeTool(600));
    // The program's own on-screen keyboard: its icon and its keys leave the flyout open.
    const auto keyboards =
        make<VirtualKeyboardManager>(stage, "en_GB", QString::fromStdString(services.origin()) + "/mediaquery");
    // The keyboard fetches its data from the test's own services, and without waiting for the
    // replies its icon could still be absent.
    awaitReplies();
    click(edit()->titleField());
    click(findByName("_kbIcon"));
    const auto keyboard = find<ScreenKeyboard>();
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(edit()->visibleStatus());
    const auto keys = findAll<TextField>();
    // Other text fields on the board may also read "q", so the label has to lie inside the
    // keyboard.
    const auto key = std::ranges::find_if(
        keys, [&](const Ref<TextField>& label) { return label->text() == "q" && keyboard->contains(label); });
    ASSERT_NE(key, keys.end());
    click(*key);
    EXPECT_TRUE(edit()->visibleStatus());
    EXPECT_EQ(edit()->titleField()->text(), "q");
    // The keyboard is closed first, so that the next press falls on the bare board and counts as
    // one outside the flyout.
    click(findByName("keyboardCloser"));
    click({1300, 20});
    EXPECT_FALSE(edit()->visibleStatus());
    EXPECT_FALSE(edit()->parent());

    click(tool->infoBtn());
    ASSERT_TRUE(edit()->visibleStatus());
    click(edit()->addBtn());
    const auto add = edit()->addFlyOut();
    ASSERT_TRUE(add->visibleStatus());
    // Text and video, image and link, illustration and sound.
    const auto& buttons = add->buttons();
    ASSERT_EQ(buttons.size(), 6U);
    // The buttons come in pairs: an even index stands left and the next one right of it, on one
    // line and equally wide.
    for (std::size_t index = 0; index < 6; index += 2) {
        EXPECT_EQ(buttons[index]->y(), buttons[index + 1]->y());
        EXPECT_LT(buttons[index]->x(), buttons[index + 1]->x());
        EXPECT_EQ(buttons[index]->width(), buttons[index + 1]->width());
    }
    EXPECT_LT(buttons[0]->y(), buttons[2]->y());
    EXPECT_LT(buttons[2]->y(), buttons[4]->y());
    saveScreenshot("interactiveI-600-add");
    // A change of scale would leave open flyouts at the wrong size and place, so both the edit
    // form and the add menu close.
    EventCentral::dispatchEvent(StageScaleEvent(1));
    EXPECT_FALSE(edit()->visibleStatus());
    EXPECT_FALSE(add->visibleStatus());

    // While the text editor is open, the add button only closes it.
    click(tool->infoBtn());
    addFromFlyout("text");
    const auto editor = add->textEditorFlyOut();
    ASSERT_TRUE(editor->visibleStatus());
    saveScreenshot("interactiveI-600-text-editor");
    // A press on the add button would normally open the menu. With the editor open it closes that
    // and leaves the menu shut.
    click(edit()->addBtn());
    EXPECT_FALSE(editor->visibleStatus());
    EXPECT_FALSE(add->visibleStatus());
}

TEST_F(InfoButton, TheReadyButtonShowsTheCardWhichARestoredToolOpensOnItsFirstPress)
{
    adopt(placeTool(600));
    dragKnob({0, 200});
    edit()->titleField()->setText("The whole life of a frog in the pond, from egg to adult");
    addText("Frogs lay their eggs in spring.");
    addPicture();
    edit()->cardColorChooser()->setColor(0xFFE082);
    click(edit()->readyBtn());
    advanceFrames(2);
    ASSERT_TRUE(tool->showFlyout());
    const auto card = tool->showFlyout();
    EXPECT_TRUE(card->visibleStatus());
    EXPECT_FALSE(edit()->visibleStatus());
    EXPECT_EQ(card->parent(), stage);
    EXPECT_EQ(card->card()->getBounds(card->card()).size(), QSizeF(320, 350));
    // The title is shortened on the card alone: the saved state further down still has it in full.
    EXPECT_TRUE(card->title()->text().endsWith("..."));
    EXPECT_LE(card->title()->x() + card->title()->width(), 320 - 30);
    EXPECT_EQ(card->settingsBtn()->x(), 320 - 27);
    // The list now hangs in the card, not in the edit form, although it is still reached through
    // the edit flyout.
    EXPECT_EQ(list()->parent(), card->card());
    EXPECT_EQ(list()->y(), 35);
    for (const auto& block : blocks()) {
        // Shown on the card, the blocks must not offer their edit buttons: a delete button may
        // keep a parent but must not be on the stage.
        EXPECT_FALSE(block->deleteBtn()->parent() && block->deleteBtn()->stage());
        EXPECT_EQ(pixel(block->localToGlobal({2, 2})), ColorUtils::createShadeTint(0xFFE082, 0.95));
    }
    saveScreenshot("interactiveI-600-card");
    EXPECT_EQ(state()["mode"], 1);
    EXPECT_EQ(state()["save"].toObject()["title"], "The whole life of a frog in the pond, from egg to adult");
    // The starting height of 150 and the 200 dragged make 350.
    EXPECT_EQ(state()["save"].toObject()["height"], 350);

    adopt(reopen(host));
    EXPECT_FALSE(edit()->visibleStatus());
    ASSERT_TRUE(tool->showFlyout());
    EXPECT_FALSE(tool->showFlyout()->visibleStatus());
    click(tool->infoBtn());
    // The saved mode of 1 decides what the first press opens: the card and not the edit form.
    EXPECT_TRUE(tool->showFlyout()->visibleStatus());
    EXPECT_FALSE(edit()->visibleStatus());
    ASSERT_EQ(blocks().size(), 2U);

    click(tool->showFlyout()->settingsBtn());
    EXPECT_FALSE(tool->showFlyout()->visibleStatus());
    EXPECT_TRUE(edit()->visibleStatus());
    // Going back to the form through the settings button also sets the saved mode back, so a
    // reopened tool would start with the form.
    EXPECT_EQ(state()["mode"], 0);
    EXPECT_EQ(blocks().front()->mode(), EditableContentBlock::EDIT);
}

TEST_F(InfoButton, RestoresTheKnownKindsAndBoundsTheCard)
{
    const QString picture = storedPicture();
    // The state mixes usable and unusable parts: a huge width is capped, a height that is no
    // number falls back to 150, and the block of an unknown kind is left out while its neighbours
    // stay.
    adopt(onceReady(readTool(
        600, QJsonObject{{"version", 1},
                         {"mode", 0},
                         {"save", QJsonObject{{"title", "Pond"},
                                              {"titleColor", 0x2266AF},
                                              {"cardColor", 0xFFFFFF},
                                              {"width", 1e12},
                                              {"height", "lots"},
                                              {"content",
                                               QJsonArray{QJsonObject{{"type", "text"}, {"text", "Eggs"}},
                                                          QJsonObject{{"type", "hologram"}},
                                                          QJsonObject{{"type", "image"}, {"imageKey", picture}}}}}}})));
    EXPECT_FALSE(edit()->visibleStatus());
    ASSERT_EQ(blocks().size(), 2U);
    EXPECT_EQ(blocks()[0]->type(), "text");
    EXPECT_EQ(blocks()[0].as<TextContentBlock>()->text(), "Eggs");
    EXPECT_EQ(blocks()[1]->type(), "image");
    EXPECT_LE(edit()->knob()->knobWidth(), 4000);
    EXPECT_EQ(edit()->knob()->knobHeight(), 150);
    EXPECT_EQ(edit()->titleField()->text(), "Pond");

    // Every kind gives back what it was given.
    const QJsonArray kinds{QJsonObject{{"type", "text"}, {"text", "Eggs"}},
                           QJsonObject{{"type", "illustration"}, {"imageKey", picture}},
                           QJsonObject{{"type", "video"}, {"videoKey", "pond-life"}},
                           QJsonObject{{"type", "link"}, {"link", "https://example.org/frogs"}},
                           QJsonObject{{"type", "sound"}, {"audioKey", "croak"}, {"title", "Croak"}}};
    adopt(
        onceReady(readTool(600, QJsonObject{{"version", 1}, {"mode", 0}, {"save", QJsonObject{{"content", kinds}}}})));
    // The whole array is compared, so no kind may lose a key, add one or change its place in the
    // list.
    EXPECT_EQ(state()["save"].toObject()["content"], kinds);
    adopt(reopen(host));
    EXPECT_EQ(state()["save"].toObject()["content"], kinds);
    host->setPosition(600, 500);
    click(tool->infoBtn());
    advance(1s);
    EXPECT_TRUE(edit()->visibleStatus());
    // Only the title and the size are given here. The blocks have to stay, so that the picture
    // shows every kind.
    edit()->setSaveState({{"title", "Frogs"}, {"width", 420}, {"height", 440}});
    click(edit()->readyBtn());
    advance(1s);
    saveScreenshot("interactiveI-600-every-kind");

    // Without content, no list is made and none is saved.
    adopt(onceReady(readTool(600, QJsonObject{{"version", 1}, {"mode", 0}, {"save", QJsonObject{{"title", ""}}}})));
    EXPECT_FALSE(list());
    EXPECT_FALSE(state()["save"].toObject().contains("content"));
}

TEST_F(InfoButton, FollowsOnlyPageLinksAndWebAddresses)
{
    for (const auto& [link, followable] : {std::pair{"goto:3,1", true},
                                           {"https://example.org/frogs", true},
                                           {"http://example.org", true},
                                           {"javascript:alert(1)", false},
                                           {"file:///etc/passwd", false},
                                           {"goto:3;rm", false},
                                           {"https://", false}})
        EXPECT_EQ(ContentBlockKinds::isFollowable(link), followable) << link;

    adopt(placeTool(600));
    addFromFlyout("link");
    ASSERT_TRUE(bridge->linkAnswer);
    bridge->linkAnswer({.link = "goto:2,1"});
    advanceFrames(2);
    ASSERT_EQ(blocks().size(), 1U);
    const auto link = blocks().front().as<LinkContentBlock>();
    // The label names the page, which is the first number of "goto:2,1".
    EXPECT_EQ(link->label()->text(), "Page 2");
    link->setSaveState({{"link", "file:///home/teacher/secret.odt"}});
    click(link->label());
    link->setSaveState({{"link", "goto:2,1"}});
    click(link->label());
    // Both links were pressed but just the page link reached the bridge: a block asks
    // isFollowable's question at the press, so a link that came in with a saved state is held to
    // the same rule.
    EXPECT_EQ(bridge->followed, QStringList{"goto:2,1"});
}

TEST_F(InfoButton, ClosingTheToolStopsASoundBlock)
{
    adopt(placeTool(600));
    QFile file(QString(VISTREL_TEST_DATA) + "/../../share/vistrel/tools/551/assets/kus.mp3");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sound = bridge->mediaController()->addMedia({}, {}, {.data = file.readAll()});
    addFromFlyout("sound");
    ASSERT_FALSE(bridge->requests.empty());
    bridge->requests.back()->audioKey = sound;
    bridge->requests.back()->onSelected();
    ASSERT_EQ(blocks().size(), 1U);
    const auto block = blocks().front().as<SoundContentBlock>();
    click(block->playButton());
    // Playback doesn't start within the click itself, so the test waits until the block reports
    // it.
    ASSERT_TRUE(waitFor([&] { return block->playing(); }));
    host->closeTool();
    // Closing the tool has to stop the sound as well as hide the flyout, or it would go on with
    // nothing left to stop it by.
    EXPECT_FALSE(block->playing());
    EXPECT_FALSE(edit()->visibleStatus());

    // A cancelled choice takes the empty block away again.
    host->resumeTool();
    click(tool->infoBtn());
    addFromFlyout("video");
    // The block is there as soon as its kind is chosen, before any film is. Cancelling therefore
    // has to take it away, which brings the count back to 1.
    EXPECT_EQ(blocks().size(), 2U);
    bridge->requests.back()->onSelectError();
    EXPECT_EQ(blocks().size(), 1U);

    // A chosen film plays in the card at the block's width.
    addFromFlyout("video");
    EXPECT_EQ(bridge->requests.back()->mediaType, "video");
    bridge->requests.back()->videoKey = "pond-life";
    bridge->requests.back()->onSelected();
    advanceFrames(2);
    ASSERT_EQ(blocks().size(), 2U);
    const auto video = blocks().back().as<VideoContentBlock>();
    ASSERT_TRUE(video->player());
    EXPECT_EQ(video->player()->videoID(), "pond-life");
    // Both are in the block's own coordinates, so the player may not stick out on the right
    // whatever the scale of the card.
    EXPECT_LE(video->player()->getBounds(video).right(), video->width());
}

class InfoButtonTablet : public InfoButton {
protected:
    void SetUp() override
    {
        // Starts the board itself in order to choose the tablet variant, and then puts the bridge
        // in place just as the fixture it derives from does.
        startBoard({.variant = Variant::Tablet});
        bridge = make<ScriptedBridge>(*app);
        app->myToolsManager = bridge;
    }
    /// Types into the full-screen panel that a tap on a field opens, and confirms.
    void typeInPanel(const QString& text)
    {
        // The panel may exist before it shows, so both are waited for. The text is set and
        // confirmed only then, and the pause at the end lets the panel go away.
        ASSERT_TRUE(waitFor([&] { return find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible(); }));
        find<TextEditorTabletView>()->field()->setText(text);
        click(findByText("OK"));
        advance(300ms);
    }
};

TEST_F(InfoButtonTablet, TheTitleAndATextAreTypedInThePanelWithTheEditFlyoutLeftOpen)
{
    adopt(placeTool(600));
    click(edit()->titleField());
    typeInPanel("Kikkers");
    // The panel covers the whole screen, so the tap on its OK button lies outside the flyout and
    // must not count as a press that closes it.
    EXPECT_TRUE(edit()->visibleStatus());
    EXPECT_EQ(edit()->titleField()->text(), "Kikkers");

    addFromFlyout("text");
    const auto editor = edit()->addFlyOut()->textEditorFlyOut();
    click(editor->field());
    typeInPanel("Kikkers leggen eitjes.");
    EXPECT_TRUE(edit()->visibleStatus());
    ASSERT_TRUE(editor->visibleStatus());
    click(editor->readyBtn());
    advanceFrames(2);
    ASSERT_EQ(blocks().size(), 1U);
    EXPECT_EQ(blocks().front().as<TextContentBlock>()->text(), "Kikkers leggen eitjes.");
    // Still, a press outside closes it while it was armed for one.
    click(tool->infoBtn());
    // Adding the text had switched off closing by a press outside. After two presses on the button
    // the flyout is open again, and such a press closes it once more.
    click(tool->infoBtn());
    ASSERT_TRUE(edit()->visibleStatus());
    click({1300, 20});
    EXPECT_FALSE(edit()->visibleStatus());
}

} // namespace
} // namespace vistrel
