// Page 3: the pimple remover, the tweezers for the stray eyebrow hairs and the steamer.
#include "spa/phase7_SpaView.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ParticleSetup.h"

namespace {
// Works the page's three tools, one at a time. The pick has already stored 300, 301 or 302 in one
// tool's state; pageThreeMove acts on that state and pageThreeEnd puts the tool down. The steps
// finish at different moments: the eyebrow step on a plucked hair, the steam step in the middle of
// a drag, the pimple step on the lift. Used-up hairs are parked far away, so the hit tests need no
// list of what is left.
const eng::Vec2 kParked(50000, 50000);
const eng::Vec2 kSteamParked(200000, 200000);
eng::Vec2 design(float x, float y) { return eng::Vec2(x * POSX(), y * POSY()); }
void playEffect(const char* file) { eng::AudioEngine::getInstance()->playEffect(file); }

// Array order decides between overlapping hairs. Returns null when the box meets none, which
// includes hairs already parked.
template <size_t N> eng::Sprite* firstHit(eng::Sprite* (&hairs)[N], const eng::Rect& box) {
    for (eng::Sprite* h : hairs)
        if (box.intersectsRect(h->boundingBox())) return h;
    return nullptr;
}
} // namespace

void phase7_SpaView::pageThreeMove() {
    const eng::Vec2 p = touchPoint;
    if (pimpleState == 300) {
        scroll_disable = true;
        hitSprite->setPosition(p + design(-100, 100));
        pimpleRemoverTool->setPosition(p + design(30, -30));
        // Read after the hit sprite has moved, or the test would use the previous move's place.
        const eng::Rect box = hitSprite->boundingBox();
        // A removed pimple carries tag 100, so it is never taken twice; of the two
        // pimples that share a number only the first set's goes in one move.
        for (int i = 0; i < 5; ++i) {
            if (box.intersectsRect(pimplesA[i]->boundingBox()) && pimplesA[i]->getTag() == i + 1)
                removePimple(pimplesA[i]);
            else if (box.intersectsRect(pimplesB[i]->boundingBox()) && pimplesB[i]->getTag() == i + 1)
                removePimple(pimplesB[i]);
        }
    } else if (tweezerState == 301) {
        scroll_disable = true;
        tweezerTool->setPosition(p + design(30, -30));
        hitSprite->setPosition(p + design(-115, 50));
        const eng::Rect box = hitSprite->boundingBox();
        // At most one hair per pass, three passes per move.
        if (eng::Sprite* h = firstHit(hairsRightUp, box)) pluckHair(h);
        // Both lower groups share this pass, so it plucks one hair from the two together. At equal
        // index the left one is tested first.
        for (int i = 0; i < 4; ++i) {
            if (box.intersectsRect(hairsLeftDown[i]->boundingBox())) {
                pluckHair(hairsLeftDown[i]);
                break;
            }
            if (box.intersectsRect(hairsRightDown[i]->boundingBox())) {
                pluckHair(hairsRightDown[i]);
                // Any one right-down hair is the eyebrow step.
                stepDone[7] = true;
                break;
            }
        }
        if (eng::Sprite* h = firstHit(hairsLeftUp, box)) pluckHair(h);
    } else if (steamerState == 302) {
        scroll_disable = true;
        steamerTool->setPosition(p);
        steamParticle->setPosition(p + design(0, 100));
        playLocked("steam machine.mp3", 2.53f);
        const eng::Vec2 target = mask2Overlay->getPosition();
        // The target is a 20 by 20 square whose lower left corner is the green overlay's position,
        // design (375, 642). Only that position matters, not whether the mask shows.
        if (!steamerTool->boundingBox().intersectsRect(eng::Rect(target.x, target.y, 20 * POSX(), 20 * POSY()))) return;
        // -1 marks the steaming as done. The steamer can still be picked and moved, but it no
        // longer counts.
        if (steamCount < 0) return;
        ++steamCount;
        engLog("steam count=%d", steamCount);
        // Fifty moves on the target are needed. A lift does not reset the count, so they may be
        // spread over several drags.
        if (steamCount != 50) return;
        steamCount = -1;
        steamParticle->setPosition(kSteamParked);
        steamerIcon->setScale(POSAVG());
        steamerTool->setPosition(kParked);
        // pageThreeEnd will find no tool in hand on the lift, so everything it would put away is
        // put away here.
        steamerState = kIdle;
        soundLock = false;
        eng::AudioEngine::getInstance()->stopAllEffects();
        complete_particle();
        stepDone[8] = true;
    }
}

