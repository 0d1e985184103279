// Planted for the check of the settings' readers: two fields read here.
bool knockout = entryFees.holds(Rows::eventRow(event), EF::EventKoRr, 1);
QString name = entryFees.text(Rows::eventRow(event), EF::EventName);
QString longer = entryFees.text(Rows::Settings, EF::ClubNameShown);
bool check = entryFees.toInt(Rows::optionRow(4), EF::OptionFlag);
