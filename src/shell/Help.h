#pragma once

class App;

// Opens the program's help page, "html5/corvane.htm" in the program's folder,
// in the desktop's browser; the help option (HelpInBrowser 1 or 0) chooses
// between the browser and the compiled help, which this platform cannot show,
// so both open the same page. Any other value of the option opens nothing. A
// missing page, or one the desktop cannot open, is reported.
void openHelp(App& app);

// Puts the help page shipped with the program into the program's folder
// when it is missing or differs; a folder that cannot be written is left
// as it is.
void installHelp(App& app);
