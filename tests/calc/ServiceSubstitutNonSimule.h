/*
 * Gives the substitute service's operations a body that throws instead of answering, so that a
 * test reaching an operation its fake does not override fails at once with that operation's name.
 * Every override here ignores its unnamed parameters and goes straight to one static helper, which
 * builds the message and throws EErreurAnormale. The class holds no state and asks for no order of
 * calls. A derived fake replaces the operations its tests need, and virtual dispatch sends the
 * others here.
 */
#pragma once

// The operations of the substitute service a fake does not simulate: each raises, naming
// itself. The fakes of the substitute service derive from it and override what they
// simulate.

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceSubstitut.h"

#include <QString>

// Public inheritance lets a fake stand wherever an IServiceSubstitut is expected. Each method is
// marked override, so a signature changed in the interface stops the compilation here instead of
// quietly leaving a method that no longer replaces anything.
class TServiceSubstitutNonSimule : public IServiceSubstitut {
protected:
    // The noreturn attribute is what lets the overrides with a result end without a return
    // statement: the compiler knows that control does not come back. This must therefore throw on
    // every path. Being protected, it can also be called by a derived fake, for a case it does not
    // handle inside an operation it does simulate.
    [[noreturn]] static void NonSimule(const char *AOperation) {
        // The name takes the place of %1, so DesannulerCours gives "non simulé : DesannulerCours".
        // QLatin1String reads the characters as Latin-1, so the names passed must stay plain ASCII
        // to come out right.
        throw EErreurAnormale(QStringLiteral("non simulé : %1").arg(QLatin1String(AOperation)));
    }

public:
    // The name is passed as a hand-written string, which the compiler does not compare with the
    // method. Renaming an operation means changing both, or the message names the old one.
    void FairePlaceTousSubstituts(TypeDomaine) override { NonSimule("FairePlaceTousSubstituts"); }
    // The span is not read, so an empty list raises just as a full one does; there is no shortcut
    // for having nothing to do.
    void FairePlaceTableauSubstituts(std::span<const uint32_t>, TypeDomaine) override {
        NonSimule("FairePlaceTableauSubstituts");
    }
    // Throwing rather than returning false matters here: a false could pass for an ordinary answer
    // of the operation, and the test would go on with a wrong premise.
    bool DesannulerCours(uint32_t, TypeDomaine, TypeCauseAnnulationCours, uint32_t, bool) override {
        NonSimule("DesannulerCours");
    }
    // No number is made up for the course to create. A returned 0 or an arbitrary number could be
    // stored by the caller and only fail much later, far from the cause.
    uint32_t CreerSubstitutPlace(uint32_t, TypeDomaine, TypeDomaine, uint32_t, uint32_t,
                                 TypeForcageSubstitut, TypeRoleSubstitut, bool) override {
        NonSimule("CreerSubstitutPlace");
    }
    void LibererSubstitutTmp(uint32_t) override { NonSimule("LibererSubstitutTmp"); }
    bool SubstitutTmpEstPlacable(uint32_t, uint32_t, uint32_t, TypeDomaine) override {
        NonSimule("SubstitutTmpEstPlacable");
    }
    uint32_t CreerSubstitutComplementaire(uint32_t, int32_t, TypeForcageSubstitut) override {
        NonSimule("CreerSubstitutComplementaire");
    }
    // The exception leaves before any table is touched, so the weeks of the substitute are the
    // same after the call as before it.
    bool EnleverDomaineSubstitutSaufVerrouille(uint32_t, TypeDomaine, uint32_t) override {
        NonSimule("EnleverDomaineSubstitutSaufVerrouille");
    }
    void SupprimerSubstitutsRattachesAuCours(uint32_t, TypeDomaine, TypeForcageSubstitut) override {
        NonSimule("SupprimerSubstitutsRattachesAuCours");
    }
    // An empty array would read as "no replacement found", hence the exception here too.
    TCardinalDynArray RemplacantsSurPlacePourCours(uint32_t, TypeDomaine) override {
        NonSimule("RemplacantsSurPlacePourCours");
    }
    uint32_t MettreEnPermanence(uint32_t, TypeDomaine, uint32_t, uint32_t) override {
        NonSimule("MettreEnPermanence");
    }
    uint32_t MettreEnNonPermanence(uint32_t, TypeDomaine, uint32_t, uint32_t) override {
        NonSimule("MettreEnNonPermanence");
    }
    void EnleverPermanence(uint32_t, TypeDomaine) override { NonSimule("EnleverPermanence"); }
    void MettreSubstitutEnPermanence(uint32_t, TypeDomaine) override {
        NonSimule("MettreSubstitutEnPermanence");
    }
    void ModifierPonderationSubstitut(uint32_t, uint32_t, TypeDomaine) override {
        NonSimule("ModifierPonderationSubstitut");
    }
    void SupprimerAmenagementsSurDomaine(TypeDomaine, bool) override {
        NonSimule("SupprimerAmenagementsSurDomaine");
    }
    void TransfererRelationsCoursRessource(uint32_t, uint32_t, TypeDomaine, TypeDomaine,
                                           bool) override {
        NonSimule("TransfererRelationsCoursRessource");
    }
    // The two reference parameters are outputs in form only: they are left as the caller set them,
    // so a test that catches the exception must not read a result from them.
    void RemplacementCoursRefEnAnnulationCoursNormal(uint32_t, TypeDomaine, uint32_t &,
                                                     TypeDomaine &) override {
        NonSimule("RemplacementCoursRefEnAnnulationCoursNormal");
    }
    // The domain received is not handed back unchanged, which a caller could take for "nothing is
    // locked".
    TypeDomaine DomaineNonVerrouille(TypeDomaine) override { NonSimule("DomaineNonVerrouille"); }
    uint32_t ModifierMatiere(uint32_t, uint32_t, uint32_t, TypeDomaine) override {
        NonSimule("ModifierMatiere");
    }
    // No null pointer is returned either: the caller gets an exception, not a TPtr it would have
    // to test before use.
    TPtr<IResultat> DesannulerListeCours(std::span<const uint32_t>, TypeDomaine,
                                         TypeCauseAnnulationCours, uint32_t, bool,
                                         TypeOptionOperationTableau) override {
        NonSimule("DesannulerListeCours");
    }
    // The non-const array is neither emptied nor filled. A fake overriding this operation has to
    // decide itself what that array holds on return.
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
    // Both non-const arrays keep their former content, and since the exception replaces the bool,
    // the caller has no outcome to match them with.
    bool ModifierDureeSeances(const TypeCardinalDomaineDynArray &, uint32_t,
                              TypeCardinalDomaineDynArray &, TypeCardinalDomaineDynArray &,
                              TypeOptionOperationTableau) override {
        NonSimule("ModifierDureeSeances");
    }
    bool ModifierPonderationSeances(const TypeCardinalDomaineDynArray &, uint32_t,
                                    TypeCardinalDomaineDynArray &, TypeCardinalDomaineDynArray &,
                                    TypeOptionOperationTableau) override {
        NonSimule("ModifierPonderationSeances");
    }
    bool MettreSubstitutEnPermanenceSeances(const TypeCardinalDomaineDynArray &,
                                            TypeCardinalDomaineDynArray &,
                                            TypeOptionOperationTableau) override {
        NonSimule("MettreSubstitutEnPermanenceSeances");
    }
    bool EnleverPermanenceSeances(const TypeCardinalDomaineDynArray &,
                                  TypeCardinalDomaineDynArray &,
                                  TypeOptionOperationTableau) override {
        NonSimule("EnleverPermanenceSeances");
    }
    // Nothing is locked or counted. A fake that simulates this one should override
    // DeverrouillerMaintienDeCoursCoEnseignement as well, or a caller doing both raises on the
    // second call.
    void VerrouillerMaintienDeCoursCoEnseignement() override {
        NonSimule("VerrouillerMaintienDeCoursCoEnseignement");
    }
    // Raises even when no lock was taken before. Called from a destructor, the exception would end
    // the program, as destructors are noexcept unless declared otherwise, so a fake used with such
    // a guard must override this.
    void DeverrouillerMaintienDeCoursCoEnseignement() override {
        NonSimule("DeverrouillerMaintienDeCoursCoEnseignement");
    }
    TCardinalDynArray CreerMaintienDeCoursCoEnseignementAnnuleParSession(uint32_t) override {
        NonSimule("CreerMaintienDeCoursCoEnseignementAnnuleParSession");
    }
    void SetVerrouSouple(uint32_t, TypeDomaine, bool) override { NonSimule("SetVerrouSouple"); }
    TPtr<IResultat> SetVerrouSoupleTableau(std::span<const uint32_t>, TypeDomaine, bool,
                                           TypeOptionOperationTableau) override {
        NonSimule("SetVerrouSoupleTableau");
    }
    TPtr<IResultat> SetVerrouSoupleTableauSeances(const TypeCardinalDomaineDynArray &, bool,
                                                  TypeOptionOperationTableau) override {
        NonSimule("SetVerrouSoupleTableauSeances");
    }
    uint32_t PlacerSubstitut(uint32_t, TypeDomaine, TypeDomaine, uint32_t, uint32_t,
                             TypeForcageSubstitut, TypeOptionsModifRessourceSubstitut) override {
        NonSimule("PlacerSubstitut");
    }
    uint32_t ScinderSubstitut(uint32_t, TypeDomaine, uint32_t, uint32_t,
                              TypeForcageSubstitut) override {
        NonSimule("ScinderSubstitut");
    }
    // The second parameter is a reference, and it too keeps the value given by the caller.
    uint32_t PoserSubstitutTmp(uint32_t, uint32_t &, TypeDomaine, uint32_t, bool,
                               TypeForcageSubstitut, TypeDomaine) override {
        NonSimule("PoserSubstitutTmp");
    }
    uint32_t RemplacerRessource(uint32_t, TypeGenreRessource, uint32_t,
                                TypeGenreAnnulationRemplacementProfesseur, uint32_t, uint32_t,
                                TypeDomaine, const TypePlaceEtDuree &,
                                TypeOptionForcageRemplacement) override {
        NonSimule("RemplacerRessource");
    }
    void SupprimerRessourcesSubstitut(uint32_t, TypeGenreRessource, std::span<const uint32_t>,
                                      TypeDomaine, TypeForcageSubstitut,
                                      TypeOptionsModifRessourceSubstitut) override {
        NonSimule("SupprimerRessourcesSubstitut");
    }
    // The array passed last is not cleared, so courses left in it by an earlier call would still
    // be there after the exception.
    bool PermuterSallesAvecGenantsSimples(uint32_t, uint32_t, uint32_t, TypeDomaine,
                                          TypeOptionsModifRessourceSubstitut,
                                          TCardinalDynArray &) override {
        NonSimule("PermuterSallesAvecGenantsSimples");
    }
    bool SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray &, TypeGenreRessource,
                                            uint32_t, TypeForcageSubstitut,
                                            TypeCardinalDomaineDynArray &,
                                            TypeCardinalDomaineDynArray &,
                                            TypeOptionOperationTableau) override {
        NonSimule("SupprimerRessourceSubstitutSeances");
    }
    // Unlike SupprimerRessourceSubstitutSeances, this one takes a span of resources and no
    // TypeOptionOperationTableau. They are two separate virtual methods, and overriding one leaves
    // the other raising.
    bool SupprimerRessourcesSubstitutSeances(const TypeCardinalDomaineDynArray &,
                                             TypeGenreRessource, std::span<const uint32_t>,
                                             TypeForcageSubstitut, TypeCardinalDomaineDynArray &,
                                             TypeCardinalDomaineDynArray &) override {
        NonSimule("SupprimerRessourcesSubstitutSeances");
    }
    bool ModifierMatiereSeances(const TypeCardinalDomaineDynArray &, uint32_t, uint32_t,
                                TypeCardinalDomaineDynArray &, TypeCardinalDomaineDynArray &,
                                TypeOptionOperationTableau) override {
        NonSimule("ModifierMatiereSeances");
    }
    void FairePlaceRessource(TypeStatutCours, TypeGenreRessource, uint32_t, TypeDomaine, uint32_t,
                             uint32_t, uint32_t, TypeForcageSubstitut) override {
        NonSimule("FairePlaceRessource");
    }
    bool MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray &,
                                   TypeCardinalDomaineDynArray &, TypeCardinalDomaineDynArray &,
                                   TypeOptionOperationTableau) override {
        NonSimule("MettreEnPermanenceSeances");
    }
    uint32_t TransfererElevesVersCours(uint32_t, uint32_t, TypeDomaine, TypeDomaine, uint32_t,
                                       TypeForcageSubstitut) override {
        NonSimule("TransfererElevesVersCours");
    }
    TCardinalDynArray DeplacerCoursSolidairement(std::span<const uint32_t>,
                                                 std::span<const uint32_t>, TypeDomaine,
                                                 TypeDomaine, int32_t, bool, TypeForcageSubstitut,
                                                 bool) override {
        NonSimule("DeplacerCoursSolidairement");
    }
    void MaintenirAbsencesDeCoursDeCoEnseignementAVenir(const TypeDateEffet &, uint32_t,
                                                        const TypeDomaine &) override {
        NonSimule("MaintenirAbsencesDeCoursDeCoEnseignementAVenir");
    }
    // A separate method from TransfererRelationsCoursRessource, not an overload of it: a fake that
    // simulates the transfer without exclusions still raises here.
    void TransfererRelationsCoursRessourceSauf(uint32_t, uint32_t, TypeDomaine, TypeDomaine,
                                               const TypeEnsemblesRessources &, bool) override {
        NonSimule("TransfererRelationsCoursRessourceSauf");
    }
    // No TypeRefus is built, not even a default one, since its default value could be read as an
    // acceptance.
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
    // The pointers are not dereferenced, so null raises the same exception as a real association.
    void SupprimerCoursDeSubstitutionEtAnnulations(TAssociationCardinalDomaine *,
                                                   TAssociationCardinalDomaine *) override {
        NonSimule("SupprimerCoursDeSubstitutionEtAnnulations");
    }
    // The dates are not compared, so an empty or reversed interval raises like a valid one.
    void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
        const TDateTime &, const TDateTime &, const TypeCausesAnnulationCours &) override {
        NonSimule("SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates");
    }
    void TransformerCoursDeSubstitutionEnExceptionnels(TAssociationCardinalDomaine *) override {
        NonSimule("TransformerCoursDeSubstitutionEnExceptionnels");
    }
};
