#ifndef BOXFIXTURE_H
#define BOXFIXTURE_H

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// A box root and a computer data folder in temporary folders, with helpers to lay
// out machine folders and measurement files.
class BoxFixture
{
public:
    QString box() const { return m_box.path(); }
    QString data() const { return m_data.path(); }
    bool isValid() const { return m_box.isValid() && m_data.isValid(); }

    // Writes content to root/relative, creating the folders on the way.
    static QString write(const QString &root, const QString &relative, const QByteArray &content = "x")
    {
        const QString path = QDir(root).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qWarning("cannot write %s", qPrintable(path));
        return QFileInfo(path).absoluteFilePath();
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Names left in a folder, hidden ones included.
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

private:
    QTemporaryDir m_box;
    QTemporaryDir m_data;
};

#endif // BOXFIXTURE_H
