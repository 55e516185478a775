// Numoral — what the program carries inside itself is found by name in any letter case.
#pragma once

#include <QByteArray>
#include <QString>

namespace numoral {

// The bytes of the resource `name` in the resource folder `folder` (such as
// ":/numoral/fonts"), whatever the letter case of either name; empty when there is none.
// A `suffix` (such as "@2x") follows the name as it is filed, in its own letter case.
QByteArray ReadNamedResource(const QString& folder, const QString& name,
                             const QString& suffix = {});

}  // namespace numoral
