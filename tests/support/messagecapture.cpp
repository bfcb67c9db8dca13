/*
 * Collects Qt messages in the newest living capture. Captures form a stack linked through m_outer,
 * with s_current at its top, so they have to be destroyed in reverse order of creation. One mutex
 * guards the stack and all message lists, since the handler may run on any thread.
 */
#include "messagecapture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace {
QMutex s_mutex;
MessageCapture *s_current = nullptr;
}

MessageCapture::MessageCapture()
{
    QMutexLocker lock(&s_mutex);
    m_outer = s_current;
    s_current = this;
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    QMutexLocker lock(&s_mutex);
    qInstallMessageHandler(m_previous);
    s_current = m_outer;
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Messages may come from worker threads.
    QMutexLocker lock(&s_mutex);
    // The category may be null, so an empty string takes its place.
    if (s_current)
        s_current->m_messages.append({type, QString::fromLatin1(context.category ? context.category : ""), text,
                                     QThread::currentThread()});
}

QList<MessageCapture::Message> MessageCapture::messages() const
{
    QMutexLocker lock(&s_mutex);
    return m_messages;
}

QStringList MessageCapture::texts() const
{
    QStringList result;
    // No lock here: messages() takes it and returns a copy. The mutex is not recursive, so locking
    // it here as well would deadlock.
    for (const Message &m : messages())
        result << m.text;
    return result;
}

QStringList MessageCapture::texts(QtMsgType type) const
{
    QStringList result;
    for (const Message &m : messages()) {
        if (m.type == type)
            result << m.text;
    }
    return result;
}

bool MessageCapture::contains(const QString &text) const
{
    return texts().contains(text);
}

void MessageCapture::clear()
{
    QMutexLocker lock(&s_mutex);
    m_messages.clear();
}
