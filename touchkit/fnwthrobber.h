#ifndef FNWTHROBBER_H
#define FNWTHROBBER_H

#include "fnwtextlabel.h"

#include <QList>
#include <QPixmap>
#include <QTimer>

// A busy indicator: cycles through the frames of a film-strip image, one every 100 ms.
class QD_FENWAWIDGETS_EXPORT FNWThrobber : public FNWTextLabel
{
    Q_OBJECT

public:
    explicit FNWThrobber(QWidget *parent = nullptr);
    ~FNWThrobber() override;

    void setImage(const QString &path, int frames);
    void init();
    void start();
    void pause();
    void stop();

private Q_SLOTS:
    void slotChangeImage();

private:
    QList<QPixmap> m_frames;
    QTimer m_timer;
    QString m_path;
    int m_frameCount;
    int m_position = 0;
};

#endif // FNWTHROBBER_H
