/*
 * Keeps only the QObject parentage: the close function is dropped and held_ stays null.
 */
#include "platform/RunningMark.h"

struct RunningMark::Held {};

RunningMark::RunningMark(const std::function<void()>& /*close*/, QObject* parent)
    : QObject(parent) {}

RunningMark::~RunningMark() = default;
