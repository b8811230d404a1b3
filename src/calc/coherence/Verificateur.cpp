/*
 * Tests whether the constraints on teachers, classes, rooms and courses still leave room in the
 * timetable grid, and reports what fails. TVerificateurAcces starts a session; TVerificateur
 * rereads the settings, fills a pool with the elements to test, then walks it and lets each
 * element run its own tests. Failures gather in a separate pool. Without a result map the walk
 * stops at the first failure and leaves it there to be read; with a map each failure is copied out
 * and the walk goes on. Mode, cursors, pools and zones are shared state, so LireParametresGrille
 * must run before a session creates its elements.
 */
#include "calc/coherence/Verificateur.h"

#include "calc/coherence/ClasseMatiere.h"
#include "calc/coherence/CoursSansPlace.h"
#include "calc/coherence/DomaineVerificateur.h"
#include "calc/coherence/RessourcesVerificateur.h"
#include "calc/coherence/ZonesVerificateur.h"

#include "calc/analyse/SelectionDomaine.h"
#include "calc/contrats/ProgressionVerificateur.h"
#include "calc/noyau/CachePoidsCours.h"
#include "core/socle/ChaineRessource.h"
#include "data/tables/index/ParcoursIndex.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/horaires/Recreation.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesRessource.h"

#include <algorithm>

TAV_RESSOURCE(Verificateur, RS_TropDeZones, "analyse impossible: trop de zones")

namespace {

// Turns a limit counted in sequences into one counted in places: 6 with 2 places per sequence
// gives 12. Zero, negative and too large products all become SansLimite, so callers have a single
// value to test for "no limit". The product is taken in 64 bits so that it can't wrap before the
// comparison.
uint32_t LimitePoids(int32_t AMaximum, uint32_t APlacesParSequence) {
    const int64_t v = int64_t(AMaximum) * APlacesParSequence;
    return v <= 0 || v >= SansLimite ? SansLimite : uint32_t(v);
}

} // namespace

TVerificateur::TVerificateur(TBaseViVur &AXiBase)
    : TVElementDe(nullptr, eTypeVerificateur), FXiB(AXiBase),
      FCachePoids(&TCachePoidsCours::DeBase(AXiBase)),
      FDomaineAffichage(TSelectionDomaine::DeBase(AXiBase).DomaineDesPeriodes()) {
    // Every course element asks its weight: without the cache each question walks the
    // course's subjects again.
    if (!FCachePoids->EstOuvert()) {
        FCachePoids->OuvrirCachePoidsCours();
        // Remembers that this object did the opening, so the destructor leaves alone a cache that
        // was already open when it arrived.
        FCachePoidsOuvert = true;
    }
    LireParametresGrille();
}

TVerificateur::~TVerificateur() {
    TerminerSession();
    if (FCachePoidsOuvert) FCachePoids->FermerCachePoidsCours();
}

TVPool *TVerificateur::GetPool(TypeTypeElement ATypeElement) {
    switch (ATypeElement) {
    case eTypeEltZones: return &FPoolZones;
    case eTypeEltClasse: return &FPoolClasses;
    case eTypeEltProfesseur: return &FPoolProfesseurs;
    case eTypeEltSalle: return &FPoolSalles;
    case eTypeEltMatiere: return &FPoolMatieres;
    case eTypeEltContrainte: return &FPoolContraintes;
    case eTypeEltEchec: return &FPoolEchecs;
    default: return nullptr;
    }
}

// The return value says whether the diagnostic is one of the three weight limits handled here, not
// whether a limit applies. A weight diagnostic whose setting is SansLimite returns true with
// AbAvecLimite false.
bool TVerificateur::LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic, bool &AbAvecLimite,
                               uint32_t &AValLimite) {
    size_t i;
    switch (ADiagnostic) {
    case DiagPoidsPedagogiquesMatin: i = 0; break;
    case DiagPoidsPedagogiquesSoir: i = 1; break;
    case DiagPoidsPedagogiquesJournee: i = 2; break;
    default:
        AbAvecLimite = false;
        AValLimite = SansLimite;
        return false;
    }
    AValLimite = FLimitesPoids[i];
    AbAvecLimite = AValLimite < SansLimite;
    return true;
}

void TVerificateur::SetRappels(TypeFuncDemandeSiInterruption AFuncDemandeSiInterruption,
                               TypeProcProgression AProcProgression) {
    FFuncDemandeSiInterruption = std::move(AFuncDemandeSiInterruption);
    FProcProgression = std::move(AProcProgression);
}

// Reads a calendar's periods once per session. A calendar with no period gets the domain of
// frequency H instead, so the list is never empty. The reference points into the cache that
// LireParametresGrille clears, so it must not be kept from one session to the next.
const TDomaineDynArray &TVerificateur::PeriodesCalendrier(uint32_t ACalendrier) {
    const auto it = FPeriodesCalendriers.find(ACalendrier);
    if (it != FPeriodesCalendriers.end()) return it->second;
    TDomaineDynArray periodes = FXiB.RequetesDomaines->GetDomainesPeriodesCalendrier(ACalendrier);
    if (periodes.isEmpty())
        periodes.append(FXiB.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H));
    return FPeriodesCalendriers.emplace(ACalendrier, std::move(periodes)).first->second;
}

namespace {

// Keeps pointers to the relation and course rows instead of copies, so the list is usable only
// while the base's rows stay in place. Relations whose course no longer exists are left out.
void LireRelationsDeRessource(const TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                              std::vector<TypeRelationCoursLue> &ARelations) {
    ABase.XiRelationCoursRessource->PourRelationsDeRessource(
        AGenre, ANumero, [&](uint32_t, const TypeRelationCoursRessource &relation) {
            if (const TypeCours *cours = ABase.XiCours->Get(relation.NumeroCours))
                ARelations.push_back({&relation, cours});
        });
}

} // namespace

