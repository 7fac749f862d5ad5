#pragma once

#include "toolFramework/ToolAppBase.h"

#include <array>

namespace vistrel {

class MaatbekerComponent;
class XRow;
class ZdButton;
class ZdCheckButtonGroup;

/// Two measuring cups of a litre side by side, or one alone, each filled by dragging its level or from its tap, with
/// markings in litres, decilitres, centilitres or millilitres.
class MaatbekerDocClass_418 final : public ToolAppBase {
public:
    MaatbekerDocClass_418();

    QString saveState() override;
    void destroy() override;

private:
    /// The controls under one cup.
    struct Row {
        Ref<XRow> row;
        std::array<Ref<ZdButton>, 4> units;
        Ref<ZdCheckButtonGroup> group;
        Ref<MaatbekerComponent> cup;
    };

    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildRow(Row& row, bool right);
    void setUnit(Row& row, int unit);
    void showCups(int count);
    /// The name of the ticked unit of a row, or none.
    std::optional<QString> checkedUnit(const Row& row, bool right) const;
    void tickStoredUnit(Row& row, const QJsonValue& stored, bool right);

    std::array<Row, 2> _rows;
    Ref<ZdButton> _countButton;
    int _cupsVisible = 2;
    bool _stateApplied = false;
};

} // namespace vistrel
