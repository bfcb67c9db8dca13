/*
 * Runs a poppler tool for each question and parses what it prints or loads the PNG files it
 * writes. Nothing is cached, so a call starts a new process and sees the PDF as it is at that
 * moment. A failed run gives empty output, which the text parsers turn into 0, an empty size or an
 * empty list, with only a warning to tell why.
 */
#include "pdfprobe.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

PdfProbe::PdfProbe(const QString &path)
    : m_path(path)
{
}

QString PdfProbe::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Covers a program that cannot start, one still running after 60 seconds and one that reports
    // an error.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfProbe::pageCount() const
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(run(QStringLiteral("pdfinfo"), {m_path})).captured(1).toInt();
}

QSizeF PdfProbe::pageSize(int page) const
{
    const QString page_ = QString::number(page);
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), page_, QStringLiteral("-l"), page_, m_path});
    // Given a page range, pdfinfo names the page in the line: "Page 1 size: 595.28 x 841.89 pts"
    // gives 595.28 by 841.89.
    const QRegularExpression size(QStringLiteral("^Page\\s+%1 size:\\s+([\\d.]+) x ([\\d.]+) pts").arg(page),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = size.match(info);
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QString PdfProbe::pageText(int page) const
{
    const QString page_ = QString::number(page);
    // The closing "-" sends the text to standard output instead of a file.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), page_,
                                             QStringLiteral("-l"), page_, m_path, QStringLiteral("-")});
}

QList<PdfProbe::Word> PdfProbe::pageWords(int page) const
{
    const QString page_ = QString::number(page);
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), page_,
                                                           QStringLiteral("-l"), page_, m_path, QStringLiteral("-")}));
    QList<Word> words;
    while (!xml.atEnd()) {
        // A parse error also makes atEnd() true, so broken or empty output ends the loop.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        // Taken before readElementText(), which moves the reader on to the end tag.
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
        const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
        words << Word{xml.readElementText(), QRectF(topLeft, bottomRight)};
    }
    return words;
}

QList<PdfProbe::Image> PdfProbe::images() const
{
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    QList<Image> images;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_path}).split('\n');
    // Skips the column titles and the dashed line below them.
    for (const QString &line : lines.mid(2)) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        // Object and ID are two columns, which puts x-ppi in field 12 and y-ppi in field 13. Masks
        // are listed with types of their own and dropped here.
        if (f.size() < 14 || f.at(2) != QLatin1String("image"))
            continue;
        images << Image{f.at(0).toInt(), f.at(3).toInt(), f.at(4).toInt(), f.at(12).toInt(), f.at(13).toInt()};
    }
    return images;
}

QImage PdfProbe::renderPage(int page, int dpi) const
{
    QTemporaryDir folder;
    const QString page_ = QString::number(page);
    const QString prefix = folder.filePath(QStringLiteral("page"));
    // With -singlefile the name is exactly page.png, without a page number.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                     QString::number(dpi), QStringLiteral("-f"), page_, QStringLiteral("-l"), page_,
                                     m_path, prefix});
    // Loaded into memory here, before folder deletes itself and the file.
    return QImage(prefix + QStringLiteral(".png"));
}

QStringList PdfProbe::extractImages(const QString &folder) const
{
    run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), m_path, folder + QStringLiteral("/image")});
    QStringList paths;
    // Numbered names such as image-000.png sort in extraction order. Matching files already in
    // folder would be listed too, so it should start out empty.
    const QStringList names = QDir(folder).entryList({QStringLiteral("image-*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        paths << folder + '/' + name;
    return paths;
}
