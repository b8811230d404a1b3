/*
 * Fills an empty test school with repeatable data and hands back the numbers of the records it
 * created. RemplirBaseGeneree sets the calendar first, then writes rooms, classes, parts, groups,
 * pupils and courses in an order where each record's number exists before a relation refers to it.
 * The returned TBaseGeneree lets a benchmark pick records by index instead of searching the
 * tables. The other helpers add single courses, teacher links or alternating-week domains to the
 * same base, and the caller calls them as needed.
 */
#pragma once

// A generated school for the query benchmarks, filled through the tables as the services
// fill them: a 36-week year from Monday 3 September 2018 on the shared base's grid (5 days
// of 10 places), 80 teachers, 60 rooms of which 20 sit in 4 room groups, 40 classes each cut
// by a halving and a three-way partition, 120 groups over a class and a part of the next
// class, 1,000 pupils (each in a class, a half and a third, 5 % changing class on 4 February)
// and 1,500 courses, every one placed, each with a teacher, a room or room group, and a
// class, a part or a group.

#include "school/BaseEcoleEssai.h"

#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "data/Data.h"
#include "school/School.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <random>
#include <vector>

// The layers' start-up, once for every benchmark program that includes this header.
struct TDemarrageBaseGeneree {
    // Only these three layers are started here, so a program that also uses the queries layer has
    // to start that one itself.
    TDemarrageBaseGeneree() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
// Being inline, this is one object however many sources of a program include the header, so the
// start-up runs once.
inline const TDemarrageBaseGeneree DemarrageBaseGeneree;

struct TBaseGeneree {
    static constexpr int NombreCours = 1500;
    static constexpr int NombreProfesseurs = 80;
    static constexpr int NombreSalles = 60;
    static constexpr int NombreGroupesSalles = 4;
    // The groups take NombreGroupesSalles times this many rooms, 4 × 5 = 20, which must not exceed
    // NombreSalles.
    static constexpr int SallesParGroupe = 5;
    static constexpr int NombreClasses = 40;
    static constexpr int NombreGroupes = 120;
    static constexpr int NombreEleves = 1000;

    // Debut and Fin are the first and last days of the year, both included. Changement is the
    // first day in the new class for the pupils who move.
    TDateTime Debut = 0, Fin = 0, Changement = 0;
    // Each vector holds record numbers in creation order, so index i is the loop index that made
    // the record. Cours has as many entries as the courses requested, which may differ from
    // NombreCours.
    std::vector<uint32_t> Professeurs, Salles, GroupesSalles, Classes, Groupes, Eleves, Cours;
    // Per class: its two halves, then its three thirds.
    std::vector<std::vector<uint32_t>> PartiesDeClasse;
};

// A course of one place on every week, placed at a drawn place of the grid.
inline uint32_t CreerCoursPose(TBaseEcoleEssai &ABase, std::mt19937 &AAlea) {
    // Only the course is created, with no teacher, room or class; the caller links those.
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    // The remainder keeps the place inside the cycle, 0 to 49 on a grid of 50 places. Each call
    // takes one draw from the caller's generator and so shifts its later draws.
    c.Place = AAlea() % ABase.ParametresGrille->GetPlacesParCycle();
    c.Etat = Pose;
    c.DomaineCours = DomainePlein;
    return ABase.XiCours->Creer(c);
}

// A placed course of two places over ADomaine.
inline uint32_t CreerCoursDeStatut(TBaseEcoleEssai &ABase, TypeStatutCours AStatut, uint32_t APlace,
                                   TypeDomaine ADomaine) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.StatutCours = AStatut;
    // The place is used as given, with no remainder taken, and the course also covers the place
    // after it.
    c.Place = APlace;
    c.Duree = 2;
    c.Etat = Pose;
    // The potential and actual domains are set alike, so the course is placed on every week it may
    // use.
    c.DomainePotentiel = c.DomaineCours = ADomaine;
    return ABase.XiCours->Creer(c);
}

// The teacher in the course over the whole year.
inline uint32_t LierProfesseurAuCours(TBaseEcoleEssai &ABase, uint32_t ACours, uint32_t AProf) {
    // The number returned is that of the relation, not of the course.
    TypeRelationCoursRessource r;
    ABase.XiRelationCoursRessource->ValeursParDefautDe(r);
    r.NumeroCours = ACours;
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.NumeroRessource = AProf;
    r.DomaineRelation = DomainePlein;
    return ABase.XiRelationCoursRessource->Creer(r);
}

