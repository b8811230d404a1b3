/*
 * Gives the calculation settings their first values and answers the reads that combine several of
 * them. InitialiserNouvelleBase keeps the country's record and copies its weights into the fields;
 * GetEtatEtalementCours later compares the current weights with that kept record, so it needs the
 * record to be filled first. The weight limit depends on the grid block, and the clique strategy
 * on a runtime option.
 */
#include "school/parametres/ParametresCalculateur.h"

#include "school/options/OptionsDizudo.h"

TAV_BLOC_DEFINITIONS(Calculateur)

namespace {

// The option's value serves directly as an index because OptionsCalcul starts at 0.
constexpr size_t Rang(TypeGenreOption AGenre) { return size_t(AGenre); }

} // namespace

TParametresCalculateur::TParametresCalculateur(const TPtr<TParametresGrille> &AGrille)
    : FGrille(AGrille) {}

void TParametresCalculateur::Destroy() {
    // GetLimiteMaxPoids goes through this pointer without a test, so it must not be called after
    // Destroy.
    FGrille = nullptr;
    _TParametresCalculateur::Destroy();
}

void TParametresCalculateur::InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres) {
    FParametresSelonPays = AParametres;
    std::copy(AParametres.OptionsCalculDef.begin(), AParametres.OptionsCalculDef.end(),
              FOptionsCalcul);
    // Must follow the copy, which would otherwise put the country's weight back for this option.
    FOptionsCalcul[Rang(TypeGenreOption::DemiHeureStupide)] = 0;
    FRegrouperAutourDemiPension = AParametres.RegrouperAutourDemiPensionDef;
    FOptionsCalculQuinzaines = {};
    FInfosPoidsLimiteMatin = 0;
    FInfosPoidsLimiteJournee = 0;
    FInfosPoidsLimiteApMidi = 0;
    FRepartitionServicesDP = true;
    FRegroupementRencontres = {rrResponsables};
    FMaxContraintesParRessource = 0;
    for (int32_t g = 0; g < 11; ++g) {
        FAssouplissementActif[g] = false;
        FAssouplissementNbViolations[g] = 0;
        FAssouplissementSeuil1[g] = 0;
        FAssouplissementSeuil2[g] = 0;
    }
    FEtalerCoursSurSemaineOptim = AParametres.EtalerCoursSurSemaineDef;
    FViolationsActives = false;
    for (const TypeTypeOptim type : {ttoProfs, ttoClasses}) {
        // The two-index setting is stored flat, three ranks per type: type value 1 starts at 1 * 3
        // = 3 and fills indexes 3 to 5 for orders 1 to 3.
        const size_t premier = size_t(type) * 3;
        FChoixOptim[premier] = tcoDJLibres;
        FChoixOptim[premier + 1] = tcoTrous;
        FChoixOptim[premier + 2] = tcoIsoles;
    }
    FChoixOptimConseil[0] = tcocSuperpositionsConseils;
    FChoixOptimConseil[1] = tcocSuperpositionsCours;
    FChoixOptimConseil[2] = tcocJoursLibres;
    FChoixOptimConseil[3] = tcocTrous;
    FGenreSuperpositionConseil = tgscAucun;
    FCliquesDesactivees = false;
}

int32_t TParametresCalculateur::GetLimiteMaxPoids() {
    // Read from the grid at each call, so the limit follows a change of the day's length: 8
    // sequences give 80.
    return int32_t(FGrille->GetSequencesParJour() * 10);
}

TypeOptions TParametresCalculateur::GetOptionsCalculTableau() {
    TypeOptions r;
    std::copy(std::begin(FOptionsCalcul), std::end(FOptionsCalcul), r.begin());
    return r;
}

TypeBornesMultiCalcul
TParametresCalculateur::GetBornesMultiCalcul(TypeOrdreCriteresMultiCalcul ACritere) {
    return {GetBornesMultiCalculDebut(ACritere), GetBornesMultiCalculFin(ACritere),
            GetBornesMultiCalculPas(ACritere)};
}

TypeListePrioOptim TParametresCalculateur::GetListePrioOptim(TypeTypeOptim ATypeOptim) {
    return {GetChoixOptim(ATypeOptim, 1), GetChoixOptim(ATypeOptim, 2),
            GetChoixOptim(ATypeOptim, 3)};
}

TypeListePrioOptimConseil TParametresCalculateur::GetListePrioOptimConseil() {
    TypeListePrioOptimConseil r;
    std::copy(std::begin(FChoixOptimConseil), std::end(FChoixOptimConseil), r.begin());
    return r;
}

uint8_t TParametresCalculateur::GetEtatEtalementCours() {
    const int32_t regroupement = FOptionsCalcul[Rang(TypeGenreOption::Regroupement)];
    const int32_t journeeLibre = FOptionsCalcul[Rang(TypeGenreOption::JourneeLibre)];
    const TypeOptionsSecondairesEtalementCours &etalement =
        FParametresSelonPays.OptionsSecondairesEtalementCours;
    // When a country's spreading values equal its defaults, this first test wins and the answer is
    // 1, not 0.
    if (regroupement == etalement.Regroupement && journeeLibre == etalement.JourneeLibre) return 1;
    const TypeOptions &defauts = FParametresSelonPays.OptionsCalculDef;
    if (regroupement == defauts[Rang(TypeGenreOption::Regroupement)] &&
        journeeLibre == defauts[Rang(TypeGenreOption::JourneeLibre)])
        return 0;
    return 2;
}

TypeStrategieCliques TParametresCalculateur::GetStrategieCliques(bool AEnSemaine) {
    if (FCliquesDesactivees) return cCliquesIgnorer;
    const TypeStrategieCliques option = OptionsDizudo.evaluateur.strategie_cliques;
    // This option splits the two callers: a week's calculation gets cCliquesIgnorer, while a call
    // with AEnSemaine false gets the option itself. Other options come back unchanged in both
    // cases.
    if (AEnSemaine && option == cCliquesParJourSaufTavSemaine) return cCliquesIgnorer;
    return option;
}
