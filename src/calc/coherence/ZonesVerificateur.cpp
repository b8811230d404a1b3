/*
 * Splits the days of a grid into two zones, morning and afternoon, and works out for each how many
 * places it offers, in which order zones are to be tried and which sets of days have no two
 * neighbours. Zone 2d is the morning of day d and 2d + 1 its afternoon, so z ^ 1 is the other half
 * of the same day. Creation comes first, from the parameters that Lire collects;
 * InitSeuilsJoursEcourtes then sets thresholds from its durations, and
 * InitTabZonesIndisponibilites subtracts from them week by week. Sorted orders are built on demand
 * from the durations and unavailabilities held by the zones.
 */
#include "calc/coherence/ZonesVerificateur.h"

#include "calc/occupations/TavAnnuel.h"
#include "school/base/BaseViVur.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

namespace {

// The places of a word that make it unavailable to the zones: hard and soft.
constexpr uint32_t MasqueIndispoZone = BitIndispoDureTav | BitIndispoSoupleTav;

// The last two entries of the per-day tables are counters (see Creation), so days may fill only
// the entries before them.
constexpr uint32_t NombreMaxJours = NombreMaxZones / 2 - 1;

// A zone as the sort lists hold it.
class TVElementZone : public TVElementDeZones {
public:
    TVElementZone(TVConteneur *AConteneur, const TVZones &AZones, uint32_t AIndice)
        : TVElementDeZones(AConteneur, eTypeEltZone), FSource(AZones), FIndice(AIndice) {}
    uint32_t GetIndiceTabZones() const override { return FIndice; }
    int32_t Compare(TVListe *AListe, TVElementDe *AElementDe, TypeVTris ATypeTris,
                    void *AParamObject) override;

private:
    // A reference, not a copy: the comparison reads the zones as they are at the time of the sort,
    // and they must outlive the element.
    const TVZones &FSource;
    uint32_t FIndice;
};

// A negative result puts this zone before the other. Both chains of criteria end on the day and
// the half, so two different zones do not compare equal and the order does not depend on the sort
// algorithm.
int32_t TVElementZone::Compare(TVListe *, TVElementDe *AElementDe, TypeVTris ATypeTris,
                               void *AParamObject) {
    using L = TVListe;
    const uint32_t a = FIndice, b = static_cast<const TVElementZone *>(AElementDe)->FIndice;
    const auto *param = static_cast<const TVParamTri *>(AParamObject);
    // Either flag makes the durations lose the unavailable places of the week; which of the two is
    // set matters only for the index below.
    const bool avecIndispo =
        ATypeTris.Contient(eTriAvecIndispo) || ATypeTris.Contient(eTriAvecIndispoCours);
    // The flags combine as bits, 1 for the first and 2 for the second, so both together give 3.
    // The index selects the maximum hours that go with that reading of the unavailabilities.
    const auto indice = TypeVIntIndispo((ATypeTris.Contient(eTriAvecIndispo) ? 1 : 0) +
                                        (ATypeTris.Contient(eTriAvecIndispoCours) ? 2 : 0));
    const uint32_t semaine = param && param->Frequence() == TypeGenrePeriode::SemaineB ? 1 : 0;
    // The maximum hours the order was asked for shape it only for the kinds that read them.
    TypeVTabLimitesCardinaux limites{};
    // Stays null without maximum hours, which the duration methods take as no cap.
    const TypeVTabLimitesCardinaux *pl = nullptr;
    if (param && ATypeTris.Contient(eTriMaxHoraire)) {
        limites = {param->GetLimiteMaxHoraire(indice, eVZoneMatin),
                   param->GetLimiteMaxHoraire(indice, eVZoneApresMidi),
                   param->GetLimiteMaxHoraire(indice, eVZoneJournee)};
        pl = &limites;
    }
    const TVZones &Z = FSource;
    const TVZone &za = Z.GetZone(a), &zb = Z.GetZone(b);
    // The day limit is left out here: a half is capped by its own limit only, and the day limit
    // acts in the day total.
    auto duree = [&](uint32_t z) { return Z.DureeTri(z, semaine, avecIndispo, pl, false); };
    auto journee = [&](uint32_t z) {
        return Z.DureeJourneeTri(TVZones::GetJour(z), semaine, avecIndispo, pl);
    };
    int32_t r;
    // Here the major halves of the days come before the minor ones. With day 0 at 4 and 3 places
    // and day 1 at 5 and 1, zones 0 and 2 precede zones 1 and 3.
    if (ATypeTris.Contient(eTriJourneeMax)) {
        const int32_t J = L::CompareCardinaux(journee(a), journee(b));
        // The major half of a day: the longer of two halves alike in openness (the morning on
        // a tie), or the open one.
        auto majeure = [&](uint32_t z) {
            const TVZone &x = Z.GetZone(z), &y = Z.GetZone(z ^ 1u);
            if (x.FbOuvree != y.FbOuvree) return x.FbOuvree;
            const uint32_t dx = duree(z), dy = duree(z ^ 1u);
            return dx > dy || (dx == dy && x.FGenre == eVZoneMatin);
        };
        // Of the two halves of a day exactly one is major, so a day puts one zone in each group.
        const bool ma = majeure(a), mb = majeure(b);
        if (ma != mb) return ma ? -1 : 1;
        // The day total decides first between major halves only; between minor halves it waits
        // until duration, openness and parity have failed to separate them.
        if (ma && J != 0) return J;
        if ((r = L::CompareCardinaux(duree(a), duree(b))) != 0) return r;
        // An open half whose places are all unavailable has the same duration as one with none, so
        // openness has to be compared separately.
        if (za.FbOuvree != zb.FbOuvree) return za.FbOuvree ? -1 : 1;
        const bool oa = Z.GetZone(a ^ 1u).FbOuvree, ob = Z.GetZone(b ^ 1u).FbOuvree;
        if (oa != ob) return oa ? -1 : 1;
        if ((r = L::CompareParite(za.FJour, zb.FJour)) != 0) return r;
        if (J != 0) return J;
        if (za.FJour != zb.FJour) return za.FJour < zb.FJour ? -1 : 1;
        if (za.FGenre != zb.FGenre) return za.FGenre == eVZoneMatin ? -1 : 1;
        return 0;
    }
    auto avecMax = [&](uint32_t z) {
        return Z.DureeAvecMaxJourneeTri(z, semaine, avecIndispo, pl);
    };
    if (ATypeTris.Contient(eTriTravailEnDemiJournee)) {
        // The lead of a half over the other half of its day, largest first: halves of 5 and 2 give
        // +3 and -3. Signed 64-bit values are needed because the difference of two unsigned
        // durations can be negative.
        const int64_t da = int64_t(avecMax(a)) - int64_t(avecMax(a ^ 1u)),
                      db = int64_t(avecMax(b)) - int64_t(avecMax(b ^ 1u));
        if (da != db) return da > db ? -1 : 1;
    }
    // From here on durations count the day limit, with the shorter half reduced to what the longer
    // one leaves.
    if ((r = L::CompareCardinaux(avecMax(a), avecMax(b))) != 0) return r;
    if (za.FGenre != zb.FGenre) return za.FGenre == eVZoneMatin ? -1 : 1;
    if ((r = L::CompareCardinaux(journee(a), journee(b))) != 0) return r;
    if ((r = L::CompareParite(za.FJour, zb.FJour)) != 0) return r;
    return za.FJour < zb.FJour ? -1 : (za.FJour > zb.FJour ? 1 : 0);
}

} // namespace

