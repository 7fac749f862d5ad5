/*
 * Fills one flyout with file commands from two sources: buttons offered by plugins, kept in
 * _offered, and the fixed table of local commands. fillColumn() rebuilds the whole column whenever
 * the offer or the language changes, and collects in _saveButtons those that must wait for a
 * loading document. A click goes through one of the perform() overloads to the load and save
 * manager of the document that is current at that moment, or to the import screen. While the
 * flyout is open it listens to the document manager, so that the save buttons follow the loading
 * state.
 */
#include "board/view/menus/FlyOutLoadSave.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/fileImport/FileImportController.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "core/util/display/DestroyUtil.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"

#include <array>

namespace vistrel {

namespace {

constexpr auto TITLE = "kelvarnbestand";
constexpr double BUTTON_WIDTH = 190;

struct LocalItem {
    const char* text;
    const char* icon;
    /// Whether it takes the document as it is, and so waits until the document is whole.
    bool takesDocument;
};

/// In the order of LocalAction.
constexpr std::array<LocalItem, 5> LOCAL_ITEMS{{{"saveLocalPresentation", Icons::ICONSAVELOCALPRESENTATION, true},
                                                {"openLocalPresentation", Icons::ICONLOADLOCALPRESENTATION, false},
                                                {"importFile", Icons::ICONIMPORT, false},
                                                {"exportPDF", Icons::ICONFILEPDF, true},
                                                {"exportIWB", Icons::ICONFILEIWB, true}}};

// Builds the text key at run time: on a tablet "openLocalPresentation" becomes
// "openLocalPresentation_tablet", while "importFile" stays as it is.
QString localText(const LocalItem& item)
{
    // A tablet is no computer.
    const QString key(item.text);
    return Config::text(Config::tabletVersion && key.endsWith("LocalPresentation") ? key + "_tablet" : key);
}

} // namespace

FlyOutLoadSave::FlyOutLoadSave(Vistrel& mainApp, const Ref<DisplayObject>& menuGroup)
    : _mainApp(mainApp),
      _menuGroup(menuGroup),
      _column(make<YColumn>(0, Config::menuYcolumnSpacing)),
      _flyout(MenuParts::titledFlyout(mainApp, _column, TITLE, Icons::ICONNEWFOLDER))
{
    Config::containsLanguageClasses.emplace_back(this);
    _flyout->onOpenCallFunction({this, &FlyOutLoadSave::opened});
    _flyout->onCloseCallFunction({this, &FlyOutLoadSave::closed});
    fillColumn();
}

// Takes the buttons in the given order and skips an id that is not in the table. The column is
// rebuilt even for an empty list, which leaves just the local commands and the new presentation.
void FlyOutLoadSave::setPluginButtons(const std::vector<PluginWindowSettings::Button>& buttons)
{
    using enum FileAction;
    static const std::map<QString, FileAction> actions{
        {"share", Share}, {"saveAs", SaveAs}, {"save", Save}, {"open", Open}};
    _offered.clear();
    for (const auto& button : buttons) {
        if (!actions.contains(button.id))
            continue;
        // Runs before the insertion, so the later button drives out the earlier: "save" with order
        // 1 followed by "share" with order 1 leaves Share alone. A repeated id replaces its own
        // entry through the map key.
        std::erase_if(_offered, [&](const auto& entry) { return entry.second.order == button.order; });
        _offered[actions.at(button.id)] = button;
    }
    fillColumn();
}

void FlyOutLoadSave::fillColumn()
{
    DestroyUtil::destroyChildren(*_column);
    _column->clearItems();
    // These references point to the buttons destroyed above and must not outlive them here, or
    // checkSaveButtons() would go on switching them.
    _saveButtons.clear();

    const QString newPresentation = Config::text("nieuwePresentatie");
    QStringList labels{newPresentation};
    // Labels are gathered from all the commands before a button is made, because one common width
    // has to fit the longest of them.
    for (const auto& [action, button] : _offered)
        labels.append(button.title);
    for (const auto& item : LOCAL_ITEMS)
        labels.append(localText(item));
    const double width = MenuParts::menuButtonWidth(labels, BUTTON_WIDTH);
    const auto add = [&](const QString& label, const QString& icon, const Callback<void()>& onClick) {
        return _column->addMC(MenuParts::menuButton(_mainApp, label, icon, width, onClick),
                              {.constrainHeight = MenuParts::ROW_HEIGHT});
    };

    // The map runs in the order of FileAction, not of the button's order field: Open with order 0
    // still stands below Save with order 3.
    for (const auto& [action, button] : _offered) {
        const auto made = add(button.title, button.icon, {this, [this, action] { perform(action); }});
        // Opening replaces the document instead of taking it, so that button stays usable during
        // loading.
        if (action != FileAction::Open)
            _saveButtons.push_back(made);
    }
    for (std::size_t index = 0; index < LOCAL_ITEMS.size(); ++index) {
        // The table index becomes the action by a plain cast, so index 3 has to be the PDF export
        // in both the table and the enum.
        const auto action = LocalAction(index);
        const auto made = add(localText(LOCAL_ITEMS.at(index)), LOCAL_ITEMS.at(index).icon,
                              {this, [this, action] { perform(action); }});
        if (LOCAL_ITEMS.at(index).takesDocument)
            _saveButtons.push_back(made);
    }
    add(newPresentation, Icons::ICONNEWPRESENTATION,
        {this, [this] { _mainApp.myUIcontroller->wisModeClicked(UIController::Clear::Document); }});
    // Done last, since the column has its full height only now.
    MenuParts::fitFlyout(*_flyout, {width, _column->height()});
}

void FlyOutLoadSave::perform(FileAction action)
{
    // What follows may only ask a question, as Share of a lesson that is not stored does; the menu is done with.
    _flyout->close();
    const auto manager = _mainApp.currentDocument()->loadSaveManager();
    switch (action) {
    case FileAction::Share:
        return manager->shareFile();
    case FileAction::SaveAs:
        return manager->saveAsFile();
    case FileAction::Save:
        return manager->saveFile();
    case FileAction::Open:
        return manager->openFile();
    }
}

void FlyOutLoadSave::perform(LocalAction action)
{
    _flyout->close();
    // Fetched at the click, as the current document may have changed since the button was made.
    const auto manager = _mainApp.currentDocument()->loadSaveManager();
    switch (action) {
    case LocalAction::Save:
        return manager->saveLocalDocument();
    case LocalAction::Open:
        return manager->loadLocalDocument();
    case LocalAction::Import:
        return showImportScreen();
    case LocalAction::ExportPDF:
        return manager->exportPresentationToPDF();
    case LocalAction::ExportIWB:
        return manager->exportPresentationToIWB();
    }
}

void FlyOutLoadSave::opened()
{
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    // A single callback slot: this assignment replaces what was in it, and closed() empties it
    // again.
    _mainApp.myDocumentManager->onDocumentLoading = {this, &FlyOutLoadSave::checkSaveButtons};
    // Loading may have begun before the flyout opened, so the state is also taken over once at the
    // start.
    checkSaveButtons();
}

void FlyOutLoadSave::closed()
{
    _mainApp.myDocumentManager->onDocumentLoading = {};
}

void FlyOutLoadSave::checkSaveButtons()
{
    for (const auto& button : _saveButtons)
        button->setButtonEnabled(!_mainApp.currentDocument()->isLoading());
}

void FlyOutLoadSave::showImportScreen(bool selectMyDocuments)
{
    // Other callers can come here without passing through perform(), so the open flyouts are
    // hidden here as well.
    ZdFlyoutArea::hideAll();
    // Both the anchor and the screen use the flyout's parent as their space, so flyoutWindow()
    // must have been added to a container before.
    _mainApp.myImport->showImportScreen(FileImportController::ShowType::Flyout, _flyout->parent(),
                                        _menuGroup->getBounds(_flyout->parent()), selectMyDocuments);
}

void FlyOutLoadSave::resetLanguage()
{
    _flyout->setTitle(Config::text(TITLE));
    fillColumn();
}

} // namespace vistrel
