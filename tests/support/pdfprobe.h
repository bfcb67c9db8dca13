#ifndef PDFPROBE_H
#define PDFPROBE_H

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Reads a printed PDF through poppler's command-line tools (pdfinfo, pdftotext,
// pdfimages), so tests check what a reader of the file sees. Page numbers start at 1,
// lengths are in points.
class PdfProbe
{
public:
    struct Image
    {
        int page;
        int width; // pixels stored in the file
        int height;
        int xPpi; // pixels per inch as drawn on the page
        int yPpi;
    };

    struct Word
    {
        QString text;
        QRectF box;
    };

    explicit PdfProbe(const QString &path);

    int pageCount() const;
    QSizeF pageSize(int page = 1) const;
    // The page's text with its layout kept: words of one line stay on one line.
    QString pageText(int page) const;
    QList<Word> pageWords(int page) const;
    QList<Image> images() const;
    // The page as pdftoppm draws it, at the given resolution.
    QImage renderPage(int page, int dpi) const;
    // Extracts the images as PNG files into folder and returns their paths in order.
    QStringList extractImages(const QString &folder) const;

private:
    static QString run(const QString &program, const QStringList &arguments);

    QString m_path;
};

#endif // PDFPROBE_H