// The zones as elements, and the sort parameters by kind and week.
class TVTrisZones : public TVConteneur {
public:
    // Elements are stored by kind, one pool for zones and one for sort parameters; other kinds
    // have no pool here.
    TVPool *GetPool(TypeTypeElement ATypeElement) override {
        switch (ATypeElement) {
        case eTypeEltZone: return &FPoolZone;
        case eTypeEltParamTri: return &FPoolParamTri;
        default: return nullptr;
        }
    }

    // FListeZonesPourTri is built on the address of FPoolZone, and FAssocTriParam points at the
    // elements created for the other pool.
    TVPool FPoolZone, FPoolParamTri;
    TVListeZones FListeZonesPourTri;
    // First index the week, second the kind of order. Null means that these parameters have not
    // been created yet.
    std::array<std::array<TVParamTri *, eTriStandardTravailEnDemiJournee + 1>, 2> FAssocTriParam{};
};

// Constructor and destructor are defined after TVTrisZones because destroying FTris needs the
// complete type.
TVZones::TVZones() = default;
TVZones::~TVZones() = default;

// Drops the sort parameters but keeps the zone elements, which hold only an index and read the
// zones live. The pointers must be reset along with the pool, or the next request would find a
// non-null pointer to a removed element.
void TVZones::ViderTris() const {
    if (!FTris) return;
    FTris->FAssocTriParam = {};
    FTris->FPoolParamTri.Clear();
}

