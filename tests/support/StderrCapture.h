#pragma once

#include <QString>
#include <QTemporaryFile>

// While it lives, what the process writes to standard error goes to a file.
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();

    // What was written so far.
    QString text();

private:
    QTemporaryFile m_file;
    int m_savedFd = -1;
};
