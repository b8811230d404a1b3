/*
 * Creates, edits and deletes distribution simulations along with the rows that hang on them. A new
 * simulation is given the planned classes at once, and deleting one first clears its placements,
 * bans, classes, subjects and failures, partly through their own services, all in one transaction.
 * The simple setters check the row and change one field. The subjects of a criterion are handled
 * as a set: the list asked for is compared with the stored one and only the differences are
 * written.
 */
#include "services/previsionnel/ServiceSimulationRepartitionEleve.h"

#include "services/previsionnel/ServiceEchecRepartitionEleve.h"
#include "services/previsionnel/ServiceRelationEleveClassePrev.h"
#include "services/previsionnel/ServiceRelationIncompatibiliteEleveClassePrev.h"
#include "services/previsionnel/ServiceRelationSimulationClassePrev.h"
#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationSimulationMatiere.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/EchecRepartitionEleve.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>
#include <set>

void TServiceSimulationRepartitionEleve::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *simulations = base.XiSimulationRepartitionEleve;
    const auto info = InfoServiceInvocableAuto<IServiceSimulationRepartitionEleve>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", simulations);
    // The parameter has the same name in these five methods, so a single link covers them. The
    // array versions use ATableauSimulations and are linked next.
    LierNumerosArticle(*info,
                       {"Supprimer", "ModifierLibelle", "ModifierParametres",
                        "ModifierGenreAnneeProvenance", "ModifierMatieresCritereOptions"},
                       "ANumeroSimulationRepartitionEleve", simulations);
    LierNumerosArticle(*info, {"SupprimerTableau", "ModifierGenreAnneeProvenanceTableau"},
                       "ATableauSimulations.Elements", simulations);
    LierNumerosArticle(*info, {"ModifierMatieresCritereOptions"}, "ANumerosMatiere.Elements",
                       base.XiMatiere);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceSimulationRepartitionEleve::Creer(const QString &ALibelle,
                                               const TypeParametresRepartition &AParametres,
                                               TypeGenreAnnee AGenreAnnee, uint32_t &ANumeroCree) {
    // Stays 0 until the transaction is validated at the end.
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    // Opened before the first insert, so the simulation and its class rows belong to one unit of
    // work.
    TGardeTransaction transaction(base);
    TXiSimulationRepartitionEleve &simulations = *base.XiSimulationRepartitionEleve;
    TypeSimulationRepartitionEleve s = simulations.Defaut();
    s.Libelle = ALibelle;
    s.Parametres = AParametres;
    s.GenreAnneeProvenance = AGenreAnnee;
    // Kept in a local for now, because the number is not final while the class rows can still
    // fail.
    const uint32_t cree = simulations.Creer(s);
    // Attaches the planned classes that exist at this moment. With classes 2, 3 and 5, a new
    // simulation 9 gets three rows, so the setters of that service find them straight away; with
    // no class it gets none.
    DonnerService<IServiceRelationSimulationClassePrev>(base)->CreerTableau(
        cree, base.XiClassePrev->TousLesNumeros(), OOT_AnnulerSiErreur);
    transaction.Valider();
    // Handed out only after Valider, so a failure in the class rows or in the validation never
    // gives the caller the number of a simulation that was not kept.
    ANumeroCree = cree;
}

void TServiceSimulationRepartitionEleve::Supprimer(uint32_t ANumeroSimulationRepartitionEleve) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t simulation = ANumeroSimulationRepartitionEleve;
    // Tested before the transaction and before the dependent rows, so a refused simulation loses
    // nothing.
    VerifierArticleSupprimable(base.XiSimulationRepartitionEleve, simulation);
    TGardeTransaction transaction(base);
    // Rows that refer to the simulation go before the simulation itself. Any new table that refers
    // to it needs a step here too, ahead of the last delete.
    DonnerService<IServiceRelationEleveClassePrev>(base)->SupprimerTableau(
        base.XiRelationEleveClassePrev->RelationsDeSimulation(simulation), OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationIncompatibiliteEleveClassePrev>(base)->SupprimerTableau(
        base.XiRelationIncompatibiliteEleveClassePrev->RelationsDeSimulation(simulation),
        OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationSimulationClassePrev>(base)->SupprimerTableau(
        base.XiRelationSimulationClassePrev->RelationsDeSimulation(simulation),
        OOT_AnnulerSiErreur);
    // The subject rows are removed directly in their table, unlike the neighbouring ones, which go
    // through a service and its array options.
    base.XiRelationSimulationMatiere->Supprimer(
        base.XiRelationSimulationMatiere->RelationsDeSimulation(simulation));
    DonnerService<IServiceEchecRepartitionEleve>(base)->SupprimerTableau(
        base.XiEchecRepartitionEleve->EchecsDeSimulation(simulation), OOT_AnnulerSiErreur);
    // Last of the deletes, once the rows gathered above no longer point to it. The braces make a
    // list of one, since the table deletes by list.
    base.XiSimulationRepartitionEleve->Supprimer({simulation});
    transaction.Valider();
}

TPtr<IResultat>
TServiceSimulationRepartitionEleve::SupprimerTableau(std::span<const uint32_t> ATableauSimulations,
                                                     TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        // An element goes through the full Supprimer, dependent rows included, and not just a
        // delete in the simulations table.
        return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauSimulations, AOption,
                                CreerResultatSuppressionTableauPartielle(false),
                                BaseViVur()->XiSimulationRepartitionEleve);
    });
}

