/*
 * Supplies the default column widths of the orientation statistics and the rules that protect
 * predefined layouts. A new layout starts as a user model filled from the width table; later, the
 * edit and delete checks let a row through only if it is still of user origin and the base table
 * agrees.
 */
#include "school/eleves/ModeleOrientation.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
// The common rows: below 1152×864 the columns narrow, the Cycle column alone widens.
constexpr TypeLargeursTaillesColonne L120 = {50, 60, 80, 120, 120, 120, 120, 120, 120, 120};
constexpr TypeLargeursTaillesColonne L112 = {60, 60, 80, 112, 112, 112, 112, 112, 112, 112};
// For columns with short content: half the width of L120 from the fourth size class on.
constexpr TypeLargeursTaillesColonne L60 = {40, 40, 50, 60, 60, 60, 60, 60, 60, 60};
} // namespace

// Rows are read by column number and values by screen-size class, so a row's place matters, not
// its comment. The extern declaration in the header is what makes this const table visible to
// other units.
const TypeTableauLargeurColonnesOrientation LargeursColonnesOrientationParDefaut = {
    L120,                                            // Niveau
    L112,                                            // Classe
    {80, 80, 80, 82, 82, 82, 82, 82, 82, 82},        // Nature
    L112,                                            // Orientation
    L112,                                            // Specialite
    L120,                                            // Eleve
    {30, 30, 30, 40, 40, 40, 40, 40, 40, 40},        // Sexe
    L120,                                            // EtablissementOrigine
    L120,                                            // Zone
    L120,                                            // SecteurDActivite
    L120,                                            // CSP
    {80, 80, 80, 100, 100, 100, 100, 100, 100, 100}, // Options
    {85, 85, 85, 50, 50, 50, 50, 50, 50, 50},        // Cycle
    L120,                                            // Etablissement
    L60,                                             // Origine
    L60,                                             // ReponseCE
    L120,                                            // CommentaireCE
    L60,                                             // ReponseParent
};

TXiModeleOrientation_Base::TXiModeleOrientation_Base()
    : TXiClientServeur(u"TXiModeleOrientation"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // User models share one origin value, so a unique index on the origin could not hold two of
    // them; this one leaves them out.
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiModeleOrientation::ValeursParDefautDe(TypeModeleOrientation &ARecord) const {
    // Clears first, since the values set below would otherwise be lost.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCMO_Utilisateur;
    for (int c = 0; c < NombreColonnesStatOrientationClasse; ++c) {
        // Ranks start at 1 while columns start at 0: Cycle, column 12, gets rank 13.
        ARecord.TabRangCol[c] = uint32_t(c + 1);
        ARecord.TabVisibleCol[c] = true;
        ARecord.TabLargeurCol[c] = LargeursColonnesOrientationParDefaut[c];
    }
}

bool TXiModeleOrientation::EstModeleUtilisateur(uint32_t ANumero) const {
    const TypeModeleOrientation *m = Get(ANumero);
    // An absent row is not a user model, so it can be neither modified nor deleted.
    return m && m->OrigineCreation == OCMO_Utilisateur;
}

bool TXiModeleOrientation::EstModifiable(uint32_t ANumero) const {
    return EstModeleUtilisateur(ANumero) && TXiModeleOrientation_Base::EstModifiable(ANumero);
}

bool TXiModeleOrientation::EstSupprimable(uint32_t ANumero) const {
    return EstModeleUtilisateur(ANumero) && TXiModeleOrientation_Base::EstSupprimable(ANumero);
}
