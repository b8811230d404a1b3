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
              false);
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
        if (AObligatoire) FOccupationsObligatoireConseils[size_t(c)] = true;
    }
}

void TStatistiquesProfesseur::AjouterTrou(int32_t ALongueur) {
    if (ALongueur != 0) FTrousDansSession.push_back(ALongueur);
}

void TStatistiquesProfesseur::SetJourLibre(int32_t AJour) {
    if (FGrille.ContientJour(AJour)) FJoursLibres[size_t(AJour)] = true;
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
    int32_t tete = 0;
    while (tete < h && CelluleLibre(base + tete)) ++tete;
    if (tete > h - 1) return;
    int32_t queue = 0;
    while (queue < h && CelluleLibre(base + h - 1 - queue)) ++queue;
    const int32_t derniere = h - 1 - queue;
    int32_t run = 0;
    for (int32_t s = tete; s <= derniere; ++s) {
        if (CelluleLibre(base + s)) {
            ++run;
        } else {
            AjouterTrou(run);
            run = 0;
        }
    }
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
    FRessourcesConseils.clear();
    FStatistiquesProfesseurs.clear();
    TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    for (uint32_t c :
         FBase.RequetesSessionsConseil->EnsembleCoursConseilsDeLaSession(FNumeroSession)) {
        const TypeCours *cours = FBase.XiCours->Get(c);
        if (!cours || !EstPoseOuImpose(cours->Etat)) continue;
        FListeCoursConseils.append(c);
        std::vector<TRessourceConseil> &ressources = FRessourcesConseils[c];
        for (uint32_t n : relations.RelationsDuCours(c)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            if ((r.DomaineRelation * FDomaineCycleSession).EstVide()) continue;
            if (r.GenreRessource != TypeGenreRessource::Professeur &&
                r.GenreRessource != TypeGenreRessource::Salle &&
                r.GenreRessource != TypeGenreRessource::Personnel)
                continue;
            ressources.push_back({r.GenreRessource, r.NumeroRessource, r.RessourceObligatoire});
            if (r.GenreRessource == TypeGenreRessource::Professeur)
                FStatistiquesProfesseurs.try_emplace(r.NumeroRessource, FGrille);
        }
    }
    LireCoursDesProfesseurs();
    AnalyserSolutionCourrante();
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
    for (uint32_t c : FListeCoursConseils) {
        const TypeCours *cours = FBase.XiCours->Get(c);
        if (!cours || !EstPoseOuImpose(cours->Etat)) continue;
        for (const TRessourceConseil &r : FRessourcesConseils[c]) {
            if (r.Genre != TypeGenreRessource::Professeur) continue;
            const auto i = FStatistiquesProfesseurs.find(r.Numero);
            if (i != FStatistiquesProfesseurs.end())
                i->second.AjouterConseilGenant(int32_t(cours->Place), int32_t(cours->Duree),
                                               r.Obligatoire);
        }
    }
    for (auto &[prof, stats] : FStatistiquesProfesseurs) {
        stats.CalculerTrous(FDebutSessionAvantDebutJournee, FFinSessionApresFinJournee);
        stats.CalculerJoursLibres();
    }
    FNbHeuresCoursAnnulees = HeuresCoursAnnulees();
}

// An ordinary course counts, each week it falls within the session, when a placed council
// of the session takes one of its teachers, rooms or staff over one of its slots.
double TMoteurStatistiquesConseils::HeuresCoursAnnulees() {
    const double minutes = double(FBase.ParametresGrille->GetDureePlaceEnMinutes());
    TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    double heures = 0;
    for (uint32_t c : FBase.RequetesSessionsConseil->CoursQuiGenentLaSession(FNumeroSession)) {
        const TypeCours *cours = FBase.XiCours->Get(c);
        if (!cours) continue;
        std::set<std::pair<TypeGenreRessource, uint32_t>> siennes;
        for (uint32_t n : relations.RelationsDuCours(c)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            siennes.insert({r.GenreRessource, r.NumeroRessource});
        }
        const TypeListePlaceEtDuree semaines =
            FBase.RequetesPlacesSessionConseil->PlacesDansLaSession(
                FNumeroSession, FBase.XiCours->GetPlaceEtDuree(c));
        for (const TypePlaceEtDuree &p : semaines) {
            bool annule = false;
            for (uint32_t k : FListeCoursConseils) {
                const TypeCours *conseil = FBase.XiCours->Get(k);
                if (!conseil || !EstPoseOuImpose(conseil->Etat)) continue;
                if (conseil->Place >= p.Place + p.Duree ||
                    p.Place >= conseil->Place + conseil->Duree)
                    continue;
                for (const TRessourceConseil &r : FRessourcesConseils[k])
                    if (siennes.count({r.Genre, r.Numero})) annule = true;
                if (annule) break;
            }
            if (annule) heures += double(cours->Duree) * minutes / 60.0;
        }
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
