#include "FileBrowserFixture.h"
#include "platform/graphics/Images.h"
#include "platform/system/Files.h"
#include "plugins/vistrelLoadSave/view/FileInfoView.h"
#include "plugins/vistrelLoadSave/view/browse/BrowserItems.h"
#include "support/TestDesktop.h"
#include "support/TestMedia.h"
#include "widgets/ui/media/ZdSoundControlBar.h"
#include "widgets/ui/menus/ZdPagingControlsSimple.h"

#include <QDir>

namespace vistrel {
namespace {

class LibrariesTest : public FileBrowserFixture {
protected:
    void add(const QString& buttonKey, const QString& name, const QByteArray& bytes)
    {
        testDesktop().chosenFile = QDir::home().filePath(name);
        ASSERT_TRUE(Files::write(QDir::home().filePath(name), bytes));
        choose(say(buttonKey));
    }
    void clickOn(const Ref<BrowserFileItem>& item, QPointF point)
    {
        click(item->localToGlobal(point));
        rest();
    }
};

TEST_F(LibrariesTest, AnAddedPictureIsListedPreviewedAndPlaced)
{
    files()->openFile(SpecialFolderTypes::LIBRARYIMAGE);
    rest();
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(0x00AA00);
    add("addImage", "Meadow.png", Images::encodePng(picture));
    ASSERT_TRUE(find<BrowserFileItem>());
    saveScreenshot("files-pictures");
    EXPECT_EQ(pixel(centerOf(find<BrowserFileItem>())), 0x00AA00u);

    choose(say("tileView"));
    choose(say("listView"));
    clickOn(find<BrowserFileItem>(), {728, 15});
    saveScreenshot("files-rowPreview");
    EXPECT_EQ(pixel(find<BrowserFileItem>()->localToGlobal({620, 25})), 0x00AA00u);
    choose("Meadow");
    EXPECT_FALSE(browserShows());
    EXPECT_EQ(objectCount(), 1);
}

TEST_F(LibrariesTest, ASoundCountsDownUntilAnotherStarts)
{
    constexpr QPointF PLAY(44, 123), INFO(173, 123);
    files()->openFile(SpecialFolderTypes::LIBRARYSOUND);
    rest();
    add("addSound", "Long.wav", waveFile(61'000));
    add("addSound", "Short.wav", waveFile(30'000));
    const auto tiles = findAll<BrowserFileItem>();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_TRUE(findByText("01:01") && findByText("00:30"));

    clickOn(tiles[1], PLAY);
    saveScreenshot("files-sounds");
    EXPECT_FALSE(findByText("01:01"));
    clickOn(tiles[0], PLAY);
    EXPECT_TRUE(findByText("01:01"));
    EXPECT_FALSE(findByText("00:30"));

    clickOn(tiles[1], INFO);
    saveScreenshot("files-soundInfo");
    EXPECT_TRUE(find<ZdSoundControlBar>());
    const auto info = find<FileInfoView>();
    for (const auto& field : findAll<TextField>()) {
        if (field->text() == say("open") && info->contains(field))
            click(field);
    }
    rest();
    EXPECT_FALSE(browserShows());
    EXPECT_EQ(objectCount(), 1);
}

TEST_F(LibrariesTest, AFullFolderScrollsByDragAndTurnsItsPage)
{
    const QString id = saveAs("Lesson");
    files()->openFile();
    rest();
    const auto data = find<VistrelLoadSaveDocClass>()->dataController();
    data->moveItems(data->defaultFolder(), {QStringList(40, id).join(',')}, true, {});
    rest();
    files()->openFile();
    rest();
    EXPECT_EQ(findAll<BrowserFileItem>().size(), 40u);
    const QPointF low = findAll<BrowserFileItem>()[4]->localToGlobal({100, 80});
    for (int pull = 0; pull < 7; ++pull) {
        drag(low, low - QPointF(0, 210));
        rest();
    }
    ASSERT_TRUE(browserShows());
    saveScreenshot("files-paging");
    const auto paging = find<ZdPagingControlsSimple>();
    click(paging->localToGlobal({paging->width() - 10, paging->height() / 2}));
    rest();
    EXPECT_EQ(findAll<BrowserFileItem>().size(), 1u);
}

} // namespace
} // namespace vistrel
