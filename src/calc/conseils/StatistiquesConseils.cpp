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
      FOccupationsObligatoireConseils(FOccupationsNumeroCours.size()) {}

void TStatistiquesProfesseur::ClearDynamicStatistics() {
    std::fill(FOccupationsConseils.begin(), FOccupationsConseils.end(), 0);
    std::fill(FOccupationsObligatoireConseils.begin(), FOccupationsObligatoireConseils.end(),
              uint8_t(0));
    FNbJoursLibres = 0;
    FTrousDansSession.clear();
}

void TStatistiquesProfesseur::AjouterCoursGenant(const TypeCoordGrille &ACoord, int32_t ADuree,
                                                 uint32_t ACours) {
    for (int32_t i = 0; i < ADuree; ++i) {
        const int32_t c = FGrille._Lineariser(TypeCoordGrille{ACoord.Jour, ACoord.Horaire + i});
        if (c >= 0) FOccupationsNumeroCours[size_t(c)] = ACours;
    }
}

void TStatistiquesProfesseur::AjouterConseilGenant(int32_t APlace, int32_t ADuree,
                                                   bool AObligatoire) {
    const int32_t h = FGrille.NbHoraires;
    if (APlace < 0 || APlace >= FGrille.NbCases() || h <= 0) return;
    const int32_t finJour = (APlace / h + 1) * h;
    for (int32_t c = APlace; c < APlace + ADuree && c < finJour; ++c) {
        ++FOccupationsConseils[size_t(c)];
        if (AObligatoire) FOccupationsObligatoireConseils[size_t(c)] = 1;
    }
}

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

void TStatistiquesProfesseur::CalculerTrousPourJour(int32_t AJour, bool AIgnorerAvant, bool) {
    if (!FGrille.ContientJour(AJour)) return;
    const int32_t h = FGrille.NbHoraires, base = AJour * h;
    int32_t tete = -1, derniere = -1;
    for (int32_t s = 0; s < h; ++s)
        if (!CelluleLibre(base + s)) {
            if (tete < 0) tete = s;
            derniere = s;
        }
    if (tete < 0) return;
    // The runs of free cells between the first and the last occupied ones.
    int32_t run = 0;
    for (int32_t s = tete + 1; s < derniere; ++s) {
        if (CelluleLibre(base + s)) {
            ++run;
        } else {
            AjouterTrou(run);
            run = 0;
        }
    }
    AjouterTrou(run);
    if (!AIgnorerAvant && !FJoursLibres[size_t(AJour)])
        AjouterTrou(FOffsetsOccupationsCoursAvant[size_t(AJour)] + tete);
}

void TStatistiquesProfesseur::CalculerTrous(bool AIgnorerAvant, bool AIgnorerApres) {
    for (int32_t j = 0; j < FGrille.NbJours; ++j)
        CalculerTrousPourJour(j, AIgnorerAvant, AIgnorerApres);
}

void TStatistiquesProfesseur::CalculerJoursLibres() {
    FNbJoursLibres = 0;
    const int32_t h = FGrille.NbHoraires;
    for (int32_t j = 0; j < FGrille.NbJours; ++j) {
        if (!FJoursLibres[size_t(j)]) continue;
        bool vide = true;
        for (int32_t s = 0; s < h && vide; ++s) vide = CelluleLibre(j * h + s);
        if (vide) ++FNbJoursLibres;
    }
}

int32_t TStatistiquesProfesseur::GetNbSuperpositionConseils() const {
    int32_t r = 0;
    for (int32_t n : FOccupationsConseils)
        if (n > 1) r += n - 1;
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

const TStatistiquesProfesseur *TMoteurStatistiquesConseils::Statistiques(uint32_t AProf) const {
    const auto i = FStatistiquesProfesseurs.find(AProf);
    return i == FStatistiquesProfesseurs.end() ? nullptr : &i->second;
}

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
        if (!cours || !EstPoseOuImpose(cours->Etat)) continue;
        FListeCoursConseils.append(c);
        std::vector<TLien> &l = liens.emplace_back();
        for (uint32_t n : relations.RelationsDuCours(c)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            if ((r.DomaineRelation * FDomaineCycleSession).EstVide()) continue;
            if (r.GenreRessource != TypeGenreRessource::Professeur &&
                r.GenreRessource != TypeGenreRessource::Salle &&
                r.GenreRessource != TypeGenreRessource::Personnel)
                continue;
            l.push_back({r.GenreRessource, r.NumeroRessource, r.RessourceObligatoire});
            indices.try_emplace({r.GenreRessource, r.NumeroRessource}, int32_t(indices.size()));
            if (r.GenreRessource == TypeGenreRessource::Professeur)
                FStatistiquesProfesseurs.try_emplace(r.NumeroRessource, FGrille);
        }
    }
    // The dictionary is complete: its records no longer move.
    for (qsizetype i = 0; i < FListeCoursConseils.size(); ++i) {
        TConseil &k = FConseils.emplace_back(TConseil{FListeCoursConseils[i], {}, {}});
        for (const TLien &l : liens[size_t(i)]) {
            k.Ressources.push_back(indices.at({l.Genre, l.Numero}));
            if (l.Genre == TypeGenreRessource::Professeur)
                k.Professeurs.emplace_back(&FStatistiquesProfesseurs.at(l.Numero), l.Obligatoire);
        }
    }
    FNbRessourcesConseils = int32_t(indices.size());
    LireCoursDesProfesseurs();
    LireCoursGenants(indices);
    AnalyserSolutionCourrante();
}

