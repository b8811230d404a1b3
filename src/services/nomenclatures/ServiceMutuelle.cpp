/*
 * Manages a list of named companies that pupils may refer to. Deleting one first resets the
 * reference in its pupils through the pupils' service, then removes the row, under a single
 * transaction. The array deletion repeats this for each number and may wrap the whole run in an
 * outer transaction.
 */
#include "services/nomenclatures/ServiceMutuelle.h"

#include "verify/contrats/ServiceEleve.h"

#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceMutuelle::DefinirProxies() {
    TXiClientServeur_ *table = BaseViVur()->XiMutuelle;
    const auto info = InfoServiceInvocableAuto<IServiceMutuelle>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", table);
    LierNumerosArticle(*info, {"ModifierNom", "Supprimer"}, "ANumeroMutuelle", table);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauMutuelles.Elements", table);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceMutuelle::Creer(const QString &ANom, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    // The braces initialise every field, so nothing undefined is written besides the name.
    TypeMutuelle r{};
    r.Nom = ANom;
    ANumeroCree = BaseViVur()->XiMutuelle->Creer(r);
}

void TServiceMutuelle::ModifierNom(uint32_t ANumeroMutuelle, const QString &ANom) {
    TXiMutuelle &table = *BaseViVur()->XiMutuelle;
    // Tested before the change, so a row that the table refuses to modify is left as it was.
    VerifierArticleModifiable(&table, ANumeroMutuelle);
    ModifierArticle(table, ANumeroMutuelle, [&](TypeMutuelle &R) { R.Nom = ANom; });
}

void TServiceMutuelle::Supprimer(uint32_t ANumeroMutuelle) {
    TBaseViVur &base = *BaseViVur();
    // Comes before the transaction, so a refusal leaves the pupils untouched.
    VerifierArticleSupprimable(base.XiMutuelle, ANumeroMutuelle);
    TGardeTransaction transaction(base);
    // The 0 means no company. OOT_AnnulerSiErreur is requested whatever option an array deletion
    // was given.
    DonnerService<IServiceEleve>(base)->ModifierMutuelleTableau(
        base.XiEleve->ElevesDeMutuelle(ANumeroMutuelle), 0, OOT_AnnulerSiErreur);
    base.XiMutuelle->Supprimer({ANumeroMutuelle});
    transaction.Valider();
}

TPtr<IResultat> TServiceMutuelle::SupprimerTableau(std::span<const uint32_t> ATableauMutuelles,
                                                   TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // Supprimer still opens its own transaction for each number, within the outer one when there
    // is one.
    return SurTableauTransactionnel(base, AOption, [&] {
        return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauMutuelles,
                                AOption, CreerResultatSuppressionTableauPartielle(false),
                                base.XiMutuelle);
    });
}
