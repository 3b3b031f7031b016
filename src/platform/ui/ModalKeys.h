#pragma once

namespace platform {

class HeldKeyFilter;

// For the run of a modal window: a key already held as it opens does not act
// in it, and the key that closes it does not act in the window below, however
// long either is held. Their auto-repeats, and the closing key's release, are
// eaten: an Enter held a little would otherwise close the message it opened,
// or press the default button again once the message has gone.
class ModalKeys
{
public:
    ModalKeys();
    ~ModalKeys();
    ModalKeys(const ModalKeys &) = delete;
    ModalKeys &operator=(const ModalKeys &) = delete;

private:
    HeldKeyFilter *m_filter;
};

} // namespace platform
