/*
 * Links professions to situations by rows that hold the two numbers, and deletes such links.
 * Creation checks both ends, then completes a default row; the array deletion passes its elements
 * to Supprimer. No method here opens a transaction, so a caller whose deletions must stand or fall
 * together holds one around the call. Publication ties the numbers to three different tables.
 */
#include "services/nomenclatures/ServiceRelationProfessionSituation.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/stages/RelationProfessionSituation.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationProfessionSituation::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationProfessionSituation>();
    // Creer needs one call per parameter, since its three numbers belong to three tables.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroSituation", base.XiSituation);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroProfession", base.XiProfession);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", base.XiRelationProfessionSituation);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationProfessionSituation",
                       base.XiRelationProfessionSituation);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelations.Elements",
                       base.XiRelationProfessionSituation);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationProfessionSituation::Creer(uint32_t ANumeroSituation,
                                                uint32_t ANumeroProfession, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    base.XiSituation->VerifierExistence(ANumeroSituation);
    base.XiProfession->VerifierExistence(ANumeroProfession);
    TXiRelationProfessionSituation &table = *base.XiRelationProfessionSituation;
    // Starts from the table's default row, so a field not set below keeps the default.
    TypeRelationProfessionSituation r = table.Defaut();
    // Both numbers are uint32_t, so an exchange would compile and link the wrong rows; the
    // parameter order is the reverse of these two lines.
    r.NumeroProfession = ANumeroProfession;
    r.NumeroSituation = ANumeroSituation;
    ANumeroCree = table.Creer(r);
}

void TServiceRelationProfessionSituation::Supprimer(uint32_t ANumeroRelationProfessionSituation) {
    TXiRelationProfessionSituation &table = *BaseViVur()->XiRelationProfessionSituation;
    // Also guards the array path: a number listed twice no longer names a row the second time.
    table.VerifierExistence(ANumeroRelationProfessionSituation);
    table.Supprimer({ANumeroRelationProfessionSituation});
}

TPtr<IResultat>
TServiceRelationProfessionSituation::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                      TypeOptionOperationTableau AOption) {
    // With {5, 8} and an error on 8, pair 5 is already deleted, and it takes a rollback by the
    // caller to restore it.
    return ParcourirTableau([&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauRelations, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationProfessionSituation);
}
