#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class LanguageObject;
class ZdInfoDialog;

/// Blocks a tool while it loads or saves one of its own files, and says when a save is done.
class ZdLoadSaveToolfileDialog final : public virtual IDestroyableComponent {
public:
    /// Only Saved has a button; the owner ends the others.
    enum class Kind { Loading, Saving, Saved };

    struct Options {
        /// With the keys "loading", "saving", "saved" and "savedOkButton".
        Ref<LanguageObject> lang;
        /// A clip that plays by itself, 80 wide.
        Ref<DisplayObject> animation;
        Ref<DisplayObject> saveCompletedGraphic;
        /// It is shown three times as large.
        Ref<DisplayObject> toolIcon;
    };

    explicit ZdLoadSaveToolfileDialog(const Options& options) : _options(options) {}

    /// Replaces the dialog that is showing. It blocks the tool's area, in the parent's coordinates, and stands in its
    /// middle.
    void showDialog(const Ref<DisplayObjectContainer>& parent, Kind kind, const QRectF& area = {0, 0, 850, 535});
    void hideDialog();
    void destroy() override;

private:
    Ref<Sprite> createTransfer(Kind kind) const;
    Ref<Sprite> createSaved();

    Options _options;
    Ref<ZdInfoDialog> _dialog;
};

} // namespace vistrel
