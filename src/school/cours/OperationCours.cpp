/*
 * Gives a course operation its translated text and its numeric user code. The text comes from a
 * table indexed by the operation's ordinal, the code from a switch that names a few operations and
 * groups some of them. The two functions share no state and do not call each other, so a new
 * operation has to be considered in both places. Neither reports an error: a value they do not
 * know gives an empty string or 0.
 */
#include "school/cours/OperationCours.h"

#include "core/socle/ChaineRessource.h"

#include <iterator>

// A resource is only reached through its address in CTextes. A new operation therefore needs its
// text here and a pointer there, at the position equal to its ordinal; the order of these
// declarations has no effect.
TAV_RESSOURCE(Type_OperationCours, RS_Vide, "")
TAV_RESSOURCE(Type_OperationCours, RS_OpcInconnue, "Traitement inconnu")
TAV_RESSOURCE(Type_OperationCours, RS_OpcCreation, "Création")
TAV_RESSOURCE(Type_OperationCours, RS_OpcDuplication, "Duplication")
TAV_RESSOURCE(Type_OperationCours, RS_OpcDuree, "Durée modifiée")
TAV_RESSOURCE(Type_OperationCours, RS_OpcFrequence, "Fréquence modifiée")
TAV_RESSOURCE(Type_OperationCours, RS_OpcDomaine, "Période modifiée")
TAV_RESSOURCE(Type_OperationCours, RS_OpcMatiere, "Matière modifiée")
TAV_RESSOURCE(Type_OperationCours, RS_OpcProfesseur, "Professeurs modifiés")
TAV_RESSOURCE(Type_OperationCours, RS_OpcClasse, "Classes modifiées")
TAV_RESSOURCE(Type_OperationCours, RS_OpcSalle, "Salles modifiées")
TAV_RESSOURCE(Type_OperationCours, RS_OpcRepartitionSalle, "Répartition de salles")
TAV_RESSOURCE(Type_OperationCours, RS_OpcPlaceManuel, "Placement manuel")
TAV_RESSOURCE(Type_OperationCours, RS_OpcPlaceAuto, "Placement automatique")
TAV_RESSOURCE(Type_OperationCours, RS_OpcPlaceAmenager, "Placer / Aménager")
TAV_RESSOURCE(Type_OperationCours, RS_OpcResoluteur, "Résoluteur")
TAV_RESSOURCE(Type_OperationCours, RS_OpcResoluteurPasAPas, "Résoluteur pas à pas")
TAV_RESSOURCE(Type_OperationCours, RS_OpcOptimisation, "Optimisation")
TAV_RESSOURCE(Type_OperationCours, RS_OpcDepose, "Dépositionnement")
TAV_RESSOURCE(Type_OperationCours, RS_OpcFilsEnSimple, "Transformation en cours simple")
TAV_RESSOURCE(Type_OperationCours, RS_OpcModeRepartitionON, "Mode de répartition modifié")
TAV_RESSOURCE(Type_OperationCours, RS_OpcModeRepartitionOFF, "Mode de répartition supprimé")
TAV_RESSOURCE(Type_OperationCours, RS_OpcPonderation, "Pondération modifiée")
TAV_RESSOURCE(Type_OperationCours, RS_OpcAlternance, "Alternance modifiée")
TAV_RESSOURCE(Type_OperationCours, RS_OpcCoEnseignementON, "Co-enseignement modifié")
TAV_RESSOURCE(Type_OperationCours, RS_OpcCoEnseignementOFF, "Co-enseignement supprimé")
TAV_RESSOURCE(Type_OperationCours, RS_OpcReport, "Report de cours")
TAV_RESSOURCE(Type_OperationCours, RS_OpcConversion, "Conversion de grille")
TAV_RESSOURCE(Type_OperationCours, RS_OpcImport, "Import / Fusion")
TAV_RESSOURCE(Type_OperationCours, RS_OpcPermanence, "Permanence modifiée")
TAV_RESSOURCE(Type_OperationCours, RS_OpcPersonnel, "Personnels modifiés")
TAV_RESSOURCE(Type_OperationCours, RS_OpcMateriel, "Matériels modifiés")
TAV_RESSOURCE(Type_OperationCours, RS_OpcAlignement, "Alignement de cours")

namespace {
// By ordinal.
const TChaineRessource *const CTextes[] = {
    &Type_OperationCours_RS_Vide,
    &Type_OperationCours_RS_OpcInconnue,
    &Type_OperationCours_RS_OpcCreation,
    &Type_OperationCours_RS_OpcDuplication,
    &Type_OperationCours_RS_OpcDuree,
    &Type_OperationCours_RS_OpcFrequence,
    &Type_OperationCours_RS_OpcDomaine,
    &Type_OperationCours_RS_OpcMatiere,
    &Type_OperationCours_RS_OpcProfesseur,
    &Type_OperationCours_RS_OpcClasse,
    &Type_OperationCours_RS_OpcSalle,
    &Type_OperationCours_RS_OpcRepartitionSalle,
    &Type_OperationCours_RS_OpcPlaceManuel,
    &Type_OperationCours_RS_OpcPlaceAuto,
    &Type_OperationCours_RS_OpcPlaceAmenager,
    &Type_OperationCours_RS_OpcResoluteur,
    &Type_OperationCours_RS_OpcResoluteurPasAPas,
    &Type_OperationCours_RS_OpcOptimisation,
    &Type_OperationCours_RS_OpcDepose,
    &Type_OperationCours_RS_OpcFilsEnSimple,
    &Type_OperationCours_RS_OpcModeRepartitionON,
    &Type_OperationCours_RS_OpcModeRepartitionOFF,
    &Type_OperationCours_RS_OpcPonderation,
    &Type_OperationCours_RS_OpcAlternance,
    &Type_OperationCours_RS_OpcCoEnseignementON,
    &Type_OperationCours_RS_OpcCoEnseignementOFF,
    &Type_OperationCours_RS_OpcReport,
    &Type_OperationCours_RS_OpcConversion,
    &Type_OperationCours_RS_OpcImport,
    &Type_OperationCours_RS_OpcPermanence,
    &Type_OperationCours_RS_OpcPersonnel,
    &Type_OperationCours_RS_OpcMateriel,
    &Type_OperationCours_RS_OpcAlignement,
};
} // namespace

// The table has 33 entries, so ordinals 0 to 32 have a text: ordinal 4 gives "Durée modifiée" when
// untranslated, and 33 gives an empty string. The text is loaded at each call, so it follows the
// current language.
QString StrOperationCours(TypeOperationCours AOperation) {
    // The bound comes from the array itself and moves when an entry is added. It must be tested
    // before the index is used, as reading past the end would dereference a stray pointer.
    return AOperation < std::size(CTextes) ? ChargerChaineRessourceTraduite(*CTextes[AOperation])
                                           : QString();
}

// The codes do not follow the ordinals, since they jump from 10 to 30, so they cannot be computed
// and are listed one by one.
uint32_t CodeOperationUtilisateur(TypeOperationCours AOperation) {
    switch (AOperation) {
    // Has a code of its own, which keeps it distinct from the 0 of the operations not listed.
    case opcNulle: return 8;
    // These three share 9, so the operation cannot be recovered from the code.
    case opcInconnue:
    case opcCreation:
    case opcDuplication: return 9;
    case opcDuree: return 10;
    case opcMatiere: return 30;
    case opcSalle: return 31;
    // No listed case gives 0, so a caller can take it as meaning no specific code. An operation
    // added to the enum lands here too, and because of this default the compiler does not point
    // out the absent case.
    default: return 0;
    }
}
