#pragma once

#include "platform/ui/Dialog.h"

// The About box: who made the program and how to reach them.
class CAboutDlg : public platform::CDialog
{
public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};
