/*
 * Loads figure descriptions from JSON files, in a chosen folder or the compiled-in resource, and
 * caches them in one module-wide state. The index is read whole on first use, while skeletons and
 * rigs are read singly by name. Each file passes the format check in readFile, then row readers
 * validate its fields before the result is stored, so a caller gets a complete description or
 * null, and an empty list for a bad index. Calling setFolder discards what was read, which
 * invalidates pointers handed out earlier.
 */
#include "dzfiguredata.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <cmath>
#include <memory>

// The compiled-in data; registered here too so that a static build of the library finds it.
static void initFigureResources()
{
    static bool done = false;
    if (!done) {
        // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands at
        // global scope.
        Q_INIT_RESOURCE(figures);
        done = true;
    }
}

namespace {

constexpr int kFormat = 1;

// Module state: where the files are read from and what has been read. A failed read is kept
// as a null entry so that it is warned about once.
struct FigureDataModule {
    QString folder; // empty: the compiled-in resource
    bool indexRead = false;
    QVector<DzFigureEntryData> entries;
    // The shared pointers keep each description at a fixed address when the hash grows, so the raw
    // pointers given to callers stay valid until setFolder().
    QHash<QString, std::shared_ptr<const DzFigureSkeletonData>> skeletons;
    QHash<QString, std::shared_ptr<const DzFigureRigData>> rigs;
};
FigureDataModule g_data;

QString pathOf(const QString &file)
{
    return (g_data.folder.isEmpty() ? QStringLiteral(":/figures") : g_data.folder) + QLatin1Char('/') + file;
}

// The top-level object of a data file of the expected format; an empty object (with a warning)
// when the file is missing, is not JSON or has another format.
QJsonObject readFile(const QString &file)
{
    initFigureResources();
    QFile in(pathOf(file));
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning("DzFigureFactory: cannot read %s", qPrintable(in.fileName()));
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning("DzFigureFactory: %s is not a JSON object (%s at %d)", qPrintable(in.fileName()),
                 qPrintable(error.errorString()), error.offset);
        return {};
    }
    // A missing or non-numeric format reads as 0 and is refused here as well.
    if (doc.object().value(QLatin1String("format")).toInt() != kFormat) {
        qWarning("DzFigureFactory: %s has an unknown format", qPrintable(in.fileName()));
        return {};
    }
    return doc.object();
}

bool isFiniteNumber(const QJsonValue &v) { return v.isDouble() && std::isfinite(v.toDouble()); }

bool readVec3(const QJsonValue &v, DzVec3 &out)
{
    // A value that is not an array becomes an empty one, so the size test rejects it too.
    const QJsonArray a = v.toArray();
    if (a.size() != 3 || !isFiniteNumber(a[0]) || !isFiniteNumber(a[1]) || !isFiniteNumber(a[2]))
        return false;
    out = DzVec3(float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble()));
    return true;
}

bool readOrder(const QJsonValue &v, DzRotationOrder &out)
{
    const QString name = v.toString();
    // Relies on the six orders being numbered 0 to 5; the text must match toString() exactly,
    // including case.
    for (int i = 0; i < 6; ++i) {
        if (name == QLatin1String(DzRotationOrder(i).toString())) {
            out = DzRotationOrder(i);
            return true;
        }
    }
    return false;
}

// A [min, max] pair with min <= max.
bool readRange(const QJsonValue &v, float &mn, float &mx)
{
    const QJsonArray a = v.toArray();
    // The ends are compared as doubles, before narrowing. Equal ends pass, so [0, 0] is a valid
    // range holding a single value.
    if (a.size() != 2 || !isFiniteNumber(a[0]) || !isFiniteNumber(a[1]) || a[0].toDouble() > a[1].toDouble())
        return false;
    mn = float(a[0].toDouble());
    mx = float(a[1].toDouble());
    return true;
}

