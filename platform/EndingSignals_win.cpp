#include "platform/EndingSignals.h"

#include <utility>

// Windows sends a windowed program no POSIX signals: it ends a session through window messages,
// which Qt receives itself. There is nothing to watch here.
EndingSignals::EndingSignals(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {}

EndingSignals::~EndingSignals() = default;
