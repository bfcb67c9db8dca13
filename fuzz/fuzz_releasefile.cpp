// Box release file: whatever lies in "kessa14-release" on the box, the controller's
// reader ends at once with the tokens before and after "release", and the version
// query built from them is one JSON object with exactly "product" and "version".
#include "kessafuzzinput.h"

#include "kessapcboxsync.h"
#include "kessaversionchecker.h"
#include "volumeinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The reader reads no more of a file than this; a larger one holds no version.
const size_t kReadLimit = 4096;

QString s_box;
KessaPCBoxSync *s_sync = nullptr;
QString s_releasePath;

void writeRelease(const uint8_t *data, size_t size)
{
    QFile file(s_releasePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        kessaFuzzFail("cannot write the release file");
}

// What the query carries of a text: the body is Latin-1.
QString asSent(const QString &text)
{
    return QString::fromLatin1(text.toLatin1());
}

void checkQuery(const QString &product, const QString &version)
{
    const QByteArray body = KessaVersionChecker::requestBody(product, version);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QString::fromLatin1(body).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        kessaFuzzFail("the query is no JSON object");
    const QJsonObject object = document.object();
    if (object.keys() != QStringList({QStringLiteral("product"), QStringLiteral("version")}))
        kessaFuzzFail("the query holds other members than product and version");
    if (!object.value(QStringLiteral("product")).isString() || !object.value(QStringLiteral("version")).isString())
        kessaFuzzFail("a query member is no text");
    if (object.value(QStringLiteral("product")).toString() != asSent(product)
        || object.value(QStringLiteral("version")).toString() != asSent(version))
        kessaFuzzFail("the query changed the product or the version");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kessaFuzzStart("release file");
    // Lives for the process: libFuzzer never returns from its loop.
    new QCoreApplication(*argc, *argv);
    s_box = QDir(kessaFuzzFolder()).filePath(QStringLiteral("box"));
    if (!QDir().mkpath(s_box))
        kessaFuzzFail("no temporary box folder");
    s_releasePath = QDir(s_box).filePath(QStringLiteral("kessa14-release"));
    VolumeInfo::setTestVolumes({{s_box, QStringLiteral("KES box")}});
    s_sync = new KessaPCBoxSync;
    QEventLoop loop;
    QObject::connect(s_sync, &KessaPCBoxSync::scanDone, &loop, &QEventLoop::quit);
    if (!s_sync->scanForBox(QStringLiteral("KES")))
        kessaFuzzFail("the box scan was refused");
    loop.exec();
    if (s_sync->getBoxDriveInfo().boxPath != s_box)
        kessaFuzzFail("the scan did not find the temporary box");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeRelease(data, size);
    QString product = QStringLiteral("stale");
    QString version = QStringLiteral("stale");
    const bool result = s_sync->getBoxVersion(product, version);
    if (result != (!product.isEmpty() && !version.isEmpty()))
        kessaFuzzFail("the result disagrees with the texts read");
    if (size > kReadLimit && (result || !product.isNull() || !version.isNull()))
        kessaFuzzFail("a file over the limit gave a version");
    if (version.contains(QLatin1Char(' ')))
        kessaFuzzFail("the version holds a blank");
    if (product.split(QLatin1Char(' ')).contains(QStringLiteral("release")))
        kessaFuzzFail("the product holds the separating word");
    checkQuery(product, version);
    return 0;
}