// Fills one flat list for the genre and, per resource, a half-open range of ranks in it: a
// resource whose rows land at ranks 3, 4 and 5 gets {3, 6}. If the rows of a resource turn out not
// to be contiguous, both containers are emptied and Rompu sends callers back to separate reads.
void TVerificateur::LireRelationsDeGenre(TypeGenreRessource AGenre, TRelationsDeGenre &ALues) {
    // One walk from the genre's first row: each resource's rows lie side by side, in
    // the order its own walk gives.
    const TXiRelationCoursRessource &relations = *FXiB.XiRelationCoursRessource;
    TypeRelationCoursRessource cle{};
    cle.GenreRessource = AGenre;
    TParcoursIndex p;
    // Only the first key field, the genre, positions the walk, hence the test on the genre that
    // ends the loop.
    p.InitSurCle(relations.IndexRessource(), &cle, 1);
    // The run being read: the map is asked once per resource, not once per row.
    std::pair<uint32_t, uint32_t> *plage = nullptr;
    uint32_t ressource = 0;
    while (p.Suivant()) {
        const TypeRelationCoursRessource &relation = relations.GetExistant(p.Numero);
        if (relation.GenreRessource != AGenre) break;
        const TypeCours *cours = FXiB.XiCours->Get(relation.NumeroCours);
        // A skipped row takes no rank, so the ranges stay in step with the list. A resource with
        // no existing course at all gets no range.
        if (!cours) continue;
        const uint32_t rang = uint32_t(ALues.Relations.size());
        // The null test makes the first kept row open a range even if its resource number equals
        // the initial 0.
        if (!plage || relation.NumeroRessource != ressource) {
            auto [it, nouveau] = ALues.Plages.try_emplace(relation.NumeroRessource, rang, rang);
            if (!nouveau) {
                // Rows of one resource apart: the walks resource by resource stay.
                ALues.Rompu = true;
                break;
            }
            plage = &it->second;
            ressource = relation.NumeroRessource;
        }
        plage->second = rang + 1;
        ALues.Relations.push_back({&relation, cours});
    }
    // Set even when the reading was given up, so that the genre isn't walked again for each
    // resource.
    ALues.Lu = true;
    if (ALues.Rompu) {
        ALues.Relations.clear();
        ALues.Plages.clear();
    }
}

// Appends to ARelations without clearing it, so a caller can gather several resources in one list.
// In a session over a whole genre the rows come from the block read on first need; otherwise, or
// when the block is broken, they are read resource by resource.
void TVerificateur::AjouterRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                std::vector<TypeRelationCoursLue> &ARelations) {
    TRelationsDeGenre *bloc = FRelationsEnBloc && size_t(AGenre) < FRelationsParGenre.size()
                                  ? &FRelationsParGenre[size_t(AGenre)]
                                  : nullptr;
    if (bloc && !bloc->Lu) LireRelationsDeGenre(AGenre, *bloc);
    if (bloc && !bloc->Rompu) {
        // A number without a range has no usable relation: nothing is appended, and no slower read
        // is tried since the block covers the whole genre.
        const auto it = bloc->Plages.find(ANumero);
        if (it != bloc->Plages.end())
            ARelations.insert(ARelations.end(), bloc->Relations.begin() + it->second.first,
                              bloc->Relations.begin() + it->second.second);
        return;
    }
    if (AGenre != TypeGenreRessource::Groupe) {
        LireRelationsDeRessource(FXiB, AGenre, ANumero, ARelations);
        return;
    }
    // One group can belong to several classes, so its relations are kept after the first read. The
    // entry is created before reading, which means a group without relations is remembered as
    // empty too.
    auto it = FRelationsGroupes.find(ANumero);
    if (it == FRelationsGroupes.end()) {
        it = FRelationsGroupes.emplace(ANumero, std::vector<TypeRelationCoursLue>()).first;
        LireRelationsDeRessource(FXiB, AGenre, ANumero, it->second);
    }
    ARelations.insert(ARelations.end(), it->second.begin(), it->second.end());
}

// Builds the reverse of the composition table: from each class to the groups that contain it,
// either whole or through one of its parts.
void TVerificateur::LireGroupesDeClasses() {
    // A part counts for its class unless it is the default part, which no class lists.
    const TXiRelationGroupeComposante &compositions = *FXiB.XiRelationGroupeComposante;
    const TXiPartieDeClasse &parties = *FXiB.XiPartieDeClasse;
    const uint32_t parDefaut = parties.NumeroPartieParDefaut();
    for (const uint32_t n : compositions.TousLesNumeros()) {
        const TypeRelationGroupeComposante &r = compositions.GetExistant(n);
        uint32_t classe = 0;
        if (r.GenreComposante == TypeGenreRessource::Classe)
            classe = r.NumeroComposante;
        else if (r.GenreComposante == TypeGenreRessource::PartieDivision &&
                 r.NumeroComposante != parDefaut)
            classe = parties.GetNumeroClasse(r.NumeroComposante);
        // Class 0 stands for "no class" here: it is what remains for other kinds of component and
        // for the default part.
        if (classe != 0) FGroupesDeClasses[classe].push_back(r.NumeroGroupe);
    }
    for (auto &[classe, groupes] : FGroupesDeClasses) {
        // A group holding two parts of the same class is pushed twice. Sorting brings the copies
        // together, as std::unique drops only neighbours, and also gives the ascending order
        // RessourcesConcernees relies on: 12, 9, 12 becomes 9, 12.
        std::sort(groupes.begin(), groupes.end());
        groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
    }
    FGroupesDeClassesLus = true;
}

