/*
 * Creates the reasons, renames them and deletes them singly or by array. Unlike the services built
 * on the labelled nomenclature base, this one writes out its publication and its record handling
 * itself. Renaming and deletion pass a test on the table first, and a deletion detaches the pupils
 * through their service before the row goes. The array deletion runs Supprimer on the elements and
 * adds the transaction that can span them.
 */
#include "services/nomenclatures/ServiceRaisonNonCotisationMutuelle.h"

#include "verify/contrats/ServiceEleve.h"

#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRaisonNonCotisationMutuelle::DefinirProxies() {
    TXiClientServeur_ *table = BaseViVur()->XiRaisonNonCotisationMutuelle;
    const auto info = InfoServiceInvocableAuto<IServiceRaisonNonCotisationMutuelle>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", table);
    LierNumerosArticle(*info, {"ModifierLibelle", "Supprimer"},
                       "ANumeroRaisonNonCotisationMutuelle", table);
    // The suffix Elements designates the items of the array, where the calls above name a single
    // number.
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRaisonsNonCotisationMutuelle.Elements",
                       table);
    // Qualified with :: because the member Creer would otherwise hide the global template of that
    // name.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRaisonNonCotisationMutuelle::Creer(const QString &ALibelle, uint32_t &ANumeroCree) {
    // Set first, so that the caller reads 0 if the creation throws.
    ANumeroCree = 0;
    TypeRaisonNonCotisationMutuelle r{};
    r.Libelle = ALibelle;
    ANumeroCree = BaseViVur()->XiRaisonNonCotisationMutuelle->Creer(r);
}

void TServiceRaisonNonCotisationMutuelle::ModifierLibelle(
    uint32_t ANumeroRaisonNonCotisationMutuelle, const QString &ALibelle) {
    TXiRaisonNonCotisationMutuelle &table = *BaseViVur()->XiRaisonNonCotisationMutuelle;
    VerifierArticleModifiable(&table, ANumeroRaisonNonCotisationMutuelle);
    ModifierArticle(table, ANumeroRaisonNonCotisationMutuelle,
                    [&](TypeRaisonNonCotisationMutuelle &R) { R.Libelle = ALibelle; });
}

void TServiceRaisonNonCotisationMutuelle::Supprimer(uint32_t ANumeroRaisonNonCotisationMutuelle) {
    TBaseViVur &base = *BaseViVur();
    // Tested before the transaction opens, so a refusal leaves nothing to undo.
    VerifierArticleSupprimable(base.XiRaisonNonCotisationMutuelle,
                               ANumeroRaisonNonCotisationMutuelle);
    TGardeTransaction transaction(base);
    DonnerService<IServiceEleve>(base)->ModifierRaisonNonCotisationMutuelleTableau(
        base.XiEleve->ElevesDeRaisonNonCotisationMutuelle(ANumeroRaisonNonCotisationMutuelle), 0,
        OOT_AnnulerSiErreur);
    base.XiRaisonNonCotisationMutuelle->Supprimer({ANumeroRaisonNonCotisationMutuelle});
    transaction.Valider();
}

TPtr<IResultat> TServiceRaisonNonCotisationMutuelle::SupprimerTableau(
    std::span<const uint32_t> ATableauRaisonsNonCotisationMutuelle,
    TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // With {4, 7, 9} and an error on 7, OOT_AnnulerSiErreur undoes the deletion of 4 too; under
    // another option, 4 was validated by Supprimer's own transaction and this method does not
    // bring it back.
    return SurTableauTransactionnel(base, AOption, [&] {
        return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); },
                                ATableauRaisonsNonCotisationMutuelle, AOption,
                                CreerResultatSuppressionTableauPartielle(false),
                                base.XiRaisonNonCotisationMutuelle);
    });
}
