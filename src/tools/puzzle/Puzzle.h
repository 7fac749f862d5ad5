#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"
#include "tools/puzzle/models/NotchModel.h"
#include "tools/puzzle/models/PuzzleLayout.h"

#include <QJsonObject>

#include <map>

namespace vistrel {

class AssetLibraryLoader;
class AsyncUtil;
class BitmapData;
class CompletedPuzzleImage;
class MouseEvent;
class Piece;
class PuzzleReward;
class Stage;
class TouchEvent;

/// The playing field of the jigsaw: it cuts a square picture into pieces, scatters them round the edges, lets mouse
/// and fingers drag chunks of joined pieces, joins a piece dropped beside its true neighbour, and shows the whole
/// picture with a reward once every piece is joined. It writes the arrangement for the tool's saved state and
/// rebuilds a puzzle in progress from it.
class Puzzle final : public Sprite, public virtual IActivateListeners {
public:
    struct Options {
        QSizeF field{850, 450};
        Ref<BitmapData> image;
        int amount = 9;
        unsigned type = 2;
        /// The amounts that the tool offers; any other is refused.
        std::vector<int> offered;
        /// The board's own part of a saved state, with "piecePositions", to rebuild.
        std::optional<QJsonObject> saved;
        /// The open mini map's size, which new pieces keep clear of.
        QSizeF miniMap;
        Ref<AssetLibraryLoader> assets;
    };

    explicit Puzzle(Options options);

    /// Lays out the grid and starts drawing the pieces, frame by frame.
    void build();
    /// None when the amount or type was refused.
    const PuzzleLayout* layout() const { return _built ? &_layout : nullptr; }
    const std::vector<Ref<Piece>>& pieces() const { return _pieces; }
    /// The square picture that the pieces are cut from.
    const Ref<BitmapData>& puzzleBitmapData() const { return _options.image; }
    int piecesAmount() const { return _built ? _options.amount : 0; }
    unsigned pieceNotchShape() const { return _built ? _options.type : 0; }
    const Ref<NotchModel>& notchModel() const { return _notchModel; }
    const std::vector<PieceNotchModel>& records() const { return _records; }
    /// Whether a saved arrangement is being, or was, rebuilt rather than scattered.
    bool restoring() const { return _restoring; }
    bool drawing() const;
    bool isComplete();
    const Ref<CompletedPuzzleImage>& completedImage() const { return _completed; }
    const Ref<PuzzleReward>& reward() const { return _reward; }

    QJsonObject saveState() const;
    void activateListeners(bool state = true) override;
    void destroy() override;

private:
    bool readSaved(const QJsonObject& saved);
    void restack(const QJsonObject& saved);
    void makeRecords();
    void drawPiece(int index);
    void piecesDrawn();
    void complete();
    void place(int piece, bool glide);

    void onMouseDown(MouseEvent& event);
    void onMouseMove(MouseEvent& event);
    void onMouseUp(MouseEvent& event);
    void touchBegin(TouchEvent& event);
    void touchMove(TouchEvent& event);
    void touchEnd(TouchEvent& event);
    bool grab(const Ref<DisplayObject>& target, QPointF stagePoint, const QString& id);
    void moveHeld(const QString& id, QPointF stagePoint);
    void release(const QString& id, QPointF stagePoint);
    void releasePiece(int piece, const QString& id, QPointF point);

    Options _options;
    PuzzleLayout _layout{0, 1, {}};
    bool _built = false;
    Ref<NotchModel> _notchModel;
    std::vector<PieceNotchModel> _records;
    std::vector<Ref<Piece>> _pieces;
    Ref<AsyncUtil> _job;
    Ref<CompletedPuzzleImage> _completed;
    Ref<PuzzleReward> _reward;
    Weak<Stage> _listenedStage;
    /// From a pointer to the piece that it drags, or -1 for the whole picture.
    std::map<QString, int> _held;
    std::map<QString, QPointF> _grabOffsets;
    int _touches = 0;
    bool _restoring = false;
    bool _completeFlag = false;
    bool _listening = false;
};

/// The whole picture that takes the pieces' place once the puzzle is done; it can be dragged about.
class CompletedPuzzleImage final : public Sprite {
public:
    CompletedPuzzleImage(const Ref<BitmapData>& image, double scale);
    QString dragId;
};

} // namespace vistrel
