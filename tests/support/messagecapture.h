#ifndef MESSAGECAPTURE_H
#define MESSAGECAPTURE_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QThread;

// Collects the debug, warning and critical messages written while it lives, with
// their type and category, instead of printing them. Captures nest: the newest
// one receives, and the previous handler is restored on destruction.
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
        QThread *thread; // the thread that wrote it
    };

    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QList<Message> messages() const;
    // The texts of all messages, or of one type only.
    QStringList texts() const;
    QStringList texts(QtMsgType type) const;
    bool contains(const QString &text) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QList<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
    MessageCapture *m_outer = nullptr;
};

#endif // MESSAGECAPTURE_H
