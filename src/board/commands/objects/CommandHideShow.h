#pragma once

#include "board/commands/Command.h"

namespace vistrel {

class Page;
class StageObject;
class Vistrel;

/// Deletes an object by moving it into the trash can; or, with `show`, records that one has been pasted.
class CommandHideShow final : public Command {
public:
    CommandHideShow(Vistrel& mainApp, const Ref<Page>& page, const Ref<StageObject>& target, bool show = false);
    QString getType() const override { return "CommandHideShow"; }

private:
    void apply() override { _show ? show() : hide(); }
    void revert() override { _show ? hide() : show(); }
    void release() override;
    void show();
    void hide();

    Ref<StageObject> _target;
    bool _show;
    int _zIndex = -1;
};

} // namespace vistrel
