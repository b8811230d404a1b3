/*
 * Creates, copies, renames and deletes coefficient simulations. A simulation owns rows in two
 * other tables, its class links and its general coefficients, and both copying and deleting reach
 * them through their own services inside one transaction. Copying depends on a side effect of
 * linking: a new link may already have created zero coefficients, which the copy then fills in and
 * does not duplicate.
 */
#include "services/notation/ServiceSimulation.h"

#include "services/contrats/ServicesCoefficients.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationClassePP.h"
#include "school/notation/RelationClasseSimulation.h"
#include "school/professeurs/Professeur.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceSimulation::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *simulations = base.XiSimulation;
    const auto info = InfoServiceInvocableAuto<IServiceSimulation>();
    // ASimulation is a whole record, so it needs a serialiser built on the simulation table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ASimulation"),
                                         ::Creer<TSerialisateurParametreArticle>(simulations));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer", "Dupliquer"}, "ANumeroCree", simulations);
    LierNumerosArticle(*info, {"ModifierLibelle", "Supprimer"}, "ANumeroSimulation", simulations);
    LierNumerosArticle(*info, {"Dupliquer"}, "ANumeroSimulationACopier", simulations);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauSimulations.Elements", simulations);
    LierNumerosArticle(*info, {"Creer", "Dupliquer"}, "ANumeroProfesseur", base.XiProfesseur);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceSimulation::CreerSurModele(TypeSimulation &ASimulation, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiSimulation->Creer(ASimulation);
}

void TServiceSimulation::Creer(uint32_t ANumeroProfesseur, const QString &ALibelle,
                               uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    // The second argument is what lets 0 through, the value of a simulation that belongs to no
    // teacher.
    base.XiProfesseur->VerifierExistence(ANumeroProfesseur, true);
    TypeSimulation s = base.XiSimulation->Defaut();
    s.NumeroProfesseur = ANumeroProfesseur;
    s.Libelle = ALibelle;
    ANumeroCree = base.XiSimulation->Creer(s);
}

void TServiceSimulation::Dupliquer(uint32_t ANumeroSimulationACopier, uint32_t ANumeroProfesseur,
                                   const QString &ALibelle, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    base.XiSimulation->VerifierExistence(ANumeroSimulationACopier);
    TGardeTransaction transaction(base);
    uint32_t copie = 0;
    // Goes through Creer so that the teacher is checked as for any new simulation. The number
    // stays in a local variable until the transaction is validated.
    Creer(ANumeroProfesseur, ALibelle, copie);
    const TPtr<IServiceRelationClasseSimulation> liens =
        DonnerService<IServiceRelationClasseSimulation>(base);
    // Links must come before coefficients. Each link creates zero coefficients for the class's
    // subjects, and the loop further down looks for them; in the other order, linking would find
    // the copied values and the update branch would have nothing to do. With teacher 0 every class
    // is kept.
    for (const uint32_t classe :
         base.XiRelationClasseSimulation->ClassesDeSimulation(ANumeroSimulationACopier))
        if (ANumeroProfesseur == 0 ||
            base.XiRelationClassePP->EstProfesseurPrincipalDeClasse(ANumeroProfesseur, classe)) {
            uint32_t lien = 0;
            liens->Creer(classe, copie, lien);
        }
    TXiCoefficientGeneral &coefficients = *base.XiCoefficientGeneral;
    const TPtr<IServiceCoefficientGeneral> service =
        DonnerService<IServiceCoefficientGeneral>(base);
    // Goes through all the source's coefficients, including those of subjects taught only in
    // classes that were not carried over.
    for (const uint32_t n : coefficients.CoefficientsDeSimulation(ANumeroSimulationACopier)) {
        if (!coefficients.Existe(n)) continue;
        const TypeCoefficientGeneral c = coefficients.GetExistant(n);
        // Example: the source holds 3.0 for a subject. If a copied class has that subject, its
        // link made a 0.0 row, which becomes 3.0 here. If no copied class has it, the search gives
        // 0 and the other branch creates a row with 3.0.
        if (const uint32_t cible =
                coefficients.PremierCoefficientDeMatiereEtSimulation(c.NumeroMatiere, copie))
            service->ModifierValeurCoefficient(cible, c.Coefficient);
        else {
            // Period row 1, the first grading period of a base: the coefficient service files
            // a predefined period under the first trimester anyway.
            uint32_t cree = 0;
            // The two zeros are the coefficient set and the class, as in the rows made by linking,
            // so the copy's coefficients apply to the simulation as a whole.
            service->Creer(c.NumeroMatiere, copie, 0, 0, c.Coefficient, 1, cree);
        }
    }
    transaction.Valider();
    // The caller gets the number only once the copy is complete; any earlier failure leaves 0.
    ANumeroCree = copie;
}

void TServiceSimulation::ModifierLibelle(uint32_t ANumeroSimulation, const QString &ALibelle) {
    // Only the label of the stored row changes; the owner, links and coefficients are not
    // involved.
    ModifierArticle(*BaseViVur()->XiSimulation, ANumeroSimulation,
                    [&](TypeSimulation &S) { S.Libelle = ALibelle; });
}

void TServiceSimulation::Supprimer(uint32_t ANumeroSimulation) {
    TBaseViVur &base = *BaseViVur();
    base.XiSimulation->VerifierExistence(ANumeroSimulation);
    TGardeTransaction transaction(base);
    const TPtr<IServiceCoefficientGeneral> coefficients =
        DonnerService<IServiceCoefficientGeneral>(base);
    // Dependent rows are removed before the simulation so that none is left pointing at a missing
    // number. Their services are used so that each row gets its own existence check.
    for (const uint32_t c : base.XiCoefficientGeneral->CoefficientsDeSimulation(ANumeroSimulation))
        coefficients->Supprimer(c);
    const TPtr<IServiceRelationClasseSimulation> liens =
        DonnerService<IServiceRelationClasseSimulation>(base);
    for (const uint32_t l :
         base.XiRelationClasseSimulation->RelationsDeSimulation(ANumeroSimulation))
        liens->Supprimer(l);
    // Must stay after both loops, which find their rows by this simulation's number.
    base.XiSimulation->Supprimer({ANumeroSimulation});
    transaction.Valider();
}

TPtr<IResultat> TServiceSimulation::SupprimerTableau(std::span<const uint32_t> ATableauSimulations,
                                                     TypeOptionOperationTableau AOption) {
    // Each call to Supprimer validates its own transaction, covering one simulation with its
    // coefficients and links.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauSimulations, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiSimulation);
}
