/*
 * Plays an animation by cutting one horizontal strip into equal frames and letting a timer set
 * them in turn as the label's pixmap. init cuts the strip, rewinds and starts the timer, so the
 * animation runs straight after construction or setImage. m_position is the frame to show next.
 */
#include "fnwthrobber.h"

#include "fnwpixmapcache.h"

namespace {
const char kDefaultStrip[] = ":/fnw/graphics/icons/throbber.png";
const int kDefaultFrameCount = 12;
const int kFrameIntervalMs = 100;
} // namespace

FNWThrobber::FNWThrobber(QWidget *parent)
    : FNWTextLabel(parent)
    , m_path(QString::fromLatin1(kDefaultStrip))
    , m_frameCount(kDefaultFrameCount)
{
    setAlignment(Qt::AlignCenter);
    init();
}

FNWThrobber::~FNWThrobber() = default;

void FNWThrobber::setImage(const QString &path, int frames)
{
    m_path = path;
    m_frameCount = frames;
    init();
}

void FNWThrobber::init()
{
    QPixmap strip;
    FNWPixmapCache::load(strip, m_path);
    m_frames.clear();
    // No frames for a count of 0 or less, and no division by it.
    if (m_frameCount > 0) {
        // Integer division drops the remainder: a strip 250 pixels wide with 12 frames gives 20
        // each, and the last 10 columns are not shown.
        const int frameWidth = strip.width() / m_frameCount;
        for (int i = 0; i < m_frameCount; ++i)
            m_frames.append(strip.copy(i * frameWidth, 0, frameWidth, strip.height()));
    }
    m_position = 0;
    // init runs again for each setImage; a second connection would advance two frames per tick.
    connect(&m_timer, &QTimer::timeout, this, &FNWThrobber::slotChangeImage, Qt::UniqueConnection);
    m_timer.setInterval(kFrameIntervalMs);
    m_timer.start();
    slotChangeImage();
}

void FNWThrobber::start()
{
    m_timer.start();
    slotChangeImage();
}

// The last call shows one more frame, so the picture halts on the next one rather than the
// current.
void FNWThrobber::pause()
{
    m_timer.stop();
    slotChangeImage();
}

// Clears the picture but keeps m_position, so start carries on from there.
void FNWThrobber::stop()
{
    m_timer.stop();
    setPixmap(QPixmap());
}

void FNWThrobber::slotChangeImage()
{
    if (m_frames.isEmpty()) {
        setPixmap(QPixmap());
        return;
    }
    if (m_position >= m_frames.size())
        m_position = 0;
    setPixmap(m_frames.at(m_position));
    ++m_position;
}
