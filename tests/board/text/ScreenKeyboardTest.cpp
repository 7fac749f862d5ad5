#include "widgets/keyboardInternational/ScreenKeyboard.h"
#include "board/view/MainSystemHolder.h"
#include "boardSupport/BoardTest.h"
#include "core/config/PreferenceManager.h"
#include "platform/input/Multitouch.h"
#include "platform/text/TextField.h"
#include "support/TestServer.h"
#include "widgets/keyboardInternational/VirtualKeyboardManager.h"
#include "widgets/keyboardInternational/ZdKeyButton.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"

namespace vistrel {
namespace {

/// With the layouts that the real services give.
class ScreenKeyboardTest : public BoardTest {
protected:
    void SetUp() override
    {
        startBoard();
        manager =
            make<VirtualKeyboardManager>(stage, "en_GB", QString::fromStdString(services.origin()) + "/mediaquery");
        awaitReplies();
        field = show(make<TextField>({.width = 200, .height = 30, .type = TextFieldType::Input}), {200, 150});
        field->setBorder(true);
    }
    void open()
    {
        click(field);
        click(findByName("_kbIcon"));
    }
    Ref<DisplayObject> keyOf(const QString& label) const
    {
        for (const auto& text : findAll<TextField>()) {
            if (text->text() == label && keyboard()->contains(text))
                return text;
        }
        return {};
    }
    void pressKeys(const QStringList& labels)
    {
        for (const QString& label : labels)
            click(keyOf(label));
    }
    Ref<ScreenKeyboard> keyboard() const { return find<ScreenKeyboard>(); }

