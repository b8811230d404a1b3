#include "school/requetes/RequetesRegimeEleve.h"

#include "school/classes/Eleve.h"
#include "school/cours/JourDeCycle.h"
#include "school/eleves/RegimeEleve.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"

#include <cmath>

bool TRequetesRegimeEleve::EstRegimeUtilise(uint32_t ARegime) const {
    return ARegime != 0 && FRegimes.Existe(ARegime) && !FEleves.ElevesDeRegime(ARegime).isEmpty();
}

TypeEnsembleCardinal TRequetesRegimeEleve::RegimesUtilises(bool AAvecAucun) const {
    TypeEnsembleCardinal r;
    for (const uint32_t e : FEleves.TousLesNumeros()) {
        const uint32_t regime = FEleves.GetNumeroRegimeEleve(e);
        if (regime != 0 || AAvecAucun) r.Add(regime);
    }
    return r;
}

TypeEnsembleCardinal TRequetesRegimeEleve::RegimesDesElevesInscrits() const {
    TypeEnsembleCardinal r;
    for (const uint32_t e : FEleves.TousLesNumeros())
        if (!FRequetesEleve.ToutesLesClassesDEleve(e).isEmpty())
            r.Add(FEleves.GetNumeroRegimeEleve(e));
    return r;
}

bool TRequetesRegimeEleve::EstJourDeDemiPension(TDateTime ADate) const {
    if (!FGrille.GetActivationDemiPension()) return true;
    return FJoursDeCycle.ConcerneParDemiPension(FDatesCycles.JourDeCycleDeDate(std::trunc(ADate)));
}

bool TRequetesRegimeEleve::EleveMangeAuRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                             TDateTime ADate, bool AIgnorerJoursOuvres) const {
    if (!FEleves.Existe(AEleve)) return false;
    if (!FRegimes.PrendRepas(FEleves.GetNumeroRegimeEleve(AEleve), uint32_t(ARepas))) return false;
    const int32_t jour = FGrille.IndiceJourDeDate(ADate);
    if (jour < 0 || jour > 6 ||
        !FEleves.GetRegimeHebdomadaire(AEleve)[size_t(jour)].Contient(ARepas))
        return false;
    const TDateTime date = std::trunc(ADate);
    if (!AIgnorerJoursOuvres && !FDatesCycles.EstJourOuvre(date)) return false;
    return EstJourDeDemiPension(date);
}
