/*
 * Lays out the views that the import flyout shows. The base class draws the box and sets buttons
 * side by side along the bottom; each derived view builds its whole content in its constructor,
 * handing the y below one label on to the next item. The views do no importing: they report
 * choices through the callbacks they were given. Only the progress bar, the tile selection and the
 * button that depends on it change later.
 */
#include "board/fileImport/FileImportViews.h"

#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/lists/PictureListItems.h"
#include "widgets/ui/lists/ZdListScroll.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/progress/ZdProgressBarSimple.h"

namespace vistrel {

namespace {

// Large for the welcome view and the page selection, small for the loading view.
constexpr QSizeF LARGE_VIEW(602, 459), SMALL_VIEW(472, 178);
constexpr double MARGIN = 20, GAP = 5, BUTTON_BOTTOM = 12;
constexpr double BUTTON_WIDTH = 140;
/// Against a reply that names an absurd number.
constexpr int MAX_PAGES = 1000;

/// Gives the y below the label.
double addLabel(Sprite& view, const QString& text, QPointF position, double size, bool regular = false)
{
    const auto label = view.addChild(make<ZdLabelSizeColor>({.text = text,
                                                             .size = size,
                                                             .width = view.width() - position.x() - MARGIN,
                                                             .font = regular ? BaseStyles::defaultFontRegular : "",
                                                             .bold = !regular,
                                                             .multiline = true}));
    label->setPosition(position);
    return std::ceil(position.y() + label->height());
}

/// A picture of the kinds of file that can be imported.
Ref<Sprite> vistrelImportIcons(IIconsIntFace& icons)
{
    constexpr double STEP = 72, SCALE = 2;
    const std::pair<const char*, Rgb> kinds[] = {{Icons::ICONFILEPDF, BaseStyles::colorRed},
                                                 {"mcIconImportText", BaseStyles::colorBlue},
                                                 {"mcIconImportSheet", BaseStyles::colorGreen},
                                                 {"mcIconImportSlides", 0xC55800},
                                                 {Icons::ICONFILEIWB, 0x6225B9}};
    const auto row = make<Sprite>();
    for (const auto& [name, color] : kinds) {
        const auto icon = icons.getIcon(name, color);
        icon->setScale(SCALE);
        // The count is read before the icon is added, so the five icons stand at 0, 72, 144, 216
        // and 288.
        icon->setX(row->numChildren() * STEP);
        row->addChild(icon);
    }
    return row;
}

} // namespace

FileImportView::FileImportView(QSizeF size) : _size(size), _nextButtonX(MARGIN)
{
    DrawRoundedBox::drawContentBox(graphics(), {{}, size}, {.outlineColor = BaseStyles::colorBlue_50});
}

// The order of the calls is the order from left to right. After a first button 140 wide at x 20,
// the next one starts at 165. A long label can make a button wider than `leastWidth`.
Ref<ZdButton> FileImportView::addButton(const QString& label, double leastWidth, const Callback<void()>& onClick)
{
    const double buttonWidth = MenuParts::menuButtonWidth({label}, leastWidth);
    const auto button = addChild(make<ZdButton>({.label = label, .width = buttonWidth, .onClick = onClick}));
    button->setPosition(_nextButtonX, _size.height() - BUTTON_BOTTOM - ZdButton::DEFAULT_HEIGHT);
    _nextButtonX += buttonWidth + GAP;
    return button;
}

void FileImportView::destroy()
{
    DestroyUtil::destroyChildren(*this);
}

FileImportWelcomeView::FileImportWelcomeView(IIconsIntFace& icons, ImportTarget preselected,
                                             const Callback<void(ImportTarget)>& onChoice)
    : FileImportView(LARGE_VIEW), _options(make<ZdRadioGroup>())
{
    constexpr double OPTION_STEP = 38, WARNING_INDENT = 28;
    double y = addLabel(*this, Config::text("import_how_to_import"), {MARGIN, MARGIN}, BaseStyles::fontSize18) + MARGIN;
    // Each call adds one option at the current y and moves on by 38, so the order of calls sets
    // both the place and the index of an option.
    const auto addOption = [&](const char* key) {
        const auto option = addChild(make<ZdRadioButton>(Config::text(key)));
        option->setTextSize(BaseStyles::fontSize14);
        option->setPosition(MARGIN, y);
        _options->addItem(option);
        y += OPTION_STEP;
    };
    // In the order of ImportTarget.
    addOption("import_type_current_presentation");
    addOption("import_type_new_presentation");
    // The warning belongs to the option above it, so it is indented and moved up by 15 into the
    // step already taken. If that option stands at 98, y is 136 and the warning starts at 121.
    y = addLabel(*this, Config::text("import_type_new_presentation_warning"), {MARGIN + WARNING_INDENT, y - 3 * GAP},
                 BaseStyles::fontSize12, true) +
        3 * GAP;
    addOption("import_type_my_documents");
    // The enum value serves as the option's index, and the button below casts the index back.
    _options->selectItem(int(preselected));
    _options->activateListeners(true);

    // A dividing line, one unit high, that keeps the margin at both sides.
    graphics().fillRect({MARGIN, y + GAP, width() - 2 * MARGIN, 1}, BaseStyles::colorBlue_25);
    y = addLabel(*this, Config::text("import_supported_file_types"), {MARGIN, y + MARGIN}, BaseStyles::fontSize14);
    y = addLabel(*this, Config::text("import_supported_file_types_names"), {MARGIN, y}, BaseStyles::fontSize12, true);
    addChild(vistrelImportIcons(icons))->setPosition(MARGIN, y + MARGIN);
    // The option is read at the click, so a change after the view was built counts.
    addButton(Config::text("import_file"), BUTTON_WIDTH,
              {this, [this, onChoice] { onChoice(ImportTarget(_options->selectedId())); }});
}

FileImportWelcomeView::~FileImportWelcomeView() = default;

FileImportLoadingView::FileImportLoadingView(const Ref<IIconsIntFace>& icons, Mode mode, QString title,
                                             const ZdAlertButtonModel& button)
    : FileImportView(SMALL_VIEW)
{
    constexpr int BUSY_SIZE = 70;
    double titleX = MARGIN;
    // The busy icon stands in the middle: in a view of 472 by 178 that puts it at (201,54).
    if (mode == Mode::Busy) {
        const auto busy = addChild(make<ZdLoadingIcon>(icons, BUSY_SIZE));
        busy->setPosition((width() - BUSY_SIZE) / 2, (height() - BUSY_SIZE) / 2);
        busy->animate(true);
    } else if (mode == Mode::Progress) {
        // Only this mode has a bar; in the others `_bar` stays empty and updateProgress() does
        // nothing.
        _bar = addChild(make<ZdProgressBarSimple>());
        _bar->setPosition(MARGIN, std::floor((height() - _bar->height()) / 2));
    } else {
        // What remains is Error or Success, each with a mark before the title.
        const auto mark = addChild(mode == Mode::Error ? icons->getIcon(Icons::ICONCLOSE, BaseStyles::colorRed)
                                                       : icons->getIcon(Icons::ICONCHECK, BaseStyles::colorGreen));
        mark->setPosition(MARGIN, MARGIN - 3);
        // The title moves right to make room for the mark.
        titleX += mark->width() + GAP;
    }
    // The texts may hold a backslash and an n as two characters, which become a real line break
    // here.
    addLabel(*this, title.replace("\\n", "\n"), {titleX, MARGIN}, BaseStyles::fontSize14);
    addButton(button.title, BUTTON_WIDTH, button.callBack);
}

FileImportLoadingView::~FileImportLoadingView() = default;

void FileImportLoadingView::addSecondButton(const ZdAlertButtonModel& button, const Ref<DisplayObject>& iconAtRight)
{
    addButton(button.title, BUTTON_WIDTH, button.callBack)
        ->addIcon(iconAtRight, {.autoPositioning = false, .minIconWidth = 24, .rightAligned = true});
}

// Takes a share from 0 to 1. The percentage is cut off and not rounded, so 0.999 shows as 99 and
// 100 appears only at the end.
void FileImportLoadingView::updateProgress(double share)
{
    if (_bar)
        _bar->setProgress(int(share * 100));
}

FileImportPageSelectionView::FileImportPageSelectionView(const Options& options) : FileImportView(LARGE_VIEW)
{
    // The list ends at 42 + 365 = 407, which leaves 52 of the view's 459 for the buttons.
    constexpr double LIST_LEFT = 5, LIST_TOP = 42, LIST_HEIGHT = 365;
    addLabel(*this, Config::text("import_select_pages"), {MARGIN, 10}, BaseStyles::fontSize16);

    // A tile's position is its page, in whatever order the pictures have come.
    std::map<int, QString> pictures;
    // If two pictures name the same page, the later one wins.
    for (const QJsonValue thumbnail : options.thumbnails)
        pictures[toInt(thumbnail["page"])] = thumbnail["data"].toString();
    // A reported count that is too low is raised to fit the highest pictured page: a count of 3
    // with pictures for 0 and 4 gives 5 tiles. A count of 5000 is cut to 1000. With neither count
    // nor pictures there are no tiles.
    const int pageCount =
        std::min(std::max(options.pageCount, pictures.empty() ? 0 : pictures.rbegin()->first + 1), MAX_PAGES);
    std::vector<ListItemData> pages;
    pages.reserve(pageCount);
    // Pages count from 0 but titles from 1. A page without a picture still gets its tile, with
    // empty picture data, so the positions after it stay right.
    for (int page = 0; page < pageCount; ++page)
        pages.push_back({.title = Config::text("import_page") + QString::number(page + 1),
                         .imageBase64 = pictures[page],
                         .icons = options.icons});

    // Uses `_tiles` and `_openSelected`, which are set further down, so it must not run before the
    // constructor has finished.
    const auto selectionChanged = [this] { _openSelected->setButtonEnabled(!_tiles->getSelectedItems().empty()); };
    const auto list = addChild(make<ZdListScroll>({.list = {.data = pages,
                                                            .itemClass = listItemClass<ZdListItemGridTile>,
                                                            .onSelect = {this, selectionChanged},
                                                            .itemWidth = 136,
                                                            .itemHeight = 180,
                                                            .maxBeforeWrap = int(width()),
                                                            .padding = {0, 0, GAP, GAP},
                                                            .multiSelect = true},
                                                   .listClass = listClass<ZdListMulti>,
                                                   .contentHeight = LIST_HEIGHT,
                                                   .iPadFlick = true}));
    list->setPosition(LIST_LEFT, LIST_TOP);
    list->activateListeners(true);
    _tiles = list->list();

    // A copy, since the buttons outlive the options that were passed in by reference.
    const auto onImport = options.onImport;
    // An empty list stands for the whole file.
    addButton(Config::text("import_open_all"), 120, {this, [onImport] { onImport({}); }});
    // The positions of the ticked tiles are the page numbers that the import expects.
    _openSelected = addButton(Config::text("import_open_selected"), 160,
                              {this, [this, onImport] { onImport(_tiles->getSelectedItems()); }});
    // Nothing is ticked yet. Pressed like that, the button would pass an empty list and so import
    // the whole file; selectionChanged enables it once a tile is ticked.
    _openSelected->setButtonEnabled(false);
    addButton(Config::text("afbreken"), 120, options.onCancel);
}

FileImportPageSelectionView::~FileImportPageSelectionView() = default;

} // namespace vistrel