    Ref<VirtualKeyboardManager> manager;
    Ref<TextField> field;
};

TEST_F(ScreenKeyboardTest, TheIconOpensItClearOfTheFieldUntilItIsClosed)
{
    click(field);
    EXPECT_EQ(findByName("_kbIcon")->position(), QPointF(200, 120));
    saveScreenshot("keyboard-icon");
    field->setPosition(600, 370);
    click(findByName("_kbIcon"));
    EXPECT_EQ(keyboard()->position(), QPointF(60, 70));

    click(QPointF(1000, 600));
    EXPECT_FALSE(keyboard());
    click(field);
    ASSERT_TRUE(keyboard());
    click(findByName("keyboardCloser"));
    click(QPointF(1000, 600));
    click(field);
    EXPECT_FALSE(keyboard());
    EXPECT_TRUE(findByName("_kbIcon"));
}

TEST_F(ScreenKeyboardTest, LayoutsThatDoNotComeOfferNeitherIconNorAnEmptyWindow)
{
    manager->destroy();
    manager = make<VirtualKeyboardManager>(stage, "en_GB", QString::fromStdString(services.origin()) + "/nothing");
    awaitReplies();
    click(field);
    EXPECT_FALSE(findByName("_kbIcon"));
    EXPECT_FALSE(keyboard());
    type("ok");
    EXPECT_EQ(field->text(), "ok");
}

TEST_F(ScreenKeyboardTest, TheIconStandsWhereItCoversNeitherTextNorControl)
{
    // The field lies at (200, 150) and is 200 by 30.
    const auto heading = show(make<TextField>({.text = "Sign in", .autoSize = AutoSize::Left}), {200, 112});
    const auto iconAfterFocus = [&] {
        stage->setFocus({});
        stage->setFocus(field);
        return findByName("_kbIcon")->position();
    };
    EXPECT_EQ(iconAfterFocus(), QPointF(382, 120)) << "over the field's right end, clear of the heading";

    heading->setText("A heading that is wider than the field below it");
    show(make<TextField>({.width = 200, .height = 30, .type = TextFieldType::Input}), {200, 190})->setBorder(true);
    EXPECT_EQ(iconAfterFocus(), QPointF(433, 165)) << "beside the field, between the fields";
    saveScreenshot("keyboard-icon-beside");

    show(make<ZdButton>({.width = 80}), {410, 150});
    EXPECT_EQ(iconAfterFocus(), QPointF(167, 165)) << "on its left, clear of the button";

    // A choice that opens its list, as the tools' age filter, is a control too.
    show(make<ZdInputFieldSelect>({.text = "2 to 12", .width = 80, .onClick = {unowned, [] {}}}), {110, 150});
    EXPECT_EQ(iconAfterFocus(), QPointF(200, 120)) << "where each place covers something, above it as ever";
}

// A chart's table: each row a name typed into a field that draws no box, a number in a box and its share.
TEST_F(ScreenKeyboardTest, InATableTheIconTakesTheEmptyRoomOfANameFieldThatDrawsNoBoxBeforeAShare)
{
    std::vector<Ref<TextField>> neighbours;
    for (int row = 0; row < 3; ++row) {
        const double top = 100 + row * 48;
        neighbours.push_back(
            show(make<TextField>(
                     {.text = QString::number(row + 1), .width = 100, .height = 30, .type = TextFieldType::Input}),
                 {235, top + 9}));
        neighbours.push_back(show(make<TextField>({.text = "24%", .autoSize = AutoSize::Left}), {420, top + 14}));
        if (row != 1) {
            const auto number =
                show(make<TextField>({.width = 65, .height = 30, .type = TextFieldType::Input}), {343, top + 9});
            number->setBorder(true);
            neighbours.push_back(number);
        }
    }
    field->setSize(65, 30);
    field->setPosition(343, 157);
    stage->setFocus(field);
    const QRectF icon = findByName("_kbIcon")->getBounds(stage);
    saveScreenshot("keyboard-icon-table");
    for (const auto& neighbour : neighbours) {
        // What shows of it: its box, or else its text.
        QRectF shown = neighbour->getBounds(stage);
        if (!neighbour->boxShown())
            shown.setWidth(neighbour->textWidth() + 2 * TextField::GUTTER);
        EXPECT_FALSE(icon.intersects(shown))
            << "at " << icon.left() << "," << icon.top() << " over " << neighbour->text().toStdString() << " at "
            << shown.left() << "," << shown.top();
    }
    EXPECT_TRUE(icon.intersects(field->getBounds(stage).adjusted(-40, -40, 40, 40))) << "by its field";
}

TEST_F(ScreenKeyboardTest, TheIconStandsOffTheLinesOfTablesAndMapsButMayStandOnTheFieldsOwnCard)
{
    // The field lies at (200, 150) and is 200 by 30; its icon stood above its left end, over (200, 120).
    struct Case {
        const char* what;
        /// Draws into a sprite beneath the field, and gives the strips where its lines run.
        std::vector<QRectF> (*draw)(Graphics&);
    };
    const std::array<Case, 3> cases{{
        {"the line from the card above to the field's card",
         [](Graphics& lines) {
             lines.lineStyle(4, 0x80D8FF);
             lines.moveTo(205, 40);
             lines.lineTo(205, 150);
             return std::vector<QRectF>{{203, 38, 4, 114}};
         }},
        {"the frame of the table that holds the field, 22 px over it",
         [](Graphics& lines) {
             lines.lineStyle(3, 0);
             lines.drawRect(150, 128, 400, 120);
             return std::vector<QRectF>{
                 {148.5, 126.5, 403, 3}, {148.5, 246.5, 403, 3}, {148.5, 126.5, 3, 123}, {548.5, 126.5, 3, 123}};
         }},
        {"the field's own card, whose frame is no line to read",
         [](Graphics& card) {
             card.lineStyle(2, 0);
             card.beginFill(0xFFFFFF);
             card.drawRect(160, 110, 280, 110);
             card.endFill();
             return std::vector<QRectF>{};
         }},
    }};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto drawing = stage->addChildAt(make<Sprite>(), stage->getChildIndex(field));
        const std::vector<QRectF> strips = each.draw(drawing->graphics());
        stage->setFocus({});
        stage->setFocus(field);
        const auto icon = findByName("_kbIcon");
        ASSERT_TRUE(icon->visible());
        const QRectF shown = icon->getBounds(stage);
        for (const QRectF& strip : strips)
            EXPECT_FALSE(shown.intersects(strip)) << shown.left() << "," << shown.top();
        if (strips.empty())
            EXPECT_EQ(icon->position(), QPointF(200, 120));
        EXPECT_TRUE(shown.intersects(field->getBounds(stage).adjusted(-40, -40, 40, 40))) << "by its field";
        stage->removeChild(drawing);
    }
}

TEST_F(ScreenKeyboardTest, TheIconOfAFieldAsTallAsThePageStaysOnThePageByTheField)
{
    // A tool's text area from just under the document tabs to just above the page's foot: the bars lie above and below.
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    field->setPosition(200, page.top() + 12);
    field->setHeight(page.bottom() - field->y() - 4);
    click(field);
    const QRectF icon = findByName("_kbIcon")->getBounds(stage);
    EXPECT_TRUE(page.contains(icon)) << "off the bars: " << icon.top() << " " << icon.bottom();
    EXPECT_TRUE(icon.intersects(field->getBounds(stage).adjusted(-40, -40, 40, 40))) << "by its field";
    saveScreenshot("keyboard-icon-page-top");
}

// The last of a long row of cards reaches past the page's side, with the text of the card before it on its left and
// its buttons under it.
TEST_F(ScreenKeyboardTest, TheIconOfAFieldThatReachesIntoTheMarginStandsOverItThereClearOfItsNeighbours)
{
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    field->setWidth(60);
    field->setPosition(page.right() - 8, 200);
    const auto before =
        show(make<TextField>({.text = "Animal11", .autoSize = AutoSize::Left}), {page.right() - 95, 205});
    const auto buttons = show(make<ZdButton>({.width = 80}), {page.right() - 10, 240});
    stage->setFocus({});
    stage->setFocus(field);
    const QRectF icon = findByName("_kbIcon")->getBounds(stage);
    saveScreenshot("keyboard-icon-margin");
    for (const auto& neighbour : {Ref<DisplayObject>(before), Ref<DisplayObject>(buttons)})
        EXPECT_FALSE(icon.intersects(neighbour->getBounds(stage))) << icon.left() << "," << icon.top();
    EXPECT_LT(icon.bottom(), field->y()) << "over the field";
    EXPECT_GT(icon.right(), field->x()) << "over the field";
}

TEST_F(ScreenKeyboardTest, OverTilesOnEveryPlaceTheIconStillLeavesItsDialogsTitleAndButtonsClear)
{
    // Tiles fill the screen behind the dialog, so that each place of the icon covers one.
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 6; ++row) {
            const auto tile = show(make<Sprite>(), {column * 105.0, 40 + row * 105.0});
            tile->graphics().fillRect({0, 0, 100, 100}, BaseStyles::colorBlue_15);
            tile->setButtonMode(true);
        }
    }
    const auto form = make<Sprite>();
    const auto name = form->addChild(make<TextField>({.width = 300, .height = 30, .type = TextFieldType::Input}));
    const auto ok = form->addChild(make<ZdButton>({.width = 100}));
    ok->setPosition(200, 40);
    const auto dialog =
        show(make<ZdFlyoutArea>(
                 {.content = form, .titleBar = true, .title = "Give the folder a new name", .closeButton = true}),
             {420, 320});
    dialog->open();
    stage->setFocus(name);

    const QRectF icon = findByName("_kbIcon")->getBounds(stage);
    for (const auto& own : {findByText("Give the folder a new name"), Ref<DisplayObject>(ok)})
        EXPECT_FALSE(icon.intersects(own->getBounds(stage))) << "clear of the dialog's title and button";
    EXPECT_TRUE(icon.intersects(dialog->back()->getBounds(stage))) << "beside its field";
}

