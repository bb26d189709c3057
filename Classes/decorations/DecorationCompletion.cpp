/*
 * Opens the settings panel, starts the pulse on its menu button and stores the completion key; the
 * key is stored even when the panel is null.
 */
#include "decorations/DecorationCompletion.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/SettingPanel.h"

void runDecorationCompletion(SettingPanel* panel, const char* completionKey) {
    if (panel) {
        const float sx = POSX(), sy = POSY();
        // Set first, so that Setting() finds the panel in state 1.
        panel->panelState = 1;
        panel->Setting();
        // Intended: every completion adds one more pulse on top of those already running.
        if (panel->menuItem)
            panel->menuItem->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::ScaleTo::create(0.2f, 1.2f * sx, 1.2f * sy), eng::ScaleTo::create(0.2f, sx, sy)})));
    }
    eng::UserDefault::getInstance()->setBoolForKey(completionKey, true);
    eng::UserDefault::getInstance()->flush();
}
