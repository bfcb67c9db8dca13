#ifndef FNWPROFILEBUTTON_H
#define FNWPROFILEBUTTON_H

#include "fnwbutton.h"

#include <memory>

namespace Ui {
class FNWProfileButton;
}

// A wide checkable button with an image, a title and a check mark that shows
// whether the profile is activated.
class QD_FENWAWIDGETS_EXPORT FNWProfileButton : public FNWButton
{
    Q_OBJECT
    Q_PROPERTY(QPixmap icon READ getIcon WRITE setIcon)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)
    Q_PROPERTY(bool activated READ isActivated WRITE setActivated)

public:
    explicit FNWProfileButton(QWidget *parent = nullptr);
    ~FNWProfileButton() override;

    QPixmap getIcon() const;
    void setIcon(const QPixmap &icon);
    QString getTitle() const;
    void setTitle(const QString &title);
    bool isActivated() const { return m_activated; }
    void setActivated(bool activated);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateCheckMark();

    std::unique_ptr<Ui::FNWProfileButton> m_ui;
    bool m_activated = false;
};

#endif // FNWPROFILEBUTTON_H
