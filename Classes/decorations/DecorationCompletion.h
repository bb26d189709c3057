#pragma once
// The completion step both decorations end with: the parked settings panel opens, its
// menu button pulses for ever, and the activity's completion key is stored.
class SettingPanel;

void runDecorationCompletion(SettingPanel* panel, const char* completionKey);
