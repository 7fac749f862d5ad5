#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/library/MovieClip.h"
#include "tools/vormenKleurenSorteren/rules/SortingRules.h"

namespace vistrel {

class DragItem;

/// The tray of items that wait to be sorted: six places along its length, filled from the left, into which items
/// slide.
class vormenkleurenItemMaker final : public MovieClip, public virtual IDestroyableComponent {
public:
    explicit vormenkleurenItemMaker(double width = 570, double height = 115);

    /// At the start of a game: the next place.
    void addItem(const Ref<DragItem>& item);
    /// A refill: it slides in from the tray's right end.
    void addNewItem(const Ref<DragItem>& item);
    /// Takes an item back into place 1. A full tray lets the item in place 6 go, which it gives back, gone for good.
    Ref<DragItem> addExistingItem(const Ref<DragItem>& item);
    void removeItem(const Ref<DragItem>& item);
    void removeItems();
    bool holds(const Ref<DragItem>& item) const;
    const std::vector<Ref<DragItem>>& items() const { return _items; }

    void destroy() override;

private:
    void takeIn(const Ref<DragItem>& item);
    void slideAll(bool eased);

    Ref<Sprite> _column = addChild(make<Sprite>());
    std::vector<Ref<DragItem>> _items;
};

/// A column that receives sorted items and lays them out two by two at half size. Under a practice criterion it
/// shows a model shape in its first place and refuses, with a red glow and a sound, what does not fit.
class vormenkleurenkolommenmaker final : public MovieClip, public virtual IDestroyableComponent {
public:
    explicit vormenkleurenkolommenmaker(Callback<void()> foutAntwoord, double width = 115, double height = 315);

    SortingRules::Criterion practiceMode = SortingRules::Criterion::Free;
    int shape = 0;
    Rgb shapeColor = 0;
    /// Items made for this column since it was emptied; the game counts them.
    int shapeCount = 0;

    /// Shows the model, unless the column sorts freely. A mixed column first draws its own criterion.
    void setPracticeShape(const Ref<MovieClip>& model);
    /// Whether the column took the item; a refused one glows and stays where it was dropped.
    bool addItem(const Ref<DragItem>& item);
    void removeItem(const Ref<DragItem>& item);
    void removeItems();
    bool holds(const Ref<DragItem>& item) const;
    int acceptedCount() const { return int(_accepted.size()); }
    /// Tints the picture's "shape" child flat in the colour.
    static void colorClip(const Ref<MovieClip>& picture, Rgb colour);

    void destroy() override;

private:
    void takeIn(const Ref<DisplayObject>& item);
    void slideAll();
    std::vector<Ref<DisplayObject>> laidOut() const;

    Ref<Sprite> _column = addChild(make<Sprite>());
    Callback<void()> _foutAntwoord;
    Ref<MovieClip> _practiceShape;
    std::vector<Ref<DragItem>> _accepted;
    std::vector<Ref<DragItem>> _practiceError;
};

} // namespace vistrel
