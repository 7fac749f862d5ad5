#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class CountingRack;
class SimpleButton;

/// A counting rack of two strings of ten beads, and one of ten strings. Two buttons switch between them, and the rack
/// that is put away keeps its beads.
class RekenrekDocClass_294 final : public ToolAppBase {
public:
    RekenrekDocClass_294();

    QString saveState() override;
    void destroy() override;
    QRectF getFixedBounds() const override { return {0, 0, 680, 535}; }

    const Ref<CountingRack>& rekenrekTwee() const { return _rekenrekTwee; }
    const Ref<CountingRack>& rekenrekTien() const { return _rekenrekTien; }
    const Ref<SimpleButton>& twoButton() const { return _btRekTwee; }
    const Ref<SimpleButton>& tenButton() const { return _btRekTien; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void showRack(MouseEvent& event, bool ten);

    Ref<CountingRack> _rekenrekTwee;
    Ref<CountingRack> _rekenrekTien;
    Ref<SimpleButton> _btRekTwee;
    Ref<SimpleButton> _btRekTien;
    bool _stateApplied = false;
};

} // namespace vistrel
