/*
 * Creates origins from a long label and deletes them singly or by array. Deletion detaches the
 * pupils first, so that none keeps the number of a row that is gone. Pupils are changed through
 * their service, imported pupils by a direct rewrite of their records.
 */
#include "services/nomenclatures/ServiceProvenance.h"

#include "verify/contrats/ServiceEleve.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/EleveGEP.h"

#include "data/base/ServicesBase.h"

void TServiceProvenance::DefinirProxies() {
    // The third argument adds the numbers held in the array parameter of SupprimerTableau.
    PublierNomenclature("AProvenance", "ANumeroProvenance", {"ATableauProvenances.Elements"});
}

void TServiceProvenance::Creer(const QString &ALibelleLong, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = CreerLibelles(ALibelleLong);
}

void TServiceProvenance::Supprimer(uint32_t ANumeroProvenance) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t n = ANumeroProvenance;
    base.XiProvenance->VerifierExistence(n);
    TGardeTransaction transaction(base);
    DonnerService<IServiceEleve>(base)->ModifierProvenanceTableau(
        base.XiEleve->ElevesDeProvenance(n), 0, OOT_AnnulerSiErreur);
    // The lambda sets one field, so it leaves the rest of the imported record alone.
    ReecrireElevesGEP(base.XiEleveGEP->ElevesGEPDeProvenance(n),
                      [](TypeEleveGEP &AEleve) { AEleve.NumeroProvenance = 0; });
    base.XiProvenance->Supprimer({n});
    transaction.Valider();
}

TPtr<IResultat> TServiceProvenance::SupprimerTableau(std::span<const uint32_t> ATableauProvenances,
                                                     TypeOptionOperationTableau AOption) {
    return SupprimerEnTransaction(ATableauProvenances, AOption);
}
