#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

namespace vistrel {

class XRow;
class ZdButton;
class ZdCheckbox;
class ZdInfoBubble;
class ZdInputField;

namespace woordkaartjes {
class WoordkaartjesCore;
}

/// Turns a typed text into word cards, one per word, that the class drags about to build and reorder sentences.
/// The cards grow and shrink together; in edit mode a card takes one of five colours or is removed.
class WoordkaartjesDocClass_486 final : public ToolAppBase {
public:
    WoordkaartjesDocClass_486();

    QString saveState() override;
    void activateListeners(bool on) override;
    void destroy() override;

    Ref<woordkaartjes::WoordkaartjesCore> core() const { return myCore; }
    Ref<ZdCheckbox> editModeCheckbox;
    Ref<MovieClip> introPanel() const { return _intro; }
    Ref<ZdInputField> introText() const { return _introText; }
    Ref<ZdInputField> menuText() const { return _menuText; }
    Ref<ZdInfoBubble> helpBubble() const { return _help; }
    bool introShown() const { return _intro && _intro->visible(); }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildMenu();
    void buildIntro();
    void showIntro(bool on);
    void start();
    void makeCards();
    void reset();
    void editToggled();

    Ref<woordkaartjes::WoordkaartjesCore> myCore;
    Ref<MovieClip> _intro;
    Ref<ZdInputField> _introText, _menuText;
    Ref<ZdButton> _startButton;
    Ref<XRow> _row;
    Ref<ZdInfoBubble> _help;
    QJsonObject _loadedStatsData;
    bool _helpShown = false;
};

} // namespace vistrel
