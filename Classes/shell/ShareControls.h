#pragma once
// The share step's one reach into the activities: before the picture is taken it hides
// the activity's own controls, afterwards it puts them back. The settings panel sits in
// the shell and must not include the activities, so each activity that has such
// controls implements this and the panel finds it on its parent.
class ShareControls {
public:
    // The Running_View number of the activity: the panel acts only when Running_View
    // names this activity (it can name another one while this scene is shown).
    virtual int shareViewId() const = 0;
    virtual void hideControlsForShare() = 0;
    virtual void restoreControlsAfterShare() = 0;

protected:
    ~ShareControls() = default;
};
