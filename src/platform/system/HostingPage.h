#pragma once

#include "platform/object/Callback.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vistrel {

class Stage;

/// The page around the program in the web variant: named functions that each side offers the other. In the other
/// variants there is no page and every call does nothing, so callers need not ask first.
class HostingPage {
public:
    using Function = Callback<QJsonValue(const QJsonArray& arguments)>;

    static bool available();
    /// Undefined when there is no page, or the page has no such function.
    static QJsonValue call(const QString& function, const QJsonArray& arguments = {});
    /// Offers the page a function of the program, for as long as its owner lives.
    static void addCallback(const QString& name, const Callback<void(const QJsonArray& arguments)>& callback);
    static void removeCallback(const QString& name);
    /// Sends the page to an http or https address, by a form post if there are fields. False when it does not go.
    static bool navigate(const QString& address, const std::optional<QJsonObject>& postFields = {});

    /// For the host: lets that stage's window be the page, with the user's browser for wherever the page is sent. It
    /// answers "setDocumentTitle", "setFullScreen" and "isInFullScreen".
    static void attach(const Ref<Stage>& stage);
    /// For the host: adds a function to the page, or replaces one.
    static void define(const QString& name, const Function& function);
    /// For the host: calls what the program offered through addCallback().
    static void callProgram(const QString& name, const QJsonArray& arguments = {});
};

} // namespace vistrel
