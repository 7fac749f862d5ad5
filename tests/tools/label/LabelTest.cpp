/*
 * Checks a tool whose button shows and hides a line of text, from the escaped form in which it is
 * saved to its place on the page and its editing in a panel. The text travels from the saved state
 * to the label, from there into the panel and back, and the state is compared after each step. The
 * fixture's helpers go through host on each call, so they stay right after a test replaces it. Ids
 * 378, 405 and 489 run on the same class with their own configuration.
 */
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/label/GenericLabelDocClass_378.h"
#include "tools/label/LabelState.h"
#include "widgets/keyboardInternational/VirtualKeyboardManager.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {
namespace {

TEST(LabelState, WritesTheTextEscapedAndReadsItBack)
{
    // A blank becomes %20, while the euro sign, which does not fit in two hex digits, takes the
    // longer form %u20AC. The digit stays as it is.
    const QString state = LabelState::stateText({.text = QString::fromUtf8("Kat en €5"), .visible = true});
    EXPECT_EQ(state, R"(<saveState><labelText myLabelText="Kat%20en%20%u20AC5" visible="true" /></saveState>)");
    const auto read = LabelState::read(Xml::parse(state));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, QString::fromUtf8("Kat en €5"));
    EXPECT_TRUE(read->visible);

    // A missing visible attribute reads as hidden. A missing text, or a missing labelText element,
    // makes the whole state unreadable.
    const auto noVisible = LabelState::read(Xml::parse(R"(<saveState><labelText myLabelText="a%20b" /></saveState>)"));
    ASSERT_TRUE(noVisible);
    EXPECT_EQ(noVisible->text, "a b");
    EXPECT_FALSE(noVisible->visible);
    EXPECT_FALSE(LabelState::read(Xml::parse(R"(<saveState><labelText visible="true" /></saveState>)")));
    EXPECT_FALSE(LabelState::read(Xml::parse("<saveState />")));
}

class Label : public ToolTest {
protected:
    Ref<GenericLabelDocClass_378> tool() const { return host->tool().as<GenericLabelDocClass_378>(); }
    Ref<TextField> label() const { return tool()->label(); }
    Ref<Sprite> button() const { return tool()->button(); }
    QString state() const { return host->tool()->saveState(); }
    void moveButtonTo(QPointF onStage)
    {
        // The button need not lie at the host's own origin, so the host is moved by the distance
        // between the wanted and the present place of the button, both taken in the page's
        // coordinates. With the host at 100, the button at 120 and a target of 300, the host goes
        // to 280.
        const Ref<DisplayObjectContainer> page = host->parent();
        host->setPosition(host->position() + page->globalToLocal(onStage) -
                          page->globalToLocal(button()->localToGlobal({})));
        // The label's place depends on where the button stands, so frames have to pass before a
        // test measures it.
        advanceFrames();
    }
    /// Types the text into the panel that a press on the label opens, and confirms it.
    void edit(const QString& text)
    {
        // The label must be showing already, since a hidden one cannot be pressed. The text
        // replaces whatever the panel opened with.
        click(label());
        advance(300ms);
        find<TextEditorTabletView>()->field()->setText(text);
        click(findByText("OK"));
        advance(300ms);
    }

    Ref<StageObjectTool> host;
};

TEST_F(Label, AtTheTopOfTheWindowTheLabelShowsBelowItsButton)
{
    host = placeTool(378);
    const double across = button()->localToGlobal({}).x();
    // Twenty below the top bar there is no room for the label above the button.
    moveButtonTo({across, double(Config::topBarMenuSize + 20)});
    click(button());
    ASSERT_TRUE(label()->visible());
    const QRectF shown = label()->getBounds(stage), knob = button()->getBounds(stage);
    EXPECT_GE(shown.top(), Config::topBarMenuSize) << "on the page, not off the window";
    EXPECT_GT(shown.top(), knob.bottom());
    EXPECT_NEAR(shown.center().x(), knob.center().x(), 1);
    // The tool's bounds have to take in the label on this side too; once it is back above the
    // button they begin at 0 again.
    EXPECT_TRUE(host->tool()->getFixedBounds().contains(label()->getBounds(host->tool())));
    saveScreenshot("label-378-at-the-top");

    // Brought down again, it shows above its button as ever.
    moveButtonTo({across, 300});
    EXPECT_LT(label()->getBounds(stage).bottom(), button()->getBounds(stage).top());
    EXPECT_EQ(host->tool()->getFixedBounds().top(), 0);
}

