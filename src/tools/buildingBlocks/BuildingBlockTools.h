#pragma once

#include "toolFramework/ToolAppBase.h"

// Covers and marks that stand on the page by themselves, to be laid over anything.
namespace vistrel {

class SoundChannel;

/// A tool that is just its pictures, and changes at each press.
class BuildingBlockTool : public ToolAppBase {
public:
    void activateListeners(bool state) override;

protected:
    BuildingBlockTool();

    virtual void pressed(MouseEvent& event) = 0;
};

/// A mark for a right or wrong answer, with the picture and the sound that its configuration names.
class MarkTool final : public BuildingBlockTool {
public:
    QString saveState() override;
    void closeTool() override;
    void destroy() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void pressed(MouseEvent& event) override;

    Ref<DisplayObject> _mark;
    Ref<SoundChannel> _channel;
};

/// A cover that leaves a faint outline when it is taken away.
class MaskTool : public BuildingBlockTool {
protected:
    /// `asset` starts the names of both pictures.
    explicit MaskTool(QString asset) : _asset(std::move(asset)) {}

    void appInit() override;
    void showCover(bool covered);

    Ref<Sprite> cover;
    Ref<Sprite> outline;

private:
    QString _asset;
};

/// The cover with a question mark, which opens and closes at once.
class QuestionMaskTool final : public MaskTool {
public:
    QuestionMaskTool() : MaskTool("masker") {}
    QString saveState() override;

private:
    void setLoadedData(const Xml& state) override;
    void pressed(MouseEvent& event) override;
};

/// The plain cover, which fades.
class EmptyMaskTool final : public MaskTool {
public:
    EmptyMaskTool() : MaskTool("maskerLeeg") {}
    QString saveState() override;

private:
    void setLoadedData(const Xml& state) override;
    void pressed(MouseEvent& event) override;

    /// Members that it does not know are written back.
    QJsonObject _record;
};

} // namespace vistrel
