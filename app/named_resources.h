// Numoral — what the program carries inside itself is found by name in any letter case.
#pragma once

#include <QByteArray>
#include <QString>

namespace numoral {

// The bytes of the resource `name` in the resource folder `folder` (such as
// ":/numoral/fonts"), whatever the letter case of either name; empty when there is none.
QByteArray ReadNamedResource(const QString& folder, const QString& name);

}  // namespace numoral