// Lists the resources whose relations count for the given one. Classes in a whole-genre session
// are answered from the reverse map, which saves one query per class; the rest goes through the
// general query. Both ways must give the same order.
void TVerificateur::RessourcesConcernees(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                         uint32_t ANumero,
                                         TypeListeGenreRessourceEtNumero &AListe) {
    if (!FRelationsEnBloc || AGenre != TypeGenreRessource::Classe) {
        FXiB.RequetesRessource->RessourcesConcernees(AListe, ADateEffet, AGenre, ANumero, false,
                                                     false, false, false);
        return;
    }
    // The query's order: the class, its groups ascending, its parts.
    if (!FGroupesDeClassesLus) LireGroupesDeClasses();
    AListe.Clear();
    AListe.Append({AGenre, ANumero});
    if (const auto it = FGroupesDeClasses.find(ANumero); it != FGroupesDeClasses.end())
        for (const uint32_t groupe : it->second)
            AListe.Append({TypeGenreRessource::Groupe, groupe});
    for (const uint32_t partie : FXiB.XiPartieDeClasse->PartiesDeLaClasse(ANumero))
        AListe.Append({TypeGenreRessource::PartieDivision, partie});
}

// Brings back to the starting point what depends on the settings and recomputes it from the base.
// It runs in the constructor and at the head of each session. The previous session is ended first,
// since its elements were built on the old values.
void TVerificateur::LireParametresGrille() {
    TerminerSession();
    FZonesPlacement.reset();
    // A new session may follow changes of the base.
    FPeriodesCalendriers.clear();
    FRelationsGroupes.clear();
    FRelationsParGenre = {};
    // Block reading is off by default; SessionStandard turns it on after this call, and doing so
    // before would be undone here.
    FRelationsEnBloc = false;
    FGroupesDeClasses.clear();
    FGroupesDeClassesLus = false;
    TParametresGrille &grille = *FXiB.ParametresGrille;
    FPlacesParJour = grille.GetPlacesParJour();
    FJoursOuvresParCycleMoins1 = grille.GetJoursOuvresParCycleMoins1();
    FPlacesParCycleMoins1 = grille.GetPlacesParCycleMoins1();
    FPlacesParSequence = grille.GetPlacesParSequence();
    FPlacesRecreations.clear();
    for (const uint32_t n : FXiB.XiRecreation->TousLesNumeros())
        if (const TypeRecreation *r = FXiB.XiRecreation->Get(n); r && r->Active)
            FPlacesRecreations.append(r->Place);
    TParametresCalculateur &calcul = *FXiB.ParametresCalculateur;
    // Same order as the indices in LireLimite: morning, afternoon, whole day.
    FLimitesPoids = {LimitePoids(calcul.GetInfosPoidsLimiteMatin(), FPlacesParSequence),
                     LimitePoids(calcul.GetInfosPoidsLimiteApMidi(), FPlacesParSequence),
                     LimitePoids(calcul.GetInfosPoidsLimiteJournee(), FPlacesParSequence)};
    FOptionsCalculQuinzaines = calcul.GetOptionsCalculQuinzaines();

    // The half-board: the end of the earliest-ending service and the start of the
    // latest-starting one, the half-board window's bounds when no service says.
    FFinPremierService = SansLimite;
    FDebutDernierService = 0;
    FDemiPensionActive = grille.GetActivationDemiPension();
    if (FDemiPensionActive)
        for (int32_t s = 0; s < 4; ++s)
            if (grille.GetServiceDemiPensionActif(s)) {
                // With two active services running 18 to 20 and 21 to 23, the last start is 21 and
                // the first end is 20. The starting values 0 and SansLimite are neutral for max
                // and min, and still being there after the loop is what triggers the fallback
                // below.
                FDebutDernierService =
                    std::max(FDebutDernierService, uint32_t(grille.GetDebutServiceDemiPension(s)));
                FFinPremierService =
                    std::min(FFinPremierService, uint32_t(grille.GetFinServiceDemiPension(s)));
            }
    if (FFinPremierService >= SansLimite - 1) FFinPremierService = grille.GetDebutDemiPension();
    if (FDebutDernierService == 0) FDebutDernierService = grille.GetFinDemiPension();

    FNbJoursOuverts = 0;
    FNbDemiJoursOuverts = 0;
    FEnsPlacesNonTravailleeSelonDemiPension.Clear();
    // The counters and the set are already emptied, so a grid refused here leaves zeros and not
    // the values of the previous one. With no place per day there would also be no last place to
    // look up.
    if (!EstGrilleAnalysable() || FPlacesParJour == 0) return;
    TRequetesPlaces &places = *FXiB.RequetesPlaces;
    // The bound is the number of days minus one, hence the inclusive comparison.
    for (uint32_t j = 0; j <= FJoursOuvresParCycleMoins1; ++j) {
        const int32_t debut = int32_t(j * FPlacesParJour);
        // A half-day is judged by one of its places: the first of the day for the morning, the
        // last for the afternoon.
        const bool matinLibre = places.EstDemiJourneeLibreDePlace(debut);
        const bool soirLibre =
            places.EstDemiJourneeLibreDePlace(debut + int32_t(FPlacesParJour) - 1);
        if (!matinLibre && !soirLibre)
            ++FNbJoursOuverts;
        else if (matinLibre != soirLibre)
            ++FNbDemiJoursOuverts;
        for (uint32_t p = 0; p < FPlacesParJour; ++p)
            if (places.EstPlaceLibreParDemiJournee(debut + int32_t(p)))
                FEnsPlacesNonTravailleeSelonDemiPension.Add(j * FPlacesParJour + p);
    }
    // Until here the counter held only days with a single worked half. Adding two per full day
    // gives the total: 4 full days and 1 half-worked day make 9.
    FNbDemiJoursOuverts += 2 * FNbJoursOuverts;
}

