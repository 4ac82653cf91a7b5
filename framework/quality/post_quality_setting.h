#pragma once

#include "framework/quality/qnt_quality.h"

namespace QNT {

/// Beside a post-processing volume: switches its effects for the quality level. Colour grading needs `Medium`, and
/// the other effects need `High`.
class PostQualitySetting : public engine::Component {
public:
    void SetPostEffectsState(QNTQualityLevel a_qualityLevel);

private:
    void OnStart() override { SetPostEffectsState(QNTQuality::CurrentQualityLevel()); }
};

} // namespace QNT