// The generated year's 36 weeks as the frequency domains: A the odd ones, B the even ones.
inline void SemainesABGenerees(TBaseEcoleEssai &ABase) {
    // Week 1 goes to a, week 2 to b, and so on, 18 weeks each. The two never overlap and together
    // make up h.
    TypeDomaine h, a, b;
    for (uint32_t s = 1; s <= 36; ++s) {
        h.AjouterCycle(s);
        (s % 2 ? a : b).AjouterCycle(s);
    }
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, h);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
}

// ANombreCours grows or shrinks the school's courses alone.
inline TBaseGeneree RemplirBaseGeneree(TBaseEcoleEssai &ABase,
                                       int ANombreCours = TBaseGeneree::NombreCours) {
    using enum TypeGenreRessource;
    TBaseGeneree r;
    r.Debut = TMethodesCalendrier::EncoderDate(2018, 9, 3);
    // Adding 36 × 7 − 3 = 249 days to a Monday lands on the Friday of the 36th week, here 10 May
    // 2019.
    r.Fin = r.Debut + 36 * 7 - 3;
    // This is a Monday, 154 days or exactly 22 weeks after the start, so the change falls between
    // two school weeks.
    r.Changement = TMethodesCalendrier::EncoderDate(2019, 2, 4);
    ABase.ParametresAnnee->SetPremiereDate(r.Debut);
    ABase.ParametresAnnee->SetDerniereDate(r.Fin);
    // The invalidations come after the new dates are set, so that nothing worked out from the
    // earlier dates is used for the generated year.
    ABase.RequetesDatesCycles->Invalider();
    ABase.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();

    for (int i = 0; i < TBaseGeneree::NombreProfesseurs; ++i)
        r.Professeurs.push_back(ABase.XiProfesseur->Creer(
            ABase.NouveauProfesseur(QStringLiteral("P%1").arg(i), QString())));
    for (int i = 0; i < TBaseGeneree::NombreSalles; ++i)
        r.Salles.push_back(ABase.XiSalle->Creer(
            TypeSalle{0, QStringLiteral("S%1").arg(i), 1, 30, 0, false, {}, 0}));
    for (int g = 0; g < TBaseGeneree::NombreGroupesSalles; ++g) {
        r.GroupesSalles.push_back(ABase.XiSalle->Creer(TypeSalle{
            0, QStringLiteral("GS%1").arg(g), TBaseGeneree::SallesParGroupe, 30, 0, false, {}, 0}));
        // Group g takes rooms 5g to 5g + 4, so group 3 holds rooms 15 to 19. Rooms from index 20
        // on belong to no group.
        for (int s = 0; s < TBaseGeneree::SallesParGroupe; ++s)
            ABase.XiRelationSalles->Creer(
                TypeRelationSalles{0, r.GroupesSalles.back(),
                                   r.Salles[size_t(g * TBaseGeneree::SallesParGroupe + s)], 1});
    }

    for (int c = 0; c < TBaseGeneree::NombreClasses; ++c) {
        r.Classes.push_back(ABase.CreerClasse(QStringLiteral("C%1").arg(c)));
        r.PartiesDeClasse.emplace_back();
        // The order 2 then 3 fixes the layout of PartiesDeClasse: indexes 0 and 1 are the halves,
        // 2 to 4 the thirds. The groups, pupils and courses below rely on it.
        for (const int nombre : {2, 3}) {
            TypePartition p;
            ABase.XiPartition->ValeursParDefautDe(p);
            p.NumeroClasse = r.Classes.back();
            p.Nom = QStringLiteral("P%1").arg(nombre);
            p.GenerationAutomatique = GAPDedoublement;
            const uint32_t partition = ABase.XiPartition->Creer(p);
            for (int i = 0; i < nombre; ++i) {
                TypePartieDeClasse partie;
                ABase.XiPartieDeClasse->ValeursParDefautDe(partie);
                partie.NumeroClasse = r.Classes.back();
                partie.NumeroPartition = partition;
                partie.Nom = QStringLiteral("%1-%2").arg(nombre).arg(i);
                r.PartiesDeClasse.back().push_back(ABase.XiPartieDeClasse->Creer(partie));
            }
        }
    }
    for (int g = 0; g < TBaseGeneree::NombreGroupes; ++g) {
        TypeGroupe groupe;
        ABase.XiGroupe->ValeursParDefautDe(groupe);
        groupe.NomTav = groupe.NomDorvane = QStringLiteral("G%1").arg(g);
        r.Groupes.push_back(ABase.XiGroupe->Creer(groupe));
        // The class index wraps, so the last class is followed by the first. Group 85 joins class
        // 5 with part 85 / 40 = 2 of class 6, its first third.
        const size_t c = size_t(g % TBaseGeneree::NombreClasses);
        const size_t autre = (c + 1) % TBaseGeneree::NombreClasses;
        ABase.XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, r.Groupes.back(), r.Classes[c], Classe});
        ABase.XiRelationGroupeComposante->Creer(TypeRelationGroupeComposante{
            0, r.Groupes.back(),
            r.PartiesDeClasse[autre][size_t(g / TBaseGeneree::NombreClasses) % 5], PartieDivision});
    }

    // The seed is fixed and the standard defines this generator's sequence, so every run gives the
    // same school. Pupils draw before courses, so the course count leaves them unchanged, and a
    // smaller count gives the first courses of a larger one. Adding or moving a draw changes
    // everything drawn after it.
    std::mt19937 alea(11);
    const auto lier = [&](uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                          TDateTime ADebut, TDateTime AFin) {
        ABase.XiRelationRessourceEleve->Creer(
            TypeRelationRessourceEleve{0, AGenre, ARessource, AEleve, ADebut, AFin});
    };
    for (int e = 0; e < TBaseGeneree::NombreEleves; ++e) {
        const uint32_t eleve = ABase.CreerEleve(QStringLiteral("E%1").arg(e));
        r.Eleves.push_back(eleve);
        const size_t c = size_t(e % TBaseGeneree::NombreClasses);
        const size_t c2 = (c + 1) % TBaseGeneree::NombreClasses;
        const bool change = alea() % 20 == 0;
        // The first period stops the day before the change, so a pupil is never in both classes on
        // one day.
        const TDateTime finPremiere = change ? r.Changement - 1 : r.Fin;
        const std::vector<uint32_t> &parties = r.PartiesDeClasse[c];
        lier(eleve, Classe, r.Classes[c], r.Debut, finPremiere);
        // Dividing by the number of classes gives the pupil's rank in the class, which spreads
        // classmates over the parts. Pupil 205 is in class 5 with rank 5, hence half 1 and third 5
        // % 3 = 2, at index 4.
        lier(eleve, PartieDivision, parties[size_t(e / TBaseGeneree::NombreClasses) % 2], r.Debut,
             finPremiere);
        lier(eleve, PartieDivision, parties[2 + size_t(e / TBaseGeneree::NombreClasses) % 3],
             r.Debut, finPremiere);
        if (change) {
            lier(eleve, Classe, r.Classes[c2], r.Changement, r.Fin);
            // A pupil who moves gets the new class and one of its halves, and no link to a third
            // there.
            lier(eleve, PartieDivision, r.PartiesDeClasse[c2][size_t(e) % 2], r.Changement, r.Fin);
        }
    }

    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("M");
    const uint32_t matiere = ABase.XiMatiere->Creer(m);
    const uint32_t placesParCycle = ABase.ParametresGrille->GetPlacesParCycle();
    const auto lierCours = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationCoursRessource l;
        ABase.XiRelationCoursRessource->ValeursParDefautDe(l);
        l.NumeroCours = ACours;
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.DomaineRelation = DomainePlein;
        ABase.XiRelationCoursRessource->Creer(l);
    };
    for (int i = 0; i < ANombreCours; ++i) {
        TypeCours c;
        ABase.XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.Place = alea() % placesParCycle;
        c.Etat = Pose;
        c.DomaineCours = DomainePlein;
        c.NumeroMatiere = matiere;
        const uint32_t cours = ABase.XiCours->Creer(c);
        r.Cours.push_back(cours);
        // Place, teacher and room are drawn independently with no check for clashes, so two
        // courses may share a teacher or a room at the same place.
        lierCours(cours, Professeur, r.Professeurs[alea() % r.Professeurs.size()]);
        // One course in six in a room group.
        if (i % 6 == 0)
            lierCours(cours, Salle, r.GroupesSalles[alea() % r.GroupesSalles.size()]);
        else
            lierCours(cours, Salle, r.Salles[alea() % r.Salles.size()]);
        const size_t classe = alea() % r.Classes.size();
        // Of every five courses two take a whole class, two a part and one a group, which makes
        // 600, 600 and 300 of 1,500. Five and six share no factor, so each kind of audience also
        // meets the room groups.
        switch (i % 5) {
        case 0:
        case 1: lierCours(cours, Classe, r.Classes[classe]); break;
        case 4: lierCours(cours, Groupe, r.Groupes[alea() % r.Groupes.size()]); break;
        // The remainder by 5 covers the two halves and three thirds of the drawn class.
        default: lierCours(cours, PartieDivision, r.PartiesDeClasse[classe][alea() % 5]);
        }
    }
    return r;
}
