// Numoral — resources by name.
#include "named_resources.h"

#include <QDir>
#include <QFile>

namespace numoral {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

QByteArray ReadNamedResource(const QString& folder, const QString& name, const QString& suffix) {
    // Resource names are matched with their letter case. The program files its
    // resources under upper-case names, so that spelling is tried first, straight from
    // the resource tree; only a resource filed under another spelling needs the folder's
    // entries compared one by one, which costs far more than reading the picture.
    const QString filed = name.toUpper();
    if (!name.isEmpty() && !name.contains(u'/') && !suffix.contains(u'/') &&
        filed.compare(name, Qt::CaseInsensitive) == 0) {
        if (QByteArray data = ReadAll(folder + u'/' + filed + suffix); !data.isNull()) return data;
    }
    const QString wanted = name + suffix;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return ReadAll(dir.filePath(entry));
    }
    return {};
}

}  // namespace numoral
