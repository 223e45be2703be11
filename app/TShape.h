#pragma once

#include <QWidget>

// A drawn shape with a white fill and a black outline: an ellipse or a rectangle.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ellipse READ ellipse WRITE setEllipse)

public:
    explicit TShape(QWidget* parent = nullptr);
    bool ellipse() const { return ellipse_; }
    void setEllipse(bool oui);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ellipse_ = false;
};
