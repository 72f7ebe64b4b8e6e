#include "game/net/Backoff.h"

#include <algorithm>

double Backoff::Next() {
    const double pause = std::uniform_real_distribution<double>(_step / 2, _step)(_random);
    _step = std::min(_step * 2, LAST_SECONDS);
    return pause;
}
