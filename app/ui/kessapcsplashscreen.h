#ifndef KESSAPCSPLASHSCREEN_H
#define KESSAPCSPLASHSCREEN_H

#include <QSplashScreen>

// The start-up image: fades in when made, stays on top, ignores clicks, and fades out
// and deletes itself when asked.
class KessaPCSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    KessaPCSplashScreen(QWidget *parent, const QString &imageFile, int fadeDuration);

    void fadeOut();

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void changeProgress(int aProgress);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void drawContents(QPainter *painter) override;

private:
    void fade(qreal from, qreal to, int duration);

    int m_fadeDuration;
    int m_progress = 0;
};

#endif // KESSAPCSPLASHSCREEN_H
