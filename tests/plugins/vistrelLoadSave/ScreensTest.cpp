/*
 * Works the screens for browsing, saving, rating and sharing stored lessons by their visible
 * labels, and reads the outcome back from the widgets on show. Labels are looked up by key,
 * through say() or, in chooseMain(), through Config::text(). browse() stores lessons and opens the
 * browser on them, listed() gives the names on show and look() keeps a screenshot. Where a state
 * is hard to reach by hand, such as a refused listing, a test sets it on the folder or the form
 * directly. The tests of plain text functions at the end need no board.
 */
#include "FileBrowserFixture.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/graphics/BitmapData.h"
#include "platform/system/Desktop.h"
#include "plugins/vistrelLoadSave/view/CreativeCommonsView.h"
#include "plugins/vistrelLoadSave/view/VistrelLoadWidget.h"
#include "plugins/vistrelLoadSave/view/VistrelSaveWidget.h"
#include "plugins/vistrelLoadSave/view/browse/BrowserView.h"
#include "plugins/vistrelLoadSave/view/browse/FolderBrowser.h"
#include "plugins/vistrelLoadSave/view/browse/MainButtonBar.h"
#include "plugins/vistrelLoadSave/view/browse/NavigationPathView.h"
#include "plugins/vistrelLoadSave/view/browse/ToolRow.h"
#include "plugins/vistrelLoadSave/view/common/FilePreview.h"
#include "plugins/vistrelLoadSave/view/common/FolderWindows.h"
#include "plugins/vistrelLoadSave/view/common/RatingControls.h"
#include "plugins/vistrelLoadSave/view/info/FileDetails.h"
#include "plugins/vistrelLoadSave/view/search/SearchBarView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/sliders/ZdStepSlider.h"

