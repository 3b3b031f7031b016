/*
 * Points standard error's descriptor at a temporary file and keeps a duplicate to restore it.
 */
#include "support/StderrCapture.h"

#include <cstdio>
#include <unistd.h>

StderrCapture::StderrCapture()
{
    if (!m_file.open())
        qFatal("cannot make a file for standard error");
    std::fflush(stderr);
    m_savedFd = dup(STDERR_FILENO);
    dup2(m_file.handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    dup2(m_savedFd, STDERR_FILENO);
    close(m_savedFd);
}

QString StderrCapture::text()
{
    std::fflush(stderr);
    // Reading to the end leaves the shared offset where the next write belongs.
    m_file.seek(0);
    return QString::fromUtf8(m_file.readAll());
}