void TServiceSimulationRepartitionEleve::ModifierLibelle(uint32_t ANumeroSimulationRepartitionEleve,
                                                         const QString &ALibelle) {
    TXiSimulationRepartitionEleve &simulations = *BaseViVur()->XiSimulationRepartitionEleve;
    // Checked first, so a simulation that may not be modified is refused before its record is
    // changed.
    VerifierArticleModifiable(&simulations, ANumeroSimulationRepartitionEleve);
    ModifierArticle(simulations, ANumeroSimulationRepartitionEleve,
                    [&](TypeSimulationRepartitionEleve &S) { S.Libelle = ALibelle; });
}

void TServiceSimulationRepartitionEleve::ModifierParametres(
    uint32_t ANumeroSimulationRepartitionEleve, const TypeParametresRepartition &AParametres) {
    TXiSimulationRepartitionEleve &simulations = *BaseViVur()->XiSimulationRepartitionEleve;
    VerifierArticleModifiable(&simulations, ANumeroSimulationRepartitionEleve);
    // The parameters are replaced as a block. A caller who wants to change one of them must pass
    // the others with their present values.
    ModifierArticle(simulations, ANumeroSimulationRepartitionEleve,
                    [&](TypeSimulationRepartitionEleve &S) { S.Parametres = AParametres; });
}

void TServiceSimulationRepartitionEleve::ModifierGenreAnneeProvenance(
    uint32_t ANumeroSimulationRepartitionEleve, TypeGenreAnnee AGenreAnnee) {
    TXiSimulationRepartitionEleve &simulations = *BaseViVur()->XiSimulationRepartitionEleve;
    VerifierArticleModifiable(&simulations, ANumeroSimulationRepartitionEleve);
    // Only the kind of year of origin changes; the placements and classes of the simulation are
    // not recalculated.
    ModifierArticle(
        simulations, ANumeroSimulationRepartitionEleve,
        [&](TypeSimulationRepartitionEleve &S) { S.GenreAnneeProvenance = AGenreAnnee; });
}

TPtr<IResultat> TServiceSimulationRepartitionEleve::ModifierGenreAnneeProvenanceTableau(
    std::span<const uint32_t> ATableauSimulations, TypeGenreAnnee AGenreAnnee,
    TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        // The same kind of year is given to the listed simulations, through the single setter and
        // so with its check.
        return ParcourirTableau([&](uint32_t N) { ModifierGenreAnneeProvenance(N, AGenreAnnee); },
                                ATableauSimulations, AOption,
                                CreerResultatModificationTableauPartielle(false),
                                BaseViVur()->XiSimulationRepartitionEleve);
    });
}

void TServiceSimulationRepartitionEleve::ModifierMatieresCritereOptions(
    uint32_t ANumeroSimulationRepartitionEleve, std::span<const uint32_t> ANumerosMatiere,
    const TypeCritereRepartition &ACritereRepartition) {
    TXiRelationSimulationMatiere &matieres = *BaseViVur()->XiRelationSimulationMatiere;
    const uint32_t simulation = ANumeroSimulationRepartitionEleve;
    // Limited to one criterion of one simulation, so the subjects stored under its other criteria
    // are out of reach of the loops below.
    const TCardinalDynArray actuelles = matieres.MatieresDeCritere(simulation, ACritereRepartition);
    const std::set<uint32_t> courant(actuelles.begin(), actuelles.end());
    // The set drops duplicates, so a subject listed twice is created once. An empty list is
    // accepted and means that no subject is wanted.
    std::set<uint32_t> voulu(ANumerosMatiere.begin(), ANumerosMatiere.end());
    // 0 is not taken as a subject, so it never becomes a row.
    voulu.erase(0);
    // Covers both loops, so the additions and the removals are kept together.
    TGardeTransaction transaction(*BaseViVur());
    for (const uint32_t matiere : voulu) {
        // Subjects already stored keep their row and its number. With 3 and 5 stored and 5, 8, 0,
        // 8 asked for, the wanted set is 5 and 8: 8 is created, 5 is skipped here, and 3 is
        // removed below.
        if (courant.contains(matiere)) continue;
        TypeRelationSimulationMatiere r = matieres.Defaut();
        r.NumeroSimulation = simulation;
        r.NumeroMatiere = matiere;
        r.CritereRepartition = ACritereRepartition;
        matieres.Creer(r);
    }
    // Walks the list read before the additions, so the rows just created are not considered for
    // removal.
    for (const uint32_t matiere : courant) {
        // Since 0 was taken out of the wanted set, a stored 0 would otherwise look unwanted; this
        // test leaves it alone.
        if (matiere == 0 || voulu.contains(matiere)) continue;
        // The stored list gives subject numbers, while the delete needs the row, hence the lookup
        // by simulation, criterion and subject.
        matieres.Supprimer({matieres.NumeroRelation(simulation, ACritereRepartition, matiere)});
    }
    transaction.Valider();
}
