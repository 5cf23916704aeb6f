#include "platform/RunningMark.h"

struct RunningMark::Held {};

RunningMark::RunningMark(std::function<void()>, QObject* parent) : QObject(parent) {}

RunningMark::~RunningMark() = default;
