/*
 * Keeps a fixed row of tabs and hands the manager's documents to them in list order. A change of
 * the list, of the active document or of the bar's height leads to renewTabs, which sets each tab
 * afresh instead of adding or removing tabs. Clicks go the other way, to the document manager,
 * whose events then bring the bar up to date. Closing a document asks the user first.
 */
#include "board/view/pages/DocumentsTabBar.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/view/pages/DocumentTab.h"
#include "core/config/Config.h"
#include "core/events/DocumentEvents.h"
#include "platform/display/Stage.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

DocumentsTabBar::DocumentsTabBar(Vistrel& mainApp) : _mainApp(mainApp)
{
    const auto manager = mainApp.myDocumentManager;
    // There are as many tabs as there can be documents, so renewTabs never needs to make one; it
    // hides those left over.
    for (int place = 0; place < manager->maxNumberOfDocuments(); ++place) {
        _tabs.push_back(
            addChild(make<DocumentTab>(mainApp, DocumentTab::Action(manager, &DocumentManager::makeActiveDocument),
                                       DocumentTab::Action(this, &DocumentsTabBar::askToClose))));
    }
    _add = addChild(DocumentTab::iconButton(mainApp, Icons::ICONPLUS,
                                            {this, [this] { _mainApp.myDocumentManager->newDocument(); }}));
    _add->setName("addDocument");
    manager->addEventListener(DocumentManagerEvent::ACTIVEDOCUMENTCHANGED, {this, &DocumentsTabBar::renewTabs});
    manager->addEventListener(DocumentManagerEvent::DOCUMENTLISTCHANGED, {this, &DocumentsTabBar::renewTabs});
    // This ends in renewTabs, so the tabs and the add button must exist by now.
    setCurrentHeight(defaultHeight());
}

double DocumentsTabBar::defaultHeight()
{
    return DocumentTab::HEIGHT;
}

void DocumentsTabBar::setCurrentHeight(double height)
{
    _currentHeight = height;
    const int width = Stage::main()->stageWidth();
    graphics().clear();
    graphics().beginFill(BaseStyles::colorBlue_15);
    graphics().drawRect(0, 0, width, height - 1);
    graphics().beginFill(BaseStyles::defaultColorBlue);
    graphics().drawRect(0, height - 1, width, 1);
    renewTabs();
}

QRectF DocumentsTabBar::stageBounds() const
{
    return {localToGlobal({}), QSizeF(Stage::main()->stageWidth(), _currentHeight)};
}

void DocumentsTabBar::renewTabs()
{
    constexpr double ADD_BUTTON_GAP = 5;
    const auto& documents = _mainApp.myDocumentManager->documents();
    // A bar 40.5 high gives a scale of 1.5, as the tabs are drawn for a height of 27.
    const double scale = _currentHeight / defaultHeight();
    double edge = 0;
    for (std::size_t place = 0; place < _tabs.size(); ++place) {
        const auto& tab = _tabs[place];
        const Ref<Document> document = place < documents.size() ? documents[place] : nullptr;
        tab->setDocument(document);
        if (!document)
            continue;
        // The last open document can't be closed from its tab.
        tab->setCloseButtonActive(documents.size() > 1);
        tab->setScale(scale);
        // Neighbours share their border.
        tab->setX(std::max(edge - 1, 0.0));
        // At scale 1 the first tab spans 0 to 242, and the second starts at 241 and ends at 483.
        edge = tab->x() + DocumentTab::WIDTH * scale;
        // The active tab goes in front, so its own border shows where it overlaps a neighbour.
        // Raising changes the drawing order but not the order in _tabs.
        if (document->active())
            tab->raise();
    }
    _add->setScale(scale);
    _add->setPosition(edge + ADD_BUTTON_GAP * scale, std::floor((_currentHeight - _add->buttonHeight() * scale) / 2));
}

void DocumentsTabBar::askToClose(const Ref<Document>& document)
{
    // The answer comes later, when the document may already be gone. It is therefore held weakly,
    // and looked up in the manager's list before it is destroyed.
    const auto answer = [this, asked = Weak<Document>(document)](bool agreed) {
        const Ref<Document> closing = asked;
        const auto manager = _mainApp.myDocumentManager;
        if (agreed && std::ranges::count(manager->documents(), closing) > 0)
            manager->destroyDocument(closing);
        // Both answers end here, to make up for finishTools, which ran before the question.
        _mainApp.myToolManager->reActivateTool();
    };
    _mainApp.myToolManager->finishTools();
    ZdAlert::show({.stage = stage(),
                   .description = Config::text("tabCloseConfirmation"),
                   .buttons = {{Config::text("tabCloseConfirmationAccept"), {this, [answer] { answer(true); }}},
                               {Config::text("tabCloseConfirmationDecline"), {this, [answer] { answer(false); }}}}});
}

void DocumentsTabBar::onExternalClick(QPointF point)
{
    for (const auto& tab : _tabs) {
        // The tab expects unscaled units. At scale 1.5 the second tab starts at 362, so a press at
        // 686 becomes (686 - 362) / 1.5 = 216, where the close button begins.
        const double x = (point.x() - tab->x()) / tab->scaleX();
        // A hidden tab keeps its old place and must be passed over. Where two tabs overlap, the
        // earlier one takes the press.
        if (tab->visible() && x >= 0 && x <= DocumentTab::WIDTH)
            return tab->doExternalUp(x);
    }
    if (point.x() >= _add->x() && point.x() <= _add->x() + _add->width())
        _add->doUp();
}

} // namespace vistrel
