#pragma once

#include "widgets/ui/lists/ZdListItem.h"

namespace vistrel {

/// A row of a list of results: a name (`text`) at the left and what belongs to it (`title`) at the right, both as
/// plain text on one line of 205 by 20. A name too long for its room is shown shortened, with "…".
class ZdListItemData final : public ZdListItem {
public:
    static constexpr QSizeF SIZE{205, 20};

    ZdListItemData(QSizeF size, int index, const ListItemData& data);

    QString text() const override;
    void setText(const QString& text) override;
    /// The right-hand text.
    QString data() const;
    /// The name as the row shows it.
    QString shownText() const;

private:
    void draw(State state) override;
    void showName();

    QString _fullName;
    Ref<TextField> _name;
    Ref<TextField> _data;
};

} // namespace vistrel
