/*
 * Copies the current page into another open document, or into a new one, from a flyout with one
 * button for each choice. The buttons are rebuilt from the document manager's list at each
 * opening, so nothing here has to follow documents while the flyout is closed. A click takes the
 * page as XML from the source document, makes the chosen document active, and renders the XML
 * there.
 */
#include "board/view/pages/CopyPageFlyout.h"

#include "board/Vistrel.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "copyTo";
constexpr double ENTRY_WIDTH = 195, ENTRY_GAP = 5, ENTRY_STEP = ZdButton::DEFAULT_HEIGHT + ENTRY_GAP;

} // namespace

CopyPageFlyout::CopyPageFlyout(Vistrel& mainApp)
    : _mainApp(mainApp),
      _entries(make<Sprite>()),
      _flyout(MenuParts::titledFlyout(mainApp, _entries, TITLE, Icons::ICONCOPY))
{}

void CopyPageFlyout::toggle()
{
    if (!_flyout->visible())
        listDocuments();
    _flyout->toggleVisibility(false);
}

void CopyPageFlyout::listDocuments()
{
    _entries->removeChildren();
    const auto addEntry = [this](const QString& label, const Weak<Document>& document) {
        auto entry = make<ZdButton>({.label = label,
                                     .width = ENTRY_WIDTH,
                                     .align = TextAlign::Left,
                                     .onClick = {this, [this, document] { copyTo(document); }},
                                     .multiLine = false,
                                     .wordWrap = false});
        // The count is read before the button is added, so the first entry lands at 0 and the
        // third at 2 * ENTRY_STEP.
        entry->setY(_entries->numChildren() * ENTRY_STEP);
        return _entries->addChild(entry);
    };
    const auto manager = _mainApp.myDocumentManager;
    int position = 0;
    for (const auto& document : manager->documents()) {
        // The current document is counted though not listed, so with the second of three active
        // the entries read "1." and "3.".
        ++position;
        if (document != manager->currentDocument())
            addEntry(QString::number(position) + ". " + document->title(), document);
    }
    // The empty reference reaches copyTo as null, which stands for a new document.
    addEntry(Config::text("newTab"), {})->setButtonEnabled(!manager->maxDocumentsReached());
    _flyout->setTitle(Config::text(TITLE));
    MenuParts::fitFlyout(*_flyout, {ENTRY_WIDTH, _entries->numChildren() * ENTRY_STEP - ENTRY_GAP});
}

void CopyPageFlyout::copyTo(const Ref<Document>& document)
{
    const auto source = _mainApp.currentDocument();
    // The XML must be taken before the active document changes, because the current page is looked
    // up through the application.
    const QString copy = source->loadSaveDocumentXML()->getXMLForPageCopy(_mainApp.currentPage());
    if (document) {
        _mainApp.myDocumentManager->makeActiveDocument(document);
        document->pageManager()->newPage();
    } else {
        _mainApp.myDocumentManager->newDocument();
    }
    // If no switch took place, the current document is still the source, and rendering would put
    // the copy into the source itself.
    if (const auto target = _mainApp.currentDocument(); target != source) {
        target->loadSaveDocumentXML()->renderPageFromCopy(copy);
        target->noteChange();
    }
}

} // namespace vistrel
