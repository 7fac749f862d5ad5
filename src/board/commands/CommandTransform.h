#pragma once

#include "board/commands/Command.h"

#include <QTransform>

namespace vistrel {

class DisplayObject;
class Vistrel;

/// Moves, scales or turns an object. Without `executeNow` it records what the user has already done.
class CommandTransform final : public Command {
public:
    CommandTransform(Vistrel& mainApp, const Ref<DisplayObject>& object, const QTransform& startMatrix,
                     const QTransform& endMatrix, bool executeNow = false);
    QString getType() const override { return "CommandTransform"; }

private:
    void apply() override { transformTo(_endMatrix); }
    void revert() override { transformTo(_startMatrix); }
    void release() override { _object.reset(); }
    void transformTo(const QTransform& matrix);

    Vistrel& _mainApp;
    Ref<DisplayObject> _object;
    QTransform _startMatrix;
    QTransform _endMatrix;
};

} // namespace vistrel
