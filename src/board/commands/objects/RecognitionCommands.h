#pragma once

#include "board/commands/CreatingCommand.h"

namespace vistrel {

class Page;
class Vistrel;

/// Adds an object that is about to be written into. After an undo the next press starts a new one.
class RecognitionCommand : public CreatingCommand {
protected:
    using CreatingCommand::CreatingCommand;

private:
    void revert() override;
};

class CommandMathRecognition final : public RecognitionCommand {
public:
    CommandMathRecognition(Vistrel& mainApp, const Ref<Page>& page);
    QString getType() const override { return "CommandMathRecognition"; }
};

class CommandTextRecognition final : public RecognitionCommand {
public:
    CommandTextRecognition(Vistrel& mainApp, const Ref<Page>& page);
    QString getType() const override { return "CommandTextRecognition"; }
};

} // namespace vistrel
