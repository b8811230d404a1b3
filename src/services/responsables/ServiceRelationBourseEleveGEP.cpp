/*
 * Creates and deletes the rows that tie an imported pupil to a grant, working on one table of the
 * base. The proxy description set up first says which table each number parameter belongs to, so
 * calls coming through the proxy are described the same way as direct ones. Single operations go
 * straight to the table, and the array deletion repeats the single one, so both apply the same
 * deletion check.
 */
#include "services/responsables/ServiceRelationBourseEleveGEP.h"

#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationBourseEleveGEP::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *liens = base.XiRelationBourseEleveGEP;
    const auto info = InfoServiceInvocableAuto<IServiceRelationBourseEleveGEP>();
    // This parameter carries a whole row, not a number, so it gets a serialiser built on the link
    // table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationBourseEleveGEP"),
                                         ::Creer<TSerialisateurParametreArticle>(liens));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", liens);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroEleveGEP", base.XiEleveGEP);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroBourse", base.XiBourse);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationBourseEleveGEP", liens);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelations.Elements", liens);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationBourseEleveGEP::CreerSurModele(
    TypeRelationBourseEleveGEP &ARelationBourseEleveGEP, uint32_t &ANumeroCree) {
    // Zeroed first, so a caller who catches a refusal from the table reads 0 and not an old
    // number.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiRelationBourseEleveGEP->Creer(ARelationBourseEleveGEP);
}

void TServiceRelationBourseEleveGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroBourse,
                                           uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiRelationBourseEleveGEP &table = *BaseViVur()->XiRelationBourseEleveGEP;
    // Starts from the table's default row, so the fields not set below keep their defaults.
    TypeRelationBourseEleveGEP r = table.Defaut();
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroBourse = ANumeroBourse;
    ANumeroCree = table.Creer(r);
}

void TServiceRelationBourseEleveGEP::Supprimer(uint32_t ANumeroRelationBourseEleveGEP) {
    TXiRelationBourseEleveGEP &table = *BaseViVur()->XiRelationBourseEleveGEP;
    // Checked before the table is touched, so a refused row is still there.
    VerifierArticleSupprimable(&table, ANumeroRelationBourseEleveGEP);
    table.Supprimer({ANumeroRelationBourseEleveGEP});
}

TPtr<IResultat>
TServiceRelationBourseEleveGEP::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                 TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // The walk runs inside the transactional wrapper, and both receive the same AOption.
    return SurTableauTransactionnel(base, AOption, [&] {
        return ParcourirTableau([&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauRelations,
                                AOption, CreerResultatSuppressionTableauPartielle(false),
                                base.XiRelationBourseEleveGEP);
    });
}
