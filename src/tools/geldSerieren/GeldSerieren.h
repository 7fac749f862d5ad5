#pragma once

#include "toolFramework/objectTypes/serieren/SerierenBaseClass.h"

namespace vistrel {

/// Ordering money: cards with the coins and notes of the locale's currency, put in the order of their value.
class GeldSerierenDocClass_316 final : public SerierenBaseClass {
public:
    GeldSerierenDocClass_316() : SerierenBaseClass({}) {}
    /// The cards' picture class of a name in the texts' series.
    QString pictureClass(const QString& name) const { return _moneyType + "geldserieren_assets_" + name; }
    QString saveState() override;

private:
    static constexpr double CARD_SIZE = 140;

    void appInit() override;
    void setupReeksen();
    void processPicture(const Ref<Sprite>& picture) override;
    std::function<bool(const QString&)> savedPictureCheck() const override;
    void setLoadedData(const Xml& state) override;

    QString _moneyType;
    bool _stateSeen = false;
    /// A lesson made with money that this currency has no pictures of, and the exercise dealt in its place: until
    /// the pupil changes that, a save writes the lesson back as it was read.
    QString _foreign;
    QString _dealt;
};

} // namespace vistrel
