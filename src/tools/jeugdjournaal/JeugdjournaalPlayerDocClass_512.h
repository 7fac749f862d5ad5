#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class ZdVideoTablet;

/// The newest edition of the children's news as a large poster; a tap with the arrow tool plays it full screen. The
/// news tab of the media window places it with a state that names the programme, the kind of edition and the date
/// "latest", so a lesson opened later shows the edition of that day.
class JeugdjournaalPlayerDocClass_512 final : public ToolAppBase {
public:
    static constexpr QSizeF SIZE{1000, 563};

    JeugdjournaalPlayerDocClass_512();

    /// The data service's address of an edition; every value escaped.
    static QString editionAddress(const QString& base, const QString& locale, const QString& app, const QString& type,
                                  const QString& date);

    QRectF getFixedBounds() const override { return {{}, SIZE}; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// Empty until the service has answered, and while the tool is off the stage.
    const Ref<ZdVideoTablet>& videoView() const { return _view; }
    /// The edition's film; empty when the service had none.
    const QString& stream() const { return _stream; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void request();
    void answered(const QJsonValue& reply);
    void failed();
    void buildView();
    void dropView();
    void showNoEdition();

    QString _programme, _type, _date;
    bool _stateLoaded = false;
    bool _requested = false;
    /// The service's answer, kept to show the edition again after the tool has been off the stage.
    std::optional<bool> _answered;
    QString _stream;
    Ref<ZdVideoTablet> _view;
    /// Says that there is nothing to play, in place of the poster.
    Ref<Sprite> _noEdition;
    bool _listening = false;
};

} // namespace vistrel
