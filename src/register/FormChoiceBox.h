#pragma once

#include <QComboBox>

// A drop-down drawn flat for a blank of a printed form: the chosen text and
// a small arrow, so that even a field a few letters wide shows its whole
// choice. Its list opens wide enough for the longest choice.
class FormChoiceBox : public QComboBox
{
    Q_OBJECT
public:
    explicit FormChoiceBox(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
