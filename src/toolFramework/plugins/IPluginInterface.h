#pragma once

#include "core/constants/LocalDataTypes.h"
#include "core/interfaces/controls/IIconsIntFace.h"

#include <QJsonObject>
#include <QPointF>

namespace vistrel {

class BitmapData;
class DisplayObject;
class IDataUploader;
class INotificationController;
class ISoundController;
class LanguageObject;
class Stage;
class Xml;
struct TextEditorOptions;

/// The program as a plug-in sees it.
class IPluginInterface : public IIconsIntFace {
public:
    /// Places the object of one element on the current page, without an undo step; empty if it cannot be made.
    virtual Ref<DisplayObject> renderXMLtoCanvas(const QString& element) = 0;
    /// Adds a document's pages to the current one or, with `clearPage`, opens it.
    virtual void renderXMLDocument(const Xml& document, bool clearPage) = 0;
    virtual void setActiveToolTo(const QString& mode) = 0;
    virtual Ref<Stage> getMainStage() const = 0;
    virtual QPointF getCenterPoint() const = 0;
    virtual QPointF centerObjectOnStage(const Ref<DisplayObject>& object) = 0;
    virtual QPointF centerObjectOnStageFixedSize(const Ref<DisplayObject>& object, double width, double height) = 0;
    /// Lets the user choose a local file of that kind.
    virtual void uploadFile(LocalDataTypes kind) = 0;
    virtual Ref<IDataUploader> uploader() const = 0;
    virtual double getDocumentWidth() const = 0;
    virtual double getDocumentHeight() const = 0;
    virtual int getPageCount() const = 0;
    virtual QJsonObject getMainConfig() const = 0;
    virtual Ref<LanguageObject> getMainLang() const = 0;
    virtual bool is4KMode() const = 0;
    /// 0 by 0 means the size of the canvas.
    virtual Ref<BitmapData> currentSectorAsBitmapData(int width = 0, int height = 0) = 0;
    virtual Ref<INotificationController> notificationController() const = 0;
    virtual Ref<ISoundController> soundController() const = 0;
    virtual QString browser() const = 0;
    virtual bool tabletBuild() const = 0;
    virtual void showTabletTextEditor(const TextEditorOptions& options) = 0;
    /// For a plug-in that covers the work area.
    virtual void hideMainSystemHolder() = 0;
    virtual void showMainSystemHolder() = 0;
};

} // namespace vistrel
