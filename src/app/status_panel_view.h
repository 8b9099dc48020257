#pragma once

#include <QFrame>
#include <QString>

namespace kelvo::ui {

// One panel of the status bar: a line of text in a frame whose size never follows the text.
// A new text repaints the panel's inside alone and an unchanged one nothing; the bar is never
// laid out again for it, as the cell panel changes at every move of the mouse over the view.
class StatusPanelView : public QFrame {
    Q_OBJECT
  public:
    // `purpose` names the panel for assistive technology, which reads it with the text.
    StatusPanelView(const QString& purpose, Qt::Alignment alignment, QFrame::Shape shape,
                    QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The height every panel takes in the bar's font.
    int panelHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString purpose_;
    Qt::Alignment alignment_;
    QString text_;
};

}  // namespace kelvo::ui
