/*
 * Gives the money tests one vocabulary for a placed tool: open or reopen it, drag money out of its
 * wallet, and read its texts, price and pieces. The host and tool members are shared by all the
 * helpers, so open must come first. Helpers look things up anew at each call, so they follow the
 * tool after a reopening.
 */
#pragma once

#include "boardSupport/ToolTest.h"
#include "platform/text/TextField.h"
#include "tools/geld/MoneyKit.h"

namespace vistrel {

/// A money tool on the board, and the coins and notes of its wallet.
class MoneyToolTest : public ToolTest {
protected:
    void open(int id)
    {
        host = placeTool(id);
        tool = host->tool().as<MoneyKit>();
        advance(2s);
    }
    void reopenTool()
    {
        // Both members must be replaced together, or the helpers would go on reading the tool that
        // was closed.
        host = reopen(host);
        tool = host->tool().as<MoneyKit>();
        advance(1s);
    }
    QString text(const QString& name) const
    {
        const auto field = tool->scene->find<TextField>(name);
        // A missing field gives a visible marker, so it cannot pass for an empty one.
        return field ? field->text().replace(TextField::LINE_BREAK, '\n') : QString("(none)");
    }
    QString price() const
    {
        // The price tag is known by the prodPrijs field inside it; a tool without one gives an
        // empty string.
        for (const auto& child : tool->scene->children())
            if (const auto clip = child.as<MovieClip>(); clip && clip->find("prodPrijs"))
                return clip->find<TextField>("prodPrijs")->text();
        return {};
    }
    Ref<MovieClip> products() const { return tool->scene->find<MovieClip>("producten"); }
    QPointF onStage(const Ref<DisplayObject>& object) const { return object->localToGlobal({0, 0}); }
    Ref<DisplayObject> entry(const QString& name) const
    {
        return tool->scene->find("geld_wisselen_vistrel_assets_" + name);
    }
    QPointF counterAt(double x, double y) const { return tool->counter->localToGlobal({x, y}); }
    /// Drags a coin or note out of the wallet and lets it go there.
    void pay(const QString& name, QPointF to)
    {
        drag(onStage(entry(name)), to, 4);
        advance(1s);
    }
    std::vector<Ref<MoneyPiece>> pieces() const
    {
        std::vector<Ref<MoneyPiece>> found;
        // Pieces are listed in child order, so the last one lies on top.
        for (const auto& child : tool->tray->children())
            if (const auto piece = child.as<MoneyPiece>())
                found.push_back(piece);
        return found;
    }
    Ref<DisplayObject> onOff(int index = 0) const
    {
        std::vector<Ref<DisplayObject>> found;
        for (const auto& child : tool->scene->children())
            if (const auto clip = child.as<MovieClip>(); clip && clip->find("prijs"))
                found.push_back(clip->find("onOff"));
        // An index with no register behind it throws here.
        return found.at(std::size_t(index));
    }

    Ref<StageObjectTool> host;
    Ref<MoneyKit> tool;
};

} // namespace vistrel