// A row is [name, parent, origin, rotation order, limits, clamped], and all six cells are
// required. An empty parent marks a root bone. On false the bone may be half filled and must be
// dropped.
bool readBone(const QJsonValue &v, DzFigureBoneData &bone)
{
    const QJsonArray row = v.toArray();
    if (row.size() != 6 || !row[0].isString() || !row[1].isString() || !row[5].isBool())
        return false;
    bone.name = row[0].toString();
    bone.parent = row[1].toString();
    bone.clamped = row[5].toBool();
    // One [min, max] pair for each of the three axes.
    const QJsonArray limits = row[4].toArray();
    if (bone.name.isEmpty() || !readVec3(row[2], bone.origin) || !readOrder(row[3], bone.order) || limits.size() != 3)
        return false;
    for (int axis = 0; axis < 3; ++axis)
        if (!readRange(limits[axis], bone.limits[axis][0], bone.limits[axis][1]))
            return false;
    return true;
}

// Reads every row of rows with read() into out; false (with a warning) at the first bad row.
template <typename T, typename Read>
bool readRows(const QJsonArray &rows, const QString &file, const char *what, Read read, QVector<T> &out)
{
    out.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        T item;
        // A half-filled item is not appended, but earlier good rows remain in out; the callers
        // discard them by returning null for the whole file.
        if (!read(rows[i], item)) {
            qWarning("DzFigureFactory: %s: %s %d is malformed", qPrintable(file), what, i);
            return false;
        }
        out.append(item);
    }
    return true;
}

std::shared_ptr<const DzFigureSkeletonData> readSkeleton(const QString &name)
{
    const QString file = QStringLiteral("skeleton_%1.json").arg(name);
    const QJsonObject top = readFile(file);
    if (top.isEmpty())
        return nullptr;
    auto data = std::make_shared<DzFigureSkeletonData>();
    const QJsonValue limit = top.value(QLatin1String("translationLimit"));
    // A missing limit is not a number and fails here; zero is accepted.
    if (!isFiniteNumber(limit) || limit.toDouble() < 0.0) {
        qWarning("DzFigureFactory: %s: bad translation limit", qPrintable(file));
        return nullptr;
    }
    data->translationLimit = float(limit.toDouble());
    if (!readRows(top.value(QLatin1String("bones")).toArray(), file, "bone", readBone, data->bones))
        return nullptr;
    // Parents come before their children, so that each bone can be hung at once.
    QSet<QString> seen;
    for (const DzFigureBoneData &bone : qAsConst(data->bones)) {
        // The name is added to seen after this test, so a bone naming itself as parent fails, and
        // so does a cycle. With rows A (no parent) then B under A both pass; with B first, A is
        // not yet in seen and the skeleton is refused.
        if (seen.contains(bone.name) || (!bone.parent.isEmpty() && !seen.contains(bone.parent))) {
            qWarning("DzFigureFactory: %s: bone %s is repeated or comes before its parent", qPrintable(file),
                     qPrintable(bone.name));
            return nullptr;
        }
        seen.insert(bone.name);
    }
    return data;
}

// A row is [name, min, max, default, morph].
bool readControl(const QJsonValue &v, DzFigureControlData &control)
{
    const QJsonArray row = v.toArray();
    if (row.size() != 5 || !row[0].isString() || !isFiniteNumber(row[3]) || !row[4].isBool())
        return false;
    control.name = row[0].toString();
    control.defaultValue = float(row[3].toDouble());
    control.morph = row[4].toBool();
    // Packs the two separate cells into a pair so that readRange can apply its finite and ordering
    // checks.
    QJsonArray range;
    range.append(row[1]);
    range.append(row[2]);
    return !control.name.isEmpty() && readRange(range, control.min, control.max);
}

// A row is [target, target channel, driver, driver channel, scalar]. The channels may be empty
// strings, but target and driver may not.
bool readLink(const QJsonValue &v, DzFigureLinkData &link)
{
    const QJsonArray row = v.toArray();
    if (row.size() != 5 || !row[0].isString() || !row[1].isString() || !row[2].isString() || !row[3].isString() ||
        !isFiniteNumber(row[4]))
        return false;
    link.target = row[0].toString();
    link.targetChannel = row[1].toString();
    link.driver = row[2].toString();
    link.driverChannel = row[3].toString();
    link.scalar = row[4].toDouble();
    return !link.target.isEmpty() && !link.driver.isEmpty();
}

