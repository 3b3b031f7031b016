#pragma once

#include "actions/PowerRequest.h"
#include "platform/core/PrintableText.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

// Text from another program as a message shows it: one line of at most
// maxChars characters, filtered (platform::shortLine()).
QString outsideText(std::string_view text, std::size_t maxChars = platform::LineLength);

// Who holds an action back, as the blocker names itself, or in words where
// it names no one.
QString blockerName(const actions::Inhibitor &blocker);

// The first actions::NamedBlockers blockers, each as name() puts it, then
// "and N more" for the rest and for those unlisted (known only by their
// number): however many there are, the message fits on the screen.
QStringList namedBlockers(const std::vector<actions::Inhibitor> &blockers,
                          const std::function<QString(const actions::Inhibitor &)> &name,
                          std::size_t unlisted = 0);
