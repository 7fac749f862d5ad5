/*
 * Takes a new UUID from Qt and writes it without braces.
 */
#include "core/util/data/GUID.h"

#include <QUuid>

namespace vistrel {

QString GUID::create()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace vistrel
