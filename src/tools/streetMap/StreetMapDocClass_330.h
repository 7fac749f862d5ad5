#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class StreetMapMap;
class XRow;
class ZdButton;
class ZdInputField;

/// A street map on the page, dragged and zoomed by the user, in three kinds, with a search for places whose results
/// become markers. The centre and the zoom level are saved.
class StreetMapDocClass_330 : public ToolAppBase {
public:
    StreetMapDocClass_330() : StreetMapDocClass_330(330, {400, 400}) {}

    QRectF getFixedBounds() const override { return {{}, _size}; }
    QString saveState() override;
    void destroy() override;

    /// Empty when the map could not be made; the tool then shows a notice.
    const Ref<StreetMapMap>& mapView() const { return _mapView; }
    const Ref<ZdInputField>& field() const { return _field; }
    const Ref<ZdButton>& searchButton() const { return _searchButton; }
    void search();

protected:
    StreetMapDocClass_330(int toolId, QSizeF size);

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void showNotice();

    QSizeF _size;
    QString _keptState;
    Ref<StreetMapMap> _mapView;
    Ref<XRow> _row;
    Ref<ZdInputField> _field;
    Ref<ZdButton> _searchButton;
};

/// The same map, as wide as the page's usual tools.
class StreetMapWideDocClass_550 final : public StreetMapDocClass_330 {
public:
    StreetMapWideDocClass_550() : StreetMapDocClass_330(550, {850, 535}) {}
};

} // namespace vistrel