// A name window: its field against the window's left edge under the title, its buttons under the field's right end.
TEST_F(ScreenKeyboardTest, TheIconOfAFieldAgainstItsDialogsEdgeStaysWholeInTheDialog)
{
    // On a large screen the icon grows, and no longer finds room beside the window's title as well.
    for (const auto& [screen, besideTitle] :
         {std::pair{QSize(1366, 768), true}, std::pair{QSize(1920, 1080), false}, std::pair{QSize(800, 450), true}}) {
        SCOPED_TRACE(screen.width());
        resize(screen);
        const auto form = make<Sprite>();
        const auto name = form->addChild(make<ZdInputField>(QString(), QString(), 300));
        name->setShowCharCount(true);
        const auto ok = form->addChild(make<ZdButton>({.width = 100}));
        const auto cancel = form->addChild(make<ZdButton>({.width = 100}));
        ok->setPosition(95, name->height() + 5);
        cancel->setPosition(200, ok->y());
        const auto dialog = show(make<ZdFlyoutArea>({.content = form, .titleBar = true, .title = "New folder"}));
        dialog->setArrowVisible(false);
        for (const QPointF corner : {QPointF(10, screen.height() - 160.0), QPointF(300, 200), QPointF(10, 60)}) {
            dialog->setPosition(corner);
            dialog->open();
            stage->setFocus({});
            stage->setFocus(name->textField());
            const auto icon = findByName("_kbIcon");
            ASSERT_TRUE(icon->visible());
            const QRectF shown = icon->getBounds(stage), window = dialog->back()->getBounds(stage);
            EXPECT_TRUE(window.contains(shown))
                << "at " << corner.x() << "," << corner.y() << ": " << shown.left() << "," << shown.top() << " "
                << shown.right() << "," << shown.bottom() << " in " << window.left() << "," << window.top() << " "
                << window.right() << "," << window.bottom();
            for (const auto& own : {findByText("New folder"), Ref<DisplayObject>(ok), Ref<DisplayObject>(cancel)}) {
                if (besideTitle || own.is<ZdButton>())
                    EXPECT_FALSE(shown.intersects(own->getBounds(stage))) << "clear of the title and the buttons";
            }
        }
        saveScreenshot(QString("keyboard-icon-name-window-%1").arg(screen.width()));
        stage->setFocus({});
        stage->removeChild(dialog);
    }
}

