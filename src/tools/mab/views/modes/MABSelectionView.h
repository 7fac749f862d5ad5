#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/mab/models/MABSettings.h"

#include <QJsonObject>

#include <array>
#include <vector>

namespace vistrel {

class MABViewController;
class ZdLabelSizeColor;
class ZdRadioButtonBlock;
class ZdRadioGroup;

/// The start screen of a practice: its mode, highest number, number of exercises, kind of sum, blocks, position
/// scheme and help. The kind of sum and help are offered for solving sums only.
class MABSelectionView final : public Sprite, public virtual IDestroyableComponent {
public:
    MABSelectionView(MABViewController& controller, double width, double height);

    MABSettings generateSettings() const;
    QJsonObject saveState() const;
    /// Outside input: a missing key selects the first item, an index outside its group changes nothing.
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    enum Group { MODE, MAX_VALUE, NR_OF_SUMS, SUM_TYPE, BLOCK_TYPE, POSITION_SCHEME, HELP, GROUPS };

    struct Item {
        QString text;
        const char* picture = nullptr;
        double width = 66;
    };
    /// A group under its label, at the left end of `x`. Gives the right end.
    double addGroup(Group group, const QString& label, const std::vector<Item>& items, double x, double height,
                    double gap, const char* labelPicture = nullptr);
    void modeChanged();
    void placeRow(std::size_t row, double y);

    MABViewController& _controller;
    std::array<Ref<ZdRadioGroup>, GROUPS> _groups;
    std::array<std::vector<Ref<ZdRadioButtonBlock>>, GROUPS> _items;
    /// What each row holds, to show, hide and move it.
    std::array<std::vector<Ref<DisplayObject>>, 4> _rows;
    std::vector<Ref<DisplayObject>> _help;
    Ref<ZdRadioButtonBlock> _lastMaxValue;
};

} // namespace vistrel
