/*
 * Holds a teacher, class or class part to its maximum places per morning, afternoon and day.
 * ContraintesApplicables finds the maxima, for both the applicability test and Initialiser, which
 * turns them into thresholds before the cumuls are created. AppliquerCousin then adds the courses
 * that concern the resource, and Finaliser turns the totals into diagnostics. The flag cumulating
 * twin cycles, fixed at construction, decides which family of four diagnostics is used, and
 * Diagnostics and Finaliser must agree on it.
 */
#include "calc/contraintes/ContrainteMaxHeureRessource.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresCalculateur.h"

TypeDiagnostics TContrainteMaxHeureRessource::Diagnostics(bool ACumulerCyclesJumeaux) {
    // These are the same four diagnostics that Finaliser raises under the same flag. One added or
    // changed here must be matched there.
    if (ACumulerCyclesJumeaux)
        return {DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
                DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB};
    return {DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
            DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ};
}

TContrainteMaxHeureRessource::TContrainteMaxHeureRessource(TBaseViVur &ABase,
                                                           bool ACumulerCyclesJumeaux)
    : TContrainteCumulDemiJournee(ABase, Diagnostics(ACumulerCyclesJumeaux),
                                  DiagMaximumHoraireRessourceJourneeAB, ACumulerCyclesJumeaux) {}

bool TContrainteMaxHeureRessource::ModeCliques() const {
    // The strategy is looked up separately for a substitute, so the same class part may be limited
    // in one search and not in the other.
    return FBaseViVur.ParametresCalculateur->GetStrategieCliques(ContexteCours()->PourSubstitut) !=
           cCliquesIgnorer;
}

bool TContrainteMaxHeureRessource::ContraintesApplicables(
    TypeContraintesRessource &AContraintes) const {
    const TypeRessourceContexte &r = ContexteCours()->RessourceAEvaluer;
    const TRequetesContraintes &requetes = *FBaseViVur.RequetesContraintes;
    switch (r.Genre) {
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Classe:
        AContraintes = requetes.ContraintesDeRessource(r.Genre, r.Numero);
        return true;
    case TypeGenreRessource::PartieDivision:
        if (!ModeCliques()) return false;
        // A class part takes the row of its class, found through the part's number. When the
        // method returns false the output is left as the caller set it, which is why callers start
        // from an empty row.
        AContraintes = requetes.ContraintesDeRessource(
            TypeGenreRessource::Classe, FBaseViVur.XiPartieDeClasse->GetNumeroClasse(r.Numero));
        return true;
    default: return false;
    }
}

bool TContrainteMaxHeureRessource::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
    TypeContraintesRessource c{};
    // A maximum of 0 means no limit here, so a row of three zeros leaves the constraint out.
    return ContraintesApplicables(c) &&
           (c.MaxHeuresMatin != 0 || c.MaxHeuresApresMidi != 0 || c.MaxHeuresParJour != 0);
}

void TContrainteMaxHeureRessource::Initialiser(TValeursPlaces &AValeursPlaces,
                                               TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    TypeContraintesRessource contraintes{};
    if (ContraintesApplicables(contraintes)) {
        const TypeOptionsCalculQuinzaines options =
            FBaseViVur.ParametresCalculateur->GetOptionsCalculQuinzaines();
        // The class's strict-fortnight option governs teachers and classes, the teachers'
        // option the class parts.
        const bool tolerance =
            c.RessourceAEvaluer.Genre == TypeGenreRessource::PartieDivision
                ? !options.Contient(oqMaxHoraireProfStrictChaqueQuinzaine)
                : !c.PourSubstitut && !options.Contient(oqMaxHoraireClasseStrictChaqueQuinzaine);
        InitialiserSeuils(contraintes.MaxHeuresMatin, contraintes.MaxHeuresApresMidi,
                          contraintes.MaxHeuresParJour, ADomaine, tolerance);
    } else {
        // The object can be initialised again for another resource, so thresholds left active by
        // the previous one have to be switched off.
        FSeuilMatinActif = FSeuilSoirActif = FSeuilJourneeActif = false;
    }
    // Done in both cases and after the thresholds are settled, so that the cumuls start afresh for
    // this evaluation.
    InstancierCumuls();
}

void TContrainteMaxHeureRessource::AppliquerCousin(uint32_t ARelation,
                                                   TValeursPlaces &AValeursPlaces,
                                                   TypeDomaine ADomaine,
                                                   const TypeDomaine *AGenants) {
    const uint32_t cours = RelationDuCousin(ARelation).NumeroCours;
    // The cousins received may include courses that do not concern the resource in these cycles;
    // counting them would use up its maxima wrongly.
    if (CoursConcerneRessource(cours, ADomaine))
        CumulerCousin(ARelation, ADomaine, AValeursPlaces, AGenants);
}

void TContrainteMaxHeureRessource::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    // The two calls differ only in their diagnostics. The order is day, morning, afternoon, then
    // morning or afternoon, and swapping two would report the wrong limit without any error.
    if (FCumulerCyclesJumeaux)
        FinaliserCumuls(AValeursPlaces, ADomaine, DiagMaximumHoraireRessourceJourneeAB,
                        DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
                        DiagMaximumHoraireRessourceMatinOuSoirAB, DiagnoPourRessource);
    else
        FinaliserCumuls(AValeursPlaces, ADomaine, DiagMaximumHoraireRessourceJourneeQ,
                        DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
                        DiagMaximumHoraireRessourceMatinOuSoirQ, DiagnoPourRessource);
    // The inherited step closes the work, once the totals have been turned into diagnostics.
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}
