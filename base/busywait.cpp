/*
 * One observer for the whole process, set by setObserver; a Scope tells it its reason at each
 * turn, and nullopt at its end only after a turn.
 */
#include "base/busywait.h"

namespace {

BusyWait::Observer& observer() {
    static BusyWait::Observer current;
    return current;
}

} // namespace

void BusyWait::setObserver(Observer observer) {
    ::observer() = std::move(observer);
}

void BusyWait::Scope::turn() {
    m_told = true;
    if (observer())
        observer()(m_what);
}

BusyWait::Scope::~Scope() {
    if (m_told && observer())
        observer()(std::nullopt);
}
