#ifndef FIFOBOUND_H
#define FIFOBOUND_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Bounds a case that reads where a FIFO stands: code that opens the FIFO to read
// waits for a writer, so once the bound has passed a helper thread opens it as
// one (and closes it again), which ends that wait whatever the code does. The
// case ends its reading with done() and asks wasWritten(): true means the code
// under test waited for the FIFO.
//     FifoBound bound(path);
//     ... code that must not wait ...
//     bound.done();
//     QVERIFY(!bound.wasWritten());
class FifoBound
{
public:
    explicit FifoBound(const QString &fifo, std::chrono::seconds bound = std::chrono::seconds(20))
        : m_fifo(QFile::encodeName(fifo))
        , m_thread([this, bound] { watch(bound); })
    {
    }
    ~FifoBound() { done(); }
    FifoBound(const FifoBound &) = delete;
    FifoBound &operator=(const FifoBound &) = delete;

    void done()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_returned.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }
    bool wasWritten() const { return m_written; }

private:
    void watch(std::chrono::seconds bound)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_returned.wait_for(lock, bound, [this] { return m_done; }))
            return;
        m_written = true;
        // Read and write: an open that waits for no reader.
        const int fd = ::open(m_fifo.constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }

    QByteArray m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    bool m_done = false;
    bool m_written = false;
    std::thread m_thread;
};

#endif // FIFOBOUND_H
