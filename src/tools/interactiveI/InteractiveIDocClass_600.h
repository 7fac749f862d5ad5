#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class EditFlyout;
class InterActiveIButton;
class ShowFlyOut;
class ZdAssetPack;

/// A small round information button on the page. Behind it the teacher composes a card of texts, pictures, films,
/// links and sounds; in show mode a press on the button opens that card for the class.
class InteractiveIDocClass_600 final : public ToolAppBase {
public:
    InteractiveIDocClass_600();

    QRectF getFixedBounds() const override { return {0, 0, 30, 30}; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void closeTool() override;
    void destroy() override;

    const Ref<InterActiveIButton>& infoBtn() const { return _infoBtn; }
    const Ref<EditFlyout>& editFlyout() const { return _editFlyout; }
    /// Empty until the tool first goes to show mode.
    const Ref<ShowFlyOut>& showFlyout() const { return _showFlyout; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buttonPressed();
    void switchToShow(bool open);
    void switchToEdit();
    void stopSounds();

    Ref<ZdAssetPack> _assetPack;
    Ref<InterActiveIButton> _infoBtn;
    Ref<EditFlyout> _editFlyout;
    Ref<ShowFlyOut> _showFlyout;
    bool _initialized = false;
};

} // namespace vistrel
