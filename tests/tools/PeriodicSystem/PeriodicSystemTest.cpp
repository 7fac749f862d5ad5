/*
 * Drives the periodic table of tool 579 through its table, legend, element window, saved state and
 * translations. The fixture places a tool before each test, and its helpers look up cells, legend
 * boxes and window texts through the tool field. A test that destroys the host and places another
 * must therefore set both host and tool again. Time moves only when a test calls advance(), which
 * is how the checks look into the middle of a fade, a growing window or a closing one.
 */
#include "boardSupport/ToolTest.h"

#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/PeriodicSystem/Element.h"
#include "tools/PeriodicSystem/InfoWindow.h"
#include "tools/PeriodicSystem/PeriodicSystemDocClass_579.h"
#include "widgets/ui/choices/ZdCheckboxColor.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"
#include "widgets/ui/windows/ZdWindowPanel.h"
#include <QJsonArray>
#include <QRegularExpression>

namespace vistrel {
namespace {

constexpr double PITCH = PeriodicSystemDocClass_579::PITCH;
// The data is an empty JSON object: %7B%7D is {} in percent encoding.
const QString EMPTY_STATE = R"(<saveState><savedData data="%7B%7D" /></saveState>)";

class PeriodicSystem : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        host = placeTool(579);
        tool = host->tool().as<PeriodicSystemDocClass_579>();
        ASSERT_TRUE(tool);
    }

    // Searches by id, so the order of elements() does not matter. A missing cell throws with its
    // number, which tells more than a null reference would.
    Ref<Element> cell(int atom) const
    {
        for (const auto& element : tool->elements())
            if (element->id() == atom)
                return element;
        throw std::runtime_error("no cell " + std::to_string(atom));
    }
    /// Where the cell stands in the table: its column's x and its own y.
    QPointF place(int atom) const
    {
        const auto element = cell(atom);
        return {element->parent()->x(), element->y()};
    }
    // The label is compared in the language the tool was placed in, so the English names work only
    // while the locale is English.
    Ref<ZdCheckboxColor> box(const QString& label) const
    {
        for (const auto& checkbox : tool->checkboxes())
            if (checkbox->label() == label)
                return checkbox;
        throw std::runtime_error("no box " + label.toStdString());
    }
    // The middle is taken first, so press and release hit the same point even though the press
    // itself already opens a window.
    void pressCell(int atom)
    {
        const QPointF middle = centerOf(cell(atom));
        press(middle);
        release(middle);
    }
    // Collects the texts of the current window only, since the cells of the table have text fields
    // too.
    QStringList windowTexts() const
    {
        QStringList texts;
        for (const auto& field : findAll<TextField>())
            if (tool->infoWindow()->contains(field))
                texts << field->text();
        return texts;
    }

    Ref<StageObjectTool> host;
    Ref<PeriodicSystemDocClass_579> tool;
};

TEST_F(PeriodicSystem, LaysTheElementsOutInGroupsPeriodsAndTheTwoSeries)
{
    // The 118 elements and two further cells, 119 and 120, which stand in the table where the two
    // series belong and have neither a code nor children.
    ASSERT_EQ(tool->elements().size(), 120U);
    struct Case {
        int atom;
        int column;
        double y;
        int group;
        int period;
    };
    // Columns count from 0 and groups from 1, so 118 in column 17 has group 18. Rows lie one PITCH
    // apart: period 2 is at PITCH, period 7 at 6 * PITCH. The series stand below, and there the
    // group does not follow from the column: 70 in column 15 has group 15, 71 in column 16 has
    // group 17.
    for (const auto& [atom, column, y, group, period] :
         {Case{1, 0, 0, 1, 1}, Case{2, 17, 0, 18, 1}, Case{5, 12, PITCH, 13, 2}, Case{10, 17, PITCH, 18, 2},
          Case{21, 2, 3 * PITCH, 3, 4}, Case{118, 17, 6 * PITCH, 18, 7}, Case{57, 2, 288.898, 3, 6},
          Case{58, 3, 288.898, 4, 6}, Case{70, 15, 288.898, 15, 6}, Case{71, 16, 288.898, 17, 6},
          Case{89, 2, 288.898 + PITCH, 3, 7}, Case{102, 15, 288.898 + PITCH, 15, 7}, Case{119, 2, 5 * PITCH, 0, 6},
          Case{120, 2, 6 * PITCH, 0, 7}}) {
        EXPECT_NEAR(place(atom).x(), column * PITCH, 1e-9) << atom;
        EXPECT_NEAR(place(atom).y(), y, 1e-9) << atom;
        EXPECT_EQ(cell(atom)->groupId(), group) << atom;
        EXPECT_EQ(cell(atom)->period(), period) << atom;
    }
    EXPECT_EQ(cell(1)->code(), "001");
    EXPECT_EQ(cell(1)->symbol(), "H");
    EXPECT_EQ(cell(118)->code(), "118");
    EXPECT_EQ(cell(26)->elementName(), "Iron");
    EXPECT_EQ(cell(1)->elektronegativity(), "2.2 Pauling");
    EXPECT_EQ(cell(80)->roomTemperature(), "Liquid");
    EXPECT_EQ(cell(118)->roomTemperature(), "-");
    EXPECT_EQ(cell(26)->density(), "7874 kg m<sup>-3</sup>");
    // What is not known gets no unit.
    EXPECT_EQ(cell(118)->density(), "-");
    EXPECT_EQ(cell(118)->elektronegativity(), "-");
    EXPECT_EQ(cell(53)->periodicGroup(), "halogenen");
    EXPECT_EQ(cell(119)->periodicGroup(), "lanthaniden");
    EXPECT_TRUE(cell(119)->code().isEmpty());
    EXPECT_EQ(cell(119)->numChildren(), 0);
    // Centred in the tool, its top at 40.
    EXPECT_NEAR(tool->table()->x() * 2 + tool->table()->width(), 850, 0.5);
    EXPECT_EQ(tool->table()->y(), 40);
    saveScreenshot("periodic-579-table");
}

