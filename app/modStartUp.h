#pragma once

// The program's start, run once before any of its windows is shown.
namespace modStartUp {

// Refuses a second copy ("Application is already running", then the program ends untouched);
// otherwise seeds the random generator, runs the update reminder, shows the main window and
// picks the promotion label in front. A step that fails is passed over, so the main window
// always appears.
void RunStartUp();

} // namespace modStartUp
