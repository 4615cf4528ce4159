/*
 * Maps a position in seconds onto a delay and a run of equal legs, then has the subclass play the
 * stretches between the old position and the new one. Goto is the entry point; it finds both legs,
 * passes each stretch through PlayLeg for yoyo mirroring, and runs the callbacks last.
 */
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

// The zero-length test comes before the endless one, so an endless tween without length still ends
// after its delay.
double TweenCore::FullDuration() const {
    double leg = LegDuration();
    double delay = std::max(0.0f, delaySeconds);
    if (leg <= 0.0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + leg * std::max(loops, 1);
}

long long TweenCore::FinalLeg() const {
    return loops < 0 ? std::numeric_limits<long long>::max() : std::max(loops, 1) - 1;
}

double TweenCore::EndOfLegAt(double position) const {
    double leg = LegDuration();
    double delay = std::max(0.0f, delaySeconds);
    if (leg <= 0.0) return delay;
    double active = std::max(0.0, position - delay);
    // With legs of 2 s and no delay, position 4 belongs to the leg ending at 4, while 4.5 gives 6.
    double index = active <= 0.0 ? 0.0 : std::ceil(active / leg) - 1.0;
    return std::min(delay + (index + 1.0) * leg, FullDuration());
}

void TweenCore::Unposition() {
    _lastPosition = -1.0;
    _rendered = false;
}

// On an odd yoyo leg of 2 s, the stretch 0.5 to 0.75 is played as 1.5 to 1.25.
void TweenCore::PlayLeg(long long leg, double from, double to, bool fresh) {
    if (loopType == LoopType::Yoyo && leg % 2 == 1) {
        double length = LegDuration();
        PlayStretch(length - from, length - to, false);
    } else {
        PlayStretch(from, to, fresh);
    }
}

void TweenCore::Goto(double position) {
    double full = FullDuration();
    position = std::clamp(position, 0.0, full);
    double previous = _lastPosition;
    if (_rendered && previous == position) return;
    _lastPosition = position;

    double delay = std::max(0.0f, delaySeconds);
    double active = position - delay;
    if (active < 0.0) {
        // Nothing is rendered during the first delay, so the start value is not captured yet.
        if (!_rendered) return;
        active = 0.0;  // rewound into the delay: show the start
    }

    double leg = LegDuration();
    bool wasRendered = _rendered;
    _rendered = true;
    if (leg <= 0.0) {
        PlayStretch(0.0, 0.0, !wasRendered);
    } else {
        long long finalLeg = FinalLeg();
        // A leg owns its end instant, so a step landing exactly there shows that leg's end.
        auto legOf = [&](double a, long long& index, double& local) {
            // With legs of 1 s, a = 2 gives leg 1 at local 1, not leg 2 at local 0. The cap at
            // finalLeg keeps rounding from producing a leg past the last.
            index = a <= 0.0 ? 0 : std::min(static_cast<long long>(std::ceil(a / leg)) - 1, finalLeg);
            local = std::clamp(a - static_cast<double>(index) * leg, 0.0, leg);
        };
        long long curLeg;
        double curLocal;
        legOf(active, curLeg, curLocal);

        long long startLeg = 0;
        double startLocal = 0.0;
        if (wasRendered) legOf(std::max(0.0, previous - delay), startLeg, startLocal);
        bool restart = loopType == LoopType::Restart;

        if (!wasRendered || curLeg > startLeg || (curLeg == startLeg && curLocal >= startLocal)) {
            long long first = NeedsEveryStretch() ? startLeg : curLeg;
            // A sequence with legs of 1 s stepping from 0.8 to 2.3 plays 0.8 to 1, 0 to 1, then 0
            // to 0.3.
            for (long long l = first; l <= curLeg; ++l) {
                bool continuing = l == startLeg && wasRendered;
                double from = l == startLeg ? startLocal : 0.0;
                double to = l == curLeg ? curLocal : leg;
                PlayLeg(l, from, to, continuing ? false : (l == 0 || restart));
            }
        } else {
            long long first = NeedsEveryStretch() ? startLeg : curLeg;
            for (long long l = first; l >= curLeg; --l) {
                double from = l == startLeg ? startLocal : leg;
                double to = l == curLeg ? curLocal : 0.0;
                PlayLeg(l, from, to, false);
            }
        }
    }

    if (onUpdate) onUpdate();
    // Comparing with previous makes this run once per arrival. Unposition sets previous to -1, so
    // a child replayed by a restarting sequence completes again in that loop.
    if (position >= full && previous < full && onComplete) onComplete();
}

}  // namespace engine::detail
