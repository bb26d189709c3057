// The home screen's settings strip: a gear that fans out the sound switch and the
// share button to its right.
#include "core/GameState.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"

namespace {
// Read from sound_flag at each call, so building the strip and toggling the sound choose the
// picture by the same rule.
const char* stripSoundPicture() { return sound_flag ? "ms_sound_on_button.png" : "ms_sound_off_buton.png"; }
// Where the three items rest, behind the gear, in the strip menu's space.
eng::Vec2 restPoint() { return eng::Vec2(60 * POSX(), 700 * POSY()); }
} // namespace

// All three items share one callback and are told apart by tag alone, so an item added here needs
// its own tag and its own case in ActionOnSettingPanel().
void Quenlit_Vistra_Brundo_Main_Screen::create_SettingPanel() {
    const float avg = POSAVG();
    auto callback = [this](eng::Ref* s) { ActionOnSettingPanel(s); };
    gearItem = eng::MenuItemImage::create("ms_setting_button.png", "ms_setting_button.png", callback);
    gearItem->setTag(kGearTag);
    soundItem = eng::MenuItemImage::create(stripSoundPicture(), stripSoundPicture(), callback);
    soundItem->setTag(kSoundTag);
    shareItem = eng::MenuItemImage::create("ms_share_button.png", "ms_share_button.png", callback);
    shareItem->setTag(kShareTag);
    for (eng::MenuItemImage* i : {gearItem, soundItem, shareItem}) {
        i->setScale(avg);
        i->setPosition(restPoint());
    }
    // The gear last, so it is drawn over the two hidden behind it.
    stripMenu = eng::Menu::create({soundItem, shareItem, gearItem});
    addChild(stripMenu, 10);
    // The menu's offset adds to restPoint(): 270 + 700 puts the gear at 970 and x stays 60, both
    // in units that POSX() and POSY() scale.
    stripMenu->setPosition(0, 270 * POSY());
    // The sound and share items lie exactly under the gear, so they take no taps until the strip
    // has fanned out.
    DisabledPanel();
    stripState = 0;
}

// Reached through a timer, 1 s after opening or 2 s after a share. It doesn't look at stripState,
// so whoever closes the strip must unschedule it.
void Quenlit_Vistra_Brundo_Main_Screen::EnabledPanel(float) {
    soundItem->setEnabled(true);
    shareItem->setEnabled(true);
}

void Quenlit_Vistra_Brundo_Main_Screen::DisabledPanel() {
    soundItem->setEnabled(false);
    shareItem->setEnabled(false);
}

// Changes visibility only: stripState, the positions and the enabled flags stay, so
// ShowSettingPanel() brings back the strip just as it was, open or closed.
void Quenlit_Vistra_Brundo_Main_Screen::HideSettingPanel() {
    for (eng::MenuItemImage* i : {gearItem, soundItem, shareItem})
        i->setVisible(false);
}

void Quenlit_Vistra_Brundo_Main_Screen::ShowSettingPanel() {
    for (eng::MenuItemImage* i : {gearItem, soundItem, shareItem})
        i->setVisible(true);
}

