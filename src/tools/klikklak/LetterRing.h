#pragma once

#include <QStringList>

#include <vector>

namespace vistrel::klikklak {

/// One ring of the flip book: the items that the teacher has left on, in the order of the full list, and the one
/// that shows. Switching items on and off keeps the shown item while it stays on, and else moves to the next one on.
/// A ring switched all off shows the empty face until it is stepped or switched all on, also once letters are on
/// again.
class LetterRing {
public:
    /// The full list, the blank item first.
    explicit LetterRing(QStringList full = {QString()});

    const QStringList& full() const { return _full; }
    /// The items that are on, in the order of the full list.
    QStringList items() const;
    bool empty() const;
    bool isOn(int fullIndex) const { return _on.at(std::size_t(fullIndex)); }
    /// The index in items() of the shown item; 0 when the ring is empty.
    int position() const;
    /// The shown item, or a single space when the ring is empty or shows the empty face.
    QString shown() const;
    bool showsEmptyFace() const { return empty() || _blank; }

    void next();
    void previous();
    void setOn(int fullIndex, bool on);
    void setAll(bool on);
    /// From a document: the items that are on, and the index in that list of the shown one, bounded into it.
    void restore(const QStringList& items, int position);

private:
    int step(int from, int direction) const;

    QStringList _full;
    std::vector<bool> _on;
    /// The index in the full list of the item shown, or of the one shown last while the ring is empty.
    int _shown = 0;
    bool _blank = false;
};

} // namespace vistrel::klikklak