void TVZones::GetTabIndicesZonesTriees(TypeVParamTri ATypeParamTri, uint32_t AIndSemaine,
                                       const TypeDiagnostics &ADiags, TypeVIntIndispo AVIntIndispo,
                                       const TypeVTabLimitesCardinaux &ALimitesMaxHoraire,
                                       TypeVTabZonesCardinaux &AIndices) const {
    // The plain order without unavailabilities is the standard one, made with the zones.
    if (ATypeParamTri == eTriStandardDecroissant && AVIntIndispo == eVISansIndispo) {
        // Entries beyond the number of zones stay at AucuneZone, which marks the end of the useful
        // part.
        AIndices.fill(AucuneZone);
        std::copy_n(FTabIndicesZonesTrieesStd.begin(),
                    std::min(FTabIndicesZonesTrieesStd.size(), AIndices.size()), AIndices.begin());
        return;
    }
    // Built at the first request that needs a real sort. Creation throws it away, since the number
    // of zones may have changed.
    if (!FTris) {
        FTris = std::make_unique<TVTrisZones>();
        for (uint32_t z = 0; z < FZones.size(); ++z)
            CreerElement<TVElementZone>(FTris.get(), *this, z);
        FTris->FListeZonesPourTri = TVListeZones(&FTris->FPoolZone);
    }
    // One set of parameters per week and kind, reused by later calls; diagnostics,
    // unavailabilities and limits are passed afresh with each call.
    TVParamTri *&param = FTris->FAssocTriParam[AIndSemaine & 1][ATypeParamTri];
    if (!param) {
        TypeVTabZonesCardinaux standard;
        standard.fill(AucuneZone);
        std::copy_n(FTabIndicesZonesTrieesStd.begin(),
                    std::min(FTabIndicesZonesTrieesStd.size(), standard.size()), standard.begin());
        param = CreerElement<TVParamTri>(
            FTris.get(), ATypeParamTri, &FTris->FListeZonesPourTri, standard,
            AIndSemaine & 1 ? TypeGenrePeriode::SemaineB : TypeGenrePeriode::SemaineA);
    }
    param->GetTabIndicesZonesTriees(ADiags, AVIntIndispo, AIndices, ALimitesMaxHoraire);
}

// Unavailable places are subtracted before the caps: 6 places with 2 unavailable under a limit of
// 5 give 4, not 3. The subtraction stops at zero.
uint32_t TVZones::DureeTri(uint32_t AIndiceZone, uint32_t AIndSemaine, bool AbAvecIndispo,
                           const TypeVTabLimitesCardinaux *ALimites, bool AbAvecJour) const {
    const TVZone &zone = FZones[AIndiceZone];
    const uint32_t indispo = AbAvecIndispo ? zone.FIndispo[AIndSemaine & 1] : 0;
    uint32_t d = zone.FTabDuree[0] > indispo ? zone.FTabDuree[0] - indispo : 0;
    if (ALimites) {
        // The genre of the zone is used as the index, so its values must match the order morning,
        // afternoon, day in which Compare fills the limits.
        d = std::min(d, (*ALimites)[size_t(zone.FGenre)]);
        if (AbAvecJour) d = std::min(d, (*ALimites)[2]);
    }
    return d;
}

// Each half is capped first, then the sum: halves of 4 and 3 under a day limit of 6 give 6.
uint32_t TVZones::DureeJourneeTri(uint32_t AJour, uint32_t AIndSemaine, bool AbAvecIndispo,
                                  const TypeVTabLimitesCardinaux *ALimites) const {
    const uint32_t j = DureeTri(2 * AJour, AIndSemaine, AbAvecIndispo, ALimites, false) +
                       DureeTri(2 * AJour + 1, AIndSemaine, AbAvecIndispo, ALimites, false);
    return ALimites ? std::min(j, (*ALimites)[2]) : j;
}

