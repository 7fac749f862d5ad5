#pragma once

#include "board/draw/models/BrushSettings.h"
#include "board/stageObjects/IRecognition.h"
#include "board/stageObjects/StageObjectExtended.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vistrel {

class PostLoader;

/// Collects handwriting and, after a pause in it, has it read. Ink that cannot be read stays on the page.
class StageObjectRecognition : public StageObjectExtended, public IRecognition, public IBrushProperties {
public:
    void finishedDrawing(const Ref<DrawingModel>& stroke) override;
    void postponeRecognition() override;
    void disableRecognition() override { send(); }
    /// The same for every object.
    const BrushSettings& getBrushProperties() const override;

    /// A reply counts only while it is active; what is unread goes out again when it becomes so.
    void activateListeners(bool state) override;
    Ref<StageObject> loadXML(const Xml& element, bool doRender = true) override;
    void destroy() override;

protected:
    /// `service` starts its two keys in the server configuration: "MATH" or "TEXT".
    StageObjectRecognition(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& objectType,
                           QString service);

    virtual QJsonObject requestData(const QJsonArray& components) const = 0;
    /// Shows the service's result in place of the ink; false if that holds nothing to show.
    virtual bool render(const QJsonValue& result) = 0;

    /// In the object's own coordinates.
    QRectF inkBounds() const { return _drawingHolder->getBounds(this); }
    const QJsonValue& result() const { return _result; }
    void contentChanged();

    const Ref<Sprite> renderHolder = make<Sprite>();
    /// That of the latest stroke.
    Rgb color;

private:
    Ref<DisplayObject> content() const override { return _contentHolder; }
    QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) override;
    QJsonObject saveData() const;
    bool loadData(const QJsonObject& record);
    void addStroke(const Ref<DrawingModel>& stroke);
    void recognitionTimerCompleted();
    bool hasTurn() const;
    void send();
    void post();
    void requestFailed();
    void replied(const QString& text);
    bool showResult(const QJsonValue& result);

    QString _service;
    Ref<Sprite> _contentHolder = addChild(make<Sprite>());
    Ref<Sprite> _drawingHolder = _contentHolder->addChild(make<Sprite>());
    std::vector<Ref<DrawingModel>> _strokes;
    QJsonValue _result;
    /// There while a request is out.
    Ref<PostLoader> _loader;
    std::size_t _sentCount = 0;
    int _retryLoadCount = 0;
    bool _drawingChanged = false;
    /// A stroke is under way, or the pause after one has not yet passed.
    bool _writing = false;
    bool _replicate = false;
};

} // namespace vistrel