// Built on first use after each reset, with the half-board setting in force at that moment. The
// reference dies when RecreerZones changes that setting or when LireParametresGrille runs, so ask
// again instead of storing it.
TVZones &TVerificateur::Zones() {
    if (!FZonesPlacement) {
        FZonesPlacement = std::make_unique<TVZones>();
        FZonesPlacement->Creation(TypeParametresZones::Lire(FXiB, FZonesSansDemiPension));
    }
    return *FZonesPlacement;
}

// Does nothing when the setting is unchanged, so consecutive resources of the same kind share
// their zones. A change only drops them; the next call to Zones rebuilds them.
void TVerificateur::RecreerZones(bool AIgnorerDemiPension) {
    if (AIgnorerDemiPension == FZonesSansDemiPension) return;
    FZonesSansDemiPension = AIgnorerDemiPension;
    FZonesPlacement.reset();
}

// Tells whether a resource can be tested on zones that ignore the half-board. A room always can. A
// teacher or class can as soon as it has fewer half-board days than the cycle has days concerned:
// with 5 such days, 4 give true and 5 give false. Other genres keep the half-board.
bool TVerificateur::EstRessourceSansDemiPension(const TVRessource &ARessource) const {
    const TypeGenreRessource genre = ARessource.GetGenreRessource();
    if (genre == TypeGenreRessource::Salle) return true;
    if (genre != TypeGenreRessource::Professeur && genre != TypeGenreRessource::Classe)
        return false;
    const TXiJourDeCycle &cycle = *FXiB.XiJourDeCycle;
    qsizetype concernes = 0;
    for (uint32_t j = 0; j <= FJoursOuvresParCycleMoins1; ++j) {
        const auto indice = int32_t(j);
        // A cycle without its day rows keeps every day under the half-board.
        if (cycle.NumeroDIndice(indice) == 0 || cycle.ConcerneParDemiPension(indice)) ++concernes;
    }
    return FXiB.RequetesContraintes->JoursDemiPensionDeRessource(genre, ARessource.NumeroXi())
               .size() < concernes;
}

// Always built with the half-board taken into account, whatever RecreerZones has chosen for the
// zones.
const TCombi2Jours &TVerificateur::Combis2Jours() {
    if (!FCombis2Jours)
        FCombis2Jours = std::make_unique<TCombi2Jours>(TypeParametresZones::Lire(FXiB, false));
    return *FCombis2Jours;
}

// Runs the whole set of constraints first and returns true if it can be placed. After a failure,
// smaller sets are tried only to find which combination to report; the verdict is then false
// whatever they give. P keeps the diagnostics that came out of the full test and decides which
// families are worth trying, while R receives the result of each later step.
bool TVerificateur::ExecuterTestsDeLaSession(TVTypeDomaine &ATypeDomaine) {
    using D = TypeDiagnostics;
    const D MH{DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
               DiagMaximumHoraireRessourceSoirAB};
    const D PP3{DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                DiagPoidsPedagogiquesSoir};
    // PP4 has one diagnostic more than the sets asked for. It serves to recognise and remove
    // weights in P and is never requested itself.
    const D PP4 = PP3 + D{DiagPoidsPedagogiquesMatinOuSoir};
    constexpr TypeDiagnostic OCC = DiagOccupe, IC = DiagIndisponibiliteCours,
                             ID = DiagIndisponibiliteDureRessource, DJT = DiagDemiJourneeTravaillee,
                             PHG = DiagPlageHoraireGarantie, JEG = DiagJoursEcourtesGarantis;
    D P, R;
    // The zone orders stand for this domain's unavailabilities and limits.
    Zones().ViderTris();
    switch (ATypeDomaine.Ressource().GetGenreRessource()) {
    case TypeGenreRessource::Professeur:
        if (ATypeDomaine.PlacementZonal(MH + D{PHG, DJT, IC, ID, OCC, JEG}, P)) return true;
        break;
    // For a class, success is accepted at once only if no weight remains in P. Otherwise the same
    // set without its weights must succeed too, and if it doesn't, the refinement starts from the
    // P of that second test.
    case TypeGenreRessource::Classe: {
        D s = MH + PP3 + D{DJT, IC, ID, OCC, JEG};
        if (FModeTest == VTestContrainteMatiere) s.Inclure(PHG);
        if (ATypeDomaine.PlacementZonal(s, P)) {
            if ((P * PP4).EstVide()) return true;
            // A separate copy, because P is also the output of the next call.
            const D sansPoids = P - PP4;
            if (ATypeDomaine.PlacementZonal(sansPoids, P)) return true;
        }
        break;
    }
    case TypeGenreRessource::Salle:
        if (ATypeDomaine.PlacementZonal({IC, ID, OCC}, R)) return true;
        // The && chain stops at the first failing set, from occupation alone to occupation with
        // one kind of unavailability. The results are not used: the room has already failed and
        // only the recorded failure matters.
        if (ATypeDomaine.PlacementZonal({OCC}, R) && ATypeDomaine.PlacementZonal({ID, OCC}, R))
            ATypeDomaine.PlacementZonal({IC, OCC}, R);
        return false;
    default: return true;
    }

    // Refinement: the sets narrow step by step and the first one failing stays the last
    // failure of the pool, the most specific answer.
    bool ok = true;
    // After the first failure each further call returns false without testing, so the long
    // sequence below needs no early exit and no later failure can cover the one found. The order
    // of the calls is therefore the order of preference of the answers.
    auto t = [&](const D &S) {
        if (ok) ok = ATypeDomaine.PlacementZonal(S, R);
        return ok;
    };
    // The three unavailability variants on the set S0's reduced set.
    auto variantes = [&](const D &S0) {
        if (!t(S0)) return;
        // R is overwritten by each test, so the reduced set is saved to give the three variants
        // the same starting point.
        const D base = R;
        t(base + D{ID});
        t(base + D{IC});
        t(base + D{IC, ID});
    };
    t({OCC});
    t({ID, OCC});
    t({IC, OCC});
    const bool avecMH = !(P * MH).EstVide();
    if (!(P * PP4).EstVide()) {
        t(PP3);
        t(PP3 + D{ID});
        t(PP3 + D{IC});
        t(PP3 + D{IC, ID});
    }
    if (avecMH) {
        t(MH);
        t(R + D{ID});
        // Works on the latest R, from which the unavailability added by the previous step has to
        // be taken out before adding the other one.
        t(R - D{ID} + D{IC});
        t(R + D{IC, ID});
    }
    const bool avecJEG = P.Contient(JEG);
    if (avecJEG) {
        if (t({JEG})) {
            t(R + D{ID});
            const D base = R;
            t(base + D{IC});
            t(base + D{IC, ID});
        }
        // These combinations start from the full MH set and not from R, which at this point holds
        // the outcome of the JEG tests.
        if (avecMH)
            for (const D &plus : {D{}, D{ID}, D{IC}, D{IC, ID}}) t(MH + D{JEG} + plus);
    }
    if (P.Contient(DJT)) {
        if (t({DJT})) {
            t(R + D{ID});
            const D base = R;
            t(base + D{IC});
            t(base + D{IC, ID});
        }
        if (avecMH)
            for (const D &plus : {D{}, D{ID}, D{IC}, D{IC, ID}}) t(MH + D{DJT} + plus);
        if (avecJEG) {
            for (const D &plus : {D{}, D{ID}, D{IC}, D{IC, ID}}) t(D{DJT, JEG} + plus);
            if (avecMH)
                for (const D &plus : {D{}, D{ID}, D{IC}, D{IC, ID}}) t(MH + D{DJT, JEG} + plus);
        }
    }
    if (P.Contient(PHG)) {
        variantes({PHG});
        if (P.Contient(DJT)) variantes({PHG, DJT});
        if (avecMH) variantes(MH + D{PHG});
        if (avecJEG) variantes({PHG, JEG});
    }
    return false;
}

