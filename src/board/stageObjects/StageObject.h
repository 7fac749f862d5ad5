#pragma once

#include "core/constants/StageObjectTypes.h"
#include "core/interfaces/document/IStageObject.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Document;
class SmartObjectsLayer;
class Vistrel;
class Xml;

/// The base of everything that the user places on a page. It lies in its page's layer, in a group, or in the trash
/// can, and writes and reads one `object` element of the document file.
class StageObject : public Sprite, public IStageObject {
public:
    static constexpr int NO_MEDIA_REFERENCE = -1;

    StageObject(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& objectType);

    int stageObjectID() const override { return _id; }
    const QString& objectType() const override { return _objectType; }
    void setObjectType(const QString& type) { _objectType = type; }
    const QString& subObjectType() const override { return _subObjectType; }
    void setSubObjectType(const QString& type) { _subObjectType = type; }
    bool locked() const override { return _locked; }
    void setLocked(bool locked) override { _locked = locked; }

    /// The layer that it belongs to, also from inside a group or the trash can; empty once it is destroyed.
    Ref<SmartObjectsLayer> smartObjectsLayerRef() const { return _layer; }
    void setSmartObjectsLayerRef(const Ref<SmartObjectsLayer>& layer) { _layer = layer; }
    Ref<Document> document() const;
    /// The outermost group around it, or else the object itself.
    Ref<StageObject> highestStageObject();

    /// Builds the object from its element and gives it back; gives nothing if the element cannot be used.
    virtual Ref<StageObject> loadXML(const Xml& element, bool doRender = true) = 0;
    /// `mediaReference` is the number of its data in the media bin; `saveAction` is false for a copy.
    QString saveXML(int mediaReference = NO_MEDIA_REFERENCE, bool saveAction = true);

    /// True before the page is drawn into a picture, false afterwards.
    virtual void snapShotMode(bool state) {}
    /// Called as it is deleted, and as it comes back: what runs inside it stops and goes on.
    virtual void closeTool() {}
    virtual void resumeTool() {}
    void activateListeners(bool state) override { _listenersActive = state; }
    bool listenersActive() const { return _listenersActive; }
    /// Whether it takes part in input.
    bool activated() const { return _activated; }
    virtual void setActivated(bool activated);

    /// True in the trash can and after destroy().
    bool allowedToDestroy() const { return _allowedToDestroy; }
    void setAllowedToDestroy(bool allowed);
    bool destroyed() const { return _destroyed; }
    void destroy() override;

    Vistrel& mainApp;

protected:
    virtual QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) = 0;
    /// Runs whenever it arrives on the stage directly in its layer.
    virtual void postOnAddedToStage() {}
    virtual void postOnRemovedFromStage() {}
    /// Puts it on top of its layer.
    void addToLayer();
    /// Has the page renew its thumbnail.
    void communicateThatImChanged();
    /// Reads position, scale and rotation.
    void readPlacement(const Xml& element, const char* xName = "x", const char* yName = "y");

private:
    void addedToStage();
    void removedFromStage();

    Weak<SmartObjectsLayer> _layer;
    QString _objectType;
    QString _subObjectType = QStringLiteral("standard");
    int _id;
    bool _locked = false;
    bool _allowedToDestroy = false;
    bool _listenersActive = false;
    bool _activated = true;
    bool _destroyed = false;
};

} // namespace vistrel
