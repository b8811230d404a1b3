/*
 * Keeps the postal tracking rows of sent letters and finds one by its letter or by the service's
 * deposit identifier. Both lookups go through indexes created in the constructor, where the
 * case-sensitive comparison is set before the index on that identifier is created.
 */
#include "school/communication/SuiviRoviroz.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSuiviRoviroz_Base::TXiSuiviRoviroz_Base(TXiLettreEnvoyee &ALettres)
    : TXiClientServeur(u"TXiSuiviRoviroz"_s), FLettres(ALettres) {
    // The service's identifiers are opaque: two that differ by case are two deposits.
    DefinirComparateurChamp(*this, u"DepositTrackID"_s, &ComparerTexteAvecCasse);
    // Uniqueness covers 0 as well, so at most one row can track no letter.
    FIndexLettre = CreerIndex(true, {u"NumeroLettreEnvoyee"_s});
    FIndexDepositTrackID = CreerIndex(false, {u"DepositTrackID"_s});
    FIndexNotification = CreerIndex(false, {u"NotificationID"_s});
    Referencements().ProposerIndex(*FIndexLettre);
}

void TXiSuiviRoviroz_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument accepts 0, unlike a required reference.
    DeclarerReferencement({u"NumeroLettreEnvoyee"_s}, &FLettres, true);
}

uint32_t TXiSuiviRoviroz::NumeroSuiviDeLettre(uint32_t ALettre) const {
    return NumeroDeChamp(*FIndexLettre, &TypeSuiviRoviroz::NumeroLettreEnvoyee, ALettre);
}

uint32_t TXiSuiviRoviroz::NumeroSuiviDeDepositTrackID(const QString &ADepositTrackID) const {
    return NumeroDeChamp(*FIndexDepositTrackID, &TypeSuiviRoviroz::DepositTrackID, ADepositTrackID);
}