// Shares the day limit between the halves: the longer one, the morning on a tie, keeps its
// duration and the other gets the rest. Morning 4, afternoon 3 and a day limit of 5 give 4 and 1.
uint32_t TVZones::DureeAvecMaxJourneeTri(uint32_t AIndiceZone, uint32_t AIndSemaine,
                                         bool AbAvecIndispo,
                                         const TypeVTabLimitesCardinaux *ALimites) const {
    const uint32_t d = DureeTri(AIndiceZone, AIndSemaine, AbAvecIndispo, ALimites, false);
    if (!ALimites) return d;
    const uint32_t a = DureeTri(AIndiceZone ^ 1u, AIndSemaine, AbAvecIndispo, ALimites, false);
    if (a < d || (a == d && FZones[AIndiceZone].FGenre == eVZoneMatin)) return d;
    const uint32_t j = DureeJourneeTri(GetJour(AIndiceZone), AIndSemaine, AbAvecIndispo, ALimites);
    if (j >= d + a) return d;
    // When the longer half uses up the day limit, nothing is left; the test also keeps the
    // unsigned subtraction from wrapping.
    return j <= a ? 0 : j - a;
}

// Takes a snapshot of the grid settings, so that Creation and TCombi2Jours work without the base.
TypeParametresZones TypeParametresZones::Lire(TBaseViVur &AXiBase, bool AbIgnorerDemiPension) {
    TypeParametresZones r;
    TParametresGrille &grille = *AXiBase.ParametresGrille;
    r.PlacesParJour = grille.GetPlacesParJour();
    r.DemiPension = grille.GetActivationDemiPension() && !AbIgnorerDemiPension;
    r.DebutDemiPension = grille.GetDebutDemiPension();
    r.FinDemiPension = grille.GetFinDemiPension();
    for (int32_t s = 0; s < 4; ++s)
        r.Services[size_t(s)] = {grille.GetServiceDemiPensionActif(s),
                                 uint32_t(grille.GetDebutServiceDemiPension(s)),
                                 uint32_t(grille.GetFinServiceDemiPension(s))};
    // In a cycle that is not weekly, TCombi2Jours treats consecutive days as neighbours whatever
    // their weekday.
    r.EnCycle = grille.GetGrillesTavEnCycle() != TMG_CycleHebdomadaire;
    TypeJoursOuvres ouvres{};
    grille.GetTableauJoursOuvres(ouvres);
    r.PremierJourSemaineOuvre = ouvres[0];
    std::vector<int32_t> positions;
    for (int32_t p = 0; p < 7; ++p)
        if (ouvres[size_t(p)]) positions.push_back(p);
    const uint32_t jours = grille.GetJoursOuvresParCycleMoins1() + 1;
    TXiJourDeCycle &cycle = *AXiBase.XiJourDeCycle;
    for (uint32_t d = 0; d < jours; ++d) {
        TypeJour j;
        const auto indice = int32_t(d);
        j.MatinLibre = cycle.EstDemiJourneeLibre(TypeDemiJournee::Matin, indice);
        j.ApresMidiLibre = cycle.EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, indice);
        // A cycle without its day rows keeps every day under the half-board.
        j.ConcerneParDemiPension =
            cycle.NumeroDIndice(indice) == 0 || cycle.ConcerneParDemiPension(indice);
        j.IgnorePourJoursLibres = cycle.IgnorePourJoursLibres(indice);
        // Weekday of the cycle day, counted on through the weeks. With worked positions 0, 1, 3
        // and 4, day 5 gives position 1 plus 7, so 8. A gap greater than one between two days thus
        // reveals a day off.
        j.JourSemaine = positions.empty()
                            ? int32_t(d % 7)
                            : positions[d % positions.size()] + 7 * int32_t(d / positions.size());
        r.Jours.push_back(j);
    }
    return r;
}

