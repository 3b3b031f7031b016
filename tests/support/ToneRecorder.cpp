/*
 * Installs a counting tone handler on construction and puts the previous one back on destruction.
 */
#include "support/ToneRecorder.h"

ToneRecorder::ToneRecorder()
{
    m_previous = platform::setToneHandler([this](platform::Sound sound, int, int) {
        ++(sound == platform::Sound::MessageBeep ? messageBeeps : tones);
    });
}

ToneRecorder::~ToneRecorder()
{
    platform::setToneHandler(std::move(m_previous));
}