void phase7_SpaView::removePimple(eng::Sprite* pimple) {
    playEffect("pimple remove.mp3");
    // Several in one move show one burst, at the last: a pending burst takes the latest point.
    if (ph7_particleViewComplete) ph7_particleViewComplete->ResetParticle(false, pimple->getPosition(), 0.0f);
    // The pimple stays in place during its 0.4 s fade. Without the new tag, each further move over
    // it in that time would count it again.
    pimple->setTag(100);
    ++pimpleCount;
    pimple->runAction(eng::Sequence::create(
        {eng::FadeTo::create(0.4f, 0), eng::ScaleTo::create(0, 0), eng::MoveTo::create(0, kParked)}));
}

void phase7_SpaView::pluckHair(eng::Sprite* hair) {
    playEffect("plucker.mp3");
    // Parking the hair takes it out of the hit tests at once. The hair seen falling is a separate
    // sprite made by eyebrow_action.
    hair->setPosition(kParked);
    tweezerTool->runAction(
        eng::Animate::create(eng::Animation::createWithFiles({"phase7_Tweezer_1.png", "phase7_Tweezer_2.png"}, 0.1f)));
    eyebrow_action();
}

void phase7_SpaView::eyebrow_action() {
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    eng::Sprite* hair = eng::Sprite::create("single-part.png");
    hair->setPosition(touchPoint + design(-60, 65));
    addChild(hair, 20);
    // It zigzags down 150 units, turning and shrinking, and ends invisible on its first x.
    const float dx[5] = {-10, 20, -20, 20, -10};
    const float turn[5] = {-45, 90, -90, 90, -45};
    std::vector<eng::FiniteTimeAction*> moves, turns, shrinks;
    for (int i = 0; i < 5; ++i) {
        // Three sequences run side by side. Turning and shrinking (0.9 down to 0.5) end after 1.0
        // s, so the final scale of 0 at 1.2 s meets no other scaling.
        moves.push_back(eng::MoveBy::create(0.2f, eng::Vec2(dx[i] * sx, -30 * sy)));
        turns.push_back(eng::RotateBy::create(0.2f, turn[i]));
        shrinks.push_back(eng::ScaleTo::create(0.2f, (0.9f - 0.1f * float(i)) * avg));
    }
    moves.push_back(eng::FadeTo::create(0.2f, 0));
    moves.push_back(eng::ScaleTo::create(0, 0));
    hair->runAction(eng::Sequence::create(moves));
    hair->runAction(eng::Sequence::create(turns));
    hair->runAction(eng::Sequence::create(shrinks));
}

void phase7_SpaView::pageThreeEnd() {
    // The state comes in by reference, so setting it to kIdle clears the view's own field.
    auto putDown = [this](eng::Sprite* icon, eng::Sprite* tool, int& state) {
        scroll_disable = false;
        soundLock = false;
        eng::AudioEngine::getInstance()->stopAllEffects();
        icon->setScale(POSAVG());
        tool->setPosition(kParked);
        state = kIdle;
    };
    if (pimpleState == 300) {
        // Intended: the step counts only a drag that ends at exactly nine pimples.
        const bool nine = pimpleCount == 9;
        // Goes before complete_particle, because it stops all effects and would silence that
        // sound.
        putDown(pimpleRemoverIcon, pimpleRemoverTool, pimpleState);
        if (nine) {
            // Moves the count out of reach: removing the tenth pimple gives 101, and no later lift
            // finds nine again.
            pimpleCount = 100;
            complete_particle();
            stepDone[2] = true;
        }
    } else if (tweezerState == 301) {
        putDown(tweezerIcon, tweezerTool, tweezerState);
    } else if (steamerState == 302) {
        steamParticle->setPosition(kSteamParked);
        putDown(steamerIcon, steamerTool, steamerState);
    }
}
