#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class TopoController;

/// A topography tool: the engine with one country's map, and the categories, names and map type that it shows
/// first. The tools differ only by their data folders and this row.
class TopoCountryDocClass final : public ToolAppBase {
public:
    struct Row {
        /// A stored state replaces the starting choices, else it comes once, over them.
        bool stateReplacesChoices = false;
        std::vector<int> selected;
        std::vector<int> applied;
        bool names = false;
        /// The names of the capitals show whatever the names box says.
        bool capitalNames = true;
        bool fade = true;
    };

    explicit TopoCountryDocClass(Row row);

    Ref<TopoController> engine() const { return _engine; }
    QString saveState() override;
    bool asking() const override;
    QString stateBeforeQuestion() override;
    void activateListeners(bool state) override;
    void destroy() override;

protected:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;

private:
    void setStartingChoices();
    /// Whether the object is a state of the engine at all.
    static bool isEngineState(const QJsonObject& state);

    Row _row;
    Ref<TopoController> _engine;
    bool _stateApplied = false;
};

} // namespace vistrel
