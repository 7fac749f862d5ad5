#pragma once

#include "board/stageObjects/StageObjectExtended.h"
#include "platform/object/Callback.h"

namespace vistrel {

/// A vector picture that is fetched and stays sharp at any scale. One that was read from a document and cannot be
/// fetched stays, unseen, so that saving does not lose it; a new one removes itself.
class StageObjectIllustration : public StageObjectExtended, public IReplicateable {
public:
    /// Puts it on the layer and fetches the picture, which is then centred on the visible area.
    void render();
    Ref<StageObject> loadXML(const Xml& element, bool doRender = true) override;
    void destroy() override;

protected:
    struct Setup {
        QString objectType;
        /// The attribute that holds `source`.
        const char* sourceName;
        QString source;
        double scale;
        Callback<void()> onLoaded;
        int buildingBlockID;
        BuildingBlockSettingsModel settings;
    };

    StageObjectIllustration(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const Setup& setup);

    /// Where the picture is fetched; empty if it cannot be.
    virtual QString address() const = 0;
    /// Empty if the bytes are no picture.
    virtual Ref<DisplayObject> decode(const QByteArray& bytes) = 0;
    const QString& source() const { return _source; }

private:
    Ref<DisplayObject> content() const override { return _holder; }
    QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) override;
    void fetch();
    void show(const QByteArray& bytes);
    void failed();

    Ref<Sprite> _holder = addChild(make<Sprite>());
    const char* _sourceName;
    QString _source;
    Callback<void()> _onLoaded;
    bool _isNew = true;
};

/// An SVG drawing. Its text travels in the document's media bin.
class StageObjectSVG final : public StageObjectIllustration {
public:
    /// `onLoaded` is called once, whatever happens.
    StageObjectSVG(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& address, double scale,
                   const Callback<void()>& onLoaded = {}, int buildingBlockID = 0,
                   const BuildingBlockSettingsModel& settings = {});

    /// The drawing's text as character data; empty while there is none.
    QString CDATA() const;

private:
    QString address() const override;
    Ref<DisplayObject> decode(const QByteArray& bytes) override;

    QString _text;
};

/// A graphics module, fetched by its media key.
class StageObjectGraphic final : public StageObjectIllustration {
public:
    /// `onLoaded` is called once, whatever happens.
    StageObjectGraphic(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& key, double scale,
                       const Callback<void()>& onLoaded = {}, int buildingBlockID = 0,
                       const BuildingBlockSettingsModel& settings = {});

private:
    QString address() const override;
    Ref<DisplayObject> decode(const QByteArray& bytes) override;
};

} // namespace vistrel
