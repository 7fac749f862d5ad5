#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/object/Callback.h"
#include "toolFramework/plugins/IPlugin.h"

#include <map>

namespace vistrel {

class DisplayObject;
class Vistrel;
class YColumn;
class ZdButton;
class ZdFlyoutArea;

/// The file menu: the file browser's Share, Save as, Save and Open, then the files of this computer (save, open, import
/// and the two exports), above New presentation.
class FlyOutLoadSave final : public IContainsLanguage {
public:
    /// `menuGroup` is what the import screen points at.
    FlyOutLoadSave(Vistrel& mainApp, const Ref<DisplayObject>& menuGroup);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    /// Replaces the file buttons. Each stands where its id says; of two with one `order` the later counts.
    void setPluginButtons(const std::vector<PluginWindowSettings::Button>& buttons);
    void showImportScreen(bool selectMyDocuments = false);
    void resetLanguage() override;

private:
    enum class FileAction { Share, SaveAs, Save, Open };
    enum class LocalAction { Save, Open, Import, ExportPDF, ExportIWB };

    void fillColumn();
    void perform(FileAction action);
    void perform(LocalAction action);
    void opened();
    void closed();
    void checkSaveButtons();

    Vistrel& _mainApp;
    Weak<DisplayObject> _menuGroup;
    Ref<YColumn> _column;
    Ref<ZdFlyoutArea> _flyout;
    std::map<FileAction, PluginWindowSettings::Button> _offered;
    /// Those that need a document that is whole.
    std::vector<Ref<ZdButton>> _saveButtons;
};

} // namespace vistrel
