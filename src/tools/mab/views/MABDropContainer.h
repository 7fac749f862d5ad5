#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/mab/rules/PlaceValue.h"

#include <QJsonObject>

#include <array>
#include <optional>

namespace vistrel {

class MABBlock;
class MABViewController;
class PointerDrag;
class ZdLabelSizeColor;

/// The work area into which blocks are laid. They lie on a grid; ten of a kind that are laid in the column of the
/// next place become one block of that place, and while "release blocks" is pressed a pressed block breaks into ten
/// of the next smaller kind. With help, each column of the position scheme shows the value laid in it.
class MABDropContainer final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// More blocks than this in a stored state are left out.
    static constexpr int MAX_BLOCKS = 400;

    MABDropContainer(MABViewController& controller, double width, double height, bool helpEnabled);

    /// The height that it was built with; its blocks never reach beyond.
    double areaHeight() const { return _height; }
    void setBackgroundTo(int scheme);
    int scheme() const { return _scheme; }
    void setOnBlockChangeCallback(Callback<void()> onChange) { _onChange = std::move(onChange); }
    int blockValue() const;
    /// How many blocks of each kind lie here, ones first.
    std::array<int, PlaceValue::KINDS> blockCounts() const;
    void clearBlocks();
    /// Takes a block that was let go, when it overlaps the area.
    bool dropBlock(const Ref<MABBlock>& block);
    void generateBlocks(int value, bool colored);
    /// Marks the area right or wrong: a line colour and its light tint.
    void setColor(Rgb line, Rgb fill);
    void setBlockType(bool colored);
    bool colored() const { return _colored; }
    /// Blocks that may not be moved still break while "release blocks" is pressed.
    void setMovable(bool movable) { _movable = movable; }

    QJsonObject saveState() const;
    /// Outside input: kinds outside the four and places that are no numbers are left out, and blocks are kept in.
    void loadState(const QJsonObject& data);
    void activateListeners(bool state) override;
    void destroy() override;

private:
    QRectF blockArea() const;
    Ref<MABBlock> addBlock(PlaceValue::Kind kind, QPointF topLeft, bool onGrid = true);
    void pressBlock(const Ref<MABBlock>& block);
    void settle(const Ref<MABBlock>& block);
    void carry(const Ref<MABBlock>& dropped);
    void breakUp(const Ref<MABBlock>& block);
    std::vector<Ref<MABBlock>> blocks() const;
    void drawBack();
    void changed();

    MABViewController& _controller;
    double _width, _height;
    bool _help;
    bool _colored = false;
    bool _active = true;
    bool _movable = true;
    int _scheme = 0;
    Rgb _line, _fill;
    Ref<Sprite> _back = addChild(make<Sprite>());
    Ref<Sprite> _labels = addChild(make<Sprite>());
    Ref<Sprite> _blocks = addChild(make<Sprite>());
    std::vector<Ref<ZdLabelSizeColor>> _helpLabels;
    Ref<PointerDrag> _drag;
    Weak<MABBlock> _dragged;
    QPointF _grip;
    Callback<void()> _onChange;
};

} // namespace vistrel
