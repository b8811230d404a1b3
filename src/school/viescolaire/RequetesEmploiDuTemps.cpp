#include "school/viescolaire/RequetesEmploiDuTemps.h"

#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesGAEV.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DateEffet.h"
#include "school/viescolaire/RequetesDispense.h"

#include <algorithm>
#include <cmath>

using enum TypeGenreRessource;

namespace {

// The origins a subject may have for an entry: for kind 4 the user's own subjects only.
bool OrigineAutorisee(TypeOrigineCreationMatiere AOrigine, int32_t AGenreUtilisation) {
    if (AGenreUtilisation != 4) return AOrigine != OCMa_Vide;
    switch (AOrigine) {
    case OCMa_Utilisateur:
    case OCMa_Util_Comportement:
    case OCMa_Util_Religion:
    case OCMa_Util_DirIzirorar:
    case OCMa_Util_Primaire:
        return true;
    default:
        return false;
    }
}

} // namespace

TRequetesEmploiDuTemps::TRequetesEmploiDuTemps(
    TXiCours &ACours, TXiRelationCoursRessource &ARelations, TXiService &AServices,
    TXiMatiere &AMatieres, TXiRelationGroupeComposante &ACompositions,
    TRequetesCoursDeRessource &ACoursDeRessource, TRequetesPlaces &APlaces,
    TRequetesSubstituts &ASubstituts, TRequetesCours &ARequetesCours,
    TRequetesCoursDEleve &ACoursDEleve, TRequetesDispense &ADispenses, TRequetesGAEV &AGaev,
    TParametresGrille &AGrille, TRequetesDatesCycles &ADatesCycles)
    : FCours(ACours), FRelations(ARelations), FServices(AServices), FMatieres(AMatieres),
      FCompositions(ACompositions), FCoursDeRessource(ACoursDeRessource), FPlaces(APlaces),
      FSubstituts(ASubstituts), FRequetesCours(ARequetesCours), FCoursDEleve(ACoursDEleve),
      FDispenses(ADispenses), FGaev(AGaev), FGrille(AGrille), FDatesCycles(ADatesCycles) {}

bool TRequetesEmploiDuTemps::EstCoursPlaceEnseigne(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    return c && (c->Etat == Impose || c->Etat == Pose) && c->StatutCours != ConseilDeClasse &&
           c->Parente != CoursPere;
}

bool TRequetesEmploiDuTemps::EstSeanceValide(uint32_t ACours, int32_t ASemaine,
                                             int32_t AGenreUtilisation, bool AVerifierSemaine) {
    return ObstaclesDeSeance(ACours, ASemaine, AGenreUtilisation, AVerifierSemaine) == 0;
}

uint16_t TRequetesEmploiDuTemps::ObstaclesDeSeance(uint32_t ACours, int32_t ASemaine,
                                                   int32_t AGenreUtilisation,
                                                   bool AVerifierSemaine) {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return ObstacleCoursInexistant;
    uint16_t r = 0;
    if (!EstCoursPlaceEnseigne(ACours)) r |= ObstacleCoursNonEnseigne;
    const TypeMatiere *matiere = FMatieres.Get(c->NumeroMatiere);
    if (!matiere || !OrigineAutorisee(matiere->OrigineCreation, AGenreUtilisation))
        r |= ObstacleMatiere;

    TypeEnsemblesRessources ressources;
    FRelations.EnsemblesRessourcesDuCoursParGenre(ACours, DomaineDeSemaine(ASemaine), ressources);
    const TypeEnsembleCardinal &professeurs = ressources[Professeur];
    const bool permanence = c->EstPermanence;
    if (professeurs.Count() == 0 &&
        (AGenreUtilisation == 2 || AGenreUtilisation == 4 ||
         (AGenreUtilisation == 1 && !permanence && ressources[Personnel].Count() == 0)))
        r |= ObstacleSansProfesseur;
    const bool sansPublic = ressources[Classe].Count() == 0 && ressources[Groupe].Count() == 0 &&
                            ressources[PartieDivision].Count() == 0;
    if (sansPublic && !(AGenreUtilisation == 1 && permanence)) r |= ObstacleSansPublic;
    if (AVerifierSemaine &&
        !DomaineDuCoursAssure(ACours, DomainePlein, CausesFerieEtHistorique)
             .Contient(uint32_t(std::max(ASemaine, 0))))
        r |= ObstacleSemaineNonAssuree;

    // Several teachers sharing one occurrence need a way to share it, unless they teach it
    // together.
    const bool normalOuHistorique =
        c->StatutCours == EnseignementNormal || c->StatutCours == EnseignementHistorique;
    // Shared in co-teaching is judged in that week: the teachers must be there together.
    const bool coEnseignement =
        ASemaine >= 1
            ? FRelations.EstRessourcePartageeEnCoEnseignement(ACours, DomaineDeSemaine(ASemaine))
            : c->CoEnseignement;
    if (normalOuHistorique && c->Parente != CoursFils && !coEnseignement) {
        if (AGenreUtilisation != 3 && professeurs.Count() >= 2 &&
            c->ModeRepartition == TypeModeRepartition::Aucun &&
            !(c->StatutCours == EnseignementHistorique &&
              (AGenreUtilisation == 1 || AGenreUtilisation == 2)))
            r |= ObstacleRepartition;
        if (AGenreUtilisation == 3 && !FGaev.EstCoursEntierementGaev(ACours, false)) {
            TypeEnsembleCardinal classes = ressources[Classe], parties = ressources[PartieDivision];
            for (const uint32_t g : ressources[Groupe]) {
                classes.AddNotSorted(FCompositions.ComposantesDeGenreDuGroupe(Classe, g));
                parties.AddNotSorted(FCompositions.ComposantesDeGenreDuGroupe(PartieDivision, g));
            }
            const int32_t groupes = ressources[Groupe].Count();
            const bool unPublic = parties.Count() == 0 && classes.Count() <= 1 && groupes <= 1 &&
                                  classes.Count() + groupes > 0;
            if (!unPublic) r |= ObstacleGaev;
        }
    }
    return r;
}

