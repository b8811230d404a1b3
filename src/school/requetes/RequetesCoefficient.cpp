/*
 * Finds the row that holds a service's coefficient, then reads its value. Lookups go through
 * NumeroCoefficientGeneral, which first maps the period to the one that carries rows, then tries
 * simulation, coefficient set, class and children in that order. Row 0 stands for no row, and only
 * the AHomogene flag tells children that disagree from a row that is absent. Coefficient relies on
 * both answers, CoefficientsDesMatieresDeClasse on the row alone.
 */
#include "school/requetes/RequetesCoefficient.h"

#include "school/enseignements/Service.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/notation/PeriodeNotation.h"

TRequetesCoefficient::TRequetesCoefficient(TXiService &AServices, TXiPeriodeNotation &APeriodes,
                                           TXiCoefficientGeneral &ACoefficients,
                                           TXiRelationEleveJeuCoefficient &)
    : FServices(AServices), FPeriodes(APeriodes), FCoefficients(ACoefficients) {}

bool TRequetesCoefficient::EstPeriodeAvecCoefficient(uint32_t APeriode) const {
    if (APeriode == 0) return false;
    return !FPeriodes.EstPeriodeOfficielle(APeriode) ||
           APeriode == FPeriodes.GetPeriodeOfficielle(PremierTrimestre);
}

uint32_t TRequetesCoefficient::PeriodePourCoefficient(uint32_t APeriode) const {
    return FPeriodes.EstPeriodeOfficielle(APeriode)
               ? FPeriodes.GetPeriodeOfficielle(PremierTrimestre)
               : APeriode;
}

uint32_t TRequetesCoefficient::NumeroCoefficientGeneral(uint32_t AService, uint32_t ASimulation,
                                                        uint32_t AJeu, uint32_t APeriode,
                                                        bool &AHomogene) const {
    // Set before the first return, so callers may pass an uninitialised flag.
    AHomogene = true;
    const uint32_t periode = PeriodePourCoefficient(APeriode);
    // After the mapping above, this stops period 0 only.
    if (!EstPeriodeAvecCoefficient(periode)) return 0;
    const uint32_t rattachement = FServices.NumeroServiceRattachement(AService);
    const uint32_t numeroS = rattachement ? rattachement : AService;
    const TypeService &s = *FServices.GetArticleExistant(numeroS);
    // Simulation rows follow the attachment's subject, class rows the service's own.
    const uint32_t matiere = FServices.NumeroMatiereReelle(s);
    const uint32_t matiereDuService =
        FServices.NumeroMatiereReelle(*FServices.GetArticleExistant(AService));
    // A simulation wins over set, class and period, none of which its lookup receives.
    if (ASimulation != 0)
        return FCoefficients.PremierCoefficientDeMatiereEtSimulation(matiere, ASimulation);
    // A set is read per class: a service without class gets 0 with the flag still true, hence a
    // coefficient of 1.
    if (AJeu != 0)
        return s.NumeroClasse ? FCoefficients.NumeroCoefficientGeneral(matiereDuService, 0, AJeu,
                                                                       s.NumeroClasse, periode)
                              : 0;
    if (s.NumeroClasse != 0)
        return FCoefficients.NumeroCoefficientGeneral(matiereDuService, 0, 0, s.NumeroClasse,
                                                      periode);
    // Children with rows 12 and 12 give 12; 12 then 15 give 0 with AHomogene false; 12 then no row
    // give 0 with AHomogene true, as does a service without children.
    uint32_t r = 0;
    bool premier = true;
    for (const uint32_t fils : FServices.ServicesFils(numeroS)) {
        const TypeService &f = *FServices.GetArticleExistant(fils);
        const uint32_t ligne = FCoefficients.NumeroCoefficientGeneral(
            FServices.NumeroMatiereReelle(f), 0, 0, f.NumeroClasse, periode);
        if (ligne == 0) return 0;
        if (!premier && ligne != r) {
            AHomogene = false;
            return 0;
        }
        r = ligne;
        premier = false;
    }
    return r;
}

TypeCoefficient TRequetesCoefficient::Coefficient(uint32_t AService, uint32_t ASimulation,
                                                  uint32_t AJeu, uint32_t APeriode) const {
    bool homogene;
    const uint32_t ligne =
        NumeroCoefficientGeneral(AService, ASimulation, AJeu, APeriode, homogene);
    if (ligne != 0) return FCoefficients.CoefficientDeNumero(ligne);
    // CoefficientNonHomogene is a NaN, which differs even from itself, so a caller cannot
    // recognise it with ==.
    return homogene ? 1.0 : CoefficientNonHomogene;
}

void TRequetesCoefficient::CoefficientsDesMatieresDeClasse(
    uint32_t AClasse, uint32_t AJeu, uint32_t APeriode,
    QHash<uint32_t, TypeCoefficient> *ADictionnaire) const {
    // Tested before the clear, so a refused call leaves the dictionary as it was.
    if (!ADictionnaire || AClasse == 0) return;
    ADictionnaire->clear();
    for (const uint32_t service : FServices.ServicesDeLaClasse(AClasse, true)) {
        const uint32_t matiere = FServices.NumeroMatiereReelle(service);
        // A service with others attached to it is passed over without claiming its subject, which
        // a later service may still fill.
        if (ADictionnaire->contains(matiere) ||
            !FServices.ServicesRattaches(service, false).IsEmpty())
            continue;
        // Needed by the call but not read here.
        bool homogene;
        ADictionnaire->insert(matiere, FCoefficients.CoefficientDeLigne(NumeroCoefficientGeneral(
                                           service, 0, AJeu, APeriode, homogene)));
    }
}
