#pragma once

#include "board/stageObjects/recognition/StageObjectRecognition.h"

namespace vistrel {

/// A handwritten formula, which is typeset in the box of its ink.
class StageObjectMath final : public StageObjectRecognition {
public:
    StageObjectMath(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer);

    /// At the same place and size.
    void redraw(Rgb newColor);

private:
    QJsonObject requestData(const QJsonArray& components) const override;
    bool render(const QJsonValue& result) override;
    bool drawFormula(const QJsonValue& result);
};

/// Handwriting, which replaces itself by one text object for each word.
class StageObjectTextRecognition final : public StageObjectRecognition {
public:
    StageObjectTextRecognition(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer);

private:
    QJsonObject requestData(const QJsonArray& components) const override;
    bool render(const QJsonValue& result) override;
    /// As an undo step. Gives the box of its ink, from the position.
    QRectF placeWord(const QString& word, QPointF position, double fontSize);
};

} // namespace vistrel