// Rebuilds the zones from scratch, which also clears their unavailabilities. The thresholds of
// shortened days are not touched, so InitSeuilsJoursEcourtes has to follow.
void TVZones::Creation(const TypeParametresZones &AParametres) {
    FParametres = AParametres;
    FTris.reset();
    FZones.clear();
    FTabZonesCumulablesJournee = {};
    FDureeZoneOuvreeMin = SansLimite;
    FPlacesServiceDPRetenu.Clear();
    FPlacesAutresServicesDP.Clear();

    const TypeParametresZones &p = FParametres;
    const uint32_t P = p.PlacesParJour;
    // The clamping guarantees D <= F <= P, so the unsigned subtractions further down cannot wrap.
    const uint32_t D = std::min(p.DebutDemiPension, P);
    const uint32_t F = std::clamp(p.FinDemiPension, D, P);
    // The middle of the window, rounded up: a window from 4 to 7 gives 6, two places for the
    // morning and one for the afternoon.
    const uint32_t M = (D + F + 1) / 2;

    // The shortest service inside the window; of two equally short ones the later is kept.
    uint32_t S = D, E = F;
    // S and E start as the whole window and keep it when no service qualifies. With services 4-5,
    // 5-6 and 6-8 in a window 4-8, the retained one is 5-6.
    if (p.DemiPension) {
        for (const auto &s : p.Services)
            if (s.Actif && s.Debut >= D && s.Fin <= F && s.Fin > s.Debut &&
                s.Fin - s.Debut <= E - S && !(s.Fin - s.Debut == E - S && s.Fin < E)) {
                S = s.Debut;
                E = s.Fin;
            }
        for (uint32_t x = S; x < E; ++x) FPlacesServiceDPRetenu.Add(x);
        // A place shared with the retained service belongs to that one only; the two sets stay
        // disjoint.
        for (const auto &s : p.Services)
            if (s.Actif && s.Debut >= D && s.Fin <= F && s.Fin > s.Debut)
                for (uint32_t x = s.Debut; x < s.Fin; ++x)
                    if (x < S || x >= E) FPlacesAutresServicesDP.Add(x);
    }

    const auto nbJours = uint32_t(std::min<size_t>(p.Jours.size(), NombreMaxJours));
    // Without days, 2 * nbJours - 1 would wrap around, hence the separate case.
    FIndiceMaxZoneTabZones = nbJours == 0 ? 0 : std::min(2 * nbJours - 1, NombreMaxZones - 3);
    FZones.resize(size_t(nbJours) * 2);
    // For a day, both entries hold the total of its halves that may be added up. The second table
    // also takes days whose two open halves are kept apart by the half-board only.
    auto &ordinaire = FTabZonesCumulablesJournee[0];
    auto &ignorant = FTabZonesCumulablesJournee[1];
    const uint32_t compteurMatin = NombreMaxZones - 2, compteurSoir = NombreMaxZones - 1;
    for (uint32_t d = 0; d < nbJours; ++d) {
        const TypeParametresZones::TypeJour &jour = p.Jours[d];
        const bool selonDP = p.DemiPension && jour.ConcerneParDemiPension;
        TVZone &matin = FZones[2 * d];
        TVZone &soir = FZones[2 * d + 1];
        matin.FJour = soir.FJour = d;
        matin.FGenre = eVZoneMatin;
        soir.FGenre = eVZoneApresMidi;
        matin.FbAIgnorerPLG = soir.FbAIgnorerPLG = jour.IgnorePourJoursLibres;

        // Three lengths from the start of the day: the usual one, up to the window and through the
        // window. With 10 places, window 4-6 and service 4-5, the morning is {4, 4, 6} and the
        // afternoon, measured from the end, {5, 4, 6}.
        matin.FTabDureeBrute = {selonDP ? S : M, D, F};
        matin.FbCumulableAvecAutreDemiJournee = !selonDP;
        if (jour.MatinLibre) {
            matin.FbCumulableAvecAutreDemiJournee = false;
        } else {
            matin.FbOuvree = true;
            if (jour.ApresMidiLibre) {
                matin.FbCumulableAvecAutreDemiJournee = false;
                // Without a service to stop it the morning runs to the end of the window.
                if (!selonDP) matin.FTabDureeBrute[0] = matin.FTabDureeBrute[2];
            }
            // Copied after the possible extension above. A closed half does not get here and keeps
            // its default durations, while its raw ones stay filled.
            matin.FTabDuree = matin.FTabDureeBrute;
        }

        soir.FTabDureeBrute = {selonDP ? P - E : P - M, P - F, P - D};
        soir.FbCumulableAvecAutreDemiJournee = !selonDP;
        if (jour.ApresMidiLibre) {
            soir.FbCumulableAvecAutreDemiJournee = false;
        } else {
            soir.FbOuvree = true;
            if (jour.MatinLibre) {
                soir.FbCumulableAvecAutreDemiJournee = false;
                soir.FTabDureeBrute[0] = soir.FTabDureeBrute[2];
            }
            soir.FTabDuree = soir.FTabDureeBrute;
        }
        // Only open halves count; without one the minimum stays at SansLimite.
        for (const TVZone *z : {&matin, &soir})
            if (z->FbOuvree) FDureeZoneOuvreeMin = std::min(FDureeZoneOuvreeMin, z->FTabDuree[0]);

        const uint32_t zm = 2 * d, zs = 2 * d + 1;
        if (matin.FbCumulableAvecAutreDemiJournee) {
            ordinaire[zm] = ignorant[zm] = matin.FTabDuree[0];
            ++ordinaire[compteurMatin];
            ++ignorant[compteurMatin];
        } else if (matin.FbOuvree && soir.FbOuvree) {
            ignorant[zm] = matin.FTabDureeBrute[2];
            ++ignorant[compteurMatin];
        }
        // Must come after the morning: its duration is already in the first entry, the afternoon
        // is added and the total copied to the second. Halves of 5 and 5 leave 10 in both.
        if (soir.FbCumulableAvecAutreDemiJournee) {
            for (auto *t : {&ordinaire, &ignorant}) {
                (*t)[zm] += soir.FTabDuree[0];
                (*t)[zs] = (*t)[zm];
                ++(*t)[compteurSoir];
            }
        } else if (soir.FbOuvree && matin.FbOuvree) {
            ignorant[zm] += soir.FTabDuree[0];
            ignorant[zs] = ignorant[zm];
            ++ignorant[compteurSoir];
        }
    }

    FTabIndicesZonesTrieesStd.resize(FZones.size());
    for (uint32_t z = 0; z < FZones.size(); ++z) FTabIndicesZonesTrieesStd[z] = z;
    // Longest first, then mornings, longer days, even days and lower days. Five days with equal
    // halves give 0, 4, 8, 2, 6 for the mornings, then 1, 5, 9, 3, 7.
    std::stable_sort(FTabIndicesZonesTrieesStd.begin(), FTabIndicesZonesTrieesStd.end(),
                     [this](uint32_t a, uint32_t b) {
                         const TVZone &za = FZones[a], &zb = FZones[b];
                         if (za.FTabDuree[0] != zb.FTabDuree[0])
                             return za.FTabDuree[0] > zb.FTabDuree[0];
                         if (za.FGenre != zb.FGenre) return za.FGenre == eVZoneMatin;
                         const uint32_t ja = GetDureeJournee(za.FJour),
                                        jb = GetDureeJournee(zb.FJour);
                         if (ja != jb) return ja > jb;
                         const bool pa = za.FJour % 2 == 0, pb = zb.FJour % 2 == 0;
                         if (pa != pb) return pa;
                         return za.FJour < zb.FJour;
                     });
}

