#pragma once

#include "platform/display/Sprite.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

class ZdButton;
class KeyboardEvent;
class ZdInputField;

/// Asks for a folder's name, in a flyout of its own that disables the rest of the browser. Its owner places it.
class FolderRenameWindow final : public ZdFlyoutArea {
public:
    struct Options {
        QString title;
        bool closeButton = true;
        Callback<void(const QString& name)> onSave;
        /// The window that this one opens over, which is usable again afterwards.
        Weak<DisplayObject> beneath;
    };

    explicit FolderRenameWindow(const Options& options);

    /// Opens with that name selected.
    void ask(const QString& name = {});

protected:
    void onCloseCallback() override;

private:
    void checkName();
    void keyReleased(KeyboardEvent& event);
    void save();

    Options _options;
    Ref<ZdInputField> _name;
    Ref<ZdButton> _ok;
};

/// What can be done with one folder.
class FolderSettingsWindow final : public Sprite {
public:
    struct Options {
        Callback<void()> onRename, onCopy, onMove, onDelete;
    };

    explicit FolderSettingsWindow(const Options& options);

    /// A cloud folder can only be renamed.
    void setCloudMode(bool cloud);
};

} // namespace vistrel
