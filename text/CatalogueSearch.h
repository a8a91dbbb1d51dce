// Where the scale catalogue is found when the command line names none, and its loading as the
// window and the command line do it.
#pragma once

#include <QString>

#include "engine/ScaleCatalogue.h"

// The first Scale.txt that exists, in this order: in the working folder (a musician's own folder
// keeps working), in $XDG_DATA_HOME/tonvista (~/.local/share/tonvista), in each $XDG_DATA_DIRS
// entry's tonvista folder (/usr/local/share, /usr/share), and last beside the program's own install
// (PREFIX/share/tonvista for PREFIX/bin/tonvista). "Scale.txt" when none exists, so that the error
// names the file as the user knows it. Whatever kind of file exists counts, a link to nothing too:
// loading it says why an odd one cannot be read.
QString FindScaleCatalogue();

// The folders FindScaleCatalogue searches, in its order, in full: the working folder first.
QStringList CatalogueSearchFolders();

// What an error about the catalogue adds to its reason: where it was searched for, when file (as
// LoadCatalogue takes it) is empty and no Scale.txt exists in any of the folders; else "".
QString CatalogueErrorDetails(const QString& file);

// The file LoadCatalogue reads for file: file itself, or the one that FindScaleCatalogue finds.
QString CatalogueFile(const QString& file);

// Reads file, or the Scale.txt that FindScaleCatalogue finds when file is empty, into catalogue.
// False when it cannot be read, with catalogue left as it was and error worded for the user:
// "Cannot open the file Scale.txt." in English.
bool LoadCatalogue(const QString& file, tonvista::ScaleCatalogue& catalogue, QString& error);
