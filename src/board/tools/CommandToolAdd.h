#pragma once

#include "board/commands/CreatingCommand.h"

namespace vistrel {

class FileDataModel;
class Page;
class Vistrel;

/// Places a tool in the middle of the visible area.
class CommandToolAdd final : public CreatingCommand {
public:
    /// `file` is the record of the tool's own file, if it is opened from one.
    CommandToolAdd(Vistrel& mainApp, const Ref<Page>& page, int id, bool saveStateEnabled, bool locked,
                   const Ref<FileDataModel>& file = {});

    QString getType() const override { return "CommandToolAdd"; }

private:
    void revert() override;
};

} // namespace vistrel