uint32_t TVZones::GetDureeJournee(uint32_t AJour) const {
    return FZones[2 * AJour].FTabDuree[0] + FZones[2 * AJour + 1].FTabDuree[0];
}

// APlaces holds the places to keep free at the start of the day, then at its end. A threshold is
// the number of occupied places in a zone from which that is no longer possible. Needs the zones
// of Creation.
void TVZones::InitSeuilsJoursEcourtes(const std::array<uint32_t, 2> &APlaces) {
    FPlacesJEG = APlaces;
    const uint32_t P = FParametres.PlacesParJour;
    for (uint32_t g = 0; g < 2; ++g) {
        TypeVTabZonesCardinaux &seuils = FSeuilsJEGSansIndispo[g];
        seuils.fill(SansLimite);
        const uint32_t b = APlaces[g];
        // Zero places turns the rule off and leaves SansLimite in the whole table.
        if (b == 0) continue;
        // At the earliest the morning is the zone the free places start in, at the latest
        // the afternoon; they run into the other half when it is shorter than they are.
        for (uint32_t d = 0; 2 * d + 1 < FZones.size(); ++d) {
            const uint32_t propre = 2 * d + g, autre = propre ^ 1u;
            const uint32_t duree = FZones[propre].FTabDuree[0];
            // A morning of 5 with 2 places to free gets 4: three occupied places still leave two,
            // four leave one.
            seuils[propre] = duree > b ? duree - b + 1 : 1;
            // With 10 places, halves of 5 and 6 places to free at the start, one place is taken
            // from the afternoon, whose threshold becomes 10 - 6 + 1 = 5.
            if (P - std::min(P, FZones[autre].FTabDuree[0]) < b) seuils[autre] = P - b + 1;
        }
    }
    // Both weeks restart from the same values; InitTabZonesIndisponibilites then lowers them
    // separately.
    for (uint32_t g = 0; g < 2; ++g)
        FSeuilsJEG[g] = {FSeuilsJEGSansIndispo[g], FSeuilsJEGSansIndispo[g]};
}