// The tools window: a search field in its head, between a choice and a button, over the first row of tools.
TEST_F(ScreenKeyboardTest, TheIconOfAFieldInAWindowsHeadStandsOverItPastTheWindowWhereNothingLiesThere)
{
    const auto form = make<Sprite>();
    std::vector<Ref<DisplayObject>> controls{
        form->addChild(make<ZdInputFieldSelect>({.text = "2 to 12", .width = 120, .onClick = {unowned, [] {}}}))};
    controls.back()->setX(400);
    const auto search = form->addChild(make<ZdInputField>(QString(), "Quick search", 200));
    search->setPosition(550, 2);
    controls.push_back(form->addChild(make<ZdButton>({.width = 40})));
    controls.back()->setPosition(755, 0);
    for (int column = 0; column < 5; ++column) {
        const auto tile = form->addChild(make<Sprite>());
        tile->graphics().fillRect({0, 0, 170, 220}, 0xFFFFFF);
        tile->setButtonMode(true);
        tile->setPosition(column * 177.0, search->height() + 12);
        controls.push_back(tile);
    }
    const auto window = show(make<ZdFlyoutArea>({.content = form}));
    window->setArrowVisible(false);
    window->open();
    // Over the window's head lies the page, or, as on a small screen, only a strip of it under the document tabs,
    // narrower than the icon at the menus' scale.
    const double strip = ZdFlyoutArea::pageOnStage()->top() + 28;
    for (const auto& [top, scale] : {std::pair{300.0, 1.0}, std::pair{strip, 1.0}, std::pair{strip, 1.25}}) {
        manager->stageScaled(scale);
        window->setPosition(0, top);
        stage->setFocus({});
        stage->setFocus(search->textField());
        const auto icon = findByName("_kbIcon");
        const QRectF shown = icon->getBounds(stage), field = search->getBounds(stage);
        saveScreenshot(QString("keyboard-icon-window-head-%1-%2").arg(top).arg(scale));
        for (const auto& control : controls)
            EXPECT_FALSE(shown.intersects(control->getBounds(stage))) << shown.left() << "," << shown.top();
        EXPECT_LT(shown.bottom(), field.top()) << "over the field";
        EXPECT_LT(std::abs(icon->x() - field.left()), 20) << "at its left end";
    }

    // A window whose head lies against the top of the screen keeps the icon in it.
    window->setPosition(0, 0);
    stage->setFocus({});
    stage->setFocus(search->textField());
    EXPECT_TRUE(window->back()->getBounds(stage).contains(findByName("_kbIcon")->getBounds(stage)));
}