TypeDomaine TRequetesEmploiDuTemps::DomaineDuCoursAssure(uint32_t ACours, TypeDomaine ADomaine,
                                                        TypeCausesAnnulationCours ACauses) {
    const TypeCours *c = FCours.Get(ACours);
    if (!c || ADomaine.EstVide()) return {};
    const TypeDomaine d = ADomaine * c->DomaineCours;
    if (d.EstVide() || ACauses.EstVide()) return d;
    return d - FSubstituts.DomaineCoursNonAssure(ACours, d, ACauses);
}

bool TRequetesEmploiDuTemps::PlagesDuCours(uint32_t ACours, int32_t &APremiere,
                                           int32_t &ADerniere) const {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return false;
    APremiere = int32_t(FCours.GetPlace(ACours));
    ADerniere = APremiere + int32_t(c->Duree) - 1;
    return true;
}

TypeDomaine TRequetesEmploiDuTemps::SemainesDuCoursEntrePlaces(uint32_t ACours, int32_t APlace1,
                                                              int32_t APlace2,
                                                              TypeCausesAnnulationCours ACauses) {
    int32_t debut = 0, fin = 0;
    if (APlace2 < APlace1 || !PlagesDuCours(ACours, debut, fin)) return {};
    int32_t semaine1 = 0, semaine2 = 0;
    bool trouve = false;
    const int32_t place1 = FPlaces.PlaceCycleDePlaceAnnuelle(APlace1, semaine1, trouve);
    const int32_t place2 = FPlaces.PlaceCycleDePlaceAnnuelle(APlace2, semaine2, trouve);
    const TypeDomaine candidates = FDatesCycles.DomaineEntreDates(
        FPlaces.DateDePlaceAnnuelle(APlace1), FPlaces.DateDePlaceAnnuelle(APlace2));
    const TypeDomaine tenues = DomaineDuCoursAssure(ACours, candidates, ACauses);
    TypeDomaine r;
    for (int32_t w = std::max(semaine1, 1); w <= semaine2 && w <= 62; ++w) {
        if (!tenues.Contient(uint32_t(w))) continue;
        bool rencontre = true;
        if (semaine1 == semaine2)
            rencontre = fin >= place1 && debut <= place2;
        else if (w == semaine1)
            rencontre = fin >= place1;
        else if (w == semaine2)
            rencontre = debut <= place2;
        if (rencontre) r.AjouterCycle(uint32_t(w));
    }
    return r;
}

double TRequetesEmploiDuTemps::DureeDuCoursEntrePlaces(uint32_t AEleve, uint32_t ACours,
                                                       TypeDomaine ADomaine, int32_t APlace1,
                                                       int32_t APlace2, bool ASansDispenses,
                                                       bool AVerifierEleve) {
    int32_t debut = 0, fin = 0;
    if (AEleve == 0 || ADomaine.EstVide() || APlace2 < APlace1 ||
        !PlagesDuCours(ACours, debut, fin))
        return 0;
    const TypeDomaine semaines =
        SemainesDuCoursEntrePlaces(ACours, APlace1, APlace2, CausesNonAssureParDefaut) * ADomaine;
    if (semaines.EstVide()) return 0;
    int32_t semaine1 = 0, semaine2 = 0;
    bool trouve = false;
    const int32_t place1 = FPlaces.PlaceCycleDePlaceAnnuelle(APlace1, semaine1, trouve);
    const int32_t place2 = FPlaces.PlaceCycleDePlaceAnnuelle(APlace2, semaine2, trouve);
    int32_t places = 0;
    for (int32_t w = semaines.PremierCycle(); w > 0 && w <= semaines.DernierCycle(); ++w) {
        if (!semaines.Contient(uint32_t(w))) continue;
        if (AVerifierEleve &&
            !FCoursDEleve.EleveDansCoursSemaine(AEleve, ACours, w, GAEV_SansImportance))
            continue;
        if (ASansDispenses && FDispenses.ExisteDispenseCours(AEleve, ACours, w)) continue;
        const int32_t premiere = w == semaine1 ? std::max(debut, place1) : debut;
        const int32_t derniere = w == semaine2 ? std::min(fin, place2) : fin;
        if (derniere >= premiere) places += derniere - premiere + 1;
    }
    return FGrille.DureeDePlaces(places);
}

