#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/coordinaten/CoordinateMarks.h"

namespace vistrel {

class XRow;
class ZdButton;
class ZdCheckbox;

/// A coordinate grid on which each press marks the nearest grid point with a coloured square and its coordinates;
/// a press on a mark takes it away.
class CoordinatenDocClass_448 final : public ToolAppBase {
public:
    CoordinatenDocClass_448();

    QRectF getFixedBounds() const override { return {0, 0, 500, 535}; }
    QString saveState() override;
    void destroy() override;

private:
    struct Marker {
        Ref<MovieClip> clip;
        Ref<MovieClip> textReference;
        int color = 0;
        QPoint pixel;
    };

    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    void setCoord(MouseEvent& event);
    void addCoord(QPoint pixel, int color);
    void removeMe(MouseEvent& event);
    void checkVisibilityCoords();
    void opnieuwClicked();

    Ref<MovieClip> _content;
    Ref<DisplayObject> _grid;
    Ref<Sprite> _coordDropzone;
    Ref<Sprite> _textDropzone;
    Ref<XRow> _myButtonRow;
    Ref<ZdButton> _opnieuwButton;
    Ref<ZdCheckbox> _coordsZichtbaar;
    /// In the order of placing, which is the order of the mark layer.
    std::vector<Marker> _pos;
    int colorCount = 0;
    /// As it was read, so that keys of which the tool knows nothing are written back.
    QJsonObject _loadedStatsData;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
