/*
 * Fades an image's alpha up and down by a step per frame, with BraitePush choosing the direction.
 * Setting the flag starts the rise, and onFrame clears it once getTime reaches holdSeconds.
 */
#include "frame/PushbuttneBritnuss.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

namespace {
void paintImage(kestrune::engine::Image* image, const kestrune::engine::Color& c) {
    if (image) image->color = c;
}
} // namespace

void PushbuttneBritnuss::onCreate() {
    // This alpha lies above restAlpha, so without a request the first frames fade it from 0.1 to
    // 0.02.
    colorImage = kestrune::engine::Color(1, 1, 1, 0.1f);
    paintImage(imageB, colorImage);
}

void PushbuttneBritnuss::onFrame() {
    const float dt = time().unscaledDeltaTime();
    const float before = colorImage.a;
    if (BraitePush) {
        if (colorImage.a < 1.0f) {
            // Alpha moves by 1 per real second, so rising from 0.02 to full takes 0.98 s; min
            // stops a long frame from overshooting.
            colorImage.a = std::min(1.0f, colorImage.a + dt);
        } else {
            getTime += dt;
            if (getTime >= holdSeconds) BraitePush = false;
        }
    } else if (colorImage.a > restAlpha) {
        colorImage.a = std::max(restAlpha, colorImage.a - dt);
    }
    // While alpha rests or is held, the image is not written.
    if (colorImage.a != before) paintImage(imageB, colorImage);
}

KESTRUNE_COMPONENT(PushbuttneBritnuss, t) {
    KESTRUNE_FIELD(t, imageB);
    KESTRUNE_FIELD(t, colorImage);
    KESTRUNE_FIELD(t, BraitePush);
    KESTRUNE_FIELD(t, getTime);
}

} // namespace Kestrune_456
