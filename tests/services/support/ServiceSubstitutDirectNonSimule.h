/*
 * Supplies a raising body for each operation below, so a test that strays into one fails with that
 * operation's name rather than going on with an invented answer. The overrides keep no state and
 * do not call one another; each goes straight to NonSimule, which throws EErreurAnormale. A
 * derived fake replaces the operations it needs one by one, and has to think of related ones
 * together, since simulating one leaves its array or unlock counterpart raising.
 */
#pragma once

// The operations of the direct substitute service a fake does not simulate: each raises,
// naming itself. The fakes of the direct service derive from it and override what they
// simulate.

#include "services/contrats/FacadeCours.h"

#include "calc/contrats/ExceptionsServices.h"

#include <QString>

// Calls made through IServiceSubstitutDirect reach a fake's version only if its signature matches
// exactly. Marking it override makes the compiler refuse a mismatch; without the mark, a different
// parameter type would declare a new function and the calls would still raise here.
class TServiceSubstitutDirectNonSimule : public IServiceSubstitutDirect {
protected:
    // The noreturn attribute lets the overrides that return a value end without a return
    // statement. It also binds this function to throw on each path, as coming back from a noreturn
    // function is undefined behaviour.
    [[noreturn]] static void NonSimule(const char *AOperation) {
        // AOperation is a literal typed by hand in each override, so renaming an operation means
        // changing its string too. For AnnulerCours the message reads "non simulé : AnnulerCours".
        // QLatin1String takes one byte per character, which suits names kept to ASCII.
        throw EErreurAnormale(QStringLiteral("non simulé : %1").arg(QLatin1String(AOperation)));
    }

public:
    void VerrouillerMajAnnulationsPourFairePlace() override {
        NonSimule("VerrouillerMajAnnulationsPourFairePlace");
    }
    // A destructor is noexcept by default, so a scope guard that unlocks through this call would
    // end the program instead of failing the test. A fake that simulates the lock overrides both
    // this and its counterpart.
    void DeverrouillerMajAnnulationsPourFairePlace() override {
        NonSimule("DeverrouillerMajAnnulationsPourFairePlace");
    }
    void MettreAJourAnnulationsPourFairePlace(TypeDomaine) override {
        NonSimule("MettreAJourAnnulationsPourFairePlace");
    }
    void FairePlaceRessource(TypeStatutCours, TypeGenreRessource, uint32_t, TypeDomaine, uint32_t,
                             uint32_t, uint32_t, TypeForcageSubstitut) override {
        NonSimule("FairePlaceRessource");
    }
    // The two arrays passed by non-const reference keep what the caller put in them, since the
    // throw comes before anything is written. The array option has no effect either: the failure
    // is an exception, not a partial result.
    TPtr<IResultat> MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray &,
                                              TypeCardinalDomaineDynArray &,
                                              TypeCardinalDomaineDynArray &,
                                              TypeOptionOperationTableau) override {
        NonSimule("MettreEnPermanenceSeances");
    }
    void AnnulerCours(uint32_t, TypeDomaine, TypeCauseAnnulationCours, uint32_t,
                      TypeOptionsAnnulationCours, TypeDomaine &, TCardinalDynArray &) override {
        NonSimule("AnnulerCours");
    }
    // Raising leaves the caller with no bool at all, so an unsimulated call cannot pass for a
    // false answer.
    bool DesannulerCours(uint32_t, TypeDomaine, TypeCauseAnnulationCours, uint32_t, bool) override {
        NonSimule("DesannulerCours");
    }
    TPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t>, TypeDomaine,
                                       TypeCauseAnnulationCours, uint32_t, bool,
                                       TypeOptionOperationTableau) override {
        NonSimule("AnnulerOuSupprimer");
    }
    // The last two references stay as the caller set them, so code that catches the exception must
    // not read them as new numbers.
    void PermuterSubstituts(uint32_t, uint32_t, bool, bool, TypeDomaine, uint32_t &,
                            uint32_t &) override {
        NonSimule("PermuterSubstituts");
    }
    uint32_t ModifierRessourceSubstitut(uint32_t, TypeGenreRessource, uint32_t, uint32_t, bool,
                                        uint32_t, TypeDomaine, TypeDomaine, uint32_t, uint32_t,
                                        TypeForcageSubstitut,
                                        TypeOptionsModifRessourceSubstitut) override {
        NonSimule("ModifierRessourceSubstitut");
    }
    void FairePlaceSubstitut(uint32_t, TypeDomaine, uint32_t, uint32_t, TypeForcageSubstitut,
                             uint32_t, TypeDomaine, bool, bool) override {
        NonSimule("FairePlaceSubstitut");
    }
    void SupprimerSubstitutsRattachesAuCours(uint32_t, TypeDomaine, TypeForcageSubstitut) override {
        NonSimule("SupprimerSubstitutsRattachesAuCours");
    }
    void ModifierPonderationSubstitut(uint32_t, uint32_t, TypeDomaine) override {
        NonSimule("ModifierPonderationSubstitut");
    }
    // Four bool parameters stand side by side, and override checks types, not meaning: a fake that
    // names them in the wrong order still compiles. Their order has to come from the interface's
    // declaration.
    void SupprimerAmenagementsAuCycle(uint32_t, bool, bool, bool, bool, TypeDomaine) override {
        NonSimule("SupprimerAmenagementsAuCycle");
    }
    void SupprimerAmenagementsSurDomaine(TypeDomaine, bool) override {
        NonSimule("SupprimerAmenagementsSurDomaine");
    }
    void PermanenceSubstitut(uint32_t, TypeDomaine, bool) override {
        NonSimule("PermanenceSubstitut");
    }
    uint32_t FractionnerSubstitutNumero(uint32_t, TypeDomaine, uint32_t) override {
        NonSimule("FractionnerSubstitutNumero");
    }
    // This does not loop over MaintenirAbsencesDeCoursDeCoEnseignementAVenir, declared further
    // down. A fake that simulates just the single form still raises when called with an array,
    // under the name ending in Tableau.
    TPtr<IResultat>
    MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(const TypeDateEffet &,
                                                          std::span<const uint32_t>, TypeDomaine,
                                                          TypeOptionOperationTableau) override {
        NonSimule("MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau");
    }
    void SetVerrouSouple(uint32_t, TypeDomaine, bool) override { NonSimule("SetVerrouSouple"); }
    TPtr<IResultat> SetVerrouSoupleTableau(std::span<const uint32_t>, TypeDomaine, bool,
                                           TypeOptionOperationTableau) override {
        NonSimule("SetVerrouSoupleTableau");
    }
    // The three lock setters have distinct names rather than being overloads, so overriding one
    // hides neither of the others, and the message tells which was called.
    TPtr<IResultat> SetVerrouSoupleTableauSeances(const TypeCardinalDomaineDynArray &, bool,
                                                  TypeOptionOperationTableau) override {
        NonSimule("SetVerrouSoupleTableauSeances");
    }
    TPtr<IResultat> ModifierMatiereSeances(const TypeCardinalDomaineDynArray &, uint32_t, uint32_t,
                                           TypeCardinalDomaineDynArray &,
                                           TypeCardinalDomaineDynArray &,
                                           TypeOptionOperationTableau) override {
        NonSimule("ModifierMatiereSeances");
    }
    uint32_t ModifierMatiereSubstitut(uint32_t, uint32_t, uint32_t, TypeDomaine) override {
        NonSimule("ModifierMatiereSubstitut");
    }
    // Independent of DesannulerCours: a fake that answers the single form must override this one
    // too if its test passes a list.
    TPtr<IResultat> DesannulerListeCours(std::span<const uint32_t>, TypeDomaine,
                                         TypeCauseAnnulationCours, uint32_t, bool,
                                         TypeOptionOperationTableau) override {
        NonSimule("DesannulerListeCours");
    }
    TPtr<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray &,
                                              TypeCauseAnnulationCours, uint32_t, bool,
                                              TypeCardinalDomaineDynArray &,
                                              TypeOptionOperationTableau) override {
        NonSimule("AnnulerOuSupprimerSeances");
    }
    TPtr<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray &,
                                           TypeCauseAnnulationCours, uint32_t,
                                           TypeCardinalDomaineDynArray &,
                                           TypeOptionOperationTableau) override {
        NonSimule("DesannulerCoursSeances");
    }
    TPtr<IResultat> ModifierDureeSeances(const TypeCardinalDomaineDynArray &, uint32_t,
                                         TypeCardinalDomaineDynArray &,
                                         TypeCardinalDomaineDynArray &,
                                         TypeOptionOperationTableau) override {
        NonSimule("ModifierDureeSeances");
    }
    TPtr<IResultat> ModifierPonderationSeances(const TypeCardinalDomaineDynArray &, uint32_t,
                                               TypeCardinalDomaineDynArray &,
                                               TypeCardinalDomaineDynArray &,
                                               TypeOptionOperationTableau) override {
        NonSimule("ModifierPonderationSeances");
    }
    TPtr<IResultat> PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray &, bool,
                                               TypeCardinalDomaineDynArray &,
                                               TypeOptionOperationTableau) override {
        NonSimule("PermanenceSubstitutSeances");
    }
    // As with the other lock pair, override both or neither: with this one alone simulated, the
    // code under test gets through the lock and then raises at the release.
    void VerrouillerMaintienDeCoursCoEnseignement() override {
        NonSimule("VerrouillerMaintienDeCoursCoEnseignement");
    }
    void DeverrouillerMaintienDeCoursCoEnseignement() override {
        NonSimule("DeverrouillerMaintienDeCoursCoEnseignement");
    }
    // An empty array could be read as nothing created; raising leaves that answer to fakes that
    // mean it.
    TCardinalDynArray CreerMaintienDeCoursCoEnseignementAnnuleParSession(uint32_t) override {
        NonSimule("CreerMaintienDeCoursCoEnseignementAnnuleParSession");
    }
    TCardinalDynArray CreerMaintienDeCoursAnnuleParConseil(uint32_t, TypeDomaine,
                                                           std::span<const uint32_t>,
                                                           uint32_t) override {
        NonSimule("CreerMaintienDeCoursAnnuleParConseil");
    }
    // The non-const uint32_t reference sits in the middle of the list, between const records and
    // plain values, where it is easily taken for an input. It is left untouched here.
    uint32_t PoserModeleSubstitutTmp(const TypeModeleSubstitutTmp &, const TypeRecModelesRCRTmp &,
                                     const TypeRecModelePrecisionsDroitsTmp &, uint32_t &, uint32_t,
                                     TypeDomaine, bool, TypeForcageSubstitut,
                                     TypeDomaine) override {
        NonSimule("PoserModeleSubstitutTmp");
    }
    uint32_t RemplacerRessource(uint32_t, TypeGenreRessource, uint32_t,
                                TypeGenreAnnulationRemplacementProfesseur, uint32_t, uint32_t,
                                TypeDomaine, const TypePlaceEtDuree &,
                                TypeOptionForcageRemplacement) override {
        NonSimule("RemplacerRessource");
    }
    uint32_t ScinderSubstitut(uint32_t, TypeDomaine, uint32_t, uint32_t,
                              TypeForcageSubstitut) override {
        NonSimule("ScinderSubstitut");
    }
    // Two spans of the same type follow each other, then two TypeDomaine. Swapping the names
    // within either pair still compiles, so a fake must keep the interface's order.
    TCardinalDynArray DeplacerCoursSolidairement(std::span<const uint32_t>,
                                                 std::span<const uint32_t>, TypeDomaine,
                                                 TypeDomaine, int32_t, bool, TypeForcageSubstitut,
                                                 bool) override {
        NonSimule("DeplacerCoursSolidairement");
    }
    void SupprimerRessourcesSubstitut(uint32_t, TypeGenreRessource, std::span<const uint32_t>,
                                      TypeDomaine, TypeForcageSubstitut,
                                      TypeOptionsModifRessourceSubstitut) override {
        NonSimule("SupprimerRessourcesSubstitut");
    }
    bool PermuterSallesAvecGenantsSimples(uint32_t, uint32_t, uint32_t, TypeDomaine,
                                          TypeOptionsModifRessourceSubstitut,
                                          TCardinalDynArray &) override {
        NonSimule("PermuterSallesAvecGenantsSimples");
    }
    // One letter separates this name from the next operation's. The singular takes one number and
    // an array option and returns a result object; the plural takes a span of numbers and no
    // option, and returns a bool. Overriding one leaves the other raising.
    TPtr<IResultat> SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray &,
                                                       TypeGenreRessource, uint32_t,
                                                       TypeForcageSubstitut,
                                                       TypeCardinalDomaineDynArray &,
                                                       TypeCardinalDomaineDynArray &,
                                                       TypeOptionOperationTableau) override {
        NonSimule("SupprimerRessourceSubstitutSeances");
    }
    bool SupprimerRessourcesSubstitutSeances(const TypeCardinalDomaineDynArray &,
                                             TypeGenreRessource, std::span<const uint32_t>,
                                             TypeForcageSubstitut, TypeCardinalDomaineDynArray &,
                                             TypeCardinalDomaineDynArray &) override {
        NonSimule("SupprimerRessourcesSubstitutSeances");
    }
    uint32_t TransfererElevesVersCours(uint32_t, uint32_t, TypeDomaine, TypeDomaine, bool, uint32_t,
                                       TypeForcageSubstitut) override {
        NonSimule("TransfererElevesVersCours");
    }
    void MaintenirAbsencesDeCoursDeCoEnseignementAVenir(const TypeDateEffet &, uint32_t,
                                                        TypeDomaine) override {
        NonSimule("MaintenirAbsencesDeCoursDeCoEnseignementAVenir");
    }
    // TypeRefus is a returned value, so code that only inspects the return for a refusal does not
    // see this failure; it arrives as an exception.
    TypeRefus ReporterDesCours(std::span<const uint32_t>, TypeGenreRessource,
                               std::span<const uint32_t>, TypeReportGAEV, TDateTime, TDateTime,
                               int32_t, bool, TypeForcageSubstitut, TypeReportCours,
                               bool) override {
        NonSimule("ReporterDesCours");
    }
    TypeRefusMultiple AnnulerReportEntreDeuxDates(std::span<const uint32_t>, TypeGenreRessource,
                                                  TDateTime, TDateTime, bool) override {
        NonSimule("AnnulerReportEntreDeuxDates");
    }
    // Both arguments have the same type, so nothing but their order tells them apart in a fake's
    // override.
    void SupprimerCoursDeSubstitutionEtAnnulations(const TypeCardinalDomaineDynArray &,
                                                   const TypeCardinalDomaineDynArray &) override {
        NonSimule("SupprimerCoursDeSubstitutionEtAnnulations");
    }
    void
    TransformerCoursDeSubstitutionEnExceptionnels(const TypeCardinalDomaineDynArray &) override {
        NonSimule("TransformerCoursDeSubstitutionEnExceptionnels");
    }
};
