#pragma once

#include "board/commands/Command.h"

#include <QTransform>

#include <vector>

// A temporary group is gone by the time of an undo, so these remember its members instead.
namespace vistrel {

class Page;
class StageObject;
class StageObjectGroup;

/// Records that a multiple selection has been moved, scaled or turned.
class CommandTransformMembers final : public Command {
public:
    CommandTransformMembers(const StageObjectGroup& group, const QTransform& startMatrix);
    QString getType() const override { return "CommandTransform"; }

private:
    /// From the object's coordinates to the page's.
    struct Change {
        Ref<StageObject> object;
        QTransform before, after;
    };

    void apply() override { place(&Change::after); }
    void revert() override { place(&Change::before); }
    void release() override { _changes.clear(); }
    void place(QTransform Change::* matrix);

    std::vector<Change> _changes;
};

/// Records that several objects have been pasted at once.
class CommandShowObjects final : public Command {
public:
    CommandShowObjects(const Ref<Page>& page, const std::vector<Ref<StageObject>>& objects);
    QString getType() const override { return "CommandHideShow"; }

private:
    void apply() override;
    void revert() override;
    void release() override;

    std::vector<Ref<IUndoableCommand>> _commands;
};

} // namespace vistrel
