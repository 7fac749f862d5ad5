#pragma once

#include "board/commands/Command.h"

#include <vector>

namespace vistrel {

class Page;
class StageObject;
class StageObjectGroup;
class Vistrel;

/// What grouping and ungrouping share. While it is taken apart, the empty group waits in the trash can.
class GroupingCommand : public Command {
public:
    Ref<StageObjectGroup> reference() const { return _group; }

protected:
    explicit GroupingCommand(const Ref<StageObjectGroup>& group) : _group(group) {}

    void putTogether(bool select);
    void takeApart();
    void release() override;

private:
    Ref<StageObjectGroup> _group;
    int _zIndex = -1;
};

/// Makes a group of the objects, and with `targetGroup` selects it.
class CommandGroup final : public GroupingCommand {
public:
    CommandGroup(Vistrel& mainApp, const Ref<Page>& page, const std::vector<Ref<StageObject>>& objects,
                 bool targetGroup);
    QString getType() const override { return "CommandGroup"; }

private:
    void apply() override { putTogether(_targetGroup); }
    void revert() override { takeApart(); }

    bool _targetGroup;
};

/// Dissolves a group. Undo leaves it selected with the transform tool.
class CommandGroupUngroup final : public GroupingCommand {
public:
    CommandGroupUngroup(Vistrel& mainApp, const Ref<Page>& page, const Ref<StageObjectGroup>& group);
    QString getType() const override { return "CommandGroupUngroup"; }

private:
    void apply() override;
    void revert() override;

    Vistrel& _mainApp;
};

} // namespace vistrel