TEST_F(Label, ALongTextStaysOnThePageWhereverTheButtonStands)
{
    const QString text = "The water cycle: evaporation, condensation, precipitation and collection, all around the "
                         "world and back again to the sea";
    host = readTool(378, LabelState::stateText({.text = text, .visible = true}));
    onceReady(host);
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    // Ten from either edge, a label centred over the button would run off the page, so it has to
    // shift sideways while staying above the button.
    for (const double across : {page.left() + 10, page.center().x(), page.right() - 10}) {
        moveButtonTo({across, page.center().y()});
        const QRectF shown = label()->getBounds(stage), knob = button()->getBounds(stage);
        EXPECT_TRUE(page.contains(shown)) << across << ": " << shown.left() << " to " << shown.right();
        EXPECT_LT(shown.bottom(), knob.top()) << across;
        EXPECT_TRUE(host->tool()->getFixedBounds().contains(button()->getBounds(host->tool()))) << across;
        // The text is made to fit by its layout and not by cutting it short.
        EXPECT_EQ(label()->text(), text);
    }
    saveScreenshot("label-378-long-at-the-right");

    // A short text is centred over its button again, on one line.
    label()->setText("Rain");
    moveButtonTo(page.center());
    EXPECT_NEAR(label()->getBounds(stage).center().x(), button()->getBounds(stage).center().x(), 1);
    EXPECT_LT(label()->width(), 100);
    // A text set on the label field itself, without the panel, reaches the saved state as well.
    EXPECT_EQ(state(), LabelState::stateText({.text = "Rain", .visible = true}));
}

TEST_F(Label, ThePressShowsTheLabelAndThePanelEditsIt)
{
    host = placeTool(378);
    ASSERT_TRUE(button());
    EXPECT_FALSE(label()->visible());
    // While the label is hidden the tool is no larger than its button. Showing it makes the bounds
    // 70 high, 34 more than the button's 36.
    EXPECT_EQ(host->tool()->getFixedBounds().size(), QSizeF(36, 36));
    EXPECT_EQ(state(), LabelState::stateText({.text = "Type your text here"}));

    click(button());
    ASSERT_TRUE(label()->visible());
    EXPECT_EQ(label()->text(), "Type your text here");
    EXPECT_EQ(host->tool()->getFixedBounds().height(), 70);
    EXPECT_LT(label()->getBounds(stage).bottom(), button()->getBounds(stage).top());
    EXPECT_NEAR(label()->getBounds(stage).center().x(), button()->getBounds(stage).center().x(), 1);
    saveScreenshot("label-378-shown");
    EXPECT_EQ(state(), LabelState::stateText({.text = "Type your text here", .visible = true}));

    click(label());
    advance(300ms);
    const auto panel = find<TextEditorTabletView>();
    ASSERT_TRUE(panel);
    // The placeholder is not offered as text to edit: the panel opens empty on it.
    EXPECT_EQ(panel->field()->text(), "");
    EXPECT_EQ(state(), LabelState::stateText({.text = "Type your text here", .visible = true}))
        << "a lesson saved while the panel is open, before a letter is typed, keeps the placeholder it reads back";
    click(findByText("OK"));
    advance(300ms);
    EXPECT_EQ(label()->text(), "Type your text here");
    EXPECT_TRUE(label()->visible());
    EXPECT_EQ(state(), R"(<saveState><labelText myLabelText="Type%20your%20text%20here" visible="true" /></saveState>)")
        << "an empty text confirmed is saved as the placeholder that shows";

    edit("Mount Everest");
    EXPECT_EQ(label()->text(), "Mount Everest");
    EXPECT_EQ(state(), LabelState::stateText({.text = "Mount Everest", .visible = true}));
    saveScreenshot("label-378-edited");

    // A second press hides the label without dropping its text, and reopening keeps both the
    // hidden state and the text.
    click(button());
    EXPECT_FALSE(label()->visible());
    host = reopen(host);
    EXPECT_FALSE(label()->visible());
    EXPECT_EQ(label()->text(), "Mount Everest");
}