TEST_F(ScreenKeyboardTest, TheKeyboardKeepsTheFieldAndItsButtonInView)
{
    const auto signIn = show(make<ZdButton>({.width = 300}), {450, 300});
    const auto inView = [&](const Ref<DisplayObject>& object) {
        return !QRectF(keyboard()->position(), keyboard()->windowSize()).intersects(object->getBounds(stage));
    };
    open();
    EXPECT_TRUE(inView(field));
    EXPECT_TRUE(inView(signIn));

    manager->stageScaled(1.2);
    EXPECT_TRUE(inView(field)) << "a scale notice places it anew, clear of its field";
    EXPECT_TRUE(inView(signIn));

    const auto covered = show(make<TextField>({.width = 100, .height = 30, .type = TextFieldType::Input}),
                              keyboard()->position() + QPointF(100, 100));
    stage->setFocus(covered);
    EXPECT_TRUE(inView(covered)) << "a field under the open keyboard moves it away";

    // A tall box across the middle of the screen, as a list of names, which each of the usual places would cover.
    click(findByName("keyboardCloser"));
    const auto names = show(make<TextField>({.width = 620, .height = 150, .type = TextFieldType::Input}), {360, 290});
    click(names);
    click(findByName("_kbIcon"));
    EXPECT_TRUE(inView(names)) << "under or over the box";
    EXPECT_TRUE(QRectF(0, 0, stage->stageWidth(), stage->stageHeight())
                    .contains(QRectF(keyboard()->position(), keyboard()->windowSize())));
}

// A register form: links and tabs over it, names on the left, mail and passwords on the right, its button under them,
// and a side panel of links at the top right. Each of the keyboard's places hides some control.
TEST_F(ScreenKeyboardTest, WhereEachPlaceHidesAControlTheKeyboardTakesTheFirstThatLeavesTheFieldClear)
{
    const auto input = [&](QRectF area) {
        const auto box =
            show(make<TextField>({.width = area.width(), .height = area.height(), .type = TextFieldType::Input}),
                 area.topLeft());
        box->setBorder(true);
        return box;
    };
    for (const double top : {301, 336, 371, 406}) {
        if (top < 400)
            input({268, top, 250, 26});
        input({548, top, 250, 26});
    }
    const auto lastName = input({268, 371, 250, 26});
    for (const QPointF corner : {QPointF(100, 100), QPointF(100, 200), QPointF(313, 174), QPointF(474, 174),
                                 QPointF(874, 120), QPointF(874, 160), QPointF(874, 200), QPointF(874, 240)})
        show(make<ZdButton>({.width = 160}), corner);
    const auto next = show(make<ZdButton>({.width = 110}), {688, 464});
    field->setVisible(false);

    click(lastName);
    click(findByName("_kbIcon"));
    ASSERT_TRUE(keyboard());
    EXPECT_EQ(keyboard()->position(), QPointF(60, 70));
    EXPECT_FALSE(QRectF(keyboard()->position(), keyboard()->windowSize()).intersects(next->getBounds(stage)));
}

TEST_F(ScreenKeyboardTest, TheIconMovesWithItsFieldAndLeavesAWindowThatOpensOverItButNotAClosedPanel)
{
    const auto column = show(make<Sprite>());
    column->addChild(field);
    click(field);
    const auto icon = findByName("_kbIcon");
    const QPointF before = icon->position();
    // The column scrolls: the icon follows at the next frame instead of staying behind.
    column->setY(column->y() + 80);
    advanceFrames(2);
    ASSERT_TRUE(icon->visible());
    EXPECT_EQ(icon->position(), before + QPointF(0, 80));

    // A panel on the stage above it that is closed, as the text panel between its uses, keeps its hidden parts.
    const auto closed = show(make<Sprite>());
    const auto panel = closed->addChild(make<Sprite>());
    panel->graphics().fillRect({0, 0, 800, 600}, BaseStyles::colorWhite);
    panel->setVisible(false);
    advanceFrames(2);
    EXPECT_TRUE(icon->visible()) << "beside a closed panel";
    panel->setVisible(true);
    advanceFrames(2);
    EXPECT_FALSE(icon->visible()) << "under an open one";
    stage->removeChild(closed);
    stage->setFocus({});
    click(field);

    const auto page = make<Sprite>();
    page->graphics().fillRect({0, 0, 400, 300}, BaseStyles::colorWhite);
    const auto window = show(make<ZdFlyoutArea>({.content = page, .titleBar = true, .title = "Window"}),
                             icon->position() - QPointF(100, 60));
    window->open();
    advanceFrames(2);
    EXPECT_FALSE(icon->visible()) << "no icon over the window";
}

