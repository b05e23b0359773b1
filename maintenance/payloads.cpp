#include "maintenance/payloads.h"

#include <QFile>
#include <QtEndian>

// The resources are compiled into this static library; naming their initialiser here makes the
// linker keep it in whatever module links the maintenance subsystem.
static void initPatchResources() { Q_INIT_RESOURCE(maintenance); }

namespace tarnwick {

namespace {
const char *const kPayloadNames[kPayloadCount] = {"shared", "001", "002", "003", "004", "005", "006",
                                                  "007",    "008", "009", "010", "011", "items", "single"};
constexpr int kCountBytes = 4;
}

QByteArray carriedPayload(int i)
{
    if (i < 0 || i >= kPayloadCount)
        return QByteArray();
    initPatchResources();
    QFile file(QStringLiteral(":/tarnwick/patches/") + QLatin1String(kPayloadNames[i]) + QStringLiteral(".payload"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray stored = file.readAll();
    if (stored.size() <= kCountBytes)
        return QByteArray();
    const int length = stored.size() - kCountBytes;
    if (qFromLittleEndian<quint32>(stored.constData() + length) != quint32(length))
        return QByteArray();
    return stored.left(length);
}

} // namespace tarnwick
