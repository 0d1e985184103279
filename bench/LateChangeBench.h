#pragma once

class App;

// Times the late changes to a made draw on the generated tournament,
// printing "join_partner" and "remove_rr_entry". False when a change was
// refused or did not reach the draw.
bool benchLateChanges(App& app);
