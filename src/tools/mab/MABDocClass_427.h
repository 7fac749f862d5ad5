#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

#include <optional>

namespace vistrel {

class LanguageObject;
class MABViewController;
class ZdLabelSizeColor;

/// Base-ten blocks: the class lays ones, tens, hundreds and thousands from a supply into a work area, freely or in
/// practices of counting, laying and solving sums that end on a list of what was right.
class MABDocClass_427 final : public ToolAppBase {
public:
    static constexpr int VERSION = 1;

    MABDocClass_427();

    const Ref<LanguageObject>& language() const { return lang; }
    QString text(const char* key) const;
    const Ref<Sprite>& menu() const { return _menu; }
    double menuRightPosition() const { return getMenuRightPosition(); }
    Ref<MABViewController> controller() const { return _controller; }

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    Ref<ZdLabelSizeColor> _title;
    Ref<MABViewController> _controller;
};

} // namespace vistrel
