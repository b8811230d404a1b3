/*
 * Links classes to coefficient simulations and removes those links. Creating a link also gives the
 * simulation a zero coefficient for each graded subject of the class that lacks one, through the
 * general coefficient service, in the same transaction as the link. The modification methods are
 * built on Creer and Supprimer, first for one simulation with two class lists, then for an array
 * of simulations sharing those lists.
 */
#include "services/notation/ServiceRelationClasseSimulation.h"

#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/Service.h"
#include "school/notation/RelationClasseSimulation.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <optional>

void TServiceRelationClasseSimulation::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationClasseSimulation;
    const auto info = InfoServiceInvocableAuto<IServiceRelationClasseSimulation>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationClasseSimulation", relations);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCLasse", base.XiClasse);
    LierNumerosArticle(*info, {"Creer", "Modifier"}, "ANumeroSimulation", base.XiSimulation);
    LierNumerosArticle(*info, {"ModifierTableau"}, "ATableauSimulation.Elements",
                       base.XiSimulation);
    // Both class lists have the same parameter names in Modifier and ModifierTableau, so one loop
    // binds all four cases.
    for (const char *p : {"ATableauClasseMoins.Elements", "ATableauClassePlus.Elements"})
        LierNumerosArticle(*info, {"Modifier", "ModifierTableau"}, p, base.XiClasse);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationClasseSimulation::Creer(uint32_t ANumeroCLasse, uint32_t ANumeroSimulation,
                                             uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    base.XiClasse->VerifierExistence(ANumeroCLasse, true);
    base.XiSimulation->VerifierExistence(ANumeroSimulation);
    TGardeTransaction transaction(base);
    TXiRelationClasseSimulation &relations = *base.XiRelationClasseSimulation;
    TypeRelationClasseSimulation r = relations.Defaut();
    r.NumeroSimulation = ANumeroSimulation;
    r.NumeroClasse = ANumeroCLasse;
    const uint32_t cree = relations.Creer(r);
    // Looked up once for the existence test and the creation below. The coefficient service files
    // predefined periods under this same row, so searching with it finds the rows that service
    // created earlier.
    const uint32_t periode = base.XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    const TXiService &services = *base.XiService;
    const TPtr<IServiceCoefficientGeneral> coefficients =
        DonnerService<IServiceCoefficientGeneral>(base);
    for (const uint32_t s : services.ServicesDeLaClasse(ANumeroCLasse, false)) {
        if (!services.Existe(s)) continue;
        const TypeService service = services.GetExistant(s);
        // Only visible subject services that carry notes lead to a coefficient; the others are
        // passed over without error.
        if (!service.Visible || !service.EstServiceMatiere() || services.EstSansNotes(s)) continue;
        // Keeps one row per subject: if a class has two services in the same subject, the first
        // creates the coefficient and the second finds it. Values already set in the simulation
        // are left untouched for the same reason.
        if (base.XiCoefficientGeneral->NumeroCoefficientGeneral(
                service.NumeroMatiere, ANumeroSimulation, 0, 0, periode) != 0)
            continue;
        uint32_t coefficient = 0;
        // Set 0 and class 0 attach the coefficient to the simulation as a whole. A second class
        // linked later with the same subject therefore reuses this row.
        coefficients->Creer(service.NumeroMatiere, ANumeroSimulation, 0, 0, 0.0, periode,
                            coefficient);
    }
    transaction.Valider();
    // Handed out only after validation, so a failure anywhere above leaves the caller with 0.
    ANumeroCree = cree;
}

void TServiceRelationClasseSimulation::Modifier(uint32_t ANumeroSimulation,
                                                std::span<const uint32_t> ATableauClasseMoins,
                                                std::span<const uint32_t> ATableauClassePlus) {
    TBaseViVur &base = *BaseViVur();
    // Encloses every link change; Creer opens its own guard inside this one.
    TGardeTransaction transaction(base);
    const TXiRelationClasseSimulation &relations = *base.XiRelationClasseSimulation;
    // Removal runs before addition, so a class 5 present in both lists ends up linked, through a
    // new row. Classes without a link are skipped.
    for (const uint32_t classe : ATableauClasseMoins)
        if (const uint32_t r = relations.NumeroRelation(classe, ANumeroSimulation)) Supprimer(r);
    // The test is made again for each entry, so a class repeated in the list is linked once and
    // doesn't run into the unique key.
    for (const uint32_t classe : ATableauClassePlus)
        if (relations.NumeroRelation(classe, ANumeroSimulation) == 0) {
            uint32_t cree = 0;
            Creer(classe, ANumeroSimulation, cree);
        }
    transaction.Valider();
}

void TServiceRelationClasseSimulation::ModifierTableau(
    std::span<const uint32_t> ATableauSimulation, std::span<const uint32_t> ATableauClasseMoins,
    std::span<const uint32_t> ATableauClassePlus, TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    // Each simulation receives the same two class lists. The result object is needed by the loop
    // but dropped afterwards, as the method returns nothing.
    ParcourirTableau([&](uint32_t N) { Modifier(N, ATableauClasseMoins, ATableauClassePlus); },
                     ATableauSimulation, AOption, CreerResultatModificationTableauPartielle(false),
                     BaseViVur()->XiSimulation);
    if (transaction) transaction->Valider();
}

void TServiceRelationClasseSimulation::Supprimer(uint32_t ANumeroRelationClasseSimulation) {
    TXiRelationClasseSimulation &relations = *BaseViVur()->XiRelationClasseSimulation;
    relations.VerifierExistence(ANumeroRelationClasseSimulation);
    // Removes the link alone: the coefficients that Creer added stay with the simulation.
    relations.Supprimer({ANumeroRelationClasseSimulation});
}
