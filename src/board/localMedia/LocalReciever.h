#pragma once

#include "platform/object/Object.h"

#include <QStringList>

class QImage;

namespace vistrel {

class LocalConnection;
class Vistrel;

/// Lets the user's other programs hand over a picture, a document or one page object, whole or in pieces. The page
/// parameter "trustedSenders", executables joined by colons, limits which of them may.
class LocalReciever final : public virtual Object {
public:
    static constexpr auto NAME = "vistLC";

    /// If another copy of the program holds the name, this one receives nothing.
    explicit LocalReciever(Vistrel& mainApp);
    ~LocalReciever() override;

private:
    void called(const QString& operation, const QStringList& arguments);
    void receive(const QString& operation, const QString& payload);
    void placePicture(const QImage& picture);
    void offerDocument(const QString& text);

    Vistrel& _mainApp;
    Ref<LocalConnection> _connection;
    QString _pieces;
};

} // namespace vistrel
