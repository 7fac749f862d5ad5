#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/ontleden/rules/SentenceRules.h"
#include "tools/ontleden/view/ParsingSign.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vistrel {

class AssetLibraryLoader;
class DragItem;
class MouseEvent;
class SimpleDraggableSprite;
class TextField;
class ZdLabelSizeColor;

namespace ontleden {

/// One sentence of a parsing tool. The sentence is typed into a field; once it is complete it stands as a row of
/// words over which the user lays signs from the panel, stretches them over further words and moves the words under
/// a bar elsewhere in the sentence. Every laid sign covers words from its first to its last, both in the word list.
class SentenceBlock final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    struct Calls {
        /// A sentence was completed (true), or the block changed its height (false; restack when the second is set).
        Callback<void(bool isAddNew, bool isReposition)> addBlock;
        Callback<void(int number)> deleteBlock;
        /// Closes the tool's flyouts.
        Callback<void()> turnOffSetting;
    };

    SentenceBlock(const ParsingVariant& variant, const Ref<AssetLibraryLoader>& assets, int number, const QString& text,
                  Calls calls, bool lineOn);

    /// Whether a saved entry is one that a block can take: an array of a properties object, a word list and a sign
    /// list.
    static bool isEntry(const QJsonValue& entry);

    Ref<TextField> textfield() const { return _textfield; }
    /// Puts the caret at the end of the text.
    void setFocus();
    int number() const { return _id; }
    void setLineNr(int number);
    void setBGLine(bool lineOn);
    /// The room that the block takes in its column.
    double layoutHeight() const;
    bool completed() const { return !_words.empty(); }

    /// Marks the word on which a dragged panel sign would land, if any.
    void markColor(const Ref<DisplayObject>& holder);
    /// Marks the words from the first to the second index; -1 marks none, and a second index of 0 is the first.
    void markColorBlocks(int from, int to = 0);
    /// Lays a copy of the dragged panel sign on the word under its marker. False when it meets no word or finds no
    /// free row, so that nothing was laid.
    bool addNewFigure(const Ref<DisplayObject>& holder);
    /// Shows or hides the selection icons; the left end icon stays hidden.
    void visibleIcon(bool visible);

    const std::vector<Ref<ParsingSign>>& signs() const { return _signs; }
    QStringList words() const;
    /// The word's box in the block.
    QRectF wordBox(int index) const;
    Ref<ZdLabelSizeColor> wordLabel(int index) const { return _words.at(index).label; }
    /// The sign's holder, which takes the presses on it.
    Ref<DisplayObject> holderOf(int index) const;

    QJsonArray saveData() const;
    /// Rebuilds the block from an entry that isEntry() accepts; signs that do not fit its words are left out.
    void loadData(const QJsonArray& entry);

    void activateListeners(bool state) override;
    void destroy() override;

private:
    struct Word {
        Ref<SimpleDraggableSprite> holder;
        Ref<ZdLabelSizeColor> label;
    };
    struct Press {
        int index = -1;
        QPointF holder;
        SignFields fields;
        QPointF pointer;
        bool stretching = false;
        bool ended = false;
        int snapIndex = 0;
        double snapX = 0;
    };

    Ref<DisplayObject> icon(const QString& name, double size = 0) const;
    void editText(MouseEvent& event);
    void editorConfirmed();
    void textChanged();
    /// The field's height, the block's place in the column and the guide lines, after the field's lines.
    void followLines();
    void checkCompletion();
    void complete(const QString& text);
    Word makeWord(int index, const QString& text);
    void styleWord(const Word& word, bool marked) const;
    void drawBlocks();
    void redrawBlocks(const LayoutOptions& options);
    void placeSigns(int except = -1);
    void drawBG();
    void placeDeleteIcon();
    void restoreDeleteIcon(const QJsonObject& properties);
    void drawFigures();
    int wordAt(const QRectF& box) const;
    std::vector<LaidSign> laidSigns(int except = -1) const;

    void signPressed(const Ref<DragItem>& holder);
    void signMoved(const Ref<DragItem>& holder);
    void signDropped(const Ref<DragItem>& holder);
    void pushBarWords(ParsingSign& bar, int target);
    void selectSign(int index);
    void positionIcon(const ParsingSign& sign);
    void deleteSign(MouseEvent& event);
    void deleteBlockPressed(MouseEvent& event);
    void clicked(MouseEvent& event);

    void shiftPressed(const Ref<DragItem>& handle);
    void shiftMoved(const Ref<DragItem>& handle);
    void shiftDropped(const Ref<DragItem>& handle);
    void moveWordsTo(int target, bool newLine);

    const ParsingVariant& _variant;
    Weak<AssetLibraryLoader> _assets;
    Calls _calls;
    int _id;
    bool _lineOn;
    /// The sentence that a new block shows until the teacher types her own.
    QString _example;
    bool _shiftOn = false;
    int _totalBlockRow = 1;
    int _keepNumLine = 1;
    int _keepSnapIndexShift = -1;
    QPointF _shiftStart;
    bool _checking = false;

    Ref<ZdLabelSizeColor> _textLabelLineNr;
    Ref<Sprite> _lineLayer;
    Ref<TextField> _textfield;
    Ref<DisplayObject> _iconBG, _iconDelete, _iconLeft, _iconRight;
    Ref<SimpleDraggableSprite> _iconShift;
    Ref<DisplayObject> _iconDeleteBlock;

    std::vector<Word> _words;
    std::vector<Ref<ParsingSign>> _signs;
    std::vector<Ref<SimpleDraggableSprite>> _holders;
    int _clickedFigureIndex = -1;
    int _lastClickedIndex = -1;
    Press _press;
};

} // namespace ontleden
} // namespace vistrel