double TRequetesEmploiDuTemps::DureeDesCoursDeLEleve(uint32_t AEleve, int32_t APlace1,
                                                     int32_t APlace2, bool ASansDispenses) {
    if (AEleve == 0 || APlace2 < APlace1) return 0;
    MappingCardinalDomaine cours;
    FCoursDEleve.CoursEtSemainesDElevePendantPlages(
        cours, AEleve, APlace1, APlace2,
        {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique}, {},
        GAEV_SansImportance, false);
    double r = 0;
    for (const auto &paire : cours.Paires())
        r += DureeDuCoursEntrePlaces(AEleve, paire.Cle, paire.Valeur, APlace1, APlace2,
                                     ASansDispenses, false);
    return r;
}

MappingCardinalDomaine TRequetesEmploiDuTemps::DomainesDesCoursDeRessource(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, TypeCausesAnnulationCours ACauses) {
    MappingCardinalDomaine r;
    for (const uint32_t n : FCoursDeRessource.RelationsDeRessource(
             TypeDateEffet::MakeAnnuel, AGenre, ANumero, AStatuts, ADomaine, false, false, false)) {
        const TypeRelationCoursRessource *relation = FRelations.Get(n);
        const TypeCours *c = relation ? FCours.Get(relation->NumeroCours) : nullptr;
        if (!c || (c->Etat != Impose && c->Etat != Pose)) continue;
        TypeDomaine semaines = relation->DomaineRelation * ADomaine * c->DomaineCours;
        if (!semaines.EstVide() && !ACauses.EstVide())
            semaines = semaines -
                       FSubstituts.DomaineCoursNonAssure(relation->NumeroCours, semaines, ACauses);
        if (semaines.EstVide()) continue;
        r.SetValue(relation->NumeroCours, r.GetValue(relation->NumeroCours) + semaines);
    }
    return r;
}

TypeEnsembleCardinal TRequetesEmploiDuTemps::CoursDeRessourceSurDomaine(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, TypeCausesAnnulationCours ACauses) {
    TypeEnsembleCardinal r;
    for (const uint32_t c :
         DomainesDesCoursDeRessource(AGenre, ANumero, AStatuts, ADomaine, ACauses).Keys())
        r.Add(c);
    return r;
}

double TRequetesEmploiDuTemps::VolumeHoraireDuService(uint32_t AService, bool ATousLesCours) {
    const TypeService *service = FServices.Get(AService);
    if (!service || !service->EstServiceMatiere() ||
        (service->NumeroClasse != 0 && service->NumeroGroupe != 0))
        return 0;
    const TypeGenreRessource genre = service->NumeroClasse != 0 ? Classe : Groupe;
    const uint32_t ressource = service->NumeroClasse != 0 ? service->NumeroClasse
                                                          : service->NumeroGroupe;
    if (ressource == 0) return 0;
    const TypeEnsembleCardinal professeursDuService = FServices.ProfesseursDuService(AService);
    int32_t minutes[2] = {0, 0}; // normal, history
    bool avecNormal = false;
    for (const uint32_t n : CoursDeRessourceSurDomaine(
             genre, ressource, {EnseignementNormal, EnseignementHistorique}, DomainePlein,
             CausesFerieEtHistorique)) {
        const TypeCours *c = FCours.Get(n);
        if (!EstCoursPlaceEnseigne(n)) continue;
        // The subject the course has for that resource over its held weeks; a course reaching
        // the resource only through a part or a group answers with its own.
        uint32_t matiere = FCoursDeRessource.MatiereDeRessourceDansCours(
            TypeDateEffet::MakeAnnuel, n, genre, ressource,
            DomaineDuCoursAssure(n, DomainePlein, CausesFerieEtHistorique));
        if (!matiere) matiere = c->NumeroMatiere;
        if (matiere != service->NumeroMatiere) continue;
        if (!ATousLesCours) {
            const TypeEnsembleCardinal professeurs =
                FRelations.EnsembleRessourcesDuCoursDeGenre(n, Professeur);
            bool dansLeService = true;
            for (const uint32_t p : professeurs)
                dansLeService = dansLeService && professeursDuService.Contains(p);
            if (!dansLeService) continue;
            if (service->EstEnCoEnseignement && professeurs.Count() < 2 &&
                !FMatieres.EstEPI(c->NumeroMatiere))
                continue;
        }
        // Whole minutes, so that a half of an odd number of minutes rounds down.
        int32_t m = int32_t(std::lround(FRequetesCours.DureeDuCours(n) * 24 * 60));
        if (c->Periode != TypeGenrePeriode::SemaineAB) m /= 2;
        const bool normal = c->StatutCours == EnseignementNormal;
        avecNormal = avecNormal || normal;
        minutes[normal ? 0 : 1] += m;
    }
    return (avecNormal ? minutes[0] : minutes[1]) / (24.0 * 60.0);
}
