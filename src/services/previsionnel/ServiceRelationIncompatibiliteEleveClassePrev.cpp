/*
 * Records and removes bans that keep a pupil out of a planned class within one simulation. A row
 * holds three numbers (simulation, class, pupil), so a ban made in one simulation says nothing
 * about another. The array operations wrap SurTableauTransactionnel around a loop that calls Creer
 * or Supprimer per element, and DefinirProxies describes which table the numbers in the calls
 * belong to.
 */
#include "services/previsionnel/ServiceRelationIncompatibiliteEleveClassePrev.h"

#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationIncompatibiliteEleveClassePrev::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationIncompatibiliteEleveClassePrev;
    const auto info = InfoServiceInvocableAuto<IServiceRelationIncompatibiliteEleveClassePrev>();
    // Only Creer has an output number to link; CreerTableau returns a result object and exposes no
    // row numbers.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationIncompatibiliteEleveClassePrev",
                       relations);
    LierNumerosArticle(*info, {"SupprimerTableau"},
                       "ATableauRelationsIncompatibiliteEleveClassePrev.Elements", relations);
    // Simulation and class are single numbers in both creation methods, so one link serves both.
    // The pupil needs two links below because it is a number in one and an array in the other.
    LierNumerosArticle(*info, {"Creer", "CreerTableau"}, "ANumeroSimulation",
                       base.XiSimulationRepartitionEleve);
    LierNumerosArticle(*info, {"Creer", "CreerTableau"}, "ANumeroClassePrev", base.XiClassePrev);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroEleve", base.XiEleve);
    LierNumerosArticle(*info, {"CreerTableau"}, "ATableauEleves.Elements", base.XiEleve);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationIncompatibiliteEleveClassePrev::Creer(uint32_t ANumeroSimulation,
                                                           uint32_t ANumeroClassePrev,
                                                           uint32_t ANumeroEleve,
                                                           uint32_t &ANumeroCree) {
    // If the insert raises, the caller is left with 0, so a non-zero value means that a row was
    // made.
    ANumeroCree = 0;
    TXiRelationIncompatibiliteEleveClassePrev &relations =
        *BaseViVur()->XiRelationIncompatibiliteEleveClassePrev;
    // Filled from the defaults first; the three numbers set next are what identify the ban.
    TypeRelationIncompatibiliteEleveClassePrev r = relations.Defaut();
    r.NumeroSimulation = ANumeroSimulation;
    r.NumeroClassePrev = ANumeroClassePrev;
    r.NumeroEleve = ANumeroEleve;
    ANumeroCree = relations.Creer(r);
}

TPtr<IResultat> TServiceRelationIncompatibiliteEleveClassePrev::CreerTableau(
    uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev,
    std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) {
    // The simulation and class stay fixed while N walks the pupils. With simulation 2, class 5 and
    // pupils 11 and 12, the rows are (2, 5, 11) and (2, 5, 12).
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        return ParcourirTableau(
            [&](uint32_t N) {
                // A fresh variable per pupil, read by nobody: it only satisfies the output
                // parameter of Creer.
                uint32_t cree = 0;
                Creer(ANumeroSimulation, ANumeroClassePrev, N, cree);
            },
            ATableauEleves, AOption, CreerResultatCreationTableauPartielle(false),
            BaseViVur()->XiEleve);
    });
}

void TServiceRelationIncompatibiliteEleveClassePrev::Supprimer(
    uint32_t ANumeroRelationIncompatibiliteEleveClassePrev) {
    TXiRelationIncompatibiliteEleveClassePrev &relations =
        *BaseViVur()->XiRelationIncompatibiliteEleveClassePrev;
    // Must stay ahead of the delete, which acts on the row without a further test here.
    VerifierArticleSupprimable(&relations, ANumeroRelationIncompatibiliteEleveClassePrev);
    relations.Supprimer({ANumeroRelationIncompatibiliteEleveClassePrev});
}

TPtr<IResultat> TServiceRelationIncompatibiliteEleveClassePrev::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsIncompatibiliteEleveClassePrev,
    TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        // N is a relation number here, not a pupil, which is why the table passed along is the
        // relations table and not XiEleve.
        return ParcourirTableau([&](uint32_t N) { Supprimer(N); },
                                ATableauRelationsIncompatibiliteEleveClassePrev, AOption,
                                CreerResultatSuppressionTableauPartielle(false),
                                BaseViVur()->XiRelationIncompatibiliteEleveClassePrev);
    });
}
