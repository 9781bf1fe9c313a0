/*
 * Declares the main window class and a global pointer, frmMaim, to it.
 */
#pragma once
#include <QMainWindow>

class TfrmMaim : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget* parent = nullptr);
};

extern TfrmMaim* frmMaim;