TEST_F(PeriodicSystem, TheLegendFadesCategoriesOutAndInWithoutMovingAnything)
{
    // Both points are kept from before the fade: one to compare with afterwards, the other to
    // press where the hidden cell used to be.
    const QPointF iodine = place(53);
    const QPointF iodineOnStage = centerOf(cell(53));
    click(box("Halogens"));
    // Falls within the fade, when the cell is still visible and partly transparent. At 350ms it is
    // over, and only then does the cell become invisible.
    advance(150ms);
    EXPECT_TRUE(cell(53)->visible());
    EXPECT_GT(cell(53)->alpha(), 0);
    EXPECT_LT(cell(53)->alpha(), 1);
    advance(200ms);
    EXPECT_FALSE(cell(53)->visible());
    // Fluorine shares the category of iodine and goes with it, while xenon in the next column
    // stays where it was.
    EXPECT_FALSE(cell(9)->visible());
    EXPECT_TRUE(cell(54)->visible());
    EXPECT_EQ(place(53), iodine);
    EXPECT_EQ(place(54).x(), 17 * PITCH);
    // A hidden cell must not react to a press, and a full second is more than the window needs to
    // grow.
    press(iodineOnStage);
    release(iodineOnStage);
    advance(1s);
    EXPECT_FALSE(tool->infoWindow()->visible());

    click(box("Halogens"));
    // Checked before any time passes: a cell turns visible at the start of its fade in, and its
    // alpha follows.
    EXPECT_TRUE(cell(53)->visible());
    advance(400ms);
    EXPECT_EQ(cell(53)->alpha(), 1);
    // Ticked again while it fades out, a cell comes back and stays.
    click(box("Halogens"));
    advance(100ms);
    click(box("Halogens"));
    // Long enough for the interrupted fade to have ended as well, so a leftover ending that hides
    // the cell would show here.
    advance(400ms);
    EXPECT_TRUE(cell(53)->visible());
    EXPECT_EQ(cell(53)->alpha(), 1);

    // The all box sets the ten, and no category box sets it.
    click(box("All groups"));
    // The ten categories come first in checkboxes().
    for (std::size_t category = 0; category < 10; ++category)
        EXPECT_FALSE(tool->checkboxes().at(category)->selected());
    advance(400ms);
    EXPECT_TRUE(std::ranges::none_of(tool->elements(), [](const auto& element) { return element->visible(); }));
    saveScreenshot("periodic-579-legend-off");
    // One category ticked while all are off brings back its own cells alone. Helium returns,
    // hydrogen does not, and the all box stays unticked.
    click(box("Noble gases"));
    advance(400ms);
    EXPECT_TRUE(cell(2)->visible());
    EXPECT_FALSE(cell(1)->visible());
    EXPECT_FALSE(box("All groups")->selected());
    // What the legend hides is not part of the saved state.
    EXPECT_EQ(tool->saveState(), EMPTY_STATE);
}