// The column's window hides what lies past it: the icon of a field scrolled out of it is gone, and comes back with it.
TEST_F(ScreenKeyboardTest, TheIconOfAFieldInAScrollingColumnStaysInTheColumnsWindow)
{
    const QRectF window(200, 300, 300, 150);
    const std::vector<std::pair<const char*, std::function<void(const Ref<Sprite>&, const Ref<Sprite>&)>>> columns{
        {"masked by a window with a bar",
         [&](const Ref<Sprite>& holder, const Ref<Sprite>& column) {
             holder->addChild(column);
             holder->addChild(make<ZdScrollWindow>({.content = column, .view = window}));
         }},
        {"cut by a scroll rectangle",
         [&](const Ref<Sprite>& holder, const Ref<Sprite>& column) {
             const auto cut = holder->addChild(make<Sprite>());
             cut->setPosition(window.topLeft());
             cut->setScrollRect(QRectF(QPointF(), window.size()));
             cut->addChild(column)->setPosition(-window.topLeft());
         }},
    };
    for (const auto& [kind, makeWindow] : columns) {
        SCOPED_TRACE(kind);
        const auto holder = show(make<Sprite>());
        const auto column = make<Sprite>();
        std::vector<Ref<TextField>> fields;
        for (int row = 0; row < 8; ++row) {
            fields.push_back(
                column->addChild(make<TextField>({.width = 200, .height = 30, .type = TextFieldType::Input})));
            fields.back()->setPosition(window.topLeft() + QPointF(20, 10 + row * 60.0));
        }
        makeWindow(holder, column);
        const double top = column->y();
        click(fields[1]);
        const auto icon = findByName("_kbIcon");
        ASSERT_TRUE(icon);

        // Scrolled on by a row and a half: the field's top lies above the window, and its icon stands under it.
        column->setY(top - 90);
        advanceFrames(2);
        ASSERT_TRUE(icon->visible());
        EXPECT_TRUE(window.contains(icon->getBounds(stage))) << "over what lies above the column";

        // Past the window, and back.
        column->setY(top - 200);
        advanceFrames(2);
        EXPECT_FALSE(icon->visible()) << "beside a field that is out of view";
        column->setY(top);
        advanceFrames(2);
        EXPECT_TRUE(icon->visible());
        EXPECT_TRUE(window.contains(icon->getBounds(stage)));

        // Tab to a field that lies below the window.
        stage->setFocus(fields[5]);
        advanceFrames(2);
        EXPECT_FALSE(icon->visible()) << "beside a field that is out of view";
        stage->setFocus({});
        advance(1s);
        stage->removeChild(holder);
    }

    // A box that scrolls its own lines is no column: its icon stands beside the box, clear of the lines.
    const auto box = show(make<ZdInputFieldScrollable>({.width = 200, .height = 60}), window.topLeft());
    click(box);
    type("one\ntwo\nthree\nfour\nfive\nsix");
    const auto icon = findByName("_kbIcon");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->getBounds(stage).intersects(box->getBounds(stage)));
    stage->setFocus({});
    advance(1s);

    // The page holds the last of a long row of cards under the menu bar: out of view too, until it is moved up.
    const auto card =
        app->mainSystemHolder->addChild(make<TextField>({.width = 100, .height = 30, .type = TextFieldType::Input}));
    card->setPosition(app->mainSystemHolder->globalToLocal({400, stage->stageHeight() - 30.0}));
    stage->setFocus(card);
    advanceFrames(2);
    EXPECT_FALSE(icon->visible()) << "beside a card under the menu bar";
    card->setPosition(app->mainSystemHolder->globalToLocal({400, 400}));
    advanceFrames(2);
    EXPECT_TRUE(icon->visible());
}

