#pragma once

#include <QString>

// One user-visible text of the program's own table: the unit that raises it, its
// identifier (RS_...) and its French text. A translation, when there is one, is found
// by the unit and the identifier (the key "Unite_RS_Nom").
struct TChaineRessource {
    const char *Module;
    const char *Identifiant;
    const char16_t *Texte;
};

// The text of a resource string in the interface language; until a translation
// dictionary is installed, the French text of the program's own table.
QString ChargerChaineRessourceTraduite(const TChaineRessource &AChaine);

// The translation area sits far above this one: it installs its look-up here at start-up,
// once, before other threads run. Without one, the French text is answered.
using TTraductionChaineRessource = QString (*)(const TChaineRessource &AChaine);
void DefinirTraductionChaineRessource(TTraductionChaineRessource ATraduction);

// Declares, in the unit's source file, the resource string Module_RS_Nom. The build reads
// these declarations to make the program's listing: keep one declaration per key.
#define TAV_RESSOURCE(MODULE, NOM, TEXTE)                                                          \
    static constexpr TChaineRessource MODULE##_##NOM{#MODULE, #NOM, u"" TEXTE};
