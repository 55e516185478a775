// Numoral — resources by name.
#include "named_resources.h"

#include <QDir>
#include <QFile>

namespace numoral {

QByteArray ReadNamedResource(const QString& folder, const QString& name) {
    // Resource names are matched with their letter case, so the folder's entries are
    // compared one by one without it.
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        QFile file(dir.filePath(entry));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }
    return {};
}

}  // namespace numoral
