// Planted for the check of the settings' readers: one line names the logo
// twice.
QString logo = ef.isEmpty(0, EF::LogoFileName) ? QString() : ef.text(0, EF::LogoFileName);
