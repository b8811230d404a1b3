#include "calc/resolution/RecherchePlace.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/noyau/DomainesPourCalcul.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/types/GenreArticleDispo.h"

TypeDiagnostic DiagnosticIndisponibiliteSouple(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return DiagIndisponibiliteSoupleProf;
    case TypeGenreRessource::Salle: return DiagIndisponibiliteSoupleSalle;
    case TypeGenreRessource::Personnel: return DiagIndisponibiliteSouplePersonnel;
    case TypeGenreRessource::Materiel: return DiagIndisponibiliteSoupleMateriel;
    default: return DiagIndisponibiliteSoupleClasse;
    }
}

TRecherchePlace::TRecherchePlace(TBaseViVur &ABase, uint32_t ANombrePlaces, uint32_t ANombreJours,
                                 TypeDomaine ADomaine, uint32_t ANumeroCours,
                                 bool AIgnorerIndisponibilites, bool AModeAutomatique)
    : FBase(ABase), FNombrePlaces(ANombrePlaces), FNombreJours(ANombreJours),
      FDomaineRecherche(ADomaine), FModeAutomatique(AModeAutomatique),
      FIgnorerIndisponibilites(AIgnorerIndisponibilites) {
    if (ANombrePlaces > MaxPlaces || ANombreJours > MaxJours)
        throw EArgumentInvalide(
            QStringLiteral("La recherche de place est limitée à %1 places par jour et %2 jours "
                           "par cycle")
                .arg(MaxPlaces)
                .arg(MaxJours));
    FDomaineRecherche = FDomaineRecherche * DomainePlein;
    if (ANumeroCours == 0 || !ABase.XiCours->Existe(ANumeroCours)) return;
    FNumeroCours = ANumeroCours;
    FDomaineRecherche = DomainesPourCalcul(ABase).DomainePourEvaluationCours(ANumeroCours, ADomaine,
                                                                             AModeAutomatique);
    const TypeCours cours = ABase.XiCours->GetExistant(ANumeroCours);
    const uint32_t d = cours.Duree;
    const uint32_t premiere = d > FNombrePlaces ? 0 : FNombrePlaces - d + 1;
    for (uint32_t j = 0; j < FNombreJours; ++j)
        for (uint32_t s = premiere; s < FNombrePlaces; ++s)
            SetPlaceImpossible(FDomaineRecherche, j, s, true);
    if (AIgnorerIndisponibilites) return;
    if (cours.Parente == CoursPere) {
        for (uint32_t fils : ABase.XiCours->CoursFilsDe(ANumeroCours))
            AppliquerIndisponibilitesCours(fils);
    } else {
        AppliquerIndisponibilitesCours(ANumeroCours);
    }
}

void TRecherchePlace::AppliquerIndisponibilitesCours(uint32_t ACours) {
    const TypeCours k = FBase.XiCours->GetExistant(ACours);
    const uint32_t decalage = k.Parente == CoursFils ? k.Place : 0;
    const TypeDiagnostics ignores = FBase.ParametresCalculateur->GetIndispANePasAppliquer();
    for (uint32_t rel :
         FBase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, FDomaineRecherche)) {
        const TypeRelationCoursRessource r = FBase.XiRelationCoursRessource->GetExistant(rel);
        if (r.GenreRessource == TypeGenreRessource::Groupe) continue;
        const TypeDomaine domaine = FDomaineRecherche * r.DomaineRelation;
        if (domaine.EstVide()) continue;
        TypeGenreRessource genre = r.GenreRessource;
        uint32_t numero = r.NumeroRessource;
        // A part of a class keeps its class's availability rows.
        if (genre == TypeGenreRessource::PartieDivision) {
            numero = FBase.XiPartieDeClasse->GetExistant(numero).NumeroClasse;
            genre = TypeGenreRessource::Classe;
        }
        const TypeGenreArticleDispo article = GenreArticleDispoDeGenreRessource(genre);
        const TypeDiagnostic souple = DiagnosticIndisponibiliteSouple(r.GenreRessource);
        for (uint32_t dispo : FBase.XiDisponibilite->NumerosDisponibilitesDeGenre(
                 numero, article, GD_IndisponibiliteDure, domaine))
            MarquerIndisponibilite(dispo, domaine, decalage, k.Duree);
        if (!ignores.Contient(souple))
            for (uint32_t dispo : FBase.XiDisponibilite->NumerosDisponibilitesDeGenre(
                     numero, article, GD_IndisponibiliteSouple, domaine))
                MarquerIndisponibilite(dispo, domaine, decalage, k.Duree);
    }
    // A course's own soft unavailabilities never forbid a start.
    for (uint32_t dispo : FBase.XiDisponibilite->NumerosDisponibilitesDeGenre(
             ACours, GA_Cours, GD_IndisponibiliteDure, FDomaineRecherche))
        MarquerIndisponibilite(dispo, FDomaineRecherche, decalage, k.Duree);
}

void TRecherchePlace::MarquerIndisponibilite(uint32_t ADisponibilite, TypeDomaine ADomaine,
                                             uint32_t ADecalage, uint32_t ADuree) {
    const TypeDisponibilite dispo = FBase.XiDisponibilite->GetExistant(ADisponibilite);
    const TypeDomaine domaine = dispo.DomaineDisponibilite * ADomaine;
    if (domaine.EstVide() || FNombrePlaces == 0) return;
    for (uint32_t p = dispo.PlaceDebut; p <= dispo.PlaceFin; ++p) {
        const uint32_t j = p / FNombrePlaces, q = p % FNombrePlaces;
        if (q < ADecalage) continue;
        for (uint32_t i = 0; i < ADuree && q >= ADecalage + i; ++i)
            SetPlaceImpossible(domaine, j, q - ADecalage - i, true);
    }
}

bool TRecherchePlace::GetPlaceImpossible(TypeDomaine ADomaine, uint32_t AJour,
                                         uint32_t APlace) const {
    if (APlace >= MaxPlaces || AJour >= MaxJours) return false;
    for (uint32_t c = 1; c <= MaxCycles; ++c)
        if (ADomaine.Contient(c) && FTableOccupation[c].Jour[AJour].test(APlace)) return true;
    return false;
}

void TRecherchePlace::SetPlaceImpossible(TypeDomaine ADomaine, uint32_t AJour, uint32_t APlace,
                                         bool AValeur) {
    const TypeDomaine d = ADomaine * FDomaineRecherche;
    for (uint32_t c = 1; c <= MaxCycles && !d.EstVide(); ++c)
        if (d.Contient(c)) SetPlaceCycleImpossible(c, AJour, APlace, AValeur);
}

void TRecherchePlace::SetPlaceCycleImpossible(uint32_t ACycle, uint32_t AJour, uint32_t APlace,
                                              bool AValeur) {
    if (APlace >= FNombrePlaces || AJour >= MaxJours || ACycle < 1 || ACycle > MaxCycles) return;
    TypeRechercheParCycle &cycle = FTableOccupation[ACycle];
    cycle.Jour[AJour].set(APlace, AValeur);
    bool tous = true;
    for (uint32_t p = 0; p < FNombrePlaces && tous; ++p) tous = cycle.Jour[AJour].test(p);
    cycle.JoursImpossibles.set(AJour, tous);
}

bool TRecherchePlace::JourImpossible(uint32_t ACycle, uint32_t AJour) const {
    return ACycle >= 1 && ACycle <= MaxCycles && AJour < MaxJours &&
           FTableOccupation[ACycle].JoursImpossibles.test(AJour);
}
