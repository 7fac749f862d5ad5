#pragma once

#include "board/stageObjects/StageObjectExtended.h"

namespace vistrel {

class ZdYoutubeLoader;

/// The poster of a video of the video site, which plays when it is tapped, in a border by which it can be moved.
class StageObjectYoutube final : public StageObjectExtended {
public:
    StageObjectYoutube(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& url = {},
                       const QString& videoId = {});

    /// Puts it on the layer, if asked in the middle of the visible area.
    void render(bool centerOnStage);
    const QString& videoId() const { return _videoId; }

    Ref<StageObject> loadXML(const Xml& element, bool doRender = true) override;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    Ref<DisplayObject> content() const override { return _holder; }
    QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) override;

    Ref<Sprite> _holder = addChild(make<Sprite>());
    Ref<ZdYoutubeLoader> _player;
    QString _url;
    QString _videoId;
};

} // namespace vistrel
