#pragma once

#include "toolFramework/plugins/IPluginInterface.h"

namespace vistrel {

/// The host of a plug-in that runs by itself, outside the program: it places nothing and knows nothing.
class PluginBridgeDummy final : public IPluginInterface {
public:
    /// The plug-in's own stage; empty while it is not on one.
    explicit PluginBridgeDummy(const Ref<Stage>& stage) : _stage(stage) {}

    /// An empty container.
    Ref<Sprite> getIcon(const QString& name, Rgb color = 0xFFFFFF) override;
    Ref<DisplayObject> renderXMLtoCanvas(const QString& element) override { return {}; }
    void renderXMLDocument(const Xml& document, bool clearPage) override {}
    void setActiveToolTo(const QString& mode) override {}
    Ref<Stage> getMainStage() const override { return _stage; }
    QPointF getCenterPoint() const override { return {}; }
    /// Leaves the object where it is.
    QPointF centerObjectOnStage(const Ref<DisplayObject>& object) override { return {}; }
    QPointF centerObjectOnStageFixedSize(const Ref<DisplayObject>& object, double width, double height) override
    {
        return {};
    }
    void uploadFile(LocalDataTypes kind) override {}
    Ref<IDataUploader> uploader() const override { return {}; }
    double getDocumentWidth() const override { return 0; }
    double getDocumentHeight() const override { return 0; }
    int getPageCount() const override { return 0; }
    QJsonObject getMainConfig() const override { return {}; }
    Ref<LanguageObject> getMainLang() const override { return {}; }
    bool is4KMode() const override { return false; }
    /// Opaque white, 1024 by 512, whatever size is asked.
    Ref<BitmapData> currentSectorAsBitmapData(int width = 0, int height = 0) override;
    Ref<INotificationController> notificationController() const override { return {}; }
    Ref<ISoundController> soundController() const override { return {}; }
    QString browser() const override { return {}; }
    bool tabletBuild() const override { return false; }
    void showTabletTextEditor(const TextEditorOptions& options) override {}
    void hideMainSystemHolder() override {}
    void showMainSystemHolder() override {}

private:
    Weak<Stage> _stage;
};

} // namespace vistrel