// Counts the unavailable places of one week, AGrille holding one word per place, day after day.
// The counts are replaced but the thresholds are lowered in place, so repeating a week requires
// InitSeuilsJoursEcourtes first.
void TVZones::InitTabZonesIndisponibilites(uint32_t AIndSemaine, const QList<uint32_t> &AGrille,
                                           const TypeEnsembleCardinal &APlacesNonTravaillees) {
    const uint32_t P = FParametres.PlacesParJour;
    const bool avecServices =
        FPlacesServiceDPRetenu.Count() > 0 && FPlacesAutresServicesDP.Count() > 0;
    for (uint32_t d = 0; d < FZones.size() / 2; ++d) {
        TVZone &matin = FZones[2 * d];
        TVZone &soir = FZones[2 * d + 1];
        const uint32_t debut = d * P;
        // A place beyond the end of the grid counts as available.
        auto indispo = [&](uint32_t APlace) {
            const qsizetype i = qsizetype(debut + APlace);
            return i < AGrille.size() && (AGrille[i] & MasqueIndispoZone) != 0;
        };
        // The free places of the retained service may stand in for the unavailable places
        // of another service: the resource eats in whichever is open.
        uint32_t tolerance = 0;
        if (avecServices && FParametres.DemiPension && FParametres.Jours[d].ConcerneParDemiPension)
            for (uint32_t x = 0; x < P; ++x)
                if (FPlacesServiceDPRetenu.Contains(x) &&
                    !APlacesNonTravaillees.Contains(debut + x) && !indispo(x))
                    ++tolerance;
        uint32_t nbMatin = 0, nbSoir = 0;
        for (uint32_t x = 0; x < P; ++x) {
            if (APlacesNonTravaillees.Contains(debut + x) || !indispo(x)) continue;
            // Each free place of the retained service absorbs one unavailable place, earliest
            // first: one free place against two unavailable leaves one counted. An absorbed place
            // does not lower the thresholds either.
            if (tolerance > 0 && FPlacesAutresServicesDP.Contains(x)) {
                --tolerance;
                continue;
            }
            // Raw durations are used, so a place can count for neither half, such as a place of
            // the retained service, or for both when one half is closed and the other extended.
            const bool compteMatin = x < matin.FTabDureeBrute[0],
                       compteSoir = P - x <= soir.FTabDureeBrute[0];
            if (compteMatin) ++nbMatin;
            if (compteSoir) ++nbSoir;
            // A place closed in the worked part of a shortened day leaves fewer places
            // before the day loses its shortened form.
            for (uint32_t g = 0; g < 2; ++g) {
                const uint32_t b = FPlacesJEG[g];
                // Places inside the part to keep free are skipped: their being closed takes
                // nothing from the worked part.
                if (b == 0 || (g == 0 ? x < b : P - x <= b)) continue;
                auto &seuils = FSeuilsJEG[g][AIndSemaine & 1];
                // A threshold does not go below 1, and SansLimite is left alone since it stands
                // for no threshold.
                for (const auto &[compte, z] :
                     {std::pair{compteMatin, 2 * d}, std::pair{compteSoir, 2 * d + 1}})
                    if (compte && seuils[z] != SansLimite && seuils[z] > 1) --seuils[z];
            }
        }
        matin.FIndispo[AIndSemaine] = std::min(nbMatin, matin.FTabDuree[0]);
        soir.FIndispo[AIndSemaine] = std::min(nbSoir, soir.FTabDuree[0]);
    }
}

