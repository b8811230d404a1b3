/*
 * Creates and deletes the rows that stand for a class by its name and level, writing straight to
 * the class-history table. DefinirProxies ties each number parameter to the table it points into,
 * and the array deletion runs the single one on its elements. No method here opens a transaction,
 * so a caller that needs several of these steps to succeed or fail together must bring its own.
 */
#include "services/classes/ServiceClasseHistorique.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/familles/ClasseHistorique.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceClasseHistorique::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceClasseHistorique>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroNiveau", base.XiNiveau);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", base.XiClasseHistorique);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroClasseHistorique", base.XiClasseHistorique);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauClassesHistoriques.Elements",
                       base.XiClasseHistorique);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceClasseHistorique::Creer(const QString &ANom, uint32_t ANumeroNiveau,
                                     uint32_t &ANumeroCree) {
    TXiClasseHistorique &table = *BaseViVur()->XiClasseHistorique;
    // Starting from the table's default row leaves the fields other than name and level at their
    // defaults.
    TypeClasseHistorique c = table.Defaut();
    c.Nom = ANom;
    c.NumeroNiveau = ANumeroNiveau;
    ANumeroCree = table.Creer(c);
}

void TServiceClasseHistorique::Supprimer(uint32_t ANumeroClasseHistorique) {
    TXiClasseHistorique &table = *BaseViVur()->XiClasseHistorique;
    // Must come first: a refusal here leaves before the row is touched.
    VerifierArticleSupprimable(&table, ANumeroClasseHistorique);
    table.Supprimer({ANumeroClasseHistorique});
}

TPtr<IResultat>
TServiceClasseHistorique::SupprimerTableau(std::span<const uint32_t> ATableauClassesHistoriques,
                                           TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauClassesHistoriques, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiClasseHistorique);
}