void Quenlit_Vistra_Brundo_Main_Screen::ActionOnSettingPanel(eng::Ref* sender) {
    if (isMinigameOpen) return;
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    const float avg = POSAVG();

    switch (item->getTag()) {
    case kGearTag:
        if (stripState == 0) {
            audio->stopEffect(lastClickId);
            lastClickId = audio->playEffect("other button.mp3");
            stripState = 1;
            DisabledPanel();
            // Dropping a pending call first makes the full second count from this tap. The sound
            // and share items then become tappable only when their 1 s slide has ended.
            unschedule(&Quenlit_Vistra_Brundo_Main_Screen::EnabledPanel);
            scheduleOnce(&Quenlit_Vistra_Brundo_Main_Screen::EnabledPanel, 1.0f);
            soundItem->stopAllActions();
            shareItem->stopAllActions();
            // boundingBox() below includes the scale, so the scale is reset before the widths are
            // measured.
            for (eng::MenuItemImage* i : {gearItem, soundItem, shareItem})
                i->setScale(avg);
            const eng::Vec2 gear = gearItem->getPosition();
            int k = 1;
            for (eng::MenuItemImage* i : {soundItem, shareItem}) {
                // Each item moves k times its own width plus a gap. With POSX() at 1, the gear at
                // 60 and both items 80 wide, sound stops at 60 + 95 = 155 and share at 60 + 190 =
                // 250.
                const float x = gear.x + float(k) * (i->boundingBox().size.width + 15 * POSX());
                i->runAction(eng::EaseBackOut::create(eng::MoveTo::create(1.0f, eng::Vec2(x, gear.y))));
                ++k;
            }
        } else {
            // Without this, closing within a second of opening would let the timer enable the
            // items again under the gear.
            unschedule(&Quenlit_Vistra_Brundo_Main_Screen::EnabledPanel);
            audio->stopEffect(lastClickId);
            lastClickId = audio->playEffect("other button.mp3");
            stripState = 0;
            for (eng::MenuItemImage* i : {soundItem, shareItem}) {
                // Stopping the slide first lets a half-open strip turn back from wherever its
                // items are.
                i->stopAllActions();
                for (eng::MenuItemImage* j : {gearItem, soundItem, shareItem})
                    j->setScale(avg);
                i->setEnabled(false);
                i->runAction(eng::MoveTo::create(1.0f, restPoint()));
            }
        }
        break;
    case kSoundTag:
        audio->stopEffect(lastClickId);
        lastClickId = audio->playEffect("other button.mp3");
        // Flipped before the volume and the pictures are set, because both read the new value.
        // Only the music is muted; the click sounds still play.
        sound_flag = !sound_flag;
        // Intended: the strip turns the music back on at full volume (elsewhere 0.2).
        audio->setBackgroundMusicVolume(sound_flag ? 1.0f : 0.0f);
        soundItem->setNormalImage(stripSoundPicture());
        soundItem->setSelectedImage(stripSoundPicture());
        break;
    case kShareTag:
        shareScreen();
        break;
    default:
        break;
    }
}

// Takes the picture with the strip hidden and the screen unsqueezed, then puts both back before
// deciding whether to share, so a failed save leaves the screen usable.
void Quenlit_Vistra_Brundo_Main_Screen::shareScreen() {
    DisabledPanel();
    unschedule(&Quenlit_Vistra_Brundo_Main_Screen::EnabledPanel);
    // The two items stay off for 2 s, so a second tap can't start another picture at once. Closing
    // the strip in that time cancels the enabling.
    scheduleOnce(&Quenlit_Vistra_Brundo_Main_Screen::EnabledPanel, 2.0f);
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");

    eng::Director* director = eng::Director::getInstance();
    director->getTextureCache()->removeUnusedTextures();
    const eng::Size win = director->getWinSize();
    eng::RenderTexture* shot = eng::RenderTexture::create(int(768 * POSX()), int(1024 * POSY()));
    shot->setPosition(win.width / 2, win.height / 2);

    // From now on the home screen keeps the squeeze below and no longer follows the host.
    unschedule(&Quenlit_Vistra_Brundo_Main_Screen::ScaleMyView);
    // Full height while the parent is drawn, so the squeeze doesn't get into the picture.
    // Afterwards the scale is set in one step: 90 from effectiveScalePixels() gives 0.9.
    setScaleY(1.0f);
    HideSettingPanel();
    shot->begin();
    shot->drawNode(getParent() ? getParent() : this);
    shot->end();
    setScaleY(effectiveScalePixels() / 100.0f);
    std::string why;
    const bool saved = shot->saveToFile("Image_Save.png", &why);
    ShowSettingPanel();
    // A picture that could not be saved is not handed to the share sheet.
    if (!saved) {
        engLog("Share: Image_Save.png could not be saved (%s); nothing is shared", why.c_str());
        return;
    }
    demoClass::Open_Share_Sheet();
}
