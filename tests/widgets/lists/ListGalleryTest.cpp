/*
 * Builds one sheet of lists, tiles, paging controls, tabs, a menu and drop-downs, and saves it as
 * the picture lists. Small helpers make the test picture and the preselected lists, and the single
 * test adds row after row through the Gallery fixture. Thumbnails given by address come from a
 * local TestServer, so they arrive through the event loop and not while the rows are being built.
 * The order at the end matters: the rows are complete and the stage has its size before the
 * drop-downs open, and the sheet is saved only when no work is pending.
 */
#include "../Gallery.h"
#include "platform/data/Values.h"
#include "platform/graphics/Images.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "support/TestServer.h"
#include "widgets/ui/lists/PictureListItems.h"
#include "widgets/ui/lists/ZdDropDown.h"
#include "widgets/ui/lists/ZdHorizontalSlide.h"
#include "widgets/ui/menus/ZdPagingControlsSimple.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/menus/ZdTabBar.h"
#include "widgets/ui/tiles/ZdMediaGridTileAudio.h"
#include "widgets/ui/tiles/ZdMediaGridTileNtr.h"
#include "widgets/ui/tiles/ZdMediaGridTileUser.h"

namespace vistrel {

namespace {

// The symbol holds one rectangle for frame 1 and another for frame 2, and two text fields that lie
// on the same spot and differ only in their data-name.
constexpr auto OPTION_CLIP = R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="option">
<rect data-frame="1" width="75" height="75" rx="8" fill="#2266AF"/><rect data-frame="2" width="75" height="75" rx="8" fill="#FCC300"/>
<text data-name="_textFieldOf" x="37" y="40" font-size="30" fill="#fff" text-anchor="middle" data-width="70">0</text>
<text data-name="_textFieldOn" x="37" y="40" font-size="30" fill="#fff" text-anchor="middle" data-width="70">0</text></symbol></svg>)";

// The picture is twice as wide as it is high, so a widget that gave it other proportions would
// stand out on the sheet.
QByteArray greenPicture()
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(0x0D8973);
    return Images::encodePng(image);
}

// Index 1 is selected in each list, so data needs at least two entries to show a selected item
// beside an unselected one. With the default limit of 200, two items of 120 do not fit side by
// side and are stacked, while two of 75 share a row.
template <class Item>
// NOLINTNEXTLINE(performance-unnecessary-value-param): moved into the list
Ref<ZdList> listOf(std::vector<ListItemData> data, QSize item, int wrap = 200)
{
    auto list = make<ZdList>({.data = std::move(data),
                              .itemClass = listItemClass<Item>,
                              .itemWidth = item.width(),
                              .itemHeight = item.height(),
                              .maxBeforeWrap = wrap,
                              .padding = {2, 0, 2, 1}});
    list->setSelectedItem(1);
    return list;
}