TEST_F(Label, ALineBreakShowsAsABlankOnTheOneLine)
{
    host = placeTool(378);
    click(button());
    // Measured on the placeholder, as the measure for the texts with line breaks below.
    const double oneLineHigh = label()->height();
    // The break between the words shows as a blank, but the one at the end adds nothing to the
    // label.
    edit("Mount\nEverest\n");
    EXPECT_EQ(label()->text(), "Mount Everest");
    EXPECT_EQ(label()->height(), oneLineHigh);
    // Only the label shows it so: the lesson keeps the text as typed (a field's line break is a return), and the
    // panel opens on it again.
    const QString typed = LabelState::stateText({.text = "Mount\rEverest\r", .visible = true});
    EXPECT_EQ(state(), typed);
    click(label());
    advance(300ms);
    EXPECT_EQ(find<TextEditorTabletView>()->field()->text(), "Mount\rEverest\r");
    // Confirming without a change must keep the breaks, although the label shows blanks in their
    // place.
    click(findByText("OK"));
    advance(300ms);
    EXPECT_EQ(label()->text(), "Mount Everest");
    EXPECT_EQ(state(), typed);
    // This equals what the label already shows but not what is stored, so an edit has to be
    // compared with the stored text; compared with the label, it would pass for no change and the
    // breaks would stay.
    edit("Mount Everest");
    EXPECT_EQ(state(), LabelState::stateText({.text = "Mount Everest", .visible = true}))
        << "a blank typed where the break was is the teacher's";

    // A lesson with a label of forty lines shows them on the one line above the button, every word kept.
    QStringList lines;
    for (int line = 1; line <= 40; ++line)
        lines << QString("line %1").arg(line);
    host->destroy();
    // The leading break and the empty lines between test that a run of breaks gives a single blank
    // and that none stands at the start. The saved text must still come back with its \r\n pairs
    // intact.
    const QString saved = LabelState::stateText({.text = "\r\n" + lines.join("\r\n\r\n"), .visible = true});
    host = readTool(378, saved);
    onceReady(host);
    moveButtonTo(ZdFlyoutArea::pageOnStage()->center());
    EXPECT_EQ(label()->text(), lines.join(' '));
    EXPECT_EQ(state(), saved) << "a lesson reopens as it was saved";
    EXPECT_EQ(label()->height(), oneLineHigh);
    EXPECT_LT(label()->getBounds(stage).bottom(), button()->getBounds(stage).top());
    EXPECT_TRUE(ZdFlyoutArea::pageOnStage()->contains(label()->getBounds(stage)));
    saveScreenshot("label-378-forty-lines");
}

TEST_F(Label, TheKeyboardIconOfALabelUnderTheTextPanelDoesNotStandOverThePanel)
{
    // The manager is held in a variable so that it lives for the whole test; the keyboard icon
    // looked for below depends on it.
    const auto keyboards =
        make<VirtualKeyboardManager>(stage, "en_GB", QString::fromStdString(services.origin()) + "/mediaquery");
    awaitReplies();
    const auto first = placeTool(378);
    host = placeTool(378);
    // Moved aside so that both labels and both buttons can be pressed without covering each other.
    host->setX(first->x() + 250);
    advanceFrames();
    const auto labelOf = [](const Ref<StageObjectTool>& tool) {
        return tool->tool().as<GenericLabelDocClass_378>()->label();
    };
    click(first->tool().as<GenericLabelDocClass_378>()->button());
    click(button());

    // Each label is opened once and lies under the panel once, so the result does not hang on
    // which tool was placed first.
    for (const auto& [opened, under] : {std::pair{first, host}, std::pair{host, first}}) {
        click(labelOf(opened));
        advance(300ms);
        const auto panel = find<TextEditorTabletView>();
        ASSERT_TRUE(panel && panel->visible());
        // The other label, under the panel, takes the focus, as by the tab key.
        stage->setFocus(labelOf(under));
        advance(100ms);
        const auto icon = findByName("_kbIcon");
        // Both outcomes are right: an icon that was never made, or one that is there but hidden.
        EXPECT_TRUE(!icon || !icon->visible()) << "no icon of a field under the panel stands over it";
        // The panel is closed before the next round, which looks for a panel of its own.
        click(findByText("OK"));
        advance(300ms);
    }
}

TEST_F(Label, ARestoredEmptyTextShowsTheCurrentPlaceholder)
{
    UserConfig::locale = "de_DE";
    // The locale is set before the tool is read, so the placeholder comes from the current
    // language and not from the lesson, which holds no text of its own.
    host = readTool(405, LabelState::stateText({.visible = true}));
    onceReady(host);
    ASSERT_TRUE(label()->visible());
    EXPECT_EQ(label()->text(), "Schreib hier deine Frage");
    saveScreenshot("label-405-de");
    // Once shown, the placeholder is saved like any other text.
    EXPECT_EQ(state(), LabelState::stateText({.text = "Schreib hier deine Frage", .visible = true}));
}

TEST_F(Label, TheButtonIsTheConfiguredIconOrTheDisc)
{
    // The configuration has to change before the tool is placed, as the button's look is checked
    // right after that.
    changeConfig(405, [](QJsonObject& config) { config["icon"] = ""; });
    host = placeTool(405);
    // The disc is drawn on the button itself; an icon is a child picture.
    EXPECT_EQ(button()->numChildren(), 0);
    host->destroy();
    host = placeTool(489);
    EXPECT_EQ(button()->numChildren(), 1);
    // The size is rounded to whole pixels, so a picture scaled to just about 36 passes.
    EXPECT_EQ(button()->getBounds(tool()).size().toSize(), QSize(36, 36));
}

} // namespace
} // namespace vistrel
