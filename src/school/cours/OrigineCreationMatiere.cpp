/*
 * Turns a subject's origin into its starting label, through a table of resource texts indexed by
 * ordinal, and into its code, through a single comparison because one origin alone has a code.
 */
#include "school/cours/OrigineCreationMatiere.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(TableVuz_Matiere, RS_ConstMatiereNonDesignee, "Matière non désignée")
TAV_RESSOURCE(TableVuz_Matiere, RS_ConstMatiereReservationSalle, "Réservation de salle")
TAV_RESSOURCE(TableVuz_Matiere, RS_MatiereComportement, "Comportement")
TAV_RESSOURCE(TableVuz_Matiere, RS_MatiereReligion, "Religion")
TAV_RESSOURCE(TableVuz_Matiere, RS_MatiereDirIzirorar, "VIE SCOLAIRE")
TAV_RESSOURCE(TableVuz_Matiere, RS_CodeMatiereDirIzirorar, "VISCO")
TAV_RESSOURCE(TableVuz_Matiere, RS_ConstMatierePermanence, "Permanence")
TAV_RESSOURCE(TableVuz_Matiere, RS_ConstMatiereReservationMateriel, "Réservation de matériel")

QString LibelleOrigineCreationMatiere(TypeOrigineCreationMatiere AOrigine) {
    // Indexed by ordinal, so the entries must keep the enum's order: OCMa_Util_Religion is 5 and
    // picks RS_MatiereReligion. The table ends at 8, so OCMa_Util_Primaire, 9, lies past it and
    // its empty label rests on TexteRessourceDe.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        nullptr,
        &TableVuz_Matiere_RS_ConstMatiereNonDesignee,
        &TableVuz_Matiere_RS_ConstMatiereReservationSalle,
        &TableVuz_Matiere_RS_MatiereComportement,
        &TableVuz_Matiere_RS_MatiereReligion,
        &TableVuz_Matiere_RS_MatiereDirIzirorar,
        &TableVuz_Matiere_RS_ConstMatierePermanence,
        &TableVuz_Matiere_RS_ConstMatiereReservationMateriel};
    return TexteRessourceDe(libelles, AOrigine);
}

QString CodeOrigineCreationMatiere(TypeOrigineCreationMatiere AOrigine) {
    return AOrigine == OCMa_Util_DirIzirorar
               ? ChargerChaineRessourceTraduite(TableVuz_Matiere_RS_CodeMatiereDirIzirorar)
               : QString();
}
