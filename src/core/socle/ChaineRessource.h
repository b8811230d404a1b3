#pragma once

#include <QString>

// One user-visible text of the program's own table: the unit that raises it, its
// identifier (RS_...) and its French text. A translation, when there is one, is found
// by the unit and the identifier.
struct TChaineRessource {
    const char *Module;
    const char *Identifiant;
    const char16_t *Texte;
};

// The text of a resource string in the interface language; until a translation
// dictionary is installed, the French text of the program's own table.
QString ChargerChaineRessourceTraduite(const TChaineRessource &AChaine);

// Declares, in the unit's source file, the resource string Module_RS_Nom.
#define TAV_RESSOURCE(MODULE, NOM, TEXTE)                                                          \
    static constexpr TChaineRessource MODULE##_##NOM{#MODULE, #NOM, u"" TEXTE};
