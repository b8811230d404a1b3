/*
 * Creates and deletes pupil statuses on top of the labelled nomenclature base. Deleting one status
 * writes 0 over its references, through the pupil service and then the imported pupils' table,
 * before its own row goes. The array form leaves the loop and its transaction to the base class.
 */
#include "services/nomenclatures/ServiceStatutEleve.h"

#include "verify/contrats/ServiceEleve.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/EleveGEP.h"

#include "data/base/ServicesBase.h"

void TServiceStatutEleve::DefinirProxies() {
    PublierNomenclature("AStatutEleve", "ANumeroStatutEleve", {"ATableauStatutsEleve.Elements"});
}

void TServiceStatutEleve::Creer(const QString &ALibelleLong, uint32_t &ANumeroCree) {
    // Zeroed first, so a creation that throws leaves the caller with 0 and not an old number.
    ANumeroCree = 0;
    ANumeroCree = CreerLibelles(ALibelleLong);
}

void TServiceStatutEleve::Supprimer(uint32_t ANumeroStatutEleve) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t n = ANumeroStatutEleve;
    // The table's own test first: a protected status is refused before anything changes.
    VerifierArticleSupprimable(base.XiStatutEleve, n);
    TGardeTransaction transaction(base);
    const TPtr<IServiceEleve> eleves = DonnerService<IServiceEleve>(base);
    eleves->ModifierStatutEleveScolariteActiveTableau(base.XiEleve->ElevesDeStatut(n), 0,
                                                      OOT_AnnulerSiErreur);
    eleves->ModifierStatutEleveScolaritePrecedenteTableau(base.XiEleve->ElevesDeStatutPrecedent(n),
                                                          0, OOT_AnnulerSiErreur);
    ReecrireElevesGEP(base.XiEleveGEP->ElevesGEPDeStatut(n),
                      [](TypeEleveGEP &AEleve) { AEleve.InfoAnneeEnCours.NumeroStatutEleve = 0; });
    // The row goes last, once the rewrites above no longer leave pupils pointing at n; an
    // exception before Valider leaves the whole sequence unvalidated.
    base.XiStatutEleve->Supprimer({n});
    transaction.Valider();
}

TPtr<IResultat>
TServiceStatutEleve::SupprimerTableau(std::span<const uint32_t> ATableauStatutsEleve,
                                      TypeOptionOperationTableau AOption) {
    return SupprimerEnTransaction(ATableauStatutsEleve, AOption);
}