// A flyout of another tool on the page lies over the field while open, though the flyout is no child of the stage.
TEST_F(ScreenKeyboardTest, TheIconLeavesAFlyoutOfAnotherToolThatOpensOverIt)
{
    const auto holder = show(make<Sprite>());
    holder->setHoldsLifted(true);
    const auto tool = holder->addChild(make<Sprite>());
    tool->addChild(field);
    click(field);
    const auto icon = findByName("_kbIcon");
    ASSERT_TRUE(icon->visible());
    const auto other = holder->addChild(make<Sprite>());
    const auto page = make<Sprite>();
    page->graphics().fillRect({0, 0, 400, 300}, BaseStyles::colorWhite);
    const auto flyout = other->addChild(make<ZdFlyoutArea>({.content = page}));
    flyout->setPosition(icon->position() - QPointF(100, 60));
    // Placed before the field's tool, and open over it all the same.
    holder->setChildIndex(other, 0);
    flyout->open();
    advanceFrames(2);
    EXPECT_FALSE(icon->visible()) << "no icon over the flyout";
}

TEST_F(ScreenKeyboardTest, AFieldThatClosesWithItsPanelTakesIconAndKeyboardAlong)
{
    const auto panel = show(make<Sprite>());
    panel->addChild(field);
    click(field);
    panel->setVisible(false);
    stage->setFocus({});
    EXPECT_FALSE(findByName("_kbIcon")) << "no fading icon over what takes the panel's place";
    panel->setVisible(true);
    open();
    stage->setFocus({});
    advance(100ms);
    EXPECT_TRUE(keyboard()) << "the field is still in view";
    stage->setFocus(field);
    stage->setFocus({});
    panel->setVisible(false);
    advance(100ms);
    EXPECT_FALSE(keyboard());
}

