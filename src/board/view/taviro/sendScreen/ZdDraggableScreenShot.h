#pragma once

#include "board/view/taviro/sendScreen/dropKit/ZdDraggableListSprite.h"
#include "toolFramework/taviro/ITaviroScreenShot.h"

#include <map>

namespace vistrel {

class BitmapData;
class DrawingModel;
class IMediaObject;
class Shape;
class Xml;
class ZdDrawPathObject;
class ZdLabelSizeColor;

/// A pupil's screen as a card: the page that the teacher sent, the pupil's own strokes and texts over it, and the
/// pupil's name. Its look follows the container that holds it: small with the name inside the picture in the row,
/// large with a white name in a light blue strip under the picture in the view, bare in the trash. On demand it gets
/// a layer on which the teacher draws and a board that keeps the teacher's strokes, which the pupil's updates never
/// reach.
class ZdDraggableScreenShot final : public ZdDraggableListSprite, public ITaviroScreenShot {
public:
    /// The full size of a picture without a page behind it, on a wide page; a 4:3 page is SQUARE_HEIGHT high.
    static constexpr double PICTURE_WIDTH = 1024, PICTURE_HEIGHT = 576, SQUARE_HEIGHT = 768;
    /// What a pupil's objects on one card may hold, all sends together, so that no screen holds the board up when it
    /// is drawn: points of strokes beyond are dropped, and so are objects beyond.
    static constexpr std::size_t MAX_POINTS = 50'000, MAX_OBJECTS = 2'000;

    struct Received {
        QString name;
        /// Base64 of the XML text of the pupil's objects.
        QString data;
    };

    /// Shows the panel's page picture behind the pupil's objects, or white without one, `blankHeight` high.
    explicit ZdDraggableScreenShot(const Ref<BitmapData>& background, const std::optional<Received>& received = {},
                                   double blankHeight = PICTURE_HEIGHT);

    int id() const override { return _id; }
    void setId(int id) override { _id = id; }
    QString sessionID() const override { return _sessionID; }
    void setSessionID(const QString& sessionID) override { _sessionID = sessionID; }
    QString text() const override { return _name; }
    void setText(const QString& name) override;

    void newObject(const QString& base64Xml) override;
    void updateObject(int objectID, const QString& base64Xml) override;
    void moveObject(int objectID, bool incremental, double x, double y) override;
    void appendToDrawPath(int objectID, const std::vector<int>& commands, const std::vector<double>& coords) override;
    void destroyObject(int objectID) override;
    void destroyAllObjects() override;
    Ref<IMediaObject> getMediaObject(int objectID) const;

    QImage screenShot() const override;
    void highlightItem() override;
    bool parentIsView() const override;
    Ref<DisplayObject> displayObject() override { return this; }

    /// The card's element of saved results, and reading one back.
    QString saveXML() const;
    void loadXML(const Xml& element);

    /// The teacher's drawing layer over everything, and the board of the teacher's strokes below it.
    Ref<Sprite> canvas();
    Ref<Sprite> dropBoard();
    void addDrawingToDropBoard(const Ref<DrawingModel>& stroke);
    /// The teacher's strokes, which the eraser may cut.
    std::vector<Ref<ZdDrawPathObject>> teacherStrokes() const;

    /// Which look the card shows: "inbox", "view" or another container's name.
    const QString& lookName() const { return _lookName; }
    QSizeF pictureSize() const;
    double labelHeightOnScreen() const;
    Rgb borderColor() const { return _borderColor; }

    void containerChanged() override;
    QSizeF applyNewScale(double scale) override;
    void destroy() override;

private:
    void addElement(const Ref<Sprite>& layer, const Xml& element, bool acceptDuplicates);
    /// Reads a stroke within what is left of the card's points, and shows it.
    void loadStroke(ZdDrawPathObject& stroke, const Xml& element);
    /// Gives back to the card's bounds what a pupil's object that goes held.
    void release(const Ref<IMediaObject>& held);
    void applyLook();
    void drawBorder();
    void labelScaleDone();
    void fitLabel(double cardScale);
    /// Shows the name within the picture's width at that scale of the label.
    void fitName(double scale);
    void setLabelScale(double scale);
    void setBorderColor(double colour);

    Ref<Shape> _border;
    Ref<DisplayObject> _background;
    Ref<Sprite> _picture;
    Ref<Sprite> _pictureClip;
    Ref<ZdLabelSizeColor> _label;
    Ref<Sprite> _canvas;
    Ref<Sprite> _dropBoard;
    std::map<int, Ref<IMediaObject>> _media;
    std::size_t _pointsLeft = MAX_POINTS, _objectsLeft = MAX_OBJECTS;
    QString _lookName = QStringLiteral("inbox");
    Rgb _borderColor = 0;
    double _highlight = 0;
    Rgb _highlightFrom = 0;
    double _blankHeight = PICTURE_HEIGHT;
    int _id = 0;
    QString _sessionID;
    QString _name;
};

} // namespace vistrel
