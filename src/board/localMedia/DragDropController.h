#pragma once

#include "core/constants/LocalDataTypes.h"
#include "platform/object/Object.h"

#include <QString>

#include <deque>

namespace vistrel {

class FileDropEvent;
class Page;
class Vistrel;

/// Places the pictures and sounds that are dropped on the window, a few at a time, and has them uploaded.
class DragDropController final : public virtual Object {
public:
    static constexpr int MAXLOADINGITEMS = 4;

    explicit DragDropController(Vistrel& mainApp);

private:
    struct DroppedFile {
        QString path;
        LocalDataTypes kind;
        /// The current one at the drop.
        Weak<Page> page;
    };

    void dropped(FileDropEvent& event);
    void startNext();
    void fileEnded();

    Vistrel& _mainApp;
    std::deque<DroppedFile> _waiting;
    int _underWay = 0;
};

} // namespace vistrel