// Counts two zones per day: a setting of 5, meaning 6 days, needs 12. The sum is made in 64 bits
// so that a very large setting can't wrap round to a small number and pass.
bool TVerificateur::EstGrilleAnalysable() const {
    return 2 * (uint64_t(FJoursOuvresParCycleMoins1) + 1) <= NombreMaxZones;
}

// Can be called at any time, even twice in a row. A session stopped by a failure or an
// interruption stays open so that its failure can still be read; the elements, and that failure
// with them, go away only here, at the latest when the next session starts or the object is
// destroyed.
void TVerificateur::TerminerSession() {
    if (FModeTest != VTestNone) {
        // Service and team elements first: the resources that made them point at them.
        FPoolClasses.Clear();
        FPoolProfesseurs.Clear();
        FPoolSalles.Clear();
        FPoolMatieres.Clear();
        FPoolContraintes.Clear();
        FPoolEchecs.Clear();
        FTabNumeroCours.clear();
        if (FTCoursDeSessionCur) FTCoursDeSessionCur->Reinitialisation();
    }
    FModeTest = VTestNone;
    // The cursors stand before the first element, because the walks advance before they read.
    FIndRessourceCur = -1;
    FIndRessourceServiceCur = -1;
    FNbreTotalRessourceCur = 0;
}

// Recognises the special rows of each table, such as the empty teacher or room, which are not real
// resources to test. They are skipped even when asked for by number; the session then has nothing
// to do and succeeds.
bool TVerificateur::EstRessourceReservee(TypeGenreRessource AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return ANumero == FXiB.XiProfesseur->NumeroProfesseurVide() ||
               ANumero == FXiB.XiProfesseur->NumeroProfesseurNonDesigne();
    case TypeGenreRessource::Classe: return ANumero == FXiB.XiClasse->ClasseReservee();
    case TypeGenreRessource::Salle: return ANumero == FXiB.XiSalle->NumeroSalleVide();
    default: return false;
    }
}

// The mode picks the class of the element, and with it the tests that will run, since the session
// afterwards calls the same methods on each one. Other element types create nothing.
void TVerificateur::CreerRessource(const TypeDateEffet &ADateEffet, TypeTypeElement ATypeElement,
                                   TypeVModeTest AModeTest, uint32_t ANumero) {
    switch (ATypeElement) {
    case eTypeEltProfesseur:
        if (AModeTest == VTestServiceProf)
            CreerElement<TVProfesseurAvecService>(this, ANumero);
        else
            CreerElement<TVProfesseur>(this, ANumero);
        break;
    case eTypeEltClasse:
        if (AModeTest == VTestEquipePedagogique)
            CreerElement<TVClasseAvecEquipe>(this, ANumero);
        else if (AModeTest == VTestContrainteMatiere)
            CreerElement<TVClasseMatiere>(ADateEffet, this, ANumero);
        else
            CreerElement<TVClasse>(ADateEffet, this, ANumero);
        break;
    case eTypeEltSalle: CreerElement<TVSalle>(this, ANumero); break;
    default: break;
    }
}

