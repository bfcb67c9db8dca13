#include "kessapcsplashscreen.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>

namespace {
// The fade-out runs this much longer than the fade-in, and the splash goes this much
// later still, once it is invisible.
const int kFadeOutExtraMs = 1000;
const int kDeleteExtraMs = 2000;
} // namespace

KessaPCSplashScreen::KessaPCSplashScreen(QWidget *parent, const QString &imageFile, int fadeDuration)
    : QSplashScreen(QPixmap(imageFile), Qt::WindowStaysOnTopHint)
    , m_fadeDuration(fadeDuration)
{
    // Qt 5.15 deprecates the constructor with a parent widget.
    if (parent)
        setParent(parent, windowFlags());
    auto *label = new QLabel(this);
    label->setPixmap(QPixmap(imageFile));
    // The splash paints the same image itself and writes its message over it; a
    // shown label would paint the image again over the message.
    label->hide();
    setPixmap(QPixmap(imageFile));
    installEventFilter(this);
    setAttribute(Qt::WA_TranslucentBackground);
    fade(0.0, 1.0, m_fadeDuration);
}

void KessaPCSplashScreen::fadeOut()
{
    fade(1.0, 0.0, m_fadeDuration + kFadeOutExtraMs);
    QTimer::singleShot(m_fadeDuration + kDeleteExtraMs, this, &QObject::deleteLater);
}

void KessaPCSplashScreen::changeProgress(int aProgress)
{
    m_progress = aProgress;
    if (aProgress > 99)
        fadeOut();
}

// A plain splash screen hides on a click; this one stays until it fades out.
bool KessaPCSplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    return QObject::eventFilter(watched, event);
}

void KessaPCSplashScreen::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void KessaPCSplashScreen::fade(qreal from, qreal to, int duration)
{
    auto *animation = new QPropertyAnimation(this, "windowOpacity", this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::InQuad);
    // The fade-in goes when done; the fade-out stays with the splash until it is deleted.
    animation->start(to > from ? QAbstractAnimation::DeleteWhenStopped : QAbstractAnimation::KeepWhenStopped);
}
