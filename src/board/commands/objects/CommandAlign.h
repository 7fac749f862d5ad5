#pragma once

#include "board/commands/Command.h"

#include <QTransform>

#include <vector>

namespace vistrel {

class Page;
class StageObject;
class StageObjectGroup;
class Vistrel;

/// Aligns the objects of a multiple selection, which stay selected. Redo gives the same result again.
class CommandAlign final : public Command {
public:
    /// `alignType` names an operation of the aligner, such as "alignLeft".
    CommandAlign(Vistrel& mainApp, const Ref<Page>& page, const QString& alignType,
                 const Ref<StageObjectGroup>& tempGroup);
    /// False for a distribution that does not fit; the caller then does not record the command.
    bool executionSuccessful() const { return _successful; }
    QString getType() const override { return "CommandAlign"; }

private:
    struct Move {
        Ref<StageObject> object;
        QTransform before, after;
    };

    void apply() override { place(&Move::after); }
    void revert() override { place(&Move::before); }
    void release() override { _moves.clear(); }
    void place(QTransform Move::* matrix);

    std::vector<Move> _moves;
    bool _successful = false;
};

} // namespace vistrel
