#pragma once

// The school of 30 courses the solver is proved on, in the school tables alone: a hand-made
// school that comes with a complete timetable of its own, and a plain check of a timetable
// over the rows. The calculation's tests place it on their fake course service; the services'
// tests (tests/services/resolution) place it through the real services.

#include "school/BaseEcoleEssai.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/transactions/TransactionBase.h"

#include "core/dates/Calendrier.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

// No two placed courses share a resource on a week at a place, read from the rows alone: a
// class stands for itself and each of its parts, a part for itself, a group for its
// components, a room for itself; a room group takes one of its rooms, so at any week and place
// its courses and its rooms taken directly never outnumber its rooms. A child stands at its
// father's place plus its own and is placed when its father is; a father's own relations
// (its children's resources) are left to its children.
inline bool SansRessourcePartagee(TBaseViVur &ABase) {
    using enum TypeGenreRessource;
    using TypeJeton = std::pair<int, uint32_t>;
    std::map<uint32_t, std::vector<TypeJeton>> jetonsDeClasse;
    for (uint32_t p : ABase.XiPartieDeClasse->TousLesNumeros())
        jetonsDeClasse[ABase.XiPartieDeClasse->GetExistant(p).NumeroClasse].emplace_back(
            int(PartieDivision), p);
    std::map<uint32_t, std::vector<uint32_t>> sallesDuGroupe;
    std::map<uint32_t, uint32_t> groupeDeSalle;
    for (uint32_t r : ABase.XiRelationSalles->TousLesNumeros()) {
        const TypeRelationSalles l = ABase.XiRelationSalles->GetExistant(r);
        sallesDuGroupe[l.NumeroGroupe].push_back(l.NumeroSalle);
        groupeDeSalle[l.NumeroSalle] = l.NumeroGroupe;
    }
    const std::function<void(TypeGenreRessource, uint32_t, std::vector<TypeJeton> &)> jetons =
        [&](TypeGenreRessource AGenre, uint32_t ANumero, std::vector<TypeJeton> &AJetons) {
            AJetons.emplace_back(int(AGenre), ANumero);
            if (AGenre == Classe)
                for (const TypeJeton &j : jetonsDeClasse[ANumero]) AJetons.push_back(j);
            if (AGenre == Groupe)
                for (uint32_t r : ABase.XiRelationGroupeComposante->TousLesNumeros()) {
                    const TypeRelationGroupeComposante l =
                        ABase.XiRelationGroupeComposante->GetExistant(r);
                    if (l.NumeroGroupe == ANumero)
                        jetons(l.GenreComposante, l.NumeroComposante, AJetons);
                }
        };
    // Per course, what it takes on which weeks; a course that names a group and its
    // components (as the course services make it) takes them once.
    std::map<uint32_t, std::map<TypeJeton, TypeDomaine>> parCours;
    std::map<uint32_t, std::map<uint32_t, TypeDomaine>> groupesDeSallesParCours;
    for (uint32_t rel : ABase.XiRelationCoursRessource->TousLesNumeros()) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        // A father's resources are its children's, read at their own places.
        if (ABase.XiCours->GetExistant(r.NumeroCours).Parente == TypeParenteCours::CoursPere)
            continue;
        if (r.GenreRessource == Salle && sallesDuGroupe.contains(r.NumeroRessource)) {
            groupesDeSallesParCours[r.NumeroCours][r.NumeroRessource].AjouterDomaine(
                r.DomaineRelation);
            continue;
        }
        std::vector<TypeJeton> js;
        jetons(r.GenreRessource, r.NumeroRessource, js);
        for (const TypeJeton &j : js) parCours[r.NumeroCours][j].AjouterDomaine(r.DomaineRelation);
    }
    std::set<std::tuple<int, uint32_t, uint32_t, uint32_t>> pris;
    // (room group, week, place) -> its courses, and its rooms taken directly.
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::pair<uint32_t, std::set<uint32_t>>>
        groupes;
    for (uint32_t n : ABase.XiCours->TousLesNumeros()) {
        const TypeCours c = ABase.XiCours->GetExistant(n);
        const TypeEtatCours etat = c.Parente == TypeParenteCours::CoursFils
                                       ? ABase.XiCours->GetExistant(c.NumeroCoursPere).Etat
                                       : c.Etat;
        if (etat != Pose && etat != Impose) continue;
        const uint32_t debut = ABase.XiCours->GetPlace(n);
        for (uint32_t semaine = 1; semaine <= 62; ++semaine) {
            if (!c.DomaineCours.Contient(semaine)) continue;
            for (uint32_t p = debut; p < debut + c.Duree; ++p) {
                for (const auto &[j, domaine] : parCours[n]) {
                    if (!domaine.Contient(semaine)) continue;
                    if (!pris.emplace(j.first, j.second, semaine, p).second) return false;
                    if (j.first == int(Salle) && groupeDeSalle.contains(j.second))
                        groupes[{groupeDeSalle[j.second], semaine, p}].second.insert(j.second);
                }
                for (const auto &[g, domaine] : groupesDeSallesParCours[n])
                    if (domaine.Contient(semaine)) ++groupes[{g, semaine, p}].first;
            }
        }
    }
    for (const auto &[cle, occupation] : groupes)
        if (occupation.first + occupation.second.size() > sallesDuGroupe[std::get<0>(cle)].size())
            return false;
    return true;
}