TEST_F(Gallery, Lists)
{
    TestServer server;
    server.answer = [](const auto&) { return TestServer::Reply{greenPicture()}; };
    const QString url = server.address();
    const auto blue = [&](const char* name) { return icons->getIcon(name, BaseStyles::colorBlue); };
    const Library library(OPTION_CLIP);
    // Creates a new clip from the symbol on each call, because a display object has one parent and
    // cannot sit in two list items at once.
    const auto option = [&](const char* text) {
        return ListItemData{.text = text, .fontSize = 20, .mcData = library.symbol("option").create()};
    };
    const auto names = ZdList::dataList({"Amsterdam", "Berlin", "Copenhagen", "London", "Oslo", "Stockholm"});

    addRow("Items",
           {listOf<ZdListItemTextIcon>({{.text = "Plain"}, {.text = "Icon", .icon = blue(Icons::ICONSTAR)}}, {120, 35}),
            listOf<ZdListItemCheckBox>(ZdList::dataList({"1 minute", "5 minutes"}), {120, 25}),
            listOf<ZdListItemFontPreview>({{.text = "Open Sans", .font = "OpenSans"}, {.text = "Ubuntu"}}, {120, 30}),
            listOf<ZdListItemColor>({{.color = 0xFF3700}, {.color = 0x35DB00}, {}}, {29, 29}),
            listOf<ZdListItemSprite>({{.mc = blue(Icons::ICONFROG)}, {.mc = blue(Icons::ICONFLOWER)}}, {60, 60}),
            listOf<ZdListItemClip>({option("10"), option("20")}, {75, 75})});
    // The limit of 400 leaves room for both grid tiles, 136 wide each, in one row; under the
    // default of 200 the second would wrap below the first. Page 2 carries its picture in the data
    // itself, while the tiles with an imageUrl fetch theirs from the server.
    addRow("Tiles",
           {listOf<ZdListItemGridTile>(
                {{.title = "Page 1", .icons = icons}, {.title = "Page 2", .imageBase64 = toBase64(greenPicture())}},
                {136, 180}, 400),
            make<ZdMediaGridTile>({.title = QString("A very long title ").repeated(9), .imageUrl = url}),
            make<ZdMediaGridTileNtr>({.title = "How bees make honey",
                                      .desc = QString("From flower to jar. ").repeated(4),
                                      .imageUrl = url,
                                      .ageGroups = {{"5-6", 1}, {"7-8", 4}}}),
            make<ZdMediaGridTileAudio>(
                {.tile = {.title = "Rain", .imageUrl = url}, .icons = icons, .soundDuration = 65000}),
            make<ZdMediaGridTileAudio>(
                {.tile = {.width = 144, .height = 71, .title = "My song"}, .icons = icons, .drawWithoutThumb = true}),
            make<ZdMediaGridTileUser>({.title = "Emma Jansen", .id = 3})});

    const auto paging = make<ZdPagingControlsSimple>({.prevIcon = icons->getIcon(Icons::ICONARROWLEFT),
                                                      .nextIcon = icons->getIcon(Icons::ICONARROWRIGHT),
                                                      .sepString = "of"});
    // Pages count from zero, so this is the first of five.
    paging->setValues(0, 5);
    const auto tabs = make<ZdTabBar>({.tabLabels = {"Web address", "Page"}});
    const auto manyTabs = make<ZdTabBar>({.tabLabels = QStringList(8, "Tab"), .maxSize = 300});
    addRow("Paging, tabs", {paging, tabs->tabBar(), manyTabs->tabBar()});

    const auto menu = make<ZdSlideMenu>(200, 170);
    const auto animals = make<Category>(0, 1, "Animals"), music = make<Category>(0, 2, "Music");
    animals->icon = blue(Icons::ICONFROG);
    music->icon = blue(Icons::ICONMUSIC);
    animals->setSubCategories(
        {make<Category>(1, 1, "Farm"), make<Category>(1, 2, "Animals of the forest and the mountains")});
    menu->addCategories({animals, music});
    // Choosing a subcategory by its title also brings up the panel of its parent. The panel slides
    // in, and the second that passes next lets it come to rest before the sheet is saved.
    menu->selectCategory("Farm");
    advance(1s);
    addRow("Menu, strip", {menu, make<ZdHorizontalSlide>({.list = {.data = std::vector<ListItemData>(4, {.tbUrl = url}),
                                                                   .itemClass = listItemClass<ZdListImage>,
                                                                   .itemWidth = 160,
                                                                   .itemHeight = 100}})});

    std::vector<Ref<DisplayObject>> frames;
    std::vector<Ref<ZdDropDown>> dropDowns;
    for (const auto type : {ZdDropDown::Type::DropDown, ZdDropDown::Type::InputField, ZdDropDown::Type::Button}) {
        const auto frame = make<Sprite>();
        // Gives each drop-down a fixed window of 280 by 230 that starts 60 to the left of it, so
        // the list of 130 that opens below the heading has its room inside the frame.
        frame->setScrollRect(QRectF(-60, 0, 280, 230));
        dropDowns.push_back(frame->addChild(make<ZdDropDown>(
            {.list = {.data = names},
             .comboType = type,
             .comboImage = type == ZdDropDown::Type::DropDown ? blue(Icons::ICONARROWDROPDOWN) : nullptr,
             .listHeight = 130,
             .preferredDirection = ZdFlyoutArea::Direction::Bottom,
             .ipadFlickActive = type == ZdDropDown::Type::InputField,
             .titleBarActive = type == ZdDropDown::Type::Button,
             .titleText = "City",
             .closeButtonActive = true})));
        frames.push_back(frame);
    }
    addRow("Drop-downs", frames);
    resize({1366, 1000});
    for (const auto& dropDown : dropDowns)
        dropDown->flyoutArea()->open();
    // Thumbnails still on their way would be absent from the picture. If the wait runs out, the
    // assertion ends the test before anything is saved.
    ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    save("lists");
}

} // namespace

} // namespace vistrel
