#pragma once

#include <QString>

class TModuleDeRessources;

// The program writes nothing beside its executable: the refreshed module is a copy under the
// user's data folder, which the loading takes in place of the installed file once it exists.
QString CopieLocaleModuleDeRessources(const QString &ANomFichierInstalle);

// Refreshes the copy of AModule's file from ACheminMiseAJour (a URL prefix ending with its
// separator): the ".md5" answer tells whether the copy (the installed file while there is no
// copy) is up to date; otherwise the module is downloaded into a temporary file that replaces
// the copy only once it is whole and, when the ".md5" answer came, of that digest. True when
// the copy, or the installed file, is up to date. The traces (AModule's tracer) never show
// the URL's user name or password; transport failures raise.
bool MettreAJourModuleDeRessources(TModuleDeRessources &AModule, const QString &ACheminMiseAJour);
