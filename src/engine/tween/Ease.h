#pragma once

namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack, InExpo, OutBounce };

/// The eased progress for t in [0, 1]; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

}  // namespace engine
