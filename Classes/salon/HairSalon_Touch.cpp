// The salon's touch-down and touch-move handling: where a stroke starts, the dryer's
// flutter, and finger motion turned into steps of the selected tool with its sound.
#include "engine/Engine.h"
#include "salon/HairSalon.h"
#include "salon/SalonGeometry.h"
#include "shell/FollowedTouch.h"

using salon::DesignScale;

namespace {
const eng::Vec2 kHintHandPark(4545654, 564654);
const eng::Vec2 kMenuOutOfSight(100000000, 100000000);

const char* const kFlutterFrames[4][2] = {{nullptr, nullptr},
                                          {"Straight_Hair_1.png", "Straight_Hair_2.png"},
                                          {"Curl_Hair_1.png", "Curl_Hair_2.png"},
                                          {"Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"}};
} // namespace

eng::Touch* HairSalon::followedTouch(const eng::TouchSet& touches) const {
    return FollowedTouch::find(touches, m_touchDown, m_touchId);
}

bool HairSalon::followedTouchIsGone(const eng::TouchSet& touches) const {
    return FollowedTouch::isGone(touches, m_touchId);
}

void HairSalon::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    // With multi-touch on, a second finger neither restarts nor ends the stroke.
    if (m_touchDown && !followedTouchIsGone(touches)) return;
    eng::Touch* touch = eng::anyTouch(touches);
    if (!touch) return;
    m_touchDown = true;
    m_touchId = touch->getID();
    const DesignScale d = DesignScale::now();
    eng::Vec2 p = convertTouchToNodeSpace(touch);
    touchStartPoint = p;
    lastToolPoint = p;

    if (blowerOn) {
        // Presence only: hidden strands flutter too.
        auto flutter = [&](eng::Sprite* strand, int type) {
            if (!salon::isPresent(strand, d.s)) return;
            eng::Animation* anim = eng::Animation::create();
            if (type >= 1 && type <= 3) {
                anim->addSpriteFrameWithFileName(kFlutterFrames[type][0]);
                anim->addSpriteFrameWithFileName(kFlutterFrames[type][1]);
            }
            anim->setDelayPerUnit(float(0.05 + 0.15 * salon::randomFraction()));
            strand->runAction(eng::RepeatForever::create(eng::Animate::create(anim)));
        };
        for (size_t i = 0; i < frontCount(); ++i)
            flutter(FrontHair[i], isFrontHairStraight[i]);
        for (size_t i = 0; i < backCount(); ++i)
            flutter(BackHair[i], isBackHairStraight[i]);
    }
    if (combOn) brushDot->setPosition(p);
}

void HairSalon::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* touch = followedTouch(touches);
    if (!touch) return;
    const DesignScale d = DesignScale::now();
    eng::Vec2 p = convertTouchToNodeSpace(touch);

    // Tools act in steps of at least 10 units.
    if (salon::distance(lastToolPoint, p) < 10) return;
    lastToolPoint = p;

    auto act = [&](unsigned char flag, void (HairSalon::*step)(eng::Vec2), const char* sound, bool loop) {
        if (!flag) return;
        menuButtonMenu->setPosition(kMenuOutOfSight);
        (this->*step)(p);
        toolUsed = 1;
        if (soundArmed) {
            eng::AudioEngine::getInstance()->playEffect(sound, loop);
            soundArmed = 0;
        }
    };

    act(shampooOn, &HairSalon::Shampoo_Method, "shampoo rub.mp3", true);
    act(towelOn, &HairSalon::Towel_Method, "towel.mp3", true);
    if (showerOn) {
        // Above the line the shower only plays and marks the stroke: it washes nothing.
        if (p.y < 850 * d.posy) {
            menuButtonMenu->setPosition(kMenuOutOfSight);
            reorderChild(showerHead, 100000000);
            Shower_Method(p);
        }
        toolUsed = 1;
        if (soundArmed) {
            eng::AudioEngine::getInstance()->playEffect("shower.mp3", true);
            soundArmed = 0;
        }
    }
    act(combOn, &HairSalon::CombMethod, "comb.mp3", true);
    if (blowerOn) {
        // The air follows front strand 1, which the previous move turned.
        dryerParticle->setPosition(p);
        if (frontCount() > 1) dryerParticle->setRotation(FrontHair[1]->getRotation());
    }
    act(blowerOn, &HairSalon::BlowerMethod, "blower.mp3", true);
    act(scissorsOn, &HairSalon::SccisorMethod, "scissor cut.mp3", true);
    act(trimmerOn, &HairSalon::TrimmerMethod, "hair trimmer.mp3", true);
    act(oilOn, &HairSalon::HairOilMethod, "hair restoration.mp3", true);
    act(straightenerOn, &HairSalon::StraightMethod, "hair straightener.mp3", true);
    act(curlerOn, &HairSalon::CurlMethod, "hair design machine sound.mp3", true);
    act(softCurlerOn, &HairSalon::SoftCurlMethod, "hair design machine sound.mp3", true);
    act(colourOn, &HairSalon::ColorMethod, "spray.mp3", true);
    act(razorOn, &HairSalon::RazorMethod, "razer.mp3", false);

    if (toolUsed) {
        hintPending = 0;
        hintHand->stopAllActions();
        hintHand->setPosition(kHintHandPark);
        hintHand->setVisible(false);
    }
}

void HairSalon::touchesCancelled(const eng::TouchSet& touches, eng::Event*) {
    // A cancelled touch (the app leaving mid-stroke) ends the stroke like a lift, but is
    // never a tap: no page turns and nothing is selected.
    eng::Touch* touch = followedTouch(touches);
    if (!touch) return;
    m_touchDown = false;
    const DesignScale d = DesignScale::now();
    reorderChild(showerHead, 1009);
    menuButtonMenu->setPosition(d.point(80, 960));
    for (size_t i = 0; i < backCount(); ++i)
        BackHair[i]->stopAllActions();
    for (size_t i = 0; i < frontCount(); ++i)
        FrontHair[i]->stopAllActions();
    endStroke();
}
