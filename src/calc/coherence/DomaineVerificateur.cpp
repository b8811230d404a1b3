#include "calc/coherence/DomaineVerificateur.h"

#include "calc/coherence/CoursVerificateur.h"
#include "calc/coherence/EchecVerificateur.h"
#include "calc/coherence/RessourcesVerificateur.h"
#include "calc/coherence/Verificateur.h"

#include "calc/occupations/TavAnnuel.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"

#include <algorithm>

namespace {

using G = TypeGenrePeriode;

// What each week kind leaves unplaced, week A and week B courses first, then the weekly
// ones over both weeks, then the either-week ones over what is left of both; APlacesRestantes
// gets the free places left.
std::array<uint32_t, 4> Repartir(const std::array<int32_t, 2> &APlacesLibres,
                                 const std::array<uint32_t, 4> &ACharges,
                                 int64_t &APlacesRestantes) {
    std::array<uint32_t, 4> r{};
    auto prendre = [&](int64_t &ALibres, uint32_t ACharge) -> uint32_t {
        const int64_t pris = std::min<int64_t>(std::max<int64_t>(ALibres, 0), ACharge);
        ALibres -= pris;
        return uint32_t(ACharge - pris);
    };
    int64_t a = APlacesLibres[0], b = APlacesLibres[1];
    r[size_t(G::SemaineA)] = prendre(a, ACharges[size_t(G::SemaineA)]);
    r[size_t(G::SemaineB)] = prendre(b, ACharges[size_t(G::SemaineB)]);
    const uint32_t hebdomadaire = ACharges[size_t(G::SemaineAB)];
    const int64_t pris = std::min<int64_t>(std::max<int64_t>(std::min(a, b), 0), hebdomadaire);
    r[size_t(G::SemaineAB)] = uint32_t(hebdomadaire - pris);
    a -= pris;
    b -= pris;
    int64_t reste = std::max<int64_t>(a, 0) + std::max<int64_t>(b, 0);
    r[size_t(G::SemaineQ)] = prendre(reste, ACharges[size_t(G::SemaineQ)]);
    APlacesRestantes = reste;
    return r;
}

} // namespace

TVTypeDomaine::TVTypeDomaine(TVRessource *ARessource, TypeDomaine ADomaine)
    : TVElementDeRessource(ARessource, eTypeEltTypeDomaine), FDomaine(ADomaine) {}

bool TVTypeDomaine::InitialisationSession() {
    Reinitialisation();
    TVRessource &ressource = *FRessource;
    TVPool &cours = ressource.FPoolCours;
    for (int32_t i = 0; i < cours.Count(); ++i) {
        auto *c = static_cast<TVCours *>(cours.Items(i));
        if (!c || c->FDomaineRelation.EstDisjoint(FDomaine) ||
            !ressource.EstCoursRetenuPourTest(*c))
            continue;
        FListeCours.Add(c);
        FCharges[size_t(c->Frequence())] += c->Charge(false);
        FChargesPoids[size_t(c->Frequence())] += c->Charge(true);
    }
    if (FListeCours.Count() == 0) return false;

    TypeTAVRessource grille;
    ressource.GetIndisponibilites(grille, FDomaine);
    ressource.AjouteIndisponibilitesServiceEquipe(grille, FDomaine, *this);
    const int32_t places = int32_t(Verificateur()->PlacesParCycle());
    const int32_t occurrences = int32_t(ressource.GetNbreOccurence());
    for (size_t h = 0; h < 2; ++h) {
        int32_t libres = 0;
        for (int32_t p = 0; p < places && p < grille[h].size(); ++p)
            if (!(grille[h][p] & BitIndispoDureTav)) ++libres;
        FPlacesLibres[h] = libres * occurrences;
    }
    // A domain without week A (or B) cycles: its fortnight charges have that week to
    // themselves, and the weekly ones need only the other week.
    TParametresAnnee &annee = *Verificateur()->Base().ParametresAnnee;
    const bool avecA = !FDomaine.EstDisjoint(annee.GetDomaineFrequence(TypeFrequencePlace::QZ1));
    const bool avecB = !FDomaine.EstDisjoint(annee.GetDomaineFrequence(TypeFrequencePlace::QZ2));
    if (!avecA && avecB) FPlacesLibres[0] = FPlacesLibres[1];
    if (!avecB && avecA) FPlacesLibres[1] = FPlacesLibres[0];
    FInitialise = true;
    return true;
}

uint32_t TVTypeDomaine::ChargeNonPlacee(const std::array<int32_t, 2> &APlacesLibres,
                                        const std::array<uint32_t, 4> &ACharges) {
    int64_t restantes = 0;
    const std::array<uint32_t, 4> r = Repartir(APlacesLibres, ACharges, restantes);
    return r[0] + r[1] + r[2] + r[3];
}

bool TVTypeDomaine::SessionStandard() {
    if (!FInitialise) return true;
    int64_t restantes = 0;
    const std::array<uint32_t, 4> nonPlacee = Repartir(FPlacesLibres, FCharges, restantes);
    const uint32_t total = nonPlacee[0] + nonPlacee[1] + nonPlacee[2] + nonPlacee[3];
    if (total == 0) return true;
    auto *echec = CreerElement<TVEchec>(
        Verificateur(), TypeDiagnostics{DiagOccupe, DiagIndisponibiliteDureRessource});
    CollecteInfosEchec(*echec);
    for (int f = 0; f < 4; ++f) {
        const auto frequence = TypeGenrePeriode(f);
        echec->SetChargeCoursAPlacerFrequence(frequence, FCharges[size_t(f)]);
        echec->SetChargeCoursNonPlaceFrequence(false, frequence, nonPlacee[size_t(f)]);
        echec->FCharge += FCharges[size_t(f)];
    }
    echec->FChargeNonPlacee = total;
    echec->FPlacesNonUtilisees = uint32_t(std::max<int64_t>(restantes, 0));
    // The most constrained kind present names the failure.
    for (const G f : {G::SemaineAB, G::SemaineA, G::SemaineB, G::SemaineQ})
        if (nonPlacee[size_t(f)] != 0) {
            echec->FFrequence = f;
            break;
        }
    FRessource->CollecteInfosEchec(*echec);
    return false;
}

void TVTypeDomaine::Reinitialisation() {
    FListeCours.Clear();
    FCharges.fill(0);
    FChargesPoids.fill(0);
    FPlacesLibres.fill(0);
    FInitialise = false;
}

void TVTypeDomaine::CollecteInfosEchec(TVEchec &ATEchec) const {
    ATEchec.FDomaine = FDomaine;
    ATEchec.SetNumerosCoursAPlacerEtPartiesDeClasse(FListeCours);
}