// The school's rows on a base: what a run places and the hand-made timetable.
struct TEcoleTrenteCours {
    using enum TypeGenreRessource;

    explicit TEcoleTrenteCours(TBaseEcoleEssai &ABase) : Base(&ABase) {}

    TBaseEcoleEssai *Base;
    TypeDomaine Annee;
    // The courses a run places (children are placed with their father), and every course.
    std::vector<uint32_t> AP, Tous;
    // The hand-made timetable: course -> place (a child's relative to its father).
    std::map<uint32_t, uint32_t> PlacesFaites;
    uint32_t Pere = 0;

    void Construire(const std::function<void()> &AConstruire) {
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        AConstruire();
        tr->Commit();
    }

    // The year from ADebut (a Monday) over ASemaines weeks, weeks A the odd ones, B the even.
    void Semaines(TDateTime ADebut, uint32_t ASemaines) {
        Base->ParametresAnnee->SetPremiereDate(ADebut);
        Base->ParametresAnnee->SetDerniereDate(ADebut + 7 * ASemaines - 3);
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
        Annee = Base->RequetesDomaines->DomaineAnnee();
        TypeDomaine a, b;
        for (uint32_t w = 1; w <= 62; ++w)
            if (Annee.Contient(w)) (w % 2 ? a : b).AjouterCycle(w);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Annee);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
    }
    TypeDomaine SemainesDe(TypeGenrePeriode APeriode) const {
        TypeDomaine r;
        for (uint32_t w = 1; w <= 62; ++w)
            if (Annee.Contient(w) && (APeriode == TypeGenrePeriode::SemaineAB ||
                                      (w % 2 == 1) == (APeriode == TypeGenrePeriode::SemaineA)))
                r.AjouterCycle(w);
        return r;
    }

    uint32_t Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationCoursRessource r;
        Base->XiRelationCoursRessource->ValeursParDefautDe(r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = DomainePlein;
        return Base->XiRelationCoursRessource->Creer(r);
    }
    void Indisponible(TypeGenreArticleDispo AGenre, uint32_t AArticle, uint32_t ADebut,
                      uint32_t AFin, TypeGenreDisponibilite ADispo) {
        TypeDisponibilite d{};
        d.GenreArticle = AGenre;
        d.NumeroArticle = AArticle;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.GenreDisponibilite = ADispo;
        d.DomaineDisponibilite = DomainePlein;
        Base->XiDisponibilite->Creer(d);
    }

    // The hand-made school on a grid of 5 days of 4 places (place = 4 × day + slot), 4 weeks
    // from Monday 6 September 2021, one calendar of two periods; each course stands at its
    // place of the timetable below, which keeps every rule of the school:
    // - T1 is hard-unavailable on day 0, room R3 on places 16 and 17, class C2 soft-unavailable
    //   on place 19; T2 teaches at most 2 places a day (the relaxable rule);
    // - class C1 has at most one place of MAT a day; class C2 never has MAT and FRA on one day;
    // - rooms R1 and R2 form the room group GS; group G is the halves C1a and C2a;
    // - one course of English on weeks A, one of history on weeks B; a father at place 8 whose
    //   two children share its place, one per half of C2.
    void RemplirEcoleEssai() {
        Construire([&] {
            Base->ParametresGrille->SetPlacesParSequence(1);
            Base->ParametresGrille->SetSequencesParJour(4);
            for (int32_t i = 0; i < 7; ++i) Base->ParametresGrille->SetJoursOuvres(i, i < 5);
            Semaines(TMethodesCalendrier::EncoderDate(2021, 9, 6), 4);

            TypeCalendrier cal{0, QStringLiteral("Annuel"), {}, 1};
            const uint32_t calendrier = Base->XiCalendrier->Creer(cal);
            for (const auto &[nom, premiere, derniere] :
                 {std::tuple{"T1", 1u, 2u}, std::tuple{"T2", 3u, 4u}}) {
                TypePeriodeCalendrier p;
                Base->XiPeriodeCalendrier->ValeursParDefautDe(p);
                p.Libelle = p.Abreviation = QString::fromLatin1(nom);
                TypeDomaine d;
                for (uint32_t w = premiere; w <= derniere; ++w) d.AjouterCycle(w);
                p.DomainePeriode = d;
                const uint32_t periode = Base->XiPeriodeCalendrier->Creer(p);
                TypeRelationAlternancePeriodeCalendrierCalendrier l;
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->ValeursParDefautDe(l);
                l.NumeroPeriodeCalendrier = periode;
                l.NumeroCalendrier = calendrier;
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(l);
            }

            std::map<QString, uint32_t> matieres;
            for (const char *code : {"MAT", "FRA", "ANG", "HIS", "ART", "MUS", "PHY", "EPS"}) {
                TypeMatiere m;
                Base->XiMatiere->ValeursParDefautDe(m);
                m.Code = m.Libelle = QString::fromLatin1(code);
                matieres[m.Code] = Base->XiMatiere->Creer(m);
            }
            std::vector<uint32_t> profs;
            for (int i = 1; i <= 6; ++i)
                profs.push_back(Base->XiProfesseur->Creer(
                    Base->NouveauProfesseur(QStringLiteral("T%1").arg(i), QStringLiteral("Ana"))));
            {
                const uint32_t n = Base->XiProfesseur->GetExistant(profs[1]).NumeroContraintes;
                TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
                c.MaxHeuresParJour = 2;
                Base->XiContraintesProfesseur->Modifier(n, c);
            }
            std::vector<uint32_t> classes, parties;
            for (const char *nom : {"C1", "C2"}) {
                classes.push_back(Base->CreerClasse(QString::fromLatin1(nom)));
                TypePartition p;
                Base->XiPartition->ValeursParDefautDe(p);
                p.NumeroClasse = classes.back();
                p.Nom = QStringLiteral("Moitiés");
                const uint32_t partition = Base->XiPartition->Creer(p);
                for (const char *moitie : {"a", "b"}) {
                    TypePartieDeClasse partie;
                    Base->XiPartieDeClasse->ValeursParDefautDe(partie);
                    partie.NumeroClasse = classes.back();
                    partie.NumeroPartition = partition;
                    partie.Nom = QString::fromLatin1(nom) + QString::fromLatin1(moitie);
                    parties.push_back(Base->XiPartieDeClasse->Creer(partie));
                }
            }
            TypeGroupe g;
            Base->XiGroupe->ValeursParDefautDe(g);
            g.NomTav = g.NomDorvane = QStringLiteral("G");
            const uint32_t groupe = Base->XiGroupe->Creer(g);
            for (uint32_t partie : {parties[0], parties[2]})
                Base->XiRelationGroupeComposante->Creer(
                    TypeRelationGroupeComposante{0, groupe, partie, PartieDivision});
            std::vector<uint32_t> salles;
            for (const char *nom : {"R1", "R2", "R3", "R4"})
                salles.push_back(Base->XiSalle->Creer(
                    TypeSalle{0, QString::fromLatin1(nom), 1, 30, 0, false, {}, 0}));
            const uint32_t gs =
                Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("GS"), 2, 30, 0, false, {}, 0});
            for (int i = 0; i < 2; ++i)
                Base->XiRelationSalles->Creer(TypeRelationSalles{0, gs, salles[size_t(i)], 1});
            salles.push_back(gs);

            Indisponible(GA_Professeur, profs[0], 0, 3, GD_IndisponibiliteDure);
            Indisponible(GA_Salle, salles[2], 16, 17, GD_IndisponibiliteDure);
            Indisponible(GA_Classe, classes[1], 19, 19, GD_IndisponibiliteSouple);
            for (const auto &[classe, m1, m2, genre, max] :
                 {std::tuple{classes[0], "MAT", "MAT", MaxHJournee, 1u},
                  std::tuple{classes[1], "MAT", "FRA", MemeJournee, 0u},
                  std::tuple{classes[1], "FRA", "MAT", MemeJournee, 0u}}) {
                TypeContrainteMatiereClasse c{};
                Base->XiContrainteMatiereClasse->ValeursParDefautDe(c);
                c.NumeroClasse = classe;
                c.NumeroMatiere1 = matieres[QString::fromLatin1(m1)];
                c.NumeroMatiere2 = matieres[QString::fromLatin1(m2)];
                c.Incompatibilite = genre;
                c.MaxHeures = max;
                Base->XiContrainteMatiereClasse->Creer(c);
            }

            // Who: 'C' a class, 'Q' a part, 'G' the group; room -1 for none, 4 the room group.
            struct TypeLigneCours {
                const char *Matiere;
                int Prof;
                char Qui;
                int Numero;
                int Salle;
                TypeGenrePeriode Periode;
                uint32_t Place;
            };
            using enum TypeGenrePeriode;
            const TypeLigneCours lignes[] = {
                {"MAT", 0, 'C', 0, 2, SemaineAB, 4},   {"MAT", 0, 'C', 0, 2, SemaineAB, 8},
                {"MAT", 0, 'C', 0, 2, SemaineAB, 12},  {"MAT", 0, 'C', 1, 2, SemaineAB, 5},
                {"MAT", 0, 'C', 1, 2, SemaineAB, 9},   {"MAT", 0, 'C', 1, 2, SemaineAB, 13},
                {"FRA", 1, 'C', 0, 3, SemaineAB, 0},   {"FRA", 1, 'C', 0, 3, SemaineAB, 10},
                {"FRA", 1, 'C', 0, 3, SemaineAB, 16},  {"FRA", 1, 'C', 1, 3, SemaineAB, 1},
                {"FRA", 1, 'C', 1, 3, SemaineAB, 17},  {"ANG", 2, 'C', 0, 0, SemaineAB, 2},
                {"ANG", 2, 'C', 0, 0, SemaineAB, 6},   {"HIS", 3, 'C', 1, 1, SemaineAB, 2},
                {"HIS", 3, 'C', 1, 1, SemaineAB, 6},   {"ART", 3, 'C', 0, 3, SemaineAB, 3},
                {"ART", 3, 'C', 0, 3, SemaineAB, 14},  {"MUS", 2, 'C', 1, 2, SemaineAB, 3},
                {"MUS", 2, 'C', 1, 2, SemaineAB, 14},  {"PHY", 4, 'Q', 0, 4, SemaineAB, 7},
                {"PHY", 5, 'Q', 1, 4, SemaineAB, 7},   {"PHY", 4, 'Q', 2, 0, SemaineAB, 11},
                {"PHY", 5, 'Q', 3, 1, SemaineAB, 11},  {"EPS", 5, 'G', 0, -1, SemaineAB, 15},
                {"EPS", 5, 'G', 0, -1, SemaineAB, 18}, {"ANG", 2, 'C', 1, 0, SemaineA, 12},
                {"HIS", 3, 'C', 0, 1, SemaineB, 13},
            };
            const auto ressources = [&](uint32_t ACours, const TypeLigneCours &l) {
                Lier(ACours, Professeur, profs[size_t(l.Prof)]);
                if (l.Qui == 'C') Lier(ACours, Classe, classes[size_t(l.Numero)]);
                if (l.Qui == 'Q') Lier(ACours, PartieDivision, parties[size_t(l.Numero)]);
                if (l.Qui == 'G') {
                    Lier(ACours, Groupe, groupe);
                    // As the course services make it: the group's components too.
                    for (uint32_t partie : {parties[0], parties[2]})
                        Lier(ACours, PartieDivision, partie);
                }
                if (l.Salle >= 0) Lier(ACours, Salle, salles[size_t(l.Salle)]);
            };
            const auto cours = [&](const TypeLigneCours &l, TypeParenteCours AParente,
                                   uint32_t APere) {
                TypeCours c;
                Base->XiCours->ValeursParDefautDe(c);
                c.Duree = 1;
                c.NumeroMatiere = matieres[QString::fromLatin1(l.Matiere)];
                c.NumeroCalendrier = calendrier;
                c.DomainePotentiel = Annee;
                c.Periode = l.Periode;
                c.Parente = AParente;
                c.NumeroCoursPere = APere;
                c.Place = l.Place;
                c.Etat = Pose;
                c.DomaineCours = SemainesDe(l.Periode);
                const uint32_t n = Base->XiCours->Creer(c);
                PlacesFaites[n] = l.Place;
                Tous.push_back(n);
                return n;
            };
            for (const TypeLigneCours &l : lignes) {
                AP.push_back(cours(l, TypeParenteCours::CoursSimple, 0));
                ressources(AP.back(), l);
            }
            Pere = cours({"PHY", 0, 0, 0, 0, SemaineAB, 8}, TypeParenteCours::CoursPere, 0);
            AP.push_back(Pere);
            // As the course services make them, the father holds its children's resources.
            for (const TypeLigneCours &l : {TypeLigneCours{"PHY", 4, 'Q', 2, 0, SemaineAB, 0},
                                            TypeLigneCours{"PHY", 5, 'Q', 3, 1, SemaineAB, 0}}) {
                ressources(cours(l, TypeParenteCours::CoursFils, Pere), l);
                ressources(Pere, l);
            }
        });
    }

    // Every course unplaced, on the rows.
    void ToutDeposer() {
        Construire([&] {
            for (uint32_t n : Tous) {
                TypeCours c = Base->XiCours->GetExistant(n);
                if (c.Parente == TypeParenteCours::CoursFils) continue;
                c.Etat = APoser;
                c.DomaineCours = TypeDomaine();
                Base->XiCours->Modifier(n, c);
            }
        });
    }
};