TEST_F(PeriodicSystem, APressGrowsTheElementsWindowAndOnlyOneAtATime)
{
    // The window starts at scale 0 from a point beside the pressed cell and ends at the origin at
    // scale 1.
    const QPointF from = place(26) + QPointF(98, 45);
    pressCell(26);
    const auto window = tool->infoWindow();
    EXPECT_FALSE(tool->allowedToClick());
    EXPECT_EQ(window->position(), from);
    EXPECT_EQ(window->scaleX(), 0);
    // Held down already: a press, not a click, opens it.
    advance(300ms);
    EXPECT_GT(window->scaleX(), 0);
    // A press on another cell while the window grows has to be ignored. Afterwards it is still the
    // same window object, showing element 26.
    pressCell(29);
    advance(400ms);
    EXPECT_EQ(tool->infoWindow(), window);
    EXPECT_EQ(window->scaleX(), 1);
    EXPECT_EQ(window->position(), QPointF(0, 0));
    EXPECT_EQ(window->panel()->position(), InfoWindow::PANEL_PLACE);
    EXPECT_EQ(window->pages().size(), 2U);
    EXPECT_EQ(window->selectedElement()->id(), 26);

    // The fields give plain text, so the <sup> of the density is gone and its unit reads "kg m-3".
    const QStringList texts = windowTexts();
    for (const char* shown : {"026", "Fe", "Iron", "Density", "7874 kg m-3", "1811 K", "1537.85 ºC", "3134 K",
                              "2860.85 ºC", "55.845 u", "[Ar] 3d6 4s2", "1.83 Pauling", "125 10-12m"})
        EXPECT_TRUE(texts.contains(shown)) << shown << " in " << texts.join(" | ").toStdString();
    EXPECT_EQ(window->nameLabel()->getTextFormat().size, 40);
    EXPECT_TRUE(window->subTitle()->text().isEmpty());
    // Each temperature in degrees Celsius stands right under the same one in kelvin, also beside a label of two lines.
    const auto field = [&](const QString& text) {
        for (const auto& found : findAll<TextField>())
            if (window->contains(found) && found->text() == text)
                return found->getBounds(window);
        return QRectF();
    };
    // The pairs differ by 273.15: 1811 K is 1537.85 ºC and 3134 K is 2860.85 ºC.
    for (const auto& [kelvin, celsius] : {std::pair("1811 K", "1537.85 ºC"), std::pair("3134 K", "2860.85 ºC")}) {
        const QRectF k = field(kelvin), c = field(celsius);
        EXPECT_NEAR(c.left(), k.left(), 0.5) << celsius;
        EXPECT_NEAR(c.top(), k.bottom(), 3) << celsius;
    }
    EXPECT_GT(field("3134 K").top(), field("1537.85 ºC").bottom()) << "the next row follows under both";
    saveScreenshot("periodic-579-window");

    // The subtitle and the smaller name, 30 instead of 40, come at once with the click. The pages
    // need time to change over, and only after that is the old one invisible.
    click(window->tabs().at(1));
    EXPECT_EQ(window->subTitle()->text(), "Media");
    EXPECT_EQ(window->nameLabel()->getTextFormat().size, 30);
    advance(700ms);
    EXPECT_FALSE(window->pages().at(0)->visible());
    EXPECT_TRUE(window->pages().at(1)->visible());
    EXPECT_EQ(window->pages().at(1)->alpha(), 1);
    EXPECT_TRUE(windowTexts().contains("There is no video of this element."));
    saveScreenshot("periodic-579-media");

    // Quick clicks settle on the last one.
    click(window->tabs().at(0));
    click(window->tabs().at(1));
    click(window->tabs().at(0));
    // Time for all three changes to run out, so an ending left over from the middle click would
    // hide the first page.
    advance(700ms);
    EXPECT_TRUE(window->pages().at(0)->visible());
    EXPECT_EQ(window->pages().at(0)->alpha(), 1);
    EXPECT_FALSE(window->pages().at(1)->visible());

    // The close button at the panel's top right.
    click(window->localToGlobal(InfoWindow::PANEL_PLACE + QPointF(InfoWindow::PANEL_SIZE.width() - 18, 18)));
    // The window is still closing here, and presses on cells stay barred until it has gone, which
    // the next step of 200ms covers.
    advance(200ms);
    EXPECT_FALSE(tool->allowedToClick());
    advance(200ms);
    EXPECT_TRUE(tool->allowedToClick());
    EXPECT_FALSE(window->visible());
    pressCell(118);
    // Every opening after a close gets a window of its own, so a reference to the old one must not
    // be used for the new element.
    EXPECT_NE(tool->infoWindow(), window);
    advance(1s);
    EXPECT_EQ(tool->infoWindow()->selectedElement()->id(), 118);
    EXPECT_TRUE(windowTexts().contains("[294] u"));
    // An unknown value shows as a bare dash. The mass in brackets is known and does keep its unit.
    EXPECT_FALSE(windowTexts().contains("- K"));
    EXPECT_FALSE(windowTexts().contains(QStringLiteral("- ºC")));
    EXPECT_EQ(tool->saveState(), EMPTY_STATE);
}

