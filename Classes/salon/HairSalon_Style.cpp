// The style every salon visit starts from.
#include "engine/Engine.h"
#include "salon/HairSalon.h"
#include "salon/HairSalonRoots.h"
#include "salon/SalonGeometry.h"

namespace {
const char* pictureForType(int type) {
    switch (type) {
    case HairSalon::kStraight:
        return "Straight_Hair_1.png";
    case HairSalon::kCurl:
        return "Curl_Hair_1.png";
    case HairSalon::kSoftCurl:
        return "Soft_Curl_Hair_1.png";
    default:
        return nullptr;
    }
}
} // namespace

void HairSalon::SetDefaultHait() {
    const salon::DesignScale d = salon::DesignScale::now();
    // Length = window height x factor / divisor, in double; a factor of 1 is the quotient alone.
    auto apply = [&](eng::Sprite* strand, int& type, const SalonStyleRow& row) {
        strand->setRotation(row.rotation);
        strand->setScaleY(row.length == 1.0 ? float(d.h / d.divY) : float(d.h * row.length / d.divY));
        type = row.type;
    };
    // A roots table of another size styles the strands that have a row and leaves the rest.
    for (size_t i = 0; i < frontCount() && i < kSalonFrontRootCount; ++i)
        apply(FrontHair[i], isFrontHairStraight[i], kSalonFrontStyle[i]);
    for (size_t i = 0; i < backCount() && i < kSalonBackRootCount; ++i)
        apply(BackHair[i], isBackHairStraight[i], kSalonBackStyle[i]);

    eng::TextureCache* cache = eng::Director::getInstance()->getTextureCache();
    for (size_t i = 0; i < frontCount(); ++i)
        if (const char* file = pictureForType(isFrontHairStraight[i])) FrontHair[i]->setTexture(cache->addImage(file));
    for (size_t i = 0; i < backCount(); ++i)
        if (const char* file = pictureForType(isBackHairStraight[i])) BackHair[i]->setTexture(cache->addImage(file));

    SetPreviousRotation();
}
