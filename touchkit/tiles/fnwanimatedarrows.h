#ifndef FNWANIMATEDARROWS_H
#define FNWANIMATEDARROWS_H

#include "qdfenwawidgets_export.h"

#include <QWidget>

#include <array>
#include <memory>

class FNWPixmap;
class QTimeLine;
namespace Ui {
class FNWAnimatedArrows;
}

// Three arrows that brighten one after the other like a wave running in the
// arrow direction; the wave runs faster for a larger flow. Callers start it.
class QD_FENWAWIDGETS_EXPORT FNWAnimatedArrows : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Direction direction READ getDirection WRITE setDirection)
    Q_PROPERTY(Size arrowSize READ getSize WRITE setSize)
    Q_PROPERTY(Speed speed READ getSpeed WRITE setSpeed)
    Q_PROPERTY(bool running READ getRunning WRITE setRunning)

public:
    enum Direction { Right = 0, Left = 1 };
    Q_ENUM(Direction)
    enum Size { Normal = 0, Small = 1 };
    Q_ENUM(Size)
    enum Speed { Stopped = 0, Slow = 1, Medium = 2, Fast = 3 };
    Q_ENUM(Speed)

    explicit FNWAnimatedArrows(QWidget *parent = nullptr);
    ~FNWAnimatedArrows() override;

    Direction getDirection() const { return m_direction; }
    Size getSize() const { return m_size; }
    Speed getSpeed() const { return m_speed; }
    bool getRunning() const;
    // The time line that drives the wave, for callers that watch its timing.
    QTimeLine *timeLine() const { return m_timeLine.get(); }

    void start();
    void stop();
    void setRunning(bool running);
    void setSpeed(Speed speed);
    void setTimelineSpeed(Speed speed);
    void setDirection(Direction direction);
    void toggleDirection();
    void setSize(Size size);
    void setPixmap(Size size, Direction direction);

private Q_SLOTS:
    void valueChanged(qreal value);
    void finished();

private:
    using Sequence = std::array<FNWPixmap *, 3>;

    std::unique_ptr<Ui::FNWAnimatedArrows> m_ui;
    Direction m_direction = Left;
    Size m_size = Normal;
    Speed m_speed = Medium;
    std::unique_ptr<QTimeLine> m_timeLine;
    Sequence m_forward{};
    Sequence m_backward{};
    int m_firstLag = 0;
    int m_secondLag = 0;
};

#endif // FNWANIMATEDARROWS_H
