/*
 * Gives the translated label of an obligation level by using its ordinal as the position in a
 * table of resources.
 */
#include "school/conseils/ObligationSessionConseil.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_ObligationSessionConseil, RS_Indispensable, "Indispensable")
TAV_RESSOURCE(Type_ObligationSessionConseil, RS_SelonLesMatieres, "Selon les matières")
TAV_RESSOURCE(Type_ObligationSessionConseil, RS_NonIndispensable, "Non indispensable")

QString LibelleObligationSessionConseil(TypeObligationSessionConseil AValeur) {
    // The entries must follow the order of TypeObligationSessionConseil: OSC_SelonMatieres is 1
    // and takes the second entry. A value added to the enumeration needs its label at the same
    // position.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_ObligationSessionConseil_RS_Indispensable,
        &Type_ObligationSessionConseil_RS_SelonLesMatieres,
        &Type_ObligationSessionConseil_RS_NonIndispensable};
    return TexteRessourceDe(libelles, size_t(AValeur));
}
