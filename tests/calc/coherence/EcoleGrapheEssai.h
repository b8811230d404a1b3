#pragma once

// A year of ten weeks (A odd, B even) analysed whole, with courses, their resources and
// availability rows, for the course graph, its groups and their availability check.

#include "calc/EcoleCalculEssai.h"
#include "school/cours/Cours.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/SemainesEssai.h"

#include <initializer_list>
#include <utility>

struct TEcoleGrapheEssai : TEcoleCalculEssai {
    TypeDomaine Annee;
    uint32_t PlacesParJour = 0, PlacesParCycle = 0;

    void SetUp() override {
        SemainesAB(10);
        Annee = Semaines(1, 10);
        PlacesParJour = Base->ParametresGrille->GetPlacesParJour();
        PlacesParCycle = Base->ParametresGrille->GetPlacesParCycle();
    }
    // A row of the kind over the places [ADebut, AFin].
    void Ligne(TypeGenreArticleDispo AGenre, uint32_t AArticle, uint32_t ADebut, uint32_t AFin,
               TypeGenreDisponibilite AKind, TypeDomaine ADomaine = DomainePlein) {
        Construire([&] {
            TypeDisponibilite d{};
            d.GenreArticle = AGenre;
            d.NumeroArticle = AArticle;
            d.PlaceDebut = ADebut;
            d.PlaceFin = AFin;
            d.GenreDisponibilite = AKind;
            d.DomaineDisponibilite = ADomaine;
            Base->XiDisponibilite->Creer(d);
        });
    }
    // A wish on the first place: the resource has availability rows and nothing is blocked.
    void AvecLignes(TypeGenreArticleDispo AGenre, uint32_t AArticle) {
        Ligne(AGenre, AArticle, 0, 0, GD_Voeu);
    }
    uint32_t Prof() {
        const uint32_t p = TEcoleCalculEssai::Prof(QStringLiteral("P%1").arg(++FNoms));
        AvecLignes(GA_Professeur, p);
        return p;
    }
    uint32_t Classe() {
        const uint32_t c = TEcoleCalculEssai::Classe(QStringLiteral("C%1").arg(++FNoms));
        AvecLignes(GA_Classe, c);
        return c;
    }
    // A course of ADuree places over APotentiel with its resources on their weeks.
    uint32_t CoursAvec(uint32_t ADuree,
                       std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                       TypeDomaine ARelation = DomainePlein,
                       TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                       TypeDomaine APotentiel = DomainePlein) {
        uint32_t c = 0;
        Construire([&] {
            c = CreerCours(*Base, APotentiel, [&](TypeCours &r) {
                r.Duree = ADuree;
                r.Periode = APeriode;
                r.ChoixSemaine = {S1, S2};
            });
            for (const auto &[genre, numero] : ARessources) Lier(c, genre, numero, ARelation);
        });
        return c;
    }

private:
    int FNoms = 0;
};