// Tests one resource, or the whole genre when the number is 0. Returns false if the grid has too
// many days or if a resource fails, and true when there is nothing to test. With
// AVerificateurAcces each failure is handed over and the walk continues; without it the first one
// ends the walk.
bool TVerificateur::SessionStandard(const TypeDateEffet &ADateEffet,
                                    TypeGenreRessource AGenreRessource, TypeVModeTest AModeTest,
                                    uint32_t ANumeroUneSeuleRessource,
                                    TVerificateurAcces *AVerificateurAcces) {
    LireParametresGrille();
    if (ANumeroUneSeuleRessource == 0) ViderEchecs();
    if (!EstGrilleAnalysable()) return false;
    switch (AGenreRessource) {
    case TypeGenreRessource::Professeur: FTypeRessourceCur = eTypeEltProfesseur; break;
    case TypeGenreRessource::Classe: FTypeRessourceCur = eTypeEltClasse; break;
    case TypeGenreRessource::Salle: FTypeRessourceCur = eTypeEltSalle; break;
    default: Progression(100); return true;
    }
    // Every resource of the genre is asked: their relations and those of their parts and
    // groups are read genre by genre.
    FRelationsEnBloc = ANumeroUneSeuleRessource == 0;
    TXiClientServeur_ *table = FXiB.XiDeGenreRessource(AGenreRessource);
    // A genre without a table gives an empty list, which ends below as a success at 100 percent.
    const TCardinalDynArray numeros = ANumeroUneSeuleRessource
                                          ? TCardinalDynArray{ANumeroUneSeuleRessource}
                                          : (table ? table->TousLesNumeros() : TCardinalDynArray());
    for (const uint32_t n : numeros)
        if (!EstRessourceReservee(AGenreRessource, n))
            CreerRessource(ADateEffet, FTypeRessourceCur, AModeTest, n);
    // The pool can't be null: the switch above has left only the three types that GetPool knows.
    TVPool &pool = *GetPool(FTypeRessourceCur);
    FNbreTotalRessourceCur = pool.Count();
    if (FNbreTotalRessourceCur == 0) {
        Progression(100);
        return true;
    }
    // Set only once there is something to test: from here on TerminerSession knows that there are
    // pools to empty, and Progression computes from the cursor.
    FModeTest = AModeTest;
    Progression(0);
    bool reponse = true;
    TVElementDe *e = nullptr;
    // The zones follow the half-board again whatever way the walk ends.
    struct TRetourZones {
        TVerificateur &V;
        ~TRetourZones() { V.RecreerZones(false); }
    } retour{*this};
    // Only the plain resource test may leave out the half-board, and only when it is active; in
    // the other modes the zones never change during the walk.
    const bool detour = AModeTest == VTestRessource && FDemiPensionActive;
    while (GetNextElement(FTypeRessourceCur, FIndRessourceCur, e)) {
        auto *ressource = static_cast<TVRessource *>(e);
        RecreerZones(detour && EstRessourceSansDemiPension(*ressource));
        if (ressource->InitialisationSession()) {
            if (ressource->SessionStandard())
                ressource->Reinitialisation();
            else {
                Progression(0);
                reponse = false;
                // The first form stops here, its failure the last of the pool.
                if (!AVerificateurAcces) return false;
                // The order matters: the failure is copied while it is still in the pool, and the
                // pool is emptied afterwards so that the next resource starts without old
                // failures.
                AVerificateurAcces->SessionEchec(false);
                ressource->Reinitialisation();
                ViderEchecs();
            }
        }
        Progression(0);
        // An interruption returns the verdict on the resources seen so far, so true here doesn't
        // mean that all of them were tested.
        if (DemandeSiInterruption()) return reponse;
    }
    TerminerSession();
    return reponse;
}

// Same course as SessionStandard, but over course numbers instead of pooled resources, with one
// working object reused from course to course.
bool TVerificateur::SessionCours(uint32_t ANumeroUnSeulCours,
                                 TVerificateurAcces *AVerificateurAcces) {
    LireParametresGrille();
    if (ANumeroUnSeulCours == 0) ViderEchecs();
    const TXiCours &table = *FXiB.XiCours;
    const TCardinalDynArray numeros =
        ANumeroUnSeulCours ? TCardinalDynArray{ANumeroUnSeulCours} : table.TousLesNumeros();
    for (const uint32_t n : numeros) {
        const TypeCours *c = table.Get(n);
        // Parent courses, courses of another status and those shorter than one place are not
        // tested. Asking for such a course by its number leaves the list empty and returns true.
        if (c && c->StatutCours == EnseignementNormal && c->Parente != CoursPere && c->Duree >= 1)
            FTabNumeroCours.append(n);
    }
    FNbreTotalRessourceCur = int32_t(FTabNumeroCours.size());
    if (FNbreTotalRessourceCur == 0) {
        Progression(100);
        return true;
    }
    FModeTest = VTestCoursSansPlace;
    Progression(0);
    const bool recreation = !FPlacesRecreations.isEmpty();
    if (!FTCoursDeSessionCur) FTCoursDeSessionCur = std::make_unique<TVCoursDeSessionCours>(*this);
    bool reponse = true;
    while (++FIndRessourceCur < FNbreTotalRessourceCur) {
        TVCoursDeSessionCours &session = *FTCoursDeSessionCur;
        // A course whose initialisation returns false is passed over and doesn't count as a
        // failure.
        if (session.InitialisationSession(FTabNumeroCours[FIndRessourceCur]) &&
            !session.SessionStandard(FDemiPensionActive, recreation)) {
            Progression(0);
            reponse = false;
            // The first form stops here, its failures left in the pool.
            if (!AVerificateurAcces) return false;
            AVerificateurAcces->SessionEchec(false);
            ViderEchecs();
        }
        Progression(0);
        if (DemandeSiInterruption()) return reponse;
    }
    TerminerSession();
    return reponse;
}

