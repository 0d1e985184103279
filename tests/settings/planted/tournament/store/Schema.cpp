// Planted for the check of the settings' readers: a new file's values name
// every field.
{EF::NumberOfEvents, 1}, {EF::EventKoRr, 0}, {EF::OptionFlag, 0}, {EF::LogoFileName, ""},
