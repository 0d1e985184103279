// Planted for the check of the settings' readers: an event's category read
// beside EventCategories, by its name and by its bare number.
bool doubles = entryFees.toInt(Rows::eventRow(event), EF::EventType) > 1;
bool singles = entryFees.toInt(Rows::eventRow(event), 3) < 2;
