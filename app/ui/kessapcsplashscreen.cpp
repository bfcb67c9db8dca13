#include "kessapcsplashscreen.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {
// The fade-out runs this much longer than the fade-in, and the splash goes this much
// later still, once it is invisible.
const int kFadeOutExtraMs = 1000;
const int kDeleteExtraMs = 2000;
// The image's light area lies this far inside its edges, clear of the dark rim and of
// the rounded corners; QSplashScreen itself writes five pixels inside the edges.
const int kLightAreaInset = 20;
const int kBaseMessageInset = 5;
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

// The base class draws the message with its colour and alignment five pixels inside
// the edges; moved in by the rest of the inset and clipped, a message at the top left,
// as the start-up writes it, stands inside the light area.
void KessaPCSplashScreen::drawContents(QPainter *painter)
{
    const QRect light = rect().adjusted(kLightAreaInset, kLightAreaInset, -kLightAreaInset, -kLightAreaInset);
    const int shift = kLightAreaInset - kBaseMessageInset;
    painter->save();
    painter->setClipRect(light);
    painter->translate(shift, shift);
    QSplashScreen::drawContents(painter);
    painter->restore();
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