TEST_F(ScreenKeyboardTest, WhatLiesUnderTheIconOrUnderEnterIsNotPressedByTheRelease)
{
    int clicks = 0;
    const auto button = show(make<ZdButton>({.width = 300, .onClick = {unowned, [&] { ++clicks; }}}), {150, 100});
    open();
    EXPECT_TRUE(keyboard());
    EXPECT_EQ(clicks, 0);

    button->setPosition(centerOf(keyOf("Enter")) - QPointF(150, 10));
    pressKeys({"Enter"});
    EXPECT_FALSE(keyboard());
    EXPECT_EQ(clicks, 0);
    click(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenKeyboardTest, TypesWithShiftCapsAndPagesUnseenByTheRestOfTheProgram)
{
    open();
    int presses = 0, changes = 0, enterCode = 0;
    stage->addEventListener(MouseEvent::MOUSE_DOWN, {unowned, [&] { ++presses; }}, {.capture = true});
    field->addEventListener(Event::CHANGE, {unowned, [&] { ++changes; }});
    field->addEventListener(KeyboardEvent::KEY_DOWN, {unowned, [&](KeyboardEvent& key) { enterCode = key.keyCode; }});
    pressKeys({"Shift", "H", "i", "Caps", "Shift", "A", "B", "Caps", "àéü", "é", "123", "1", "ABC", "x"});
    EXPECT_EQ(field->text(), "HiABé1x");
    // A key types as it is pressed: a finger that slides on to the next key and lifts there types nothing more.
    drag(centerOf(keyOf("q")), centerOf(keyOf("w")));
    EXPECT_EQ(field->text(), "HiABé1xq");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(presses, 0);

    const int changesBefore = changes;
    pressKeys({"Enter"});
    EXPECT_EQ(enterCode, 10);
    EXPECT_EQ(changes, changesBefore);
    EXPECT_FALSE(keyboard());
    EXPECT_FALSE(stage->focus());
}

TEST_F(ScreenKeyboardTest, BackspaceRepeatsWhileHeldAndASecondFingerTypesToo)
{
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    open();
    field->setText("abcdef");
    field->setSelection(6, 6);
    touchBegin(1, centerOf(findByName("keyboardBackspaceIcon")));
    advance(250ms);
    touchBegin(2, centerOf(keyOf("z")));
    touchEnd(2, centerOf(keyOf("z")));
    advance(1s);
    EXPECT_EQ(field->text(), "abcz");
}

TEST_F(ScreenKeyboardTest, ANumberFieldTakesOnlyItsCharactersUpToItsLimit)
{
    field->setRestrict("0-9");
    field->setMaxChars(2);
    open();
    saveScreenshot("keyboard-numbers");
    EXPECT_FALSE(findByName("keyboardInternational"));
    pressKeys({"-", "4", "%", "2", "7"});
    EXPECT_EQ(field->text(), "42");
    click(findByName("keyboardBackspaceIcon"));
    EXPECT_EQ(field->text(), "4");
    // The narrow space key shows a picture, and types nothing the field does not permit.
    click(findByName("keyboardSpaceIcon"));
    EXPECT_EQ(field->text(), "4");
}

TEST_F(ScreenKeyboardTest, TheLayoutCanBeChosenAndTheWindowDraggedAndScaled)
{
    open();
    click(findByName("keyboardInternational"));
    saveScreenshot("keyboard-layouts");
    pressKeys({"Deutsch", "ß"});
    EXPECT_EQ(field->text(), "ß");
    EXPECT_EQ(PreferenceManager::getInstance()->getProperty("keyboardCode"), "de_DE");

    const QPointF corner = keyboard()->position();
    drag(corner + QPointF(50, 10), corner + QPointF(80, 50));
    EXPECT_EQ(keyboard()->position(), corner + QPointF(30, 40));
    drag(centerOf(findByName("ButtonScaleCorner")), keyboard()->position());
    EXPECT_EQ(keyboard()->scaleX(), 0.5);
    manager->stageScaled(0.8);
    EXPECT_EQ(keyboard()->scaleX(), 1);
}

// The services' layout document is a stranger's: sizes and counts past any keyboard's still give one of a screen's
// size.
TEST_F(ScreenKeyboardTest, ALayoutOfAbsurdSizesOrCountsStillGivesAKeyboardOfAScreensSize)
{
    struct Document {
        QByteArray size = R"(width="568" height="156")";
        QByteArray rect = "0,0,40,36";
        int keys = 1;
        int options = 1;
        int padding = 0;
    } document;
    TestServer server;
    server.answer = [&](const TestServer::Request&) {
        QByteArray reply = R"(<keyboards><countrySelect>)";
        for (int index = 0; index < document.options; ++index)
            reply += R"(<option text="English" code="en_GB" />)";
        reply += R"(</countrySelect><layout code="en_GB"><pages><page id="ABC" )" + document.size +
                 R"( isDefault="true"><normalKeys>)";
        for (int index = 0; index < document.keys; ++index)
            reply += R"(<key rect=")" + document.rect + R"(" char="W" lChar="w" />)";
        return TestServer::Reply{reply + "</normalKeys></page></pages><fixedKeys />" +
                                 QByteArray(document.padding, ' ') + "</layout></keyboards>"};
    };
    const auto open = [&](const Document& shape) {
        if (keyboard())
            keyboard()->enableScreenKeyboard(false);
        document = shape;
        manager->destroy();
        manager = make<VirtualKeyboardManager>(stage, "en_GB", server.address("/mediaquery"));
        awaitReplies();
        stage->setFocus({});
        click(field);
        if (findByName("_kbIcon"))
            click(findByName("_kbIcon"));
    };

    open({.size = R"(width="2000000000" height="1e12")", .rect = "0,0,900000000,900000000", .keys = 1000});
    ASSERT_TRUE(keyboard());
    const QRectF window = keyboard()->getBounds(keyboard());
    EXPECT_LT(window.width(), 2 * ZdKeyButton::MAX_SIDE);
    EXPECT_LT(window.height(), 2 * ZdKeyButton::MAX_SIDE);
    EXPECT_LE(findAll<ZdKeyButton>().size(), 256U);

    open({.options = 1000});
    pressKeys({"w"});
    EXPECT_EQ(field->text(), "w");
    click(findByName("keyboardInternational"));
    const auto list = findByName("keyboardGrid").as<DisplayObjectContainer>();
    ASSERT_TRUE(list);
    EXPECT_LE(list->numChildren(), 64);

    // A document past a megabyte is not read at all: the field has no keyboard.
    open({.padding = 2 << 20});
    EXPECT_FALSE(keyboard());
    EXPECT_FALSE(findByName("_kbIcon"));
}
} // namespace
} // namespace vistrel