TEST_F(PeriodicSystem, TheMediaTabChosenWhileTheWindowGrowsShowsItsPageWhenItComes)
{
    pressCell(8);
    // The window is still growing at this moment, yet its tabs can already be clicked. The choice
    // has to survive until the pages are there.
    advance(200ms);
    const auto window = tool->infoWindow();
    click(window->tabs().at(1));
    advance(400ms);
    ASSERT_EQ(window->pages().size(), 2U);
    advance(400ms);
    // pageNr() counts from 1, so 2 stands for pages().at(1).
    EXPECT_EQ(window->pageNr(), 2);
    EXPECT_TRUE(window->pages().at(1)->visible());
    EXPECT_EQ(window->pages().at(1)->alpha(), 1);
    EXPECT_FALSE(window->pages().at(0)->visible());
}

TEST_F(PeriodicSystem, AnElementsVideoWaitsOnItsPage)
{
    // The tool from SetUp was made with the unchanged configuration, so it makes way for one
    // placed after the change.
    host->destroy();
    changeConfig(579, [](QJsonObject& config) {
        QJsonArray records = config["data"].toArray();
        // Index 25 is element 26, as the records start with element 1. The Qt JSON calls hand out
        // copies, so the changed record goes back into the array and the array back into the
        // configuration.
        QJsonObject iron = records[25].toObject();
        iron["video"] = "ironFilm001";
        records[25] = iron;
        config["data"] = records;
    });
    host = placeTool(579);
    tool = host->tool().as<PeriodicSystemDocClass_579>();
    pressCell(26);
    advance(1s);
    const auto window = tool->infoWindow();
    ASSERT_TRUE(window->video());
    EXPECT_EQ(window->video()->videoID(), "ironFilm001");
    click(window->tabs().at(1));
    advance(700ms);
    EXPECT_TRUE(window->pages().at(1)->contains(window->video()));
    EXPECT_TRUE(window->pages().at(1)->visible());
    EXPECT_FALSE(windowTexts().contains("There is no video of this element."));
    saveScreenshot("periodic-579-video");
}

TEST_F(PeriodicSystem, LetsGoOfItsAnimationsWhenDeletedMidway)
{
    pressCell(26);
    // Stops while the window grows, and the click that follows starts a fade as well, so both are
    // running when the host is destroyed.
    advance(300ms);
    click(box("Halogens"));
    host->destroy();
    // Gives whatever is left of the animations time to run against the deleted tool.
    advance(2s);
    host = placeTool(579);
    tool = host->tool().as<PeriodicSystemDocClass_579>();
    pressCell(26);
    advance(1s);
    click(
        tool->infoWindow()->localToGlobal(InfoWindow::PANEL_PLACE + QPointF(InfoWindow::PANEL_SIZE.width() - 18, 18)));
    // In the middle of closing, which takes longer than 200ms.
    advance(150ms);
    host->destroy();
    advance(2s);
    // Looked at once, at the end, for both deletions.
    EXPECT_TRUE(takeUncaughtErrors().isEmpty());
}

TEST_F(PeriodicSystem, KeepsTheEmptyStateWhateverComes)
{
    EXPECT_EQ(tool->saveState(), EMPTY_STATE);
    const auto reopened = reopen(host);
    EXPECT_EQ(reopened->tool()->saveState(), EMPTY_STATE);
    // A state that came before start-up gives way to the empty one.
    const auto early = onceReady(readTool(579, QJsonObject{{"left", 1}}));
    EXPECT_EQ(early->tool()->saveState(), EMPTY_STATE);
    // One that comes later is written back as it came.
    early->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"kept", true}})));
    EXPECT_EQ(early->tool()->saveState(), ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"kept", true}}));
    // So is one after an early state that could not be read.
    const auto damaged = onceReady(readTool(579, R"(<saveState><savedData data="%7Bnot" /></saveState>)"));
    (void)takeUncaughtErrors();
    // The damaged data decodes to {not, which is not JSON, so the tool starts from the empty
    // state.
    EXPECT_EQ(damaged->tool()->saveState(), EMPTY_STATE);
    damaged->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"kept", true}})));
    EXPECT_EQ(damaged->tool()->saveState(), ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"kept", true}}));
}