void TMoteurStatistiquesConseils::LireCoursGenants(
    const std::map<std::pair<TypeGenreRessource, uint32_t>, int32_t> &AIndices) {
    FSemainesGenantes.clear();
    FRessourcesGenantes.clear();
    const int32_t cases = std::max(FGrille.NbCases(), 0);
    const double heure = double(FBase.ParametresGrille->GetDureePlaceEnMinutes()) / 60.0;
    TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    for (uint32_t c : FBase.RequetesSessionsConseil->CoursQuiGenentLaSession(FNumeroSession)) {
        const TypeCours *cours = FBase.XiCours->Get(c);
        if (!cours) continue;
        const int32_t premiere = int32_t(FRessourcesGenantes.size());
        for (uint32_t n : relations.RelationsDuCours(c)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            const auto i = AIndices.find({r.GenreRessource, r.NumeroRessource});
            if (i != AIndices.end()) FRessourcesGenantes.push_back(i->second * cases);
        }
        const int32_t nombre = int32_t(FRessourcesGenantes.size()) - premiere;
        if (nombre == 0) continue;
        for (const TypePlaceEtDuree &p : FBase.RequetesPlacesSessionConseil->PlacesDansLaSession(
                 FNumeroSession, FBase.XiCours->GetPlaceEtDuree(c))) {
            const int32_t debut = std::max(int32_t(p.Place), 0),
                          fin = std::min(int32_t(p.Place + p.Duree), cases);
            if (debut < fin)
                FSemainesGenantes.push_back(
                    {debut, fin, double(cours->Duree) * heure, premiere, nombre});
        }
    }
}

void TMoteurStatistiquesConseils::LireCoursDesProfesseurs() {
    TRequetesPlacesSessionConseil &places = *FBase.RequetesPlacesSessionConseil;
    const TypeEnsembleDateTime jours =
        FBase.RequetesSessionsConseil->JoursDeLaSession(FNumeroSession);
    for (auto &[prof, stats] : FStatistiquesProfesseurs) {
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
                aucun = false;
                int32_t s = 0, l = 0;
                if (!places.PlaceEtDureeDansSession(FNumeroSession, c, s, l)) continue;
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

void TMoteurStatistiquesConseils::AnalyserSolutionCourrante() {
    for (auto &[prof, stats] : FStatistiquesProfesseurs) stats.ClearDynamicStatistics();
    const int32_t cases = std::max(FGrille.NbCases(), 0);
    FCellulesConseils.assign(size_t(FNbRessourcesConseils) * size_t(cases), 0);
    for (const TConseil &k : FConseils) {
        const TypeCours *cours = FBase.XiCours->Get(k.Cours);
        if (!cours || !EstPoseOuImpose(cours->Etat)) continue;
        const int32_t place = int32_t(cours->Place), duree = int32_t(cours->Duree);
        for (const auto &[stats, obligatoire] : k.Professeurs)
            stats->AjouterConseilGenant(place, duree, obligatoire);
        for (int32_t r : k.Ressources)
            for (int32_t x = std::max(place, 0); x < place + duree && x < cases; ++x)
                FCellulesConseils[size_t(r) * size_t(cases) + size_t(x)] = 1;
    }
    for (auto &[prof, stats] : FStatistiquesProfesseurs) {
        stats.CalculerTrous(FDebutSessionAvantDebutJournee, FFinSessionApresFinJournee);
        stats.CalculerJoursLibres();
    }
    FNbHeuresCoursAnnulees = HeuresCoursAnnulees();
}

// An ordinary course counts, each week it falls within the session, when a placed council
// of the session takes one of its teachers, rooms or staff over one of its slots.
double TMoteurStatistiquesConseils::HeuresCoursAnnulees() const {
    double heures = 0;
    const uint8_t *cellules = FCellulesConseils.data();
    for (const TSemaineGenante &g : FSemainesGenantes) {
        bool annule = false;
        for (int32_t i = g.PremiereRessource; i < g.PremiereRessource + g.NbRessources && !annule;
             ++i)
            for (int32_t x = g.Debut; x < g.Fin && !annule; ++x)
                annule = cellules[FRessourcesGenantes[size_t(i)] + x] != 0;
        if (annule) heures += g.Heures;
    }
    return heures;
}

TCumulStatistiquesRessources TMoteurStatistiquesConseils::GetCumulStatistiquesRessources() const {
    std::vector<const TStatistiquesProfesseur *> profs;
    for (const auto &[prof, stats] : FStatistiquesProfesseurs) profs.push_back(&stats);
    TCumulStatistiquesRessources r = TCumulStatistiquesRessources::Create(profs);
    r.SetNbHeuresCoursAnnules(FNbHeuresCoursAnnulees);
    return r;
}
