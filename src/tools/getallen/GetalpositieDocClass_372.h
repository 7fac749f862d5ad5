#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class TextField;
class ZdButton;

/// A place-value chart of empty columns headed by their places: whole numbers left of a boundary and, where the
/// language names them, decimals to its right. Arrows add or take away a column at the outer end of each side.
class GetalpositieDocClass_372 : public ToolAppBase {
public:
    GetalpositieDocClass_372();

    QString saveState() override;
    void destroy() override;

    int leftColumns() const { return _currentColLeft; }
    int rightColumns() const { return _currentColRight; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    Ref<ZdButton> button(const char* icon, double x, const char* name, int side, int delta);
    void change(int side, int delta);
    void generateColumn();
    void createPanel(const Ref<Sprite>& panel, const QString& title, double x, double width);
    void updateButtons();
    double boundary() const;

    QStringList _arrayTitleLeft;
    QStringList _arrayTitleRight;
    int _currentColLeft = 0;
    int _currentColRight = 0;
    bool _commaValues = false;
    /// The size at which every title of the chart fits its header.
    double _titleSize = 0;
    std::vector<std::pair<Ref<TextField>, QString>> _titles;
    Ref<Sprite> _leftPanel;
    Ref<Sprite> _rightPanel;
    Ref<ZdButton> _prevButton1, _nextButton1, _prevButton2, _nextButton2;
    QJsonObject _loaded;
};

/// The chart with decimal places.
class GetalpositieKommaDocClass_373 final : public GetalpositieDocClass_372 {};

} // namespace vistrel
