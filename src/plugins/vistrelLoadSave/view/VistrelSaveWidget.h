#pragma once

#include "plugins/vistrelLoadSave/view/VistrelLoadSaveWidget.h"

namespace vistrel {

class ZdButton;

/// The screen on which the folder of a save is chosen.
class VistrelSaveWidget final : public VistrelLoadSaveWidget {
public:
    VistrelSaveWidget(VistrelLoadSaveDocClass& browser, QSizeF size);

    /// Lists the current folder again.
    void update();

protected:
    void rightsChanged() override;

private:
    void chooseFolder();

    Ref<ZdButton> _select;
};

} // namespace vistrel