// Lists the largest sets of days without two neighbours, as bit masks with bit d for day d. Four
// days in a cycle give 5 (days 0 and 2) and 10 (days 1 and 3).
TCombi2Jours::TCombi2Jours(const TypeParametresZones &AParametres) {
    const auto n = uint32_t(std::min<size_t>(AParametres.Jours.size(), NombreMaxJours));
    if (n == 0) return;
    // adjacent[d]: day d follows day d - 1 with no day off between them.
    std::vector<bool> adjacent(n, false);
    for (uint32_t d = 1; d < n; ++d)
        adjacent[d] = AParametres.EnCycle ||
                      AParametres.Jours[d].JourSemaine == AParametres.Jours[d - 1].JourSemaine + 1;
    // Whether the last day touches the first of the next round. In weekly mode this takes a worked
    // first weekday and a last day at position 6 or more. With two days the ordinary neighbour
    // test already covers the pair.
    const bool boucle =
        n > 2 && (AParametres.EnCycle || (AParametres.PremierJourSemaineOuvre &&
                                          AParametres.Jours[n - 1].JourSemaine >= 6));

    // Depth first, each day taken before it is left out, so that the larger sets come first.
    std::vector<std::pair<uint32_t, uint32_t>> pile{{0u, 0u}};
    while (!pile.empty()) {
        const auto [jour, ensemble] = pile.back();
        pile.pop_back();
        if (jour == n) {
            Ajouter(ensemble);
            continue;
        }
        const bool precedentPris = jour > 0 && adjacent[jour] && (ensemble >> (jour - 1)) & 1u;
        const bool premierPris = jour == n - 1 && boucle && (ensemble & 1u);
        // The branch without the day is pushed first because the stack returns the last one
        // pushed, the branch that takes it.
        pile.emplace_back(jour + 1, ensemble);
        if (!precedentPris && !premierPris) pile.emplace_back(jour + 1, ensemble | (1u << jour));
    }
}

// Keeps the invariant that no stored set contains another: with 1 and 4 stored, adding 5
// overwrites 1 and erases 4.
void TCombi2Jours::Ajouter(uint32_t ACombinaison) {
    if (ACombinaison == 0) return;
    bool place = false;
    for (size_t i = 0; i < FTabCombinaison.size();) {
        const uint32_t c = FTabCombinaison[i];
        // No replacement can have happened before this return: a stored set inside the new one
        // would then also lie inside c, against the invariant.
        if ((ACombinaison & c) == ACombinaison) return; // included in a set already found
        if ((ACombinaison & c) == c) {
            if (!place) {
                FTabCombinaison[i] = ACombinaison;
                place = true;
                ++i;
            } else {
                // The index does not move, as the next set has slid into this position.
                FTabCombinaison.erase(FTabCombinaison.begin() + qsizetype(i));
            }
            continue;
        }
        ++i;
    }
    if (!place) {
        if (FTabCombinaison.size() == FTabCombinaison.capacity())
            FTabCombinaison.reserve(FTabCombinaison.size() + 50);
        FTabCombinaison.push_back(ACombinaison);
    }
}

// Start with APosition at -1. At the end it returns to -1, so the same variable can begin another
// pass.
bool TCombi2Jours::GetNextCombi(int32_t &APosition) const {
    ++APosition;
    if (APosition < 0 || APosition > DernierIndice()) {
        APosition = -1;
        return false;
    }
    return true;
}

// Zero means no set at that position; Ajouter does not store the empty set, so the value is
// unambiguous.
uint32_t TCombi2Jours::GetCombi(int32_t APosition) const {
    return APosition < 0 || APosition > DernierIndice() ? 0 : FTabCombinaison[size_t(APosition)];
}
