#pragma once

class App;

// Opens the program's help: the pages of "html5/corvane.htm" in the browser
// when the help option says so, else "corvane.chm", both from the program's
// folder. A missing help file is reported.
void DisHelp(App& app);
