// The particles' white textures (the particle files tint them) and the spa's hidden
// coverage points.
#include "Style.h"

namespace assetgen::art {
namespace {

void drawParticleDot(const Art& a) {
    glow(a.cr, a.w / 2, a.h / 2, a.side() / 2, rgb(palette::kWhite));
    ellipse(a.cr, a.w / 2, a.h / 2, a.side() * 0.22, a.side() * 0.22);
    source(a.cr, rgb(palette::kWhite));
    cairo_fill(a.cr);
}

void drawParticleStar(const Art& a) {
    glow(a.cr, a.w / 2, a.h / 2, a.side() / 2, withAlpha(rgb(palette::kWhite), 0.6));
    star(a.cr, a.w / 2, a.h / 2, a.side() * 0.46, a.side() * 0.2, 5);
    source(a.cr, rgb(palette::kWhite));
    cairo_fill(a.cr);
}

void drawParticleSpark(const Art& a) {
    glow(a.cr, a.w / 2, a.h / 2, a.side() / 2, withAlpha(rgb(palette::kWhite), 0.7));
    star(a.cr, a.w / 2, a.h / 2, a.side() * 0.5, a.side() * 0.1, 4, -90);
    source(a.cr, rgb(palette::kWhite));
    cairo_fill(a.cr);
}

// The spa lays 25 of these under the face, where its masks must cover: a soft sponge
// dab, should one ever show.
void drawCoveragePoint(const Art& a) {
    ellipse(a.cr, a.w / 2, a.h / 2, a.w * 0.42, a.h * 0.42);
    fillSoft(a.cr, rgb(0xF5D7E6), outlineWidth(a));
    shine(a.cr, a.w * 0.4, a.h * 0.36, a.w * 0.16, a.h * 0.1);
}

const bool registered = registerFamily("effects", {
                                                      {"particle_dot.png", drawParticleDot},
                                                      {"particle_star.png", drawParticleStar},
                                                      {"particle_spark.png", drawParticleSpark},
                                                      {"Brush.png", drawCoveragePoint},
                                                  });

} // namespace
} // namespace assetgen::art