// The failure still belongs to the pool: the pointer must not be deleted, nor used after
// ViderEchecs or TerminerSession.
TVEchec *TVerificateur::SessionEchec() {
    return static_cast<TVEchec *>(GetElement(eTypeEltEchec, -1));
}

void TVerificateur::ViderEchecs() { FPoolEchecs.Clear(); }

void TVerificateur::SupprimerDernierEchec() { FPoolEchecs.ExtraireDernier(); }

// Hands ownership of the last failure to the caller, who can put it back with
// DernierEchecRemettre. The pool holds base elements, so the pointer is released and wrapped again
// under its real type; the cast holds because this pool receives only failures.
std::unique_ptr<TVEchec> TVerificateur::DernierEchecExtraire() {
    return std::unique_ptr<TVEchec>(
        static_cast<TVEchec *>(FPoolEchecs.ExtraireDernier().release()));
}

void TVerificateur::DernierEchecRemettre(std::unique_ptr<TVEchec> ATEchec) {
    if (ATEchec) FPoolEchecs.Add(std::move(ATEchec));
}

// Moves to the next secondary element of the resource under test. The main walk uses one pool and
// this one the other: classes when teachers are tested for their services, teachers when classes
// are tested for their subjects. The separate cursor leaves the main walk where it is.
bool TVerificateur::NextRessourceService() {
    TVElementDe *e = nullptr;
    switch (FModeTest) {
    case VTestServiceProf: return GetNextElement(eTypeEltClasse, FIndRessourceServiceCur, e);
    case VTestContrainteMatiere:
        return GetNextElement(eTypeEltProfesseur, FIndRessourceServiceCur, e);
    default: return false;
    }
}

TVRessource *TVerificateur::GetRessourceServiceCur() {
    if (FIndRessourceServiceCur < 0) return nullptr;
    switch (FModeTest) {
    case VTestServiceProf:
        return static_cast<TVRessource *>(GetElement(eTypeEltClasse, FIndRessourceServiceCur));
    case VTestContrainteMatiere:
        return static_cast<TVRessource *>(GetElement(eTypeEltProfesseur, FIndRessourceServiceCur));
    default: return nullptr;
    }
}

// Stores a position in the pool and not the pointer. Null sets the cursor before the first
// element, and GetRessourceServiceCur then returns null.
void TVerificateur::SetRessourceServiceCur(const TVRessource *ATRessourceServiceCur) {
    FIndRessourceServiceCur = ATRessourceServiceCur ? ATRessourceServiceCur->IndexCreation() : -1;
}

// Empties only the pool of secondary elements for the mode; clearing the other one would destroy
// the resource being tested. The cursor goes back first, since its position would no longer match
// anything.
void TVerificateur::ViderRessourcesServices() {
    FIndRessourceServiceCur = -1;
    switch (FModeTest) {
    case VTestServiceProf: FPoolClasses.Clear(); break;
    case VTestEquipePedagogique:
    case VTestContrainteMatiere: FPoolProfesseurs.Clear(); break;
    default: break;
    }
}

// Gives the half-days left to work once the guaranteed free days are taken out. With 4 full days
// and 1 half-worked day, n is 9 and s is 1: one free day costs 1 and leaves 8, three cost 2 * 3 -
// 1 = 5 and leave 4. Six would cost 11, more than there is, so the result is 0.
uint32_t TVerificateur::NombreDemiJoursOuvertsSuivantJoursLibresGarantis(
    uint32_t AJoursLibresGarantis) const {
    const int64_t n = FNbDemiJoursOuverts;
    if (AJoursLibresGarantis == 0) return uint32_t(n);
    // Free whole days are taken from the half-open days first, at one half-day each.
    const int64_t s = std::max<int64_t>(n - 2 * int64_t(FNbJoursOuverts), 0);
    const int64_t j = AJoursLibresGarantis;
    const int64_t cout = j <= s ? j : 2 * j - s;
    return cout > n ? 0 : uint32_t(n - cout);
}

// Compares with the shortest worked zone, so true means that at least one half-day is too short
// for this duration. A minimum of 0 gives no length to compare with and returns false.
bool TVerificateur::EstDureePlusGrandeQueDemiJournee(uint32_t ADuree) {
    const uint32_t plusCourte = Zones().DureeZoneOuvreeMin();
    return plusCourte != 0 && ADuree > plusCourte;
}

// During a session a value below 100 is only a signal to refresh: it is replaced by the share
// reached by the cursor, so the third resource of 8 gives 3 * 100 / 8 = 37. Before the first
// element the value passes unchanged, and 100 always does.
void TVerificateur::Progression(uint32_t APourcent) {
    if (!FProcProgression) return;
    if (FModeTest != VTestNone && APourcent < 100 && FIndRessourceCur >= 0 &&
        FIndRessourceCur < FNbreTotalRessourceCur)
        APourcent = uint32_t((FIndRessourceCur + 1) * 100 / FNbreTotalRessourceCur);
    FProcProgression(APourcent);
}

bool TVerificateur::DemandeSiInterruption() {
    return FFuncDemandeSiInterruption && FFuncDemandeSiInterruption();
}

// --- the public entry ---

TVerificateurAcces::TVerificateurAcces(TBaseViVur &AXiBase)
    : FVerificateur(std::make_unique<TVerificateur>(AXiBase)) {}

// Defined here, where TVerificateur is a complete type, as unique_ptr needs in order to destroy
// it.
TVerificateurAcces::~TVerificateurAcces() = default;

