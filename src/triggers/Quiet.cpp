#include "triggers/Quiet.h"

namespace triggers {

namespace {

QString subjectOf(Loud loud)
{
    switch (loud) {
    case Loud::Processor:
        return QStringLiteral("cpu");
    case Loud::OneProcessor:
        return QStringLiteral("core");
    case Loud::Network:
        return QStringLiteral("net");
    case Loud::Disk:
        return QStringLiteral("disk");
    case Loud::Sound:
        return QStringLiteral("sound");
    case Loud::None:
        break;
    }
    return {};
}

} // namespace

Quiet::Quiet(qint64 neededMs, const QuietLimits &limits, Counters counters)
    : m_neededMs(neededMs), m_limits(limits), m_counters(std::move(counters))
{
}

Quiet::~Quiet() = default;

void Quiet::start()
{
    stop();
    if (m_limits.sound) {
        m_sound = std::make_unique<SoundStreams>();
        if (m_sound->appearanceFd() >= 0) {
            m_soundBack =
                std::make_unique<QSocketNotifier>(m_sound->appearanceFd(), QSocketNotifier::Read);
            QObject::connect(m_soundBack.get(), &QSocketNotifier::activated, this,
                             [this] { m_sound->lookAgain(); });
        }
    }
    m_watch.emplace(m_limits, std::chrono::milliseconds(m_neededMs));
    m_state = m_watch->add(read());
}

void Quiet::stop()
{
    m_watch.reset();
    m_soundBack.reset();
    m_sound.reset();
    m_state = {};
}

void Quiet::poll()
{
    if (m_watch)
        m_state = m_watch->add(read());
}

QuietSample Quiet::read()
{
    QuietSample sample = m_counters();
    // Sets the flag but does not clear it, so sound reported by the counters stands.
    if (m_sound && m_sound->takePlayed())
        sample.soundPlayed = true;
    return sample;
}

Standing Quiet::standing() const
{
    Standing standing;
    standing.kind = Standing::Kind::Quiet;
    standing.subject = subjectOf(m_state.keptBy);
    standing.heldMs = m_state.quietFor.count();
    standing.neededMs = m_neededMs;
    standing.level = m_state.rate;
    standing.limit = m_state.limit;
    return standing;
}

} // namespace triggers
