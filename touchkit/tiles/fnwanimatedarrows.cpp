/*
 * Drives the opacity of three icons from one time line that runs forward and backward in turn.
 * Each tick goes through valueChanged(), which gives the second and third icon the value of an
 * earlier moment, so they trail the first. setPixmap() decides which icon leads, and the speed
 * sets both the length of a pass and the lags.
 */
#include "fnwanimatedarrows.h"

#include "fnwpixmapcache.h"
#include "ui_fnwanimatedarrows.h"

#include <QTimeLine>

FNWAnimatedArrows::FNWAnimatedArrows(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FNWAnimatedArrows)
    , m_timeLine(new QTimeLine(1000))
{
    m_ui->setupUi(this);
    m_timeLine->setDirection(QTimeLine::Forward);
    m_timeLine->setUpdateInterval(50);
    connect(m_timeLine.get(), &QTimeLine::valueChanged, this, &FNWAnimatedArrows::valueChanged);
    connect(m_timeLine.get(), &QTimeLine::finished, this, &FNWAnimatedArrows::finished);
    // Fills the icon sequences, which hold null pointers until then; valueChanged() below already
    // uses them.
    setPixmap(Normal, Left);
    setTimelineSpeed(Medium);
    valueChanged(0.0);
}

FNWAnimatedArrows::~FNWAnimatedArrows()
{
    m_timeLine->stop();
}

bool FNWAnimatedArrows::getRunning() const
{
    return m_timeLine->state() == QTimeLine::Running;
}

void FNWAnimatedArrows::start()
{
    m_timeLine->setDirection(QTimeLine::Forward);
    m_timeLine->start();
}

void FNWAnimatedArrows::stop()
{
    m_timeLine->stop();
    // QTimeLine::stop() keeps the current time, so the wave is put back to its beginning
    // separately.
    m_timeLine->setCurrentTime(0);
}

void FNWAnimatedArrows::setRunning(bool running)
{
    running ? start() : stop();
}

void FNWAnimatedArrows::setSpeed(Speed speed)
{
    if (speed == m_speed)
        return;
    m_speed = speed;
    if (speed == Stopped)
        stop();
    else
        setTimelineSpeed(speed);
}

void FNWAnimatedArrows::setTimelineSpeed(Speed speed)
{
    switch (speed) {
    case Slow:
        m_timeLine->setDuration(3000);
        m_firstLag = 500;
        m_secondLag = 750;
        break;
    case Medium:
        m_timeLine->setDuration(2000);
        m_firstLag = 250;
        m_secondLag = 500;
        break;
    case Fast:
        m_timeLine->setDuration(1000);
        m_firstLag = 125;
        m_secondLag = 250;
        break;
    // Stopped has no timing of its own, so the last duration and lags stay in place.
    default:
        break;
    }
}

void FNWAnimatedArrows::setDirection(Direction direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    setPixmap(m_size, m_direction);
}

void FNWAnimatedArrows::toggleDirection()
{
    m_direction = m_direction != Right ? Right : Left;
    setPixmap(m_size, m_direction);
}

void FNWAnimatedArrows::setSize(Size size)
{
    if (size == m_size)
        return;
    m_size = size;
    setPixmap(m_size, m_direction);
}

void FNWAnimatedArrows::setPixmap(Size size, Direction direction)
{
    const Sequence leftToRight{m_ui->icon1, m_ui->icon2, m_ui->icon3};
    const Sequence rightToLeft{m_ui->icon3, m_ui->icon2, m_ui->icon1};
    m_forward = direction == Right ? leftToRight : rightToLeft;
    // The mirrored order serves the backward pass. The values fall then and the icon with the
    // largest lag is the dimmest, so the arrow that lit up first also fades first and the wave
    // keeps its direction.
    m_backward = direction == Right ? rightToLeft : leftToRight;

    const QString base = QStringLiteral(":/fnw/graphics/icons/arrow_");
    const QString name = direction == Right ? QStringLiteral("right") : QStringLiteral("left");
    // Small and Left give ":/fnw/graphics/icons/arrow_left_small.png".
    const QString path = size == Small ? QStringLiteral("%1%2_small.png").arg(base, name)
                                       : QStringLiteral("%1%2.png").arg(base, name);
    QPixmap pixmap;
    FNWPixmapCache::load(pixmap, path);
    for (FNWPixmap *icon : leftToRight)
        icon->setPixmap(pixmap);
}

void FNWAnimatedArrows::valueChanged(qreal value)
{
    const Sequence &sequence =
        m_timeLine->direction() == QTimeLine::Backward ? m_backward : m_forward;
    const int time = m_timeLine->currentTime();
    sequence[0]->setOpacity(value);
    // At 1000 ms on Medium the second icon gets the value of 750 ms and the third that of 500 ms.
    // Times below 0 count as 0, so both wait at the start of a forward pass.
    sequence[1]->setOpacity(m_timeLine->valueForTime(time - m_firstLag));
    sequence[2]->setOpacity(m_timeLine->valueForTime(time - m_secondLag));
}

void FNWAnimatedArrows::finished()
{
    // Turning round at each end keeps the wave going until stop(). The time line is started
    // directly because start() would set it to forward again.
    m_timeLine->toggleDirection();
    m_timeLine->start();
}
