#pragma once

// The generated school grown to 60 classes, 2,000 courses and 12,000 relations: each added
// course has a teacher, a room and a class all year, and every course three more relations
// (a teacher, a room, a class part) over a few weeks. Built once for the whole run.

#include "school/BaseGenereeRequetes.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/types/GenreRessource.h"

#include <random>
#include <vector>

struct TJeuCoursDeRessource {
    using enum TypeGenreRessource;

    static constexpr int ClassesEnPlus = 20;
    static constexpr int CoursEnPlus = 500;

    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesCoursDeRessource &Q = *Base->RequetesCoursDeRessource;
    TXiRelationCoursRessource &Relations = *Base->XiRelationCoursRessource;
    std::vector<uint32_t> Cours = Generee.Cours;
    TypeDomaine D = Semaines(5, 20);
    const TypeEnsembleStatut Normaux{EnseignementNormal};
    const TypeParentesCours Peres{CoursPere};
    uint32_t UnePartie = 0, UnProfesseur = 0, UneSalle = 0;

    void Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
              TypeDomaine ADomaine) {
        LierAuCours(*Base, ACours, AGenre, ARessource, ADomaine);
    }

    TJeuCoursDeRessource() {
        std::mt19937 alea(7);
        std::vector<uint32_t> classes = Generee.Classes;
        for (int c = 0; c < ClassesEnPlus; ++c)
            classes.push_back(Base->CreerClasse(QStringLiteral("X%1").arg(c)));
        const auto au_hasard = [&](const std::vector<uint32_t> &AListe) {
            return AListe[alea() % AListe.size()];
        };
        for (int i = 0; i < CoursEnPlus; ++i) {
            const uint32_t cours = CreerCoursPose(*Base, alea);
            Cours.push_back(cours);
            Lier(cours, Professeur, au_hasard(Generee.Professeurs), DomainePlein);
            Lier(cours, Salle, au_hasard(Generee.Salles), DomainePlein);
            Lier(cours, Classe, au_hasard(classes), DomainePlein);
        }
        // Three more relations a course over parts of the year: 12,000 in all.
        for (const uint32_t cours : Cours) {
            const uint32_t debut = 1 + uint32_t(alea() % 30);
            const TypeDomaine d = Semaines(debut, debut + uint32_t(alea() % 8));
            Lier(cours, Professeur, au_hasard(Generee.Professeurs), d);
            Lier(cours, Salle, au_hasard(Generee.Salles), d);
            const std::vector<uint32_t> &parties = Generee.PartiesDeClasse[alea() % 40];
            Lier(cours, PartieDivision, parties[alea() % parties.size()], d);
        }
        // A half of the first class, linked to the other half, in the groups holding it.
        const std::vector<uint32_t> &parties = Generee.PartiesDeClasse[1];
        UnePartie = parties[0];
        Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, parties[0], parties[1], false});
        UnProfesseur = Generee.Professeurs[3];
        UneSalle = Generee.Salles[2]; // in the first room group
    }
};

inline TJeuCoursDeRessource &JeuCoursDeRessource() {
    static TJeuCoursDeRessource jeu;
    return jeu;
}