std::shared_ptr<const DzFigureRigData> readRig(const QString &name)
{
    const QString file = QStringLiteral("rig_%1.json").arg(name);
    const QJsonObject top = readFile(file);
    if (top.isEmpty())
        return nullptr;
    auto data = std::make_shared<DzFigureRigData>();
    // An absent array reads as empty, so a rig may have controls without links or the reverse.
    if (!readRows(top.value(QLatin1String("controls")).toArray(), file, "control", readControl, data->controls) ||
        !readRows(top.value(QLatin1String("links")).toArray(), file, "link", readLink, data->links))
        return nullptr;
    return data;
}

bool readEntry(const QJsonValue &v, DzFigureEntryData &entry)
{
    const QJsonObject o = v.toObject();
    entry.name = o.value(QLatin1String("name")).toString();
    // The label falls back to the name when the file gives none.
    entry.label = o.value(QLatin1String("label")).toString(entry.name);
    const QString type = o.value(QLatin1String("type")).toString();
    entry.isProp = type == QLatin1String("prop");
    entry.skeleton = o.value(QLatin1String("skeleton")).toString();
    entry.rig = o.value(QLatin1String("rig")).toString();
    for (const QJsonValue &name : o.value(QLatin1String("withoutControls")).toArray())
        entry.withoutControls.append(name.toString());
    // A prop can do without a skeleton; a figure must name one, and a type other than these two is
    // refused.
    if (entry.name.isEmpty() || (!entry.isProp && (type != QLatin1String("figure") || entry.skeleton.isEmpty())))
        return false;
    if (!readVec3(o.value(QLatin1String("origin")), entry.origin) ||
        !readOrder(o.value(QLatin1String("rotationOrder")), entry.order))
        return false;
    const QJsonValue box = o.value(QLatin1String("box"));
    // The box is optional: without one the entry is accepted and its box is left untouched.
    if (box.isUndefined())
        return true;
    const QJsonArray corners = box.toArray();
    DzVec3 mn, mx;
    if (corners.size() != 2 || !readVec3(corners[0], mn) || !readVec3(corners[1], mx))
        return false;
    // Including both corners sorts them on each axis: (1, 0, 0) and (0, 2, 0) give min (0, 0, 0)
    // and max (1, 2, 0).
    entry.box.include(mn);
    entry.box.include(mx);
    return true;
}

void readIndex()
{
    // Set before reading, so a failed index is not read and warned about again on each call.
    g_data.indexRead = true;
    const QJsonObject top = readFile(QStringLiteral("figures.json"));
    const QJsonArray figures = top.value(QLatin1String("figures")).toArray();
    // Collected locally first: one malformed entry leaves the shared list empty instead of partly
    // filled.
    QVector<DzFigureEntryData> entries;
    for (int i = 0; i < figures.size(); ++i) {
        DzFigureEntryData entry;
        if (!readEntry(figures[i], entry)) {
            qWarning("DzFigureFactory: figures.json: entry %d is malformed", i);
            return;
        }
        entries.append(entry);
    }
    g_data.entries = entries;
}

// The cached value for name, read with read() on first use.
template <typename T, typename Read>
const T *cached(QHash<QString, std::shared_ptr<const T>> &cache, const QString &name, Read read)
{
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, read(name));
    return it.value().get();
}

} // namespace

namespace DzFigureData {

const QVector<DzFigureEntryData> &entries()
{
    if (!g_data.indexRead)
        readIndex();
    return g_data.entries;
}

const DzFigureEntryData *findEntry(const QString &name)
{
    // If a name occurs twice, the earlier entry wins.
    for (const DzFigureEntryData &entry : entries())
        if (entry.name == name)
            return &entry;
    return nullptr;
}

const DzFigureSkeletonData *skeleton(const QString &name) { return cached(g_data.skeletons, name, readSkeleton); }

const DzFigureRigData *rig(const QString &name) { return cached(g_data.rigs, name, readRig); }

void setFolder(const QString &folder)
{
    // Resets indexRead and both caches, so the next request reads from the new folder and names
    // that failed before are tried again. An empty folder selects the compiled-in resource.
    g_data = FigureDataModule();
    g_data.folder = folder;
}

} // namespace DzFigureData