TEST_F(PeriodicSystem, TheThumbnailLeavesTheWindowOut)
{
    pressCell(26);
    advance(1s);
    const auto window = tool->infoWindow();
    const auto picture = tool->getThumbnail();
    ASSERT_TRUE(picture);
    // The picture holds one child, and the window still belongs to the tool after it was made.
    EXPECT_EQ(picture->numChildren(), 1);
    EXPECT_TRUE(tool->contains(window));
    const QRectF bounds = picture->getBounds(picture);
    EXPECT_NEAR(bounds.width(), 850, 1);
}

TEST_F(PeriodicSystem, SpeaksTheTeachersLanguage)
{
    for (const char* locale : {"en_GB", "nl_NL", "de_DE", "nb_NO", "sv_SE", "da_DK"}) {
        // The old tool goes first and the locale is set before the next is placed, since a tool
        // keeps the names it was built with.
        host->destroy();
        UserConfig::locale = locale;
        host = placeTool(579);
        tool = host->tool().as<PeriodicSystemDocClass_579>();
        // Every name of the legend keeps clear of the next column's box, and the legend stays in its bar.
        const auto& boxes = tool->checkboxes();
        // The boxes stand in pairs, one pair to a column. For boxes 0 and 1 the next column starts
        // at box 2, for boxes 2 and 3 at box 4. The last box has no neighbour, so the loop stops
        // before it and its label is checked against the bar's end.
        for (std::size_t at = 0; at + 1 < boxes.size(); ++at) {
            const auto label = boxes.at(at)->myLabel();
            const double nextBox = boxes.at(at + 2 - at % 2)->getBounds(tool).left();
            // Adds the width of the text to the label's left edge, because the field itself may be
            // wider than what it shows.
            EXPECT_GE(nextBox - (label->getBounds(tool).left() + label->textWidth()), 10)
                << locale << " " << boxes.at(at)->label().toStdString();
        }
        const auto last = boxes.back()->myLabel();
        EXPECT_LT(last->getBounds(tool).left() + last->textWidth(), 840) << locale;
        EXPECT_GE(boxes.front()->getBounds(tool).left(), 6) << locale;
        saveScreenshot(QString("periodic-579-legend-%1").arg(locale));
    }
    host->destroy();
    UserConfig::locale = "de_DE";
    host = placeTool(579);
    tool = host->tool().as<PeriodicSystemDocClass_579>();
    EXPECT_EQ(cell(26)->elementName(), "Eisen");
    EXPECT_EQ(cell(1)->roomTemperature(), "Gasförmig");
    // box() throws when no label matches, so a wrong translation fails here by name.
    EXPECT_TRUE(box("Übergangsmetalle"));
    pressCell(80);
    advance(1s);
    EXPECT_TRUE(windowTexts().contains("Quecksilber"));
    EXPECT_TRUE(windowTexts().contains("Flüssig"));
    // Numbers with the German decimal comma.
    EXPECT_TRUE(windowTexts().contains("200,59 u"));
    // No text may have a point between two digits, which catches a number that missed the decimal
    // comma.
    EXPECT_TRUE(windowTexts().filter(QRegularExpression("\\d\\.\\d")).isEmpty())
        << windowTexts().join(" | ").toStdString();
    saveScreenshot("periodic-579-window-de_DE");
}

TEST_F(PeriodicSystem, EveryElementsPropertiesStayWithinTheWindowInEveryLanguage)
{
    // Dutch comes last on purpose of the picture after the loop, which shows the tool of the final
    // round.
    for (const char* locale : {"en_GB", "de_DE", "nb_NO", "sv_SE", "da_DK", "nl_NL"}) {
        host->destroy();
        UserConfig::locale = locale;
        host = placeTool(579);
        tool = host->tool().as<PeriodicSystemDocClass_579>();
        const auto window = tool->infoWindow();
        // Inside the frame, which stands 4 wide round the panel's edge.
        const QRectF room = QRectF(QPointF(), InfoWindow::PANEL_SIZE).adjusted(0, 0, -4, -4);
        for (const auto& element : tool->elements()) {
            // The two series cells have no properties to show.
            if (element->id() > 118)
                continue;
            // Fills the same window directly for each element, without a press or its animation,
            // which keeps the round of 118 elements in six languages short.
            window->setupInfoWindow(element);
            const QRectF page = window->pages().at(0)->getBounds(window->panel());
            EXPECT_TRUE(room.contains(page)) << locale << " " << element->id() << " reaches " << page.bottom();
        }
    }
    // Tin, with labels of two lines beside its ten isotopes.
    pressCell(50);
    advance(1s);
    saveScreenshot("periodic-579-window-nl-tin");
}

} // namespace
} // namespace vistrel
