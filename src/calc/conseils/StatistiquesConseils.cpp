/*
 * Measures what the placed councils of a session cost its teachers and courses: gaps in the day,
 * free days left, councils that overlap, and hours of ordinary courses they take over. The initial
 * analysis reads councils, resources and ordinary courses from the base into grids per teacher and
 * an index by resource and cell. The current analysis clears only the council part, reads the
 * council places again and recomputes the figures. It can therefore be repeated after councils
 * move, but a change to their participants or to the ordinary courses needs a new initial
 * analysis.
 */
#include "calc/conseils/StatistiquesConseils.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"
#include "school/requetes/RequetesSessionsConseil.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>
#include <set>
#include <utility>

namespace {

bool EstPoseOuImpose(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

} // namespace

// --- TStatistiquesProfesseur

TStatistiquesProfesseur::TStatistiquesProfesseur(const TypeGrille &AGrille)
    : FGrille(AGrille), FJoursLibres(size_t(std::max(AGrille.NbJours, 0))),
      FOffsetsOccupationsCoursAvant(FJoursLibres.size()),
      FOffsetsOccupationsCoursApres(FJoursLibres.size()),
      FOccupationsNumeroCours(size_t(std::max(AGrille.NbCases(), 0))),
      FOccupationsConseils(FOccupationsNumeroCours.size()),
      FOccupationsObligatoireConseils(FOccupationsNumeroCours.size()),
      FMasquesCours(FJoursLibres.size()), FMasquesConseils(FJoursLibres.size()),
      FAvecMasques(AGrille.NbHoraires <= 64) {}

// Clears only what the councils contribute; ordinary courses, free-day marks and offsets stay, as
// the initial analysis alone reads them. It must precede each recomputation, because councils are
// added by increment and gaps are appended.
void TStatistiquesProfesseur::ClearDynamicStatistics() {
    std::fill(FOccupationsConseils.begin(), FOccupationsConseils.end(), 0);
    std::fill(FOccupationsObligatoireConseils.begin(), FOccupationsObligatoireConseils.end(),
              uint8_t(0));
    std::fill(FMasquesConseils.begin(), FMasquesConseils.end(), uint64_t(0));
    FNbJoursLibres = 0;
    FTrousDansSession.clear();
}

// Cells without an index in the grid are skipped one by one, and the rest of the course is still
// marked. Where two courses share a cell, the last one added keeps it.
void TStatistiquesProfesseur::AjouterCoursGenant(const TypeCoordGrille &ACoord, int32_t ADuree,
                                                 uint32_t ACours) {
    for (int32_t i = 0; i < ADuree; ++i) {
        const int32_t c = FGrille._Lineariser(TypeCoordGrille{ACoord.Jour, ACoord.Horaire + i});
        if (c < 0) continue;
        FOccupationsNumeroCours[size_t(c)] = ACours;
        if (FAvecMasques && ACours)
            FMasquesCours[size_t(ACoord.Jour)] |= uint64_t(1) << (ACoord.Horaire + i);
    }
}

void TStatistiquesProfesseur::AjouterConseilGenant(int32_t APlace, int32_t ADuree,
                                                   bool AObligatoire) {
    const int32_t h = FGrille.NbHoraires;
    if (APlace < 0 || APlace >= FGrille.NbCases() || h <= 0) return;
    // The council is cut at the end of its day instead of running into the next. With 8 slots per
    // day, place 14 and duration 4 stop at 16, so only cells 14 and 15 count.
    const int32_t finJour = (APlace / h + 1) * h;
    for (int32_t c = APlace; c < APlace + ADuree && c < finJour; ++c) {
        ++FOccupationsConseils[size_t(c)];
        // The mask tells only whether a slot is taken, one bit per slot, hence the limit of 64
        // slots per day; the counter keeps how many councils overlap.
        if (FAvecMasques) FMasquesConseils[size_t(c / h)] |= uint64_t(1) << (c % h);
        if (AObligatoire) FOccupationsObligatoireConseils[size_t(c)] = 1;
    }
}

// Zero lengths are dropped, so callers may pass the empty run between two adjacent occupied slots.
void TStatistiquesProfesseur::AjouterTrou(int32_t ALongueur) {
    if (ALongueur != 0) FTrousDansSession.push_back(ALongueur);
}

void TStatistiquesProfesseur::SetJourLibre(int32_t AJour) {
    if (FGrille.ContientJour(AJour)) FJoursLibres[size_t(AJour)] = 1;
}

void TStatistiquesProfesseur::SetOccupationsCoursAvant(int32_t AJour, int32_t AValeur) {
    if (FGrille.ContientJour(AJour)) FOffsetsOccupationsCoursAvant[size_t(AJour)] = AValeur;
}

void TStatistiquesProfesseur::SetOccupationsCoursApres(int32_t AJour, int32_t AValeur) {
    if (FGrille.ContientJour(AJour)) FOffsetsOccupationsCoursApres[size_t(AJour)] = AValeur;
}

// Besides the gaps inside the day, it can add the one that leads up to the first occupied slot.
// Gaps are appended, so a second call for the same day without a clear would count them twice.
void TStatistiquesProfesseur::CalculerTrousPourJour(int32_t AJour, bool AIgnorerAvant, bool) {
    if (!FGrille.ContientJour(AJour)) return;
    const int32_t h = FGrille.NbHoraires, base = AJour * h;
    int32_t tete = -1, derniere = -1;
    if (FAvecMasques) {
        const uint64_t m = FMasquesCours[size_t(AJour)] | FMasquesConseils[size_t(AJour)];
        // A day with nothing in it has no gap. It must leave here: with an empty mask derniere
        // would be -1 and the shifts below undefined.
        if (!m) return;
        tete = std::countr_zero(m);
        derniere = 63 - std::countl_zero(m);
        // The runs of free slots between the first and the last occupied ones.
        uint64_t libres = ~m & ((uint64_t(1) << derniere) - 1) & ~((uint64_t(2) << tete) - 1);
        // Occupied slots 1, 2 and 5 give tete 1 and derniere 5; the free bits between them are 3
        // and 4, so debut is 3 and a single gap of 2 is added.
        while (libres) {
            const int32_t debut = std::countr_zero(libres);
            const int32_t longueur = std::countr_one(libres >> debut);
            AjouterTrou(longueur);
            // Removing the run just counted is what ends the loop. Its length is at most 62, since
            // both ends are occupied, so the shift stays valid.
            libres &= ~(((uint64_t(1) << longueur) - 1) << debut);
        }
    } else {
        for (int32_t s = 0; s < h; ++s)
            if (!CelluleLibre(base + s)) {
                if (tete < 0) tete = s;
                derniere = s;
            }
        if (tete < 0) return;
        int32_t run = 0;
        for (int32_t s = tete + 1; s < derniere; ++s) {
            if (CelluleLibre(base + s)) {
                ++run;
            } else {
                AjouterTrou(run);
                run = 0;
            }
        }
        // The scan stops before derniere, so a run that reaches it is still open here.
        AjouterTrou(run);
    }
    // tete is also the number of free slots ahead of the first occupied one. With an offset of 2
    // and tete at 1, the gap is 3. A day marked as free of courses adds none.
    if (!AIgnorerAvant && !FJoursLibres[size_t(AJour)])
        AjouterTrou(FOffsetsOccupationsCoursAvant[size_t(AJour)] + tete);
}

void TStatistiquesProfesseur::CalculerTrous(bool AIgnorerAvant, bool AIgnorerApres) {
    for (int32_t j = 0; j < FGrille.NbJours; ++j)
        CalculerTrousPourJour(j, AIgnorerAvant, AIgnorerApres);
}

// A day counts when it was marked as free of ordinary courses and no council occupies it now, so
// the councils must be added before this runs.
void TStatistiquesProfesseur::CalculerJoursLibres() {
    FNbJoursLibres = 0;
    const int32_t h = FGrille.NbHoraires;
    for (int32_t j = 0; j < FGrille.NbJours; ++j) {
        if (!FJoursLibres[size_t(j)]) continue;
        bool vide = true;
        if (FAvecMasques)
            vide = !(FMasquesCours[size_t(j)] | FMasquesConseils[size_t(j)]);
        else
            for (int32_t s = 0; s < h && vide; ++s) vide = CelluleLibre(j * h + s);
        if (vide) ++FNbJoursLibres;
    }
}

// Each cell adds the councils beyond the first: a cell that holds 3 adds 2, and two councils that
// share two slots also add 2.
int32_t TStatistiquesProfesseur::GetNbSuperpositionConseils() const {
    int32_t r = 0;
    const int32_t h = FGrille.NbHoraires;
    for (int32_t j = 0; j < FGrille.NbJours; ++j) {
        if (FAvecMasques && !FMasquesConseils[size_t(j)]) continue;
        for (int32_t c = j * h; c < (j + 1) * h; ++c)
            if (FOccupationsConseils[size_t(c)] > 1) r += FOccupationsConseils[size_t(c)] - 1;
    }
    return r;
}

TCumulStatistiquesRessource TStatistiquesProfesseur::GetCumulStatistiques() const {
    return {FNbJoursLibres, std::accumulate(FTrousDansSession.begin(), FTrousDansSession.end(), 0),
            GetNbSuperpositionConseils()};
}

// --- TCumulStatistiquesRessources

TCumulStatistiquesRessources
TCumulStatistiquesRessources::Create(const std::vector<const TStatistiquesProfesseur *> &A) {
    TCumulStatistiquesRessources r;
    r.FItems.reserve(A.size());
    // The items follow the order of A, so the same position in each extracted array is the same
    // teacher.
    for (const TStatistiquesProfesseur *p : A) r.FItems.push_back(p->GetCumulStatistiques());
    return r;
}

std::vector<int32_t> TCumulStatistiquesRessources::GetNbTrousArray() const {
    std::vector<int32_t> r;
    for (const TCumulStatistiquesRessource &i : FItems) r.push_back(i.NbTrous);
    return r;
}

std::vector<int32_t> TCumulStatistiquesRessources::GetNbJoursLibresArray() const {
    std::vector<int32_t> r;
    for (const TCumulStatistiquesRessource &i : FItems) r.push_back(i.NbJoursLibres);
    return r;
}

std::vector<int32_t> TCumulStatistiquesRessources::GetNbConseilsGenantsArray() const {
    std::vector<int32_t> r;
    for (const TCumulStatistiquesRessource &i : FItems) r.push_back(i.NbConseilsGenants);
    return r;
}

std::vector<int32_t> ExtraitNbTrous(const TCumulStatistiquesRessources &A) {
    return A.GetNbTrousArray();
}
std::vector<int32_t> ExtraitNbJoursLibres(const TCumulStatistiquesRessources &A) {
    return A.GetNbJoursLibresArray();
}
std::vector<int32_t> ExtraitNbSuperpositionsConseils(const TCumulStatistiquesRessources &A) {
    return A.GetNbConseilsGenantsArray();
}

// --- TMoteurStatistiquesConseils

TMoteurStatistiquesConseils::TMoteurStatistiquesConseils(TBaseViVur &ABase, uint32_t ASession)
    : FBase(ABase), FNumeroSession(ASession) {
    const TypeSessionConseil &s = ABase.XiSessionConseil->GetExistant(ASession);
    FDateDebut = s.DateDebut;
    FDateFin = s.DateFin;
    FGrille = TypeGrille{int32_t(s.JoursDansSession), int32_t(s.DureeParJour)};
    FDomaineCycleSession = ABase.RequetesDomaineSessionConseil->DomaineDeLaSession(ASession);
}

// Null for a teacher not linked to one of the councils analysed. The pointer lasts until the next
// initial analysis, which clears the dictionary.
const TStatistiquesProfesseur *TMoteurStatistiquesConseils::Statistiques(uint32_t AProf) const {
    const auto i = FStatistiquesProfesseurs.find(AProf);
    return i == FStatistiquesProfesseurs.end() ? nullptr : &i->second;
}

// Goes over the councils twice: first to collect their links and number the resources, then to
// build records that point to the teacher statistics, once no more entries will be added.
void TMoteurStatistiquesConseils::AnalyserSolutionInitiale() {
    FListeCoursConseils.clear();
    FConseils.clear();
    FStatistiquesProfesseurs.clear();
    TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    struct TLien {
        TypeGenreRessource Genre;
        uint32_t Numero;
        bool Obligatoire;
    };
    std::vector<std::vector<TLien>> liens;
    std::map<std::pair<TypeGenreRessource, uint32_t>, int32_t> indices;
    for (uint32_t c :
         FBase.RequetesSessionsConseil->EnsembleCoursConseilsDeLaSession(FNumeroSession)) {
        const TypeCours *cours = FBase.XiCours->Get(c);
        // A council that is not placed at this moment stays out until the next initial analysis,
        // even if it is placed later.
        if (!cours || !EstPoseOuImpose(cours->Etat)) continue;
        FListeCoursConseils.append(c);
        // Added together with the entry of FListeCoursConseils, so index i names the same council
        // in both lists below.
        std::vector<TLien> &l = liens.emplace_back();
        for (uint32_t n : relations.RelationsDuCours(c)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            if ((r.DomaineRelation * FDomaineCycleSession).EstVide()) continue;
            if (r.GenreRessource != TypeGenreRessource::Professeur &&
                r.GenreRessource != TypeGenreRessource::Salle &&
                r.GenreRessource != TypeGenreRessource::Personnel)
                continue;
            l.push_back({r.GenreRessource, r.NumeroRessource, r.RessourceObligatoire});
            // A known key keeps its number and a new one takes the current size, so the numbers
            // run from 0 without holes: a teacher, a room, the same teacher and another room give
            // 0, 1, 0, 2.
            indices.try_emplace({r.GenreRessource, r.NumeroRessource}, int32_t(indices.size()));
            if (r.GenreRessource == TypeGenreRessource::Professeur)
                FStatistiquesProfesseurs.try_emplace(r.NumeroRessource, FGrille);
        }
    }
    // The dictionary is complete: its records no longer move.
    FProfesseurs.clear();
    for (auto &[prof, stats] : FStatistiquesProfesseurs) FProfesseurs.push_back(&stats);
    for (qsizetype i = 0; i < FListeCoursConseils.size(); ++i) {
        TConseil &k = FConseils.emplace_back(TConseil{FListeCoursConseils[i], {}, {}});
        for (const TLien &l : liens[size_t(i)]) {
            k.Ressources.push_back(indices.at({l.Genre, l.Numero}));
            if (l.Genre == TypeGenreRessource::Professeur)
                k.Professeurs.emplace_back(&FStatistiquesProfesseurs.at(l.Numero), l.Obligatoire);
        }
    }
    // Set before LireCoursGenants, which sizes its index with it. Both readings must come before
    // the analysis that uses their results.
    FNbRessourcesConseils = int32_t(indices.size());
    LireCoursDesProfesseurs();
    LireCoursGenants(indices);
    AnalyserSolutionCourrante();
}

// Builds a lookup from a resource and a cell to the course weeks found there. Semaines holds the
// week numbers packed together; those of index i run from Debuts[i] up to, but not including,
// Debuts[i + 1].
void TMoteurStatistiquesConseils::LireCoursGenants(
    const std::map<std::pair<TypeGenreRessource, uint32_t>, int32_t> &AIndices) {
    const int32_t cases = std::max(FGrille.NbCases(), 0);
    const double heure = double(FBase.ParametresGrille->GetDureePlaceEnMinutes()) / 60.0;
    TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    // (resource * cells + cell, week) pairs first, then grouped by their index.
    std::vector<std::pair<int32_t, int32_t>> paires;
    FGenantes = TIndexSemainesGenantes();
    for (uint32_t c : FBase.RequetesSessionsConseil->CoursQuiGenentLaSession(FNumeroSession)) {
        const TypeCours *cours = FBase.XiCours->Get(c);
        if (!cours) continue;
        std::vector<int32_t> ressources;
        for (uint32_t n : relations.RelationsDuCours(c)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            const auto i = AIndices.find({r.GenreRessource, r.NumeroRessource});
            if (i != AIndices.end()) ressources.push_back(i->second);
        }
        if (ressources.empty()) continue;
        for (const TypePlaceEtDuree &p : FBase.RequetesPlacesSessionConseil->PlacesDansLaSession(
                 FNumeroSession, FBase.XiCours->GetPlaceEtDuree(c))) {
            const int32_t debut = std::max(int32_t(p.Place), 0),
                          fin = std::min(int32_t(p.Place + p.Duree), cases);
            if (debut >= fin) continue;
            // Each occurrence gets its own number, the position of its hours in Heures. The hours
            // are those of the whole course, even when only a part falls within the session: 4
            // slots of 30 minutes give 2 hours.
            const int32_t semaine = int32_t(FGenantes.Heures.size());
            FGenantes.Heures.push_back(double(cours->Duree) * heure);
            for (int32_t r : ressources)
                for (int32_t x = debut; x < fin; ++x) paires.emplace_back(r * cases + x, semaine);
        }
    }
    std::sort(paires.begin(), paires.end());
    FGenantes.Debuts.assign(size_t(FNbRessourcesConseils) * size_t(cases) + 1, 0);
    // Counts go one position ahead so that the running sum turns them into starts. Pairs with
    // indices 0, 0 and 2 out of three give 0, 2, 0, 1, then 0, 2, 2, 3: index 1 is empty.
    for (const auto &[i, semaine] : paires) ++FGenantes.Debuts[size_t(i) + 1];
    for (size_t i = 1; i < FGenantes.Debuts.size(); ++i)
        FGenantes.Debuts[i] += FGenantes.Debuts[i - 1];
    for (const auto &[i, semaine] : paires) FGenantes.Semaines.push_back(semaine);
    FGenantes.Marques.assign(FGenantes.Heures.size(), 0);
}

void TMoteurStatistiquesConseils::LireCoursDesProfesseurs() {
    TRequetesPlacesSessionConseil &places = *FBase.RequetesPlacesSessionConseil;
    const TypeEnsembleDateTime jours =
        FBase.RequetesSessionsConseil->JoursDeLaSession(FNumeroSession);
    for (auto &[prof, stats] : FStatistiquesProfesseurs) {
        // A set, so that a course linked to the teacher several times is handled once.
        std::set<uint32_t> cours;
        for (uint32_t n : FBase.XiRelationCoursRessource->RelationsDeRessource(
                 prof, TypeGenreRessource::Professeur)) {
            const uint32_t c = FBase.XiRelationCoursRessource->GetExistant(n).NumeroCours;
            const TypeCours *x = FBase.XiCours->Get(c);
            // Councils move during the optimisation: they are the dynamic part.
            if (x && x->StatutCours != ConseilDeClasse) cours.insert(c);
        }
        int32_t j = 0;
        for (TDateTime date : jours) {
            bool aucun = true;
            int32_t finAvant = INT_MIN, debutApres = INT_MAX;
            for (uint32_t c : cours) {
                if (!places.EstCoursALaDateDansSession(c, FNumeroSession, date)) continue;
                // Lowered before the place is read: a course on that date keeps the day from being
                // free even when its place in the session is not found.
                aucun = false;
                int32_t s = 0, l = 0;
                if (!places.PlaceEtDureeDansSession(FNumeroSession, c, s, l)) continue;
                // With s at -3 and a duration of 2, the course ends at -1, before the first slot,
                // and is stored below as an offset of 1, the free slot left before the day. The
                // latest such end is kept.
                if (s + l <= 0)
                    finAvant = std::max(finAvant, s + l);
                else if (s <= FGrille.NbHoraires - 1)
                    stats.AjouterCoursGenant(TypeCoordGrille{j, s}, l, c);
                else
                    debutApres = std::min(debutApres, s);
            }
            if (aucun) stats.SetJourLibre(j);
            if (finAvant != INT_MIN) stats.SetOccupationsCoursAvant(j, -finAvant);
            if (debutApres != INT_MAX) stats.SetOccupationsCoursApres(j, debutApres);
            ++j;
        }
    }
}

// The part to repeat after councils move. The order matters: clear, add the councils, then compute
// gaps and free days from the filled grids.
void TMoteurStatistiquesConseils::AnalyserSolutionCourrante() {
    for (TStatistiquesProfesseur *stats : FProfesseurs) stats->ClearDynamicStatistics();
    const int32_t cases = std::max(FGrille.NbCases(), 0);
    double heures = 0;
    // Each mark holds the stamp of the last analysis that counted the week, so a new stamp makes
    // all marks stale at once. When the counter wraps to 0, the value marks are filled with, they
    // are reset and stamping restarts at 1.
    if (++FGenantes.Marque == 0) {
        std::fill(FGenantes.Marques.begin(), FGenantes.Marques.end(), 0u);
        FGenantes.Marque = 1;
    }
    for (const TConseil &k : FConseils) {
        const TypeCours *cours = FBase.XiCours->Get(k.Cours);
        // State and place are read again from the base, so a council taken off since the initial
        // analysis adds nothing.
        if (!cours || !EstPoseOuImpose(cours->Etat)) continue;
        const int32_t place = int32_t(cours->Place), duree = int32_t(cours->Duree);
        for (const auto &[stats, obligatoire] : k.Professeurs)
            stats->AjouterConseilGenant(place, duree, obligatoire);
        for (int32_t r : k.Ressources)
            for (int32_t x = std::max(place, 0); x < place + duree && x < cases; ++x) {
                const size_t i = size_t(r) * size_t(cases) + size_t(x);
                for (int32_t e = FGenantes.Debuts[i]; e < FGenantes.Debuts[i + 1]; ++e) {
                    const int32_t semaine = FGenantes.Semaines[size_t(e)];
                    // The same week comes up again for each further slot, resource or council over
                    // the same course; its hours count once.
                    if (FGenantes.Marques[size_t(semaine)] == FGenantes.Marque) continue;
                    FGenantes.Marques[size_t(semaine)] = FGenantes.Marque;
                    heures += FGenantes.Heures[size_t(semaine)];
                }
            }
    }
    for (TStatistiquesProfesseur *stats : FProfesseurs) {
        stats->CalculerTrous(FDebutSessionAvantDebutJournee, FFinSessionApresFinJournee);
        stats->CalculerJoursLibres();
    }
    // An ordinary course counts, each week it falls within the session, when a placed
    // council of the session takes one of its teachers, rooms or staff over one of its slots.
    FNbHeuresCoursAnnulees = heures;
}

TCumulStatistiquesRessources TMoteurStatistiquesConseils::GetCumulStatistiquesRessources() const {
    TCumulStatistiquesRessources r = TCumulStatistiquesRessources::Create(
        std::vector<const TStatistiquesProfesseur *>(FProfesseurs.begin(), FProfesseurs.end()));
    // The hours belong to the whole session and not to one teacher, so they are set beside the
    // items.
    r.SetNbHeuresCoursAnnules(FNbHeuresCoursAnnulees);
    return r;
}