namespace vistrel {
namespace {

class ScreensTest : public FileBrowserFixture {
protected:
    /// Saves lessons of those titles, and opens the browser on them.
    void browse(const QStringList& titles)
    {
        for (const QString& title : titles) {
            drawLine({300, 100.0 + 60 * objectCount()});
            saveAs(title);
        }
        // An empty list of titles saves nothing and just opens the browser.
        files()->openFile();
        rest();
    }
    // Dereferences what find() gives, so the browser or the save screen has to have been opened
    // before this is called.
    DataController& data() const { return *find<VistrelLoadSaveDocClass>()->dataController(); }
    void chooseMain(const QString& key) { choose(Config::text(key)); }
    /// Where a folder has its settings and a file its information.
    template <class Item>
    void clickTileCorner()
    {
        // The point is given within the tile and converted, so it holds wherever the tile lies. No
        // name is asked for, so this suits a listing with a single tile of that type, such as one
        // folder among files.
        click(find<Item>()->localToGlobal({173, 123}));
        rest();
    }
    void makeFolder(const QString& name)
    {
        choose(say("newFolder"));
        // Typed without a click first: the window has to open with the cursor in its name field.
        type(name);
        chooseMain("ok");
    }
    QStringList listed() const
    {
        QStringList names;
        for (const auto& item : findAll<BrowserItemBase>())
            names << item->model()->name;
        // Sorted, so the tests do not depend on the order that the browser shows. The order is by
        // character code, which puts "<b>Maths" before "Fractions".
        names.sort();
        return names;
    }
    void look(const QString& name)
    {
        // No text on show may contain this mark. Comparing with an empty list prints the offending
        // texts when one does.
        EXPECT_EQ(shownTexts().filter("/!\\"), QStringList());
        saveScreenshot("files-" + name);
    }
};

/// The languages with the longest labels in the tool row.
class LongLabels : public ScreensTest, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override { startBoard({.locale = GetParam()}); }
};

TEST_P(LongLabels, TheToolRowHoldsEveryControlWithSeveralToSelect)
{
    browse({"Fractions", "Volcanoes"});
    // With this on, choosing a file selects it instead of opening it.
    choose(say("checkMultiSelect"));
    choose("Fractions");
    std::vector<QRectF> shown;
    for (const auto& control : find<ToolRow>()->children()) {
        if (!control->visible())
            continue;
        // The position and size are all in the row's own coordinates, so they can be compared
        // directly. Controls whose edges just touch do not count as intersecting.
        const QRectF bounds(control->x(), control->y(), control->width(), control->height());
        for (const QRectF& other : shown)
            EXPECT_FALSE(bounds.intersects(other)) << bounds.x() << " reaches into " << other.x();
        shown.push_back(bounds);
    }
    // The count catches a control that was dropped or hidden to make room, which the overlap check
    // alone would let pass.
    EXPECT_EQ(shown.size(), 7u) << "three buttons, two boxes and two checks";
    saveScreenshot("files-several-" + GetParam());
    chooseMain("selectAll");
    EXPECT_EQ(find<BrowserView>()->selectedItems().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(All, LongLabels, testing::Values("de_DE", "nl_NL"));

TEST_F(ScreensTest, FilesAreMovedDeletedAndRestored)
{
    browse({"Fractions", "Volcanoes"});
    const QString home = data().defaultFolder()->name;
    // The name looks like markup and has to be shown as typed, in the tile, in the question before
    // deleting and in the chooser.
    makeFolder("<b>Maths");
    EXPECT_EQ(listed(), (QStringList{"<b>Maths", "Fractions", "Volcanoes"}));
    clickTileCorner<BrowserFolderItem>();
    look("tiles");
    chooseMain("verwijderen");
    EXPECT_EQ(shownTexts().filter("'<b>Maths'").size(), 1);
    // Refusing leaves the folder in place; the move below needs it.
    chooseMain("afbreken");

    choose(say("checkMultiSelect"));
    const auto boxes = findAll<ZdComboBox>();
    EXPECT_EQ(boxes.size(), 2u) << "the view and the order stay at hand";
    choose("Fractions");
    look("several");
    chooseMain("verplaatsen");
    look("chooser");
    // Goes into the folder within the chooser; the button after it then takes the folder that is
    // open there.
    choose("<b>Maths");
    choose(say("chooseFolder"));
    EXPECT_FALSE(find<FolderBrowser>());
    EXPECT_EQ(listed(), (QStringList{"<b>Maths", "Volcanoes"}));

    choose("Volcanoes");
    chooseMain("verwijderen");
    // The button and the confirmation carry the same label, so the first choice asks and the
    // second one deletes.
    chooseMain("verwijderen");
    EXPECT_EQ(listed(), QStringList{"<b>Maths"});
    choose(data().specialFolder(SpecialFolderTypes::DELETED)->name);
    choose("Volcanoes");
    choose(say("restore"));
    // The restored file was the only one in the bin, so the bin now shows its text for an empty
    // list.
    EXPECT_TRUE(findByText(say("noSearchResults")));
    choose(home);
    // Opens the box by the view it shows now, then picks the other one.
    choose(say("tileView"));
    choose(say("listView"));
    look("list");
    choose("<b>Maths");
    EXPECT_EQ(listed(), QStringList{"Fractions"});
}

TEST_F(ScreensTest, AFileIsEditedCopiedMarkedAndBinnedForGood)
{
    browse({"Fractions"});
    makeFolder("Maths");
    clickTileCorner<BrowserFolderItem>();
    chooseMain("hernoemen");
    type("Sums");
    chooseMain("ok");
    clickTileCorner<BrowserFileItem>();
    choose(say("edit"));
    fillSaveForm("Halves");
    choose(say("save"));
    EXPECT_EQ(listed(), (QStringList{"Halves", "Sums"}));

    // The information of the original stays up after the copy is made, so the deletion that
    // follows hits the original and not the copy in the folder.
    clickTileCorner<BrowserFileItem>();
    chooseMain("kopieren");
    choose("Sums");
    choose(say("chooseFolder"));
    chooseMain("verwijderen");
    chooseMain("verwijderen");
    // Only the folder is left here, and the copy inside it is the one that gets marked below.
    EXPECT_EQ(listed(), QStringList{"Sums"});
    choose("Sums");
    // The mark is stored before the favourites are listed: both go out at once otherwise, and either may come first.
    click(find<BrowserFileItem>()->localToGlobal({17, 123}));
    rest();
    choose(data().specialFolder(SpecialFolderTypes::FAVORITE)->name);
    EXPECT_EQ(listed(), QStringList{"Halves"});

    // Both files are called "Halves": the marked copy was found among the favourites, and the
    // deleted original has to be here.
    choose(data().specialFolder(SpecialFolderTypes::DELETED)->name);
    EXPECT_EQ(listed(), QStringList{"Halves"});
    // The first choice asks, the second confirms.
    choose(say("emptyBin"));
    choose(say("emptyBin"));
    EXPECT_EQ(listed(), QStringList());
}

TEST_F(ScreensTest, EnterConfirmsAFolderNameWhereOKWould)
{
    browse({"Fractions"});
    choose(say("newFolder"));
    type("Maths");
    key(Keyboard::ENTER);
    rest();
    EXPECT_EQ(listed(), (QStringList{"Fractions", "Maths"}));

    // Renaming uses the same kind of window, so Enter is tried there as well.
    clickTileCorner<BrowserFolderItem>();
    chooseMain("hernoemen");
    type("Sums");
    key(Keyboard::ENTER);
    rest();
    EXPECT_EQ(listed(), (QStringList{"Fractions", "Sums"}));

    // Without a name, Enter makes nothing and leaves the window open.
    choose(say("newFolder"));
    key(Keyboard::ENTER);
    rest();
    EXPECT_EQ(listed(), (QStringList{"Fractions", "Sums"}));
    EXPECT_TRUE(find<FolderRenameWindow>()->visibleStatus());
}

TEST_F(ScreensTest, AMoveThatFailsAtOnceSaysSo)
{
    browse({"Fractions"});
    choose(say("checkMultiSelect"));
    chooseMain("selectAll");
    chooseMain("verplaatsen");
    // The chooser was opened while the services still ran, so the move is the request that fails.
    services.kill();
    choose(say("chooseFolder"));
    EXPECT_TRUE(findByText(say("moveError")));
}

TEST_F(ScreensTest, AnOutageWhileBrowsingDoesNotBlockTheNextSave)
{
    browse({});
    const QString home = data().defaultFolder()->name;
    services.stop();
    choose(home);
    // The error is told only after the tries are over, so the test rests several times before it
    // looks for the message.
    for (int retry = 0; retry < 5; ++retry)
        rest();
    ASSERT_TRUE(findByText(say("serviceErrorMessage")));
    ASSERT_TRUE(services.start());
    find<VistrelLoadSaveDocClass>()->closePluginFlyout();
    rest();
    drawLine({300, 100});
    // saveAs() returns the id of the stored file. A null string equals an empty one in Qt, so
    // either kind of missing id fails here.
    EXPECT_NE(saveAs("Fractions"), QString());
}

TEST_F(ScreensTest, OnlyTheLocationShownIsLitUntilThePointerMovesOverAnother)
{
    browse({"Fractions"});
    // A button counts as lit if it is checked, as the shown location is, or if the pointer is over
    // it. Children of the bar that are not buttons are passed over. The names come in the order of
    // the bar.
    const auto lit = [this] {
        QStringList names;
        for (const auto& child : find<MainButtonBar>()->children()) {
            const auto button = child.as<ZdButton>();
            if (button && (button->checked() || button->buttonState() == ZdButton::State::Over))
                names << button->text();
        }
        return names;
    };
    const QString home = data().rootFolder()->folders.front()->name;
    const QString recent = data().specialFolder(SpecialFolderTypes::RECENT)->name;
    // Gives the middle of the label on screen. It throws when there is none, since a fatal
    // assertion cannot be used in a function that returns a value.
    const auto recentAt = [&] {
        for (const auto& field : findAll<TextField>())
            if (field->text() == recent && find<MainButtonBar>()->contains(field))
                return field->localToGlobal({field->width() / 2, field->height() / 2});
        throw std::runtime_error("no button for the recent files");
    };
    // The bar is built anew under a pointer that rests where the tap that opened it was.
    const QPointF resting = recentAt();
    moveTo(resting);
    // Sent by hand to make the bar build its buttons again while the pointer stays where it is.
    data().rootFolder()->dispatchEvent(Event(FolderEvent::CONTENTCHANGED));
    advance(100ms);
    // The pointer is on the button for recent files, but it has not moved since that button was
    // made, so only the shown location is lit.
    EXPECT_EQ(lit(), QStringList{home});
    // Four to the side is still on the same button, but now the pointer has moved.
    moveTo(resting + QPointF(4, 0));
    EXPECT_EQ(lit(), (QStringList{home, recent})) << "hovering still lights a location";
}

TEST_F(ScreensTest, ALongPathFoldsFromTheFrontAndStillLeadsBack)
{
    browse({});
    const auto nameAt = [](int depth) { return QString("A folder with a long name %1").arg(depth); };
    // Each folder is made inside the one before, so the path grows by one long name a round, up to
    // five.
    for (int depth = 1; depth <= 5; ++depth) {
        makeFolder(nameAt(depth));
        choose(nameAt(depth));
    }
    look("path");
    // The path gives up its front first: the outermost name goes while the current one stays.
    EXPECT_FALSE(findByText(nameAt(1)));
    EXPECT_TRUE(findByText(nameAt(5)));
    // The fourth folder is still in the path and can be chosen there. It lists the fifth.
    choose(nameAt(4));
    EXPECT_EQ(listed(), QStringList{nameAt(5)});
    // Back leads to the folder above, not to the one visited before: from the fourth to the third,
    // which lists the fourth. The fifth would have listed nothing.
    chooseMain("backButton");
    EXPECT_EQ(listed(), QStringList{nameAt(4)});
}

TEST_F(ScreensTest, ALocationRefusedOnceIsNamedAndUsableOnceItsListingComes)
{
    files()->saveAsFile();
    rest();
    // Reads the texts within the path only, as the same names also stand on the location buttons.
    const auto path = [this] {
        QStringList names;
        for (const auto& field : findAll<TextField>())
            if (find<NavigationPathView>()->contains(field))
                names << field->text();
        return names;
    };
    // The label is a field inside the button, so this climbs from the field to the first button
    // around it. If the label is not found the loop does not run, and it throws.
    const auto enabled = [this](const QString& key) {
        const auto field = findByText(say(key));
        for (auto parent = field ? field->parent() : nullptr; parent; parent = parent->parent())
            if (const auto button = Ref<DisplayObject>(parent).as<ZdButton>())
                return button->buttonEnabled();
        throw std::runtime_error(("no button " + key).toStdString());
    };
    // Relies on the order of the locations; the assertion on the id stops the test if another one
    // comes second.
    const auto community = data().rootFolder()->folders.at(1);
    ASSERT_EQ(community->dbID, "COMMUNITY");
    const QString name = community->name;
    // As a refused listing leaves it: the location button still has its name, the folder itself has neither name
    // nor rights.
    community->name.clear();
    community->permissionModel = {};
    // Chosen by the name that its button still shows. The listing that comes in has to give the
    // folder its name and rights back, which the path and the two buttons then show.
    choose(name);
    EXPECT_TRUE(path().contains(name)) << path().join(" | ").toStdString();
    EXPECT_TRUE(enabled("chooseFolder"));
    EXPECT_TRUE(enabled("newFolder"));
}

TEST_F(ScreensTest, AChooserMadeAfterARefusedListingNamesThatLocation)
{
    browse({"Fractions"});
    const auto community = data().rootFolder()->folders.at(1);
    ASSERT_EQ(community->dbID, "COMMUNITY");
    const QString name = community->name;
    // 403 is the HTTP status for a refused request. It has to be set before the chooser is opened,
    // since the chooser makes a location bar of its own.
    community->fillWithError(403);
    choose(say("checkMultiSelect"));
    chooseMain("selectAll");
    chooseMain("verplaatsen");
    QStringList locations;
    // The browser behind the chooser has a bar too, so only the one inside the chooser is read.
    for (const auto& bar : findAll<MainButtonBar>())
        if (find<FolderBrowser>()->contains(bar))
            for (const auto& child : bar->children())
                if (const auto button = child.as<ZdButton>())
                    locations << button->text();
    EXPECT_TRUE(locations.contains(name)) << locations.join(" | ").toStdString();
}

TEST_F(ScreensTest, ASearchEndsInAnotherFolder)
{
    browse({"Fractions", "Volcanoes"});
    const QString home = data().defaultFolder()->name;
    chooseMain("zoek");
    type("Volc");
    // The first search starts with Enter and stays in the folder that is open.
    key(Keyboard::ENTER);
    rest();
    EXPECT_EQ(listed(), QStringList{"Volcanoes"});

    // No file has been marked, so the favourites are empty and a hit from here shows that the
    // search went beyond the open folder.
    choose(data().specialFolder(SpecialFolderTypes::FAVORITE)->name);
    chooseMain("zoek");
    type("Frac");
    // A point 52 short of the bar's right end, counted from its width so that it moves along if
    // the width changes.
    click(find<SearchBarView>()->localToGlobal({SearchBarView::WIDTH - 52, 20}));
    rest();
    choose(say("labelSearchInAllFolders"));
    look("search");
    choose(say("search"));
    EXPECT_EQ(listed(), QStringList{"Fractions"});
    chooseMain("backButton");
    EXPECT_EQ(listed().size(), 2);
    // Choosing the location has to list the folder whole again, with no search text left to narrow
    // it.
    choose(home);
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(ScreensTest, AFileIsRatedAndSharedAndFailuresAreTold)
{
    browse({"Fractions"});
    clickTileCorner<BrowserFileItem>();
    // The same spot is clicked three times: the first click sets the rating, a click on the rating
    // already set takes it away, and the third sets it again.
    for (const int expected : {60, 0, 60}) {
        click(find<RateSelector>());
        rest();
        EXPECT_EQ(find<RatingBar>()->percent(), expected);
    }
    look("info");

    choose(say("btnShare"));
    click(findByText(say("copy")));
    EXPECT_TRUE(Desktop::clipboardText().startsWith("zendrikvistrel:id="));
    rest();
    // The input fields are found by the hint text they show while empty.
    choose(say("inputMessage"));
    type("Have a look");
    choose(say("shareMailExample"));
    // The list ends in a comma with no address after it, which has to be reported as invalid.
    type("bob@school.test, ");
    choose(say("send"));
    EXPECT_TRUE(findByText(say("invalidMail")));
    look("share");
    // The hint is gone now, so the field is found by the text it holds.
    choose("bob@school.test, ");
    type("cy@school.test");
    // Killed only after the address is completed, so the message that follows is about the sending
    // and not about the input.
    services.kill();
    choose(say("send"));
    EXPECT_TRUE(findByText(say("mailError")));
    rest();

    chooseMain("close");
    chooseMain("verwijderen");
    const QString question = say("windowDeleteFileAlertText").replace("$fileName", "Fractions");
    // Also checks that the name is in the question at all: if the text had no place for it, the
    // replacement would do nothing and the bare text would still be found on screen.
    EXPECT_TRUE(question.contains("Fractions") && findByText(question)) << question.toStdString();
    chooseMain("verwijderen");
    EXPECT_TRUE(findByText(say("moveToTrashError")));
    look("failure");
    goOn();
    // The file was not deleted, so its buttons have to work again after the failure.
    EXPECT_TRUE(findByText(say("edit"))->parent().as<ZdButton>()->buttonEnabled());
}

// A share of a lesson that is not stored saves it first. The information of a share then goes back to the save screen,
// in the folder where files are saved, since the request opens no file.
TEST_F(ScreensTest, TheInformationOfAShareGoesBackToTheSaveScreen)
{
    drawLine({300, 100});
    files()->shareFile();
    rest();
    choose(say("shareNotSavedAlertOke"));
    saveHere("Fractions");
    goOn();
    ASSERT_TRUE(files()->isCurrentPresentationSaved());

    // The lesson is stored by now, so this goes straight to its information without asking to
    // save.
    files()->shareFile();
    rest();
    chooseMain("close");
    chooseMain("backButton");
    look("share-back");
    // The back button could lead to either of two screens; both are checked so that a mix of the
    // two would show.
    EXPECT_TRUE(find<VistrelSaveWidget>());
    EXPECT_FALSE(find<VistrelLoadWidget>());
    EXPECT_EQ(listed(), QStringList{"Fractions"});

    // A file saved from there is a new one, and the lesson's own.
    const QString first = files()->vistrelFileModel()->dbID;
    saveHere("Volcanoes");
    goOn();
    EXPECT_NE(files()->vistrelFileModel()->dbID, first);
    EXPECT_EQ(app->currentDocument()->title(), "Volcanoes");
    files()->openFile();
    rest();
    EXPECT_EQ(listed(), (QStringList{"Fractions", "Volcanoes"}));
}

// Save as proposes the lesson's title chosen whole, so that the name a teacher types replaces it.
TEST_F(ScreensTest, SaveAsProposesTheTitleForTypingOver)
{
    drawLine({300, 100});
    saveAs("Fractions");
    files()->saveAsFile();
    rest();
    choose(say("chooseFolder"));
    Ref<TextField> title;
    // The title is the one field of the form that takes text on a single line. The description
    // takes several lines, and labels take no text.
    for (const auto& field : findAll<TextField>()) {
        if (field->acceptsText() && !field->multiline() && find<FileInfoEditView>()->contains(field))
            title = field;
    }
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Fractions");
    click(title);
    // A moment for the click to take effect before the typing. If the click undid the selection,
    // part of the old title would remain in the text.
    advance(10ms);
    type("Volcanoes");
    EXPECT_EQ(title->text(), "Volcanoes");
}

TEST_F(ScreensTest, AStoredAgeWithoutAStepIsHeldAtTheSlidersNearerEnd)
{
    files()->saveAsFile();
    rest();
    choose(say("chooseFolder"));
    const auto form = find<FileInfoEditView>();
    const auto slider = find<ZdStepSlider>();
    ASSERT_TRUE(slider && form->contains(slider));
    struct Case {
        int storedMin, storedMax, shownMin, shownMax;
    };
    // An age without a step goes to the nearer end of 2 to 20: 1 becomes 2, and 18 and 25 become
    // 20. Ages that have a step stay, as 3 and 7 do. A pair stored back to front, 40 and 0, is
    // still shown in order as 2 and 20.
    for (const auto& [storedMin, storedMax, shownMin, shownMax] :
         {Case{1, 25, 2, 20}, {5, 18, 5, 20}, {3, 7, 3, 7}, {40, 0, 2, 20}}) {
        form->update(make<FileDataModel>({.minAge = storedMin, .maxAge = storedMax}), {}, {});
        EXPECT_EQ(slider->minValue().value, shownMin) << storedMin << " to " << storedMax;
        EXPECT_EQ(slider->maxValue().value, shownMax) << storedMin << " to " << storedMax;
    }
    // The last case ended on other values, so the first one is set again for the screenshot.
    form->update(make<FileDataModel>({.minAge = 1, .maxAge = 25}), {}, {});
    look("ages-clamped");
}

// Looks at direct children only and gives the first of that type, or an empty reference if there
// is none. The uses below dereference it unchecked, so the preview has to hold such a child.
template <class T>
Ref<T> childOf(const Ref<FilePreview>& preview)
{
    for (int index = 0; index < preview->numChildren(); ++index) {
        if (auto child = preview->getChildAt(index).as<T>())
            return child;
    }
    return {};
}

TEST_F(ScreensTest, TheSectorsOfAFourByThreeLessonMeetThePreviewsGrid)
{
    // Set before the line is drawn, so that the drawing and the picture made from it both have the
    // four by three shape.
    app->myCanvasEngine->setCanvasSize(CanvasEngine::SIZE43);
    drawLine({300, 100});
    files()->saveAsFile();
    rest();
    choose(say("chooseFolder"));
    const auto preview = find<FilePreview>();
    ASSERT_TRUE(preview && find<FileInfoEditView>()->contains(preview));
    const QImage& thumbnail = childOf<Bitmap>(preview)->bitmapData()->image();
    // Not compared exactly, as the picture's sides are whole pixels.
    EXPECT_NEAR(double(thumbnail.width()) / thumbnail.height(), 4.0 / 3, 0.01);
    // The line lies in the middle sector, so in the middle third of the picture.
    int left = thumbnail.width(), right = -1;
    // Finds the leftmost and rightmost dark column. The start values, the width and -1, leave
    // right below left when nothing is dark, which the assertion after the loop catches.
    for (int y = 0; y < thumbnail.height(); ++y) {
        for (int x = 0; x < thumbnail.width(); ++x) {
            if (qGray(thumbnail.pixel(x, y)) < 128)
                left = std::min(left, x), right = std::max(right, x);
        }
    }
    ASSERT_GE(right, left) << "the line is not in the picture";
    // For a picture 240 wide the line has to lie between columns 80 and 160. A picture taken of a
    // wider or shifted area would move it out of that third.
    EXPECT_GT(left, thumbnail.width() / 3);
    EXPECT_LT(right, 2 * thumbnail.width() / 3);
    look("four-by-three-preview");

    // The grid marks the picture's nine pages, not the box that the picture leaves margins in.
    const auto box = make<FilePreview>(QSizeF(480, 270), nullptr);
    // A four by three picture fits a box of 480 by 270 at 360 by 270, which leaves 60 free on
    // either side. A grid laid over the whole box would miss the picture's edges by far more than
    // the 1.5 allowed below.
    box->updatePreview(make<BitmapData>(thumbnail), FilePreview::Grid::OverPicture);
    const QRectF picture = childOf<Bitmap>(box)->getBounds(box), grid = childOf<Shape>(box)->getBounds(box);
    EXPECT_NEAR(grid.left(), picture.left(), 1.5);
    EXPECT_NEAR(grid.right(), picture.right(), 1.5);
    EXPECT_NEAR(grid.height(), picture.height(), 2.5);
}

// A file that comes back from the bin can be opened, edited or shared only once the services have said so.
TEST_F(ScreensTest, AFileFromTheBinIsUsableOnlyOnceItsRestoreIsAnswered)
{
    browse({"Fractions"});
    clickTileCorner<BrowserFileItem>();
    chooseMain("verwijderen");
    chooseMain("verwijderen");
    choose(data().specialFolder(SpecialFolderTypes::DELETED)->name);
    clickTileCorner<BrowserFileItem>();
    const auto enabled = [&](const QString& label) {
        for (const auto& button : findAll<ZdButton>()) {
            if (button->text() == label)
                return button->buttonEnabled();
        }
        throw std::runtime_error("no button " + label.toStdString());
    };
    ASSERT_FALSE(enabled(say("open")));

    // For a file in the bin this button brings it back, as the listing at the end shows. No rest()
    // follows, so the buttons are checked while the request is still unanswered.
    click(findByText(Config::text("verwijderen")));
    for (const QString& action : {say("open"), say("edit"), say("btnShare"), Config::text("kopieren")})
        EXPECT_FALSE(enabled(action)) << action.toStdString();
    rest();
    choose(data().defaultFolder()->name);
    EXPECT_EQ(listed(), QStringList{"Fractions"});
}

TEST_F(ScreensTest, SavingToTheCommunityNeedsTheTermsAndBothTexts)
{
    drawLine({300, 100});
    files()->saveAsFile();
    rest();
    // Goes through a copy of the list, since choosing a location may change the folders while the
    // loop runs.
    for (const auto& location : std::vector(data().rootFolder()->folders)) {
        if (location->permissionModel.hasRight(PermissionModel::RIGHT_CREATIVE_COMMONS))
            choose(location->name);
    }
    choose(say("chooseFolder"));
    // Tried before agreeing on purpose: the terms have to stay on show.
    choose(say("creativeCommonsContinue"));
    ASSERT_TRUE(find<CreativeCommonsView>());
    look("terms");
    choose(say("creativeCommonsAgree"));
    choose(say("creativeCommonsContinue"));
    // One character is too short for a title, while the description that the helper fills in along
    // with it is long enough. So just the title may be warned about.
    fillSaveForm("A");
    choose(say("save"));
    EXPECT_TRUE(findByText("The title needs at least two characters")) << "the warning says the rule";
    EXPECT_FALSE(findByText(say("invalidDescription")));
    look("short-title");

    ASSERT_GE(data().coreObjectiveItems().size(), 2u);
    const auto first = data().coreObjectiveItems()[0], second = data().coreObjectiveItems()[1];
    choose(say("btnAddCoreObjective"));
    // Chosen in reverse, the second before the first. The saved IDs are expected in the order of
    // the list, not in the order of choosing.
    choose(second.text);
    choose(first.text);
    look("objectives");
    chooseMain("ok");
    look("form");
    // Two characters are the shortest title that passes.
    fillSaveForm("Ab");
    choose(say("save"));
    look("saved");
    goOn();
    const auto saved = files()->vistrelFileModel();
    EXPECT_EQ(saved->coreSubjectIDs, (std::vector{first.id, second.id}));
    // The test sets no ages, so these are the ones that the form starts with.
    EXPECT_EQ(std::pair(saved->minAge, saved->maxAge), std::pair(2, 12));
}

TEST(FileTextsTest, LengthsAndAgesReadAsPeopleSayThem)
{
    // Lengths are in milliseconds. Half a second reads as a full one instead of "00:00", and an
    // hour stays in minutes as "60:00".
    for (const auto& [length, text] : {std::pair{500, "00:01"}, {61'000, "01:01"}, {3'600'000, "60:00"}})
        EXPECT_EQ(BrowserFileItem::lengthText(length), text);
    // 18 as the upper age reads as "17+", while 17 itself gets no plus. Two equal ages are given
    // as one number, without the pattern.
    EXPECT_EQ(FileDetails::ageText("$min to $max", 6, 18), "6 to 17+");
    EXPECT_EQ(FileDetails::ageText("$min to $max", 17, 17), "17");
}

} // namespace
} // namespace vistrel
