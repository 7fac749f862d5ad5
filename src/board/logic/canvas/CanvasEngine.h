#pragma once

#include "board/loadSave/DocumentFormat.h"
#include "platform/object/Object.h"

#include <QRectF>
#include <QString>

namespace vistrel {

class BackgroundLayer;
class IDocument;
class Page;
class Vistrel;

/// Knows the size of the canvas's nine sectors, and chooses and loads the backgrounds of pages.
class CanvasEngine final : public virtual Object {
public:
    static constexpr auto SIZE169 = "size_16_9", SIZE43 = "size_4_3", SIZECUSTOM = "size_custom";
    static constexpr int SECTOR_COUNT = 9;

    explicit CanvasEngine(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// The size of one sector.
    int canvasWidth() const { return _size.width(); }
    int canvasHeight() const { return _size.height(); }
    /// Counted row by row from the top left; the middle one, 4, starts at 0, 0.
    QRectF getSectorRectangleByIndex(int index) const { return sectorRectangle(index, _size); }
    static QRectF sectorRectangle(int index, QSize sectorSize);
    /// An unknown name, or a custom size without area, keeps the size.
    void setCanvasSize(const QString& whichSize = SIZE169, double customWidth = 0, double customHeight = 0);
    QString getCanvasSize() const;

    /// Gives the page, or else the current one, that background. The latest call for a page wins.
    void changeCanvasToBackground(const PageBackground& background, const Ref<Page>& page = {});

    // These change the current page's background, if it has one, and keep its other settings.
    void scaleBackgroundUp();
    void scaleBackgroundDown();
    void setWritingDirection(const QString& direction);
    void setBorderLineVisible(bool visible);
    void setWritingDirectionBorderLine(const QString& direction, bool borderLine);
    void clearBackground();

private:
    Ref<BackgroundLayer> currentBackground() const;
    void scaleBackground(double step);
    void render(const Ref<BackgroundLayer>& layer);
    void tellFailure(int id, const Weak<IDocument>& document);

    Vistrel& _mainApp;
    QSize _size{1024, 576};
    /// The built-in backgrounds that could not be loaded, and the lesson in which the user was told so.
    std::vector<std::pair<int, Weak<IDocument>>> _told;
};

} // namespace vistrel