// The callbacks keep the raw pointer, so AProgression must outlive the sessions or be removed
// first by a call with null.
void TVerificateurAcces::SetRappels(IProgressionVerificateur *AProgression) {
    if (!AProgression) {
        FVerificateur->SetRappels({}, {});
        return;
    }
    FVerificateur->SetRappels([AProgression] { return AProgression->DemandeSiInterruption(); },
                              [AProgression](uint32_t p) { AProgression->Progression(p); });
}

// Wraps every session. The map is attached only while the session runs, which is how SessionEchec
// knows whether to file a failure in it or return it. Clearing FEchecAcces ends the life of any
// failure lent out by an earlier call.
bool TVerificateurAcces::Collecter(TypeAssocIndiceListeEchecs *AAssoc,
                                   const std::function<bool(TVerificateurAcces *)> &ASession) {
    FMessageRefus.clear();
    FEchecAcces.reset();
    if (AAssoc) AAssoc->clear();
    FAssocIndiceListeEchecs = AAssoc;
    const bool r = ASession(AAssoc ? this : nullptr);
    FAssocIndiceListeEchecs = nullptr;
    return r;
}

bool TVerificateurAcces::Session(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                 TypeVModeTest AMode, uint32_t ANumero,
                                 TypeAssocIndiceListeEchecs *AAssoc) {
    const bool r = Collecter(AAssoc, [&](TVerificateurAcces *AAcces) {
        // When failures are collected the number is forced to 0: this form always covers the whole
        // genre.
        return FVerificateur->SessionStandard(ADateEffet, AGenre, AMode, AAcces ? 0 : ANumero,
                                              AAcces);
    });
    // Asked after the session, which has just reread the grid; the message lets the caller tell a
    // refused grid from a constraint that failed.
    if (!FVerificateur->EstGrilleAnalysable())
        FMessageRefus = ChargerChaineRessourceTraduite(Verificateur_RS_TropDeZones);
    return r;
}

bool TVerificateurAcces::SessionStandardRessource(const TypeDateEffet &ADateEffet,
                                                  TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroUneSeuleRessource) {
    return Session(ADateEffet, AGenreRessource, VTestRessource, ANumeroUneSeuleRessource, nullptr);
}

bool TVerificateurAcces::SessionStandardRessource(
    const TypeDateEffet &ADateEffet, TypeGenreRessource AGenreRessource,
    TypeAssocIndiceListeEchecs &AAssocIndiceListeEchecs) {
    return Session(ADateEffet, AGenreRessource, VTestRessource, 0, &AAssocIndiceListeEchecs);
}

bool TVerificateurAcces::SessionStandardService(uint32_t ANumeroUneSeuleRessource) {
    return Session(TypeDateEffet::MakeIgnore, TypeGenreRessource::Professeur, VTestServiceProf,
                   ANumeroUneSeuleRessource, nullptr);
}

bool TVerificateurAcces::SessionStandardService(
    TypeAssocIndiceListeEchecs &AAssocIndiceListeEchecs) {
    return Session(TypeDateEffet::MakeIgnore, TypeGenreRessource::Professeur, VTestServiceProf, 0,
                   &AAssocIndiceListeEchecs);
}

// The lambda ignores its argument and passes null, so the session stops at the first course
// without a place and leaves the failure to be read.
bool TVerificateurAcces::SessionStandardCours(uint32_t ANumeroUnSeulCours) {
    return Collecter(nullptr, [&](TVerificateurAcces *) {
        return FVerificateur->SessionCours(ANumeroUnSeulCours, nullptr);
    });
}

bool TVerificateurAcces::SessionStandardCours(TypeAssocIndiceListeEchecs &AAssocIndiceListeEchecs) {
    return Collecter(&AAssocIndiceListeEchecs, [&](TVerificateurAcces *AAcces) {
        return FVerificateur->SessionCours(0, AAcces);
    });
}

bool TVerificateurAcces::SessionStandardMatieres(uint32_t ANumeroUneSeuleRessource) {
    return Session(TypeDateEffet::MakeIgnore, TypeGenreRessource::Classe, VTestContrainteMatiere,
                   ANumeroUneSeuleRessource, nullptr);
}

bool TVerificateurAcces::SessionStandardMatieres(
    TypeAssocIndiceListeEchecs &AAssocIndiceListeEchecs) {
    return Session(TypeDateEffet::MakeIgnore, TypeGenreRessource::Classe, VTestContrainteMatiere, 0,
                   &AAssocIndiceListeEchecs);
}

// Makes a copy of the current failure that no longer depends on the pool. While a map is attached
// the copy goes into it under its index and the result is null, so null doesn't mean "no failure"
// there. Otherwise the caller either receives ownership and must delete the object, or borrows a
// pointer valid until the next call or session.
TVerificateurEchecAcces *TVerificateurAcces::SessionEchec(bool AbDevenirProprietaire) {
    try {
        FEchecAcces.reset();
        const TVEchec *echec = FVerificateur->SessionEchec();
        if (!echec) return nullptr;
        auto cliche = std::make_unique<TVerificateurEchecAcces>(*echec);
        if (cliche->FModeTest == VTestNone) return nullptr;
        if (FAssocIndiceListeEchecs) {
            (*FAssocIndiceListeEchecs)[cliche->FIndice].push_back(std::move(cliche));
            return nullptr;
        }
        if (AbDevenirProprietaire) return cliche.release();
        FEchecAcces = std::move(cliche);
        return FEchecAcces.get();
    } catch (...) {
        // An exception during the copy is turned into null, so the caller can't tell it from the
        // absence of a failure.
        return nullptr;
    }
}
