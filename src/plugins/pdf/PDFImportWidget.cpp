/*
 * Builds the import window's six pages once and then switches between them by name. Buttons call
 * PDFImportLogic, which in turn drives this window through goToPage(), the progress methods and
 * the thumbnail methods. A tile's position in the grid is also its page number counted from 0, and
 * the title, picture and selection lists all rely on that. The constructor builds the pages before
 * it shows the first one or switches listening on.
 */
#include "plugins/pdf/PDFImportWidget.h"

#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Paths.h"
#include "platform/text/TextField.h"
#include "plugins/pdf/PDFImport.h"
#include "plugins/pdf/PDFImportLogic.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/lists/PictureListItems.h"
#include "widgets/ui/lists/ZdList.h"
#include "widgets/ui/lists/ZdListScroll.h"
#include "widgets/ui/pages/ZdSimplePageManagerSlide.h"
#include "widgets/ui/progress/ZdProgressBar.h"
#include "widgets/ui/scrolling/ZdMaskArea.h"

namespace vistrel::pdf {
namespace {

constexpr double MARGIN = 15, PAGE_TOP = 40, TEXT_WIDTH = 404;
constexpr double HEADING_SIZE = 18, SUB_HEADING_SIZE = 14, COMMENT_SIZE = 12, TIP_SCALE = 0.82;
constexpr double BUTTON_WIDTH = 150, BAR_WIDTH = 400, BAR_HEIGHT = 15, BAR_Y = 45;
constexpr QSizeF TILE(120, 132);
constexpr double GRID_HEIGHT = 240, GRID_WRAP = 404;
constexpr double OPEN_ALL_WIDTH = 120, OPEN_SELECTED_WIDTH = 150, GRID_CANCEL_WIDTH = 120, CHECK_LABEL_WIDTH = 250;
// Handed to the grid's load-more callback; it equals one grid height.
constexpr double LOAD_MORE_DISTANCE = 240;
constexpr auto SLIDE_TIME = 0.4s;
/// The loading clip stands on its first frame and is animated from its second.
constexpr int LOADING_FRAME = 2;

// The order is shared by three places: addPage() takes the name at the next position, buildPages()
// makes the pages in this order, and goToPage() shows them by the indices 0 to 5. Moving one entry
// means changing all three.
const std::array PAGE_NAMES{QStringLiteral("_pageSelectFile"),    QStringLiteral("_pageUploadFile"),
                            QStringLiteral("_pageSelectPages"),   QStringLiteral("_pageDocumentWordtOpgeslagen"),
                            QStringLiteral("_pageDocumentToBig"), QStringLiteral("_pageError")};

Ref<MovieClip> art(const QString& symbol)
{
    return Library::pictureOrNothing(Paths::resolve("tablet_assets/assetLibrary/pdf_assets.svg"), symbol);
}

} // namespace

// A plugin without texts gets an empty LanguageObject, so text() has an object to ask while the
// pages are built.
PDFImportWidget::PDFImportWidget(const Ref<Stage>& /*stage*/, PDFImport& plugin, const Ref<IPluginInterface>& host)
    : _host(host),
      _texts(plugin.texts() ? plugin.texts() : make<LanguageObject>()),
      _pageManager(make<ZdSimplePageManagerSlide>(
          {.pageWidth = SIZE.width(), .slideTime = SLIDE_TIME, .slideLeftAndRight = true}))
{
    // The logic only stores its pointer to this window while being constructed, so it can be made
    // before the pages exist.
    _logic = make<PDFImportLogic>(*this, host);
    const auto heading = addChild(
        make<ZdLabelSizeColor>({.text = text("importeerUwBestand"), .size = HEADING_SIZE, .width = TEXT_WIDTH}));
    heading->setPosition(MARGIN, 8);
    // The mask has the window's size, and its width is also the page width the page manager slides
    // by.
    _mask = addChild(make<ZdMaskArea>(_pageArea, QRectF({}, SIZE)));
    buildPages();
    _pageManager->activePageDontAnimate(0);
    // Comes after buildPages(): without a grid this call would set the flag but switch nothing on
    // in the list.
    activateListeners(true);
}

PDFImportWidget::~PDFImportWidget() = default;

QString PDFImportWidget::text(const QString& key) const
{
    return _texts->get(key);
}

// The name is looked up before the page is stored, so the first page gets entry 0. A seventh page
// would make at() throw, as there are six names.
Ref<Sprite> PDFImportWidget::addPage()
{
    const auto page = _pageArea->addChild(make<Sprite>());
    page->setY(PAGE_TOP);
    _pageManager->registerPage(page, PAGE_NAMES.at(_pages.size()));
    _pages.push_back(page);
    return page;
}

Ref<ZdLabelSizeColor> PDFImportWidget::addSubHeading(Sprite& page, const QString& key, double y)
{
    const auto label = page.addChild(
        make<ZdLabelSizeColor>({.text = text(key), .size = SUB_HEADING_SIZE, .width = TEXT_WIDTH, .multiline = true}));
    label->setPosition(MARGIN, y);
    return label;
}

Ref<ZdLabelSizeColor> PDFImportWidget::addComment(Sprite& page, const QString& comment, double y)
{
    const auto label = page.addChild(
        make<ZdLabelSizeColor>({.text = comment, .size = COMMENT_SIZE, .width = TEXT_WIDTH, .multiline = true}));
    label->setPosition(MARGIN, y);
    return label;
}

Ref<ZdButton> PDFImportWidget::addButton(Sprite& page, const QString& key, double width, QPointF position,
                                         const Callback<void()>& onClick)
{
    const auto button = page.addChild(make<ZdButton>({.label = text(key), .width = width, .onClick = onClick}));
    button->setPosition(position);
    return button;
}

void PDFImportWidget::buildPages()
{
    // Shared by the upload, grid, size notice and error pages. It stops the import in the logic,
    // clears the grid and returns to the first page.
    const auto cancel = Callback<void()>{this, [this] { goToPage("annuleren"); }};

    const auto selectFile = addPage();
    addSubHeading(*selectFile, "kiesEenVanDeVolgendeBestandsTypen");
    addComment(*selectFile, text("pdfWordPowerpointExcel"), 24);
    selectFile->addChild(art("ImportPluginIntroGraphic"))->setPosition(MARGIN, 70);
    addButton(*selectFile, "selecteerBestand", BUTTON_WIDTH, {MARGIN, 235}, {this, [this] { _logic->selectFile(); }});

    const auto upload = addPage();
    _uploadHeading = addSubHeading(*upload, "bezigMetHetVersturenVanHetBestand");
    _progressBar = upload->addChild(make<ZdProgressBar>(0, BAR_WIDTH, BAR_HEIGHT));
    _progressBar->setPosition(MARGIN + 2, BAR_Y);
    // Lies over almost the same spot as the bar, so the progress methods hide one whenever they
    // show the other.
    _uploadAnimation = upload->addChild(art("ImportPluginUploadAnimation"));
    _uploadAnimation->setPosition(MARGIN + 2, BAR_Y - 12);
    _uploadCancel = addButton(*upload, "annuleren", BUTTON_WIDTH, {MARGIN, 80}, cancel);
    addSubHeading(*upload, "userTip", 125);
    const auto tip = upload->addChild(art("ImportPluginNavGraphic"));
    // The picture's text fields carry the same names as the text keys; a field that is not found
    // is skipped.
    for (const char* key : {"navigeerEenvoudig", "bladerEenvoudig"})
        if (const auto field = tip->find<TextField>(key))
            field->setText(text(key));
    tip->setScale(TIP_SCALE);
    tip->setPosition(MARGIN, 150);
    hideAllProgressIndicators();

    const auto choose = addPage();
    _selectHeading = addSubHeading(*choose, "selecteerPaginasOmTeOpenen");
    _gridScroll = choose->addChild(make<ZdListScroll>({.list = {.itemClass = listItemClass<ZdListItemGridTile>,
                                                                .onSelect = {this, &PDFImportWidget::tileTouched},
                                                                .itemWidth = int(TILE.width()),
                                                                .itemHeight = int(TILE.height()),
                                                                .maxBeforeWrap = int(GRID_WRAP),
                                                                // Room under each tile for its title.
                                                                .padding = {0, 0, 4, 14},
                                                                .multiSelect = true},
                                                       .listClass = listClass<ZdListMulti>,
                                                       .contentHeight = GRID_HEIGHT}));
    _gridScroll->setPosition(MARGIN, 24);
    // The buttons start at 24 + 240 + 8 = 272. Across, they begin at 15, 140 and 295 with gaps of
    // 5 between them, and the last ends at 415 within the window's 434. Changing one width shifts
    // the buttons to its right.
    const double buttonsY = 24 + GRID_HEIGHT + 8;
    _openAll =
        addButton(*choose, "openAlles", OPEN_ALL_WIDTH, {MARGIN, buttonsY}, {this, [this] { _logic->openAllPages(); }});
    _openSelected = addButton(*choose, "openGeselecteerde", OPEN_SELECTED_WIDTH,
                              {MARGIN + OPEN_ALL_WIDTH + 5, buttonsY}, {this, [this] { _logic->openSelectedPages(); }});
    addButton(*choose, "annuleren", GRID_CANCEL_WIDTH, {MARGIN + OPEN_ALL_WIDTH + OPEN_SELECTED_WIDTH + 10, buttonsY},
              cancel);
    _openInCurrent = choose->addChild(make<ZdCheckbox>(text("openInHuidigePresentatie")));
    _openInCurrent->setTextWidth(CHECK_LABEL_WIDTH);
    _openInCurrent->setPosition(MARGIN, buttonsY + 33);
    _openInCurrent->activateListeners(true);

    const auto generating = addPage();
    addSubHeading(*generating, "vistrelBestandWordtGegenereerd");
    _loadingClip = generating->addChild(art("ImportPluginIsLoadingMC"));
    // Centres the clip on a whole pixel: one 100 wide would stand at (434 - 100) / 2 = 167.
    _loadingClip->setPosition(std::round((SIZE.width() - _loadingClip->width()) / 2), 70);
    _loadingClip->gotoAndStop(1);

    const auto tooBig = addPage();
    addSubHeading(*tooBig, "maximumBereikt");
    addComment(*tooBig, text("maxFileSizeComment"), 28);
    addButton(*tooBig, "ok", BUTTON_WIDTH, {MARGIN, 110}, cancel);

    const auto error = addPage();
    addSubHeading(*error, "errorTitle");
    // Left empty here; goToPage() fills in the message when the error page is shown.
    _errorComment = addComment(*error, {}, 28);
    addButton(*error, "ok", BUTTON_WIDTH, {MARGIN, 110}, cancel);
}

int PDFImportWidget::activePage() const
{
    return _pageManager ? _pageManager->activePage() : -1;
}

// Returns a reference, so a static empty one stands in when there is no grid.
const Ref<ZdList>& PDFImportWidget::grid() const
{
    static const Ref<ZdList> none;
    return _gridScroll ? _gridScroll->list() : none;
}

void PDFImportWidget::showPage(int index)
{
    if (_pageManager)
        _pageManager->setActivePage(index);
}

// The three lists and the grid are emptied together, because a selected index or a title left over
// would point at a page of the previous import.
void PDFImportWidget::clearChoice()
{
    _selectedThumbs.clear();
    _tileTitles.clear();
    _tilePictures.clear();
    if (_gridScroll)
        _gridScroll->setData({});
}

// Each branch prepares its page's controls before showing it. An unknown name changes no page but
// still stops the loading clip, and once the page manager is gone the call does nothing.
void PDFImportWidget::goToPage(const QString& name)
{
    if (!_pageManager)
        return;
    _loadingClip->gotoAndStop(1);
    if (name == "_pageSelectFile" || name == "annuleren") {
        // Only the cancel name reaches the logic. Going to "_pageSelectFile" resets the window but
        // leaves the logic's state alone, which loadVistrelXML() uses while it is still handing
        // over the document.
        if (name == "annuleren")
            _logic->cancel();
        clearChoice();
        showPage(0);
    } else if (name == "_pageUploadFile") {
        // Undoes what uploadComplete() left behind from an earlier import: a full bar, a hidden
        // cancel button and the processing heading.
        _progressBar->setProgress(0);
        _uploadCancel->setVisible(true);
        _uploadCancel->activateListeners(true);
        _uploadHeading->setText(text("bezigMetHetVersturenVanHetBestand"));
        showPage(1);
    } else if (name == "_pageSelectPages") {
        // The flag is tested when the grid calls back, not when the callback is set, so
        // activateListeners(false) also stops the loading of further pictures.
        _gridScroll->loadExtraContentCallback(LOAD_MORE_DISTANCE, {this, [this] {
                                                                       if (_listening)
                                                                           _logic->loadExtraThumbs();
                                                                   }});
        _openSelected->setButtonEnabled(!_selectedThumbs.empty());
        _openAll->setButtonEnabled(true);
        showPage(2);
    } else if (name == "_pageDocumentWordtOpgeslagen") {
        _loadingClip->gotoAndPlay(LOADING_FRAME);
        showPage(3);
    } else if (name == "_pageDocumentToBig") {
        showPage(4);
    } else if (name == "_pageError") {
        _errorComment->setText(text("errorMessage"));
        showPage(5);
    }
}

void PDFImportWidget::showProgressBar()
{
    _progressBar->setVisible(true);
    _uploadAnimation->setVisible(false);
    _uploadAnimation->stop();
}

void PDFImportWidget::showProgressAnimation()
{
    _progressBar->setVisible(false);
    _uploadAnimation->setVisible(true);
    _uploadAnimation->play();
}

void PDFImportWidget::hideAllProgressIndicators()
{
    _progressBar->setVisible(false);
    _uploadAnimation->setVisible(false);
    _uploadAnimation->stop();
}

// Marks the stretch between the last byte sent and the server's reply. The cancel button is hidden
// and stops listening, until goToPage("_pageUploadFile") restores it for the next upload.
void PDFImportWidget::uploadComplete()
{
    showProgressAnimation();
    _uploadHeading->setText(text("uploadedFileIsProcessing"));
    _uploadCancel->setVisible(false);
    _uploadCancel->activateListeners(false);
}

// Fills the grid for a new import. The logic must have set pages() beforehand, and the thumbnails
// are expected from page 0 onwards without gaps, because their position becomes the tile index.
void PDFImportWidget::showThumnailSelect(const QJsonArray& thumbnails)
{
    goToPage("_pageSelectPages");
    clearChoice();
    for (const QJsonValue entry : thumbnails) {
        // Pages arrive counted from 0 and are shown from 1, so page 0 is titled with number 1.
        _tileTitles.push_back(text("pagina") + QString::number(toInt(entry["page"]) + 1));
        _tilePictures.push_back(entry["data"].toString());
    }
    // Gives pages still without a picture a tile of their own. With 30 pages and 12 thumbnails, 18
    // tiles numbered 13 to 30 are added with empty pictures, which addExtraThumbs() fills later.
    while (std::cmp_less(_tileTitles.size(), _logic->pages())) {
        _tileTitles.push_back(text("pagina") + QString::number(_tileTitles.size() + 1));
        _tilePictures.emplace_back();
    }
    // Without tiles there is nothing to select, so the heading and the button for selected pages
    // go, while the button for all pages stays.
    const bool any = !_tileTitles.empty();
    _openSelected->setVisible(any);
    _selectHeading->setVisible(any);
    std::vector<ListItemData> tiles;
    tiles.reserve(_tileTitles.size());
    for (std::size_t index = 0; index < _tileTitles.size(); ++index)
        tiles.push_back({.title = _tileTitles[index], .imageBase64 = _tilePictures[index], .icons = _host});
    _gridScroll->setData(std::move(tiles));
    // The new tiles have no selection yet; tileTouched() enables the button.
    _openSelected->setButtonEnabled(false);
}

void PDFImportWidget::addExtraThumbs(const QJsonArray& thumbnails)
{
    const auto items = grid()->listItems();
    for (const QJsonValue entry : thumbnails) {
        // A missing or non-numeric page becomes -1 and is skipped below, so it cannot be mistaken
        // for page 0.
        const int page = entry["page"].isDouble() ? toInt(entry["page"]) : -1;
        // A page without a tile belongs to no import that is shown.
        if (page < 0 || std::cmp_greater_equal(page, _tilePictures.size()))
            continue;
        // Kept in the list as well as passed to the tile, so that both hold the same picture. The
        // tile is found by its own index rather than by its place among the items.
        _tilePictures[std::size_t(page)] = entry["data"].toString();
        for (const auto& item : items)
            if (const auto tile = as<ZdListItemGridTile>(item.get()); tile && tile->index() == page)
                tile->setBase64Image(_tilePictures[std::size_t(page)]);
    }
}

void PDFImportWidget::tileTouched()
{
    _selectedThumbs = grid()->getSelectedItems();
    // Puts the pages in document order whatever order they were touched in: 4, 0, 2 becomes 0, 2,
    // 4, and loadPages() sends them that way.
    std::ranges::sort(_selectedThumbs);
    _openSelected->setButtonEnabled(!_selectedThumbs.empty());
}

// The flag is set even without a grid, because the load-more callback tests it separately.
void PDFImportWidget::activateListeners(bool on)
{
    _listening = on;
    if (_gridScroll)
        _gridScroll->activateListeners(on);
}

// The logic holds a bare pointer to this window, so it is destroyed along with the controls it
// drives; its own destroy() drops the pointer and the pending replies. Afterwards the null checks
// in goToPage(), showPage(), activePage() and activateListeners() turn late calls into no-ops.
void PDFImportWidget::destroy()
{
    destroyAndReset(_logic, _progressBar, _gridScroll, _pageManager, _openInCurrent, _mask);
    _pages.clear();
    _texts.reset();
    _host.reset();
    removeChildren();
}

} // namespace vistrel::pdf
