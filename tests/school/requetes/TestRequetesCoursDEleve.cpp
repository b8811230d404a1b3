#include "school/requetes/RequetesCoursDEleve.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/classes/OrigineCreationSite.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/DomainePar.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/DateEffet.h"
#include "school/types/GAEV.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {
using G_ = TypeGenreRessource;

// Qt compares two empty lists through a null pointer: compared as vectors instead.
std::vector<uint32_t> V(const TCardinalDynArray &A) { return {A.begin(), A.end()}; }
const TypeEnsembleStatut Normaux{EnseignementNormal};
const TypeEtatsCours TousEtats{EnEchec, Impose, Pose, APoser};

// The small school of the pupil queries, with courses of one or two places on Monday and
// Tuesday of its three weeks.
struct TCoursDEleveEssai : TElevesEssai {
    TRequetesCoursDEleve &R = *Base->RequetesCoursDEleve;

    uint32_t Cours(std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                   uint32_t APlace = 2, TypeDomaine ASemaines = Semaines(1, 3),
                   TypeEtatCours AEtat = Pose, uint32_t ADuree = 1) {
        const uint32_t c = CreerCours(*Base, ASemaines, [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = AEtat;
            r.DomaineCours = ASemaines;
        });
        for (const TypeGenreRessourceEtNumero &g : ARessources)
            LierAuCours(*Base, c, g.Genre, g.Numero);
        return c;
    }
    TCardinalDynArray CoursEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
        TCardinalDynArray r{99};
        R.CoursDEleveEntreDates(r, AEleve, ADebut, AFin, Normaux, {}, TousEtats,
                                GAEV_SansImportance);
        return r;
    }
    TCardinalDynArray ElevesEntre(uint32_t ACours, TDateTime ADebut, TDateTime AFin,
                                  bool AAvecPresences = false) const {
        TCardinalDynArray r{99};
        R.ElevesDuCoursEntreDates(r, ACours, ADebut, AFin, GAEV_SansImportance, AAvecPresences);
        return r;
    }
    // The year place of a weekly place in a week.
    int32_t PlaceAnnuelle(int32_t APlace, int32_t ASemaine) {
        return Base->RequetesPlaces->PlaceAnnuelleDePlace(APlace, ASemaine);
    }
    uint32_t Presence(uint32_t AEleve, uint32_t ACours, int32_t ADebut, int32_t AFin) {
        TypePresenceEleve r{};
        r.NumeroEleve = AEleve;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.GenreIndividu = GIA_Professeur;
        r.NumeroIndividu = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"P"_s, u"Q"_s));
        r.NumeroMatiere = Base->XiMatiere->NumeroMatiereVide();
        r.NumeroCours = ACours;
        return Base->XiPresenceEleve->Creer(r);
    }
};
} // namespace

// Bruno leaves 6A for 6B after week 1.
TEST_F(TCoursDEleveEssai, CoursEntreDatesQuandLaClasseChange) {
    const uint32_t deA = Cours({{G_::Classe, A}});
    const uint32_t deB = Cours({{G_::Classe, B}}, 12);
    const uint32_t deBNonPlace = Cours({{G_::Classe, B}}, 0, Semaines(1, 3), EnEchec);
    const uint32_t deASemaine3 = Cours({{G_::Classe, A}}, 14, Semaines(3, 3));
    const uint32_t deA2 = Cours({{G_::PartieDivision, A2}}, 15);
    const struct {
        TDateTime debut, fin;
        TCardinalDynArray attendu;
    } cas[] = {
        {Debut, Fin, {deA, deB, deBNonPlace, deA2}},
        // Week 1: only 6A, and 6A's course of week 3 is not met.
        {Debut, J(2018, 9, 7), {deA, deA2}},
        // Week 3: he is in 6B; 6A's courses are not candidates.
        {J(2018, 9, 17), Fin, {deB, deBNonPlace}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(V(CoursEntre(Bruno, c.debut, c.fin)), V(c.attendu)) << c.debut;
    // Anne attends 6A's week-3 course; the states asked filter.
    EXPECT_EQ(CoursEntre(Anne, J(2018, 9, 17), Fin), TCardinalDynArray({deA, deASemaine3}));
    TCardinalDynArray places;
    R.CoursPlacesDEleveEntreDates(places, Bruno, Debut, Fin, Normaux, {}, GAEV_SansImportance);
    EXPECT_EQ(places, TCardinalDynArray({deA, deB, deA2}));
    R.CoursDEleveSurDomaine(places, Bruno, Semaines(3, 3), Normaux, {}, TousEtats,
                            GAEV_SansImportance);
    EXPECT_EQ(places, TCardinalDynArray({deB, deBNonPlace}));

    EXPECT_TRUE(R.EleveDansCoursSemaine(Bruno, deA, 1, GAEV_SansImportance));
    EXPECT_FALSE(R.EleveDansCoursSemaine(Bruno, deA, 2, GAEV_SansImportance));
    EXPECT_TRUE(R.EleveDansCoursSurDomaine(Bruno, deB, Semaines(1, 3), GAEV_SansImportance));
    EXPECT_FALSE(R.EleveDansCoursSurDomaine(Bruno, deB, Semaines(1, 1), GAEV_SansImportance));
}

// A pupil reaches a group's course through a part of the group, not through a class: he
// attends it, but groups bring no candidates.
TEST_F(TCoursDEleveEssai, CoursDeGroupeSansClasse) {
    Lier(Emma, G_::PartieDivision, B1, Debut, Fin);
    const uint32_t deG = Cours({{G_::Groupe, G}});
    EXPECT_TRUE(R.EleveDansCoursALaDate(Emma, deG, J(2018, 9, 10), GAEV_SansImportance));
    EXPECT_FALSE(R.EleveDansCoursALaDate(David, deG, J(2018, 9, 10), GAEV_SansImportance));
    EXPECT_TRUE(CoursEntre(Emma, Debut, Fin).isEmpty());
}

TEST_F(TCoursDEleveEssai, SemainesEtCoursALaPlace) {
    const uint32_t deA = Cours({{G_::Classe, A}}, 2, Semaines(1, 3), Pose, 2);
    const int32_t lundi2 = PlaceAnnuelle(2, 2);
    TypeDomaine semaines;
    const struct {
        int32_t p1, p2;
        TypeDomaine attendu;
    } cas[] = {
        {PlaceAnnuelle(0, 1), PlaceAnnuelle(49, 3), Semaines(1, 3)},
        // One day: only the course's places between p1 and p2 count.
        {lundi2 + 1, lundi2 + 5, Semaines(2, 2)},
        {lundi2 + 2, lundi2 + 5, {}},
        {lundi2 - 2, lundi2 - 1, {}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.SemainesDuCoursPourEleve(Anne, deA, c.p1, c.p2, {}, false, GAEV_SansImportance,
                                             semaines),
                  !c.attendu.EstVide())
            << c.p1;
        EXPECT_EQ(semaines, c.attendu) << c.p1;
    }
    // Bruno is in 6A in week 1 only: the attendance check keeps that week.
    R.SemainesDuCoursPourEleve(Bruno, deA, PlaceAnnuelle(0, 1), PlaceAnnuelle(49, 3), {}, true,
                               GAEV_SansImportance, semaines);
    EXPECT_EQ(semaines, Semaines(1, 1));

    EXPECT_EQ(R.CoursDeLEleveALaPlace(Anne, lundi2 + 1), deA);
    EXPECT_EQ(R.CoursDeLEleveALaPlace(Anne, lundi2 + 2), 0u);
    EXPECT_EQ(R.CoursDeLEleveALaPlace(Bruno, lundi2), 0u);
    TCardinalDynArray cours;
    R.CoursDElevePendantPlages(cours, Anne, lundi2, lundi2, {}, Normaux, {}, GAEV_SansImportance);
    EXPECT_EQ(cours, TCardinalDynArray({deA}));
}

// A presence row adds another class's course with the row's weeks.
TEST_F(TCoursDEleveEssai, Presences) {
    const uint32_t deB = Cours({{G_::Classe, B}}, 12);
    const int32_t p = PlaceAnnuelle(12, 2);
    const uint32_t ligne = Presence(Anne, deB, p, p);
    MappingCardinalDomaine m;
    R.CoursEtSemainesDElevePendantPlages(m, Anne, PlaceAnnuelle(0, 1), PlaceAnnuelle(49, 3),
                                         Normaux, {}, GAEV_SansImportance, false);
    EXPECT_FALSE(m.HasKey(deB));
    R.CoursEtSemainesDElevePendantPlages(m, Anne, PlaceAnnuelle(0, 1), PlaceAnnuelle(49, 3),
                                         Normaux, {}, GAEV_SansImportance, true);
    EXPECT_EQ(m.GetValue(deB), Semaines(2, 2));

    EXPECT_EQ(ElevesEntre(deB, Debut, Fin), TCardinalDynArray({Bruno, Chloe, David}));
    EXPECT_EQ(ElevesEntre(deB, Debut, Fin, true), TCardinalDynArray({Anne, Bruno, Chloe, David}));
    EXPECT_EQ(ElevesEntre(deB, J(2018, 9, 17), Fin, true), TCardinalDynArray({Bruno, Chloe}));

    TCardinalDynArray lignes{99};
    R.PresencesDeLEleveSurDomaine(lignes, Anne, Semaines(2, 3));
    EXPECT_EQ(lignes, TCardinalDynArray({ligne}));
    R.PresencesDeLEleveSurDomaine(lignes, Anne, Semaines(3, 3));
    EXPECT_TRUE(lignes.isEmpty());
}

TEST_F(TCoursDEleveEssai, ElevesDuCours) {
    const uint32_t deA = Cours({{G_::Classe, A}});
    EXPECT_EQ(ElevesEntre(deA, Debut, Fin), TCardinalDynArray({Anne, Bruno, David}));
    EXPECT_EQ(ElevesEntre(deA, J(2018, 9, 10), J(2018, 9, 14)), TCardinalDynArray({Anne}));

    // A part of a course that holds only the whole class: its class's pupils with the class.
    // The pupils are those of the resource at the reference date.
    const TDateTime semaine1 = J(2018, 9, 5), semaine3 = J(2018, 9, 19);
    const struct {
        G_ genre;
        uint32_t numero;
        bool avecParties, avecClasse;
        TDateTime date;
        TCardinalDynArray attendu;
    } cas[] = {
        {G_::PartieDivision, A1, false, true, semaine1, {Anne, Bruno}},
        {G_::PartieDivision, A1, false, false, semaine1, {}},
        {G_::Classe, A, false, false, semaine1, {Anne, Bruno}},
        {G_::Classe, A, true, false, semaine3, {Anne, David}},
        {G_::Groupe, G, false, false, semaine1, {Anne, Bruno}},
        {G_::Salle, 1, true, true, semaine1, {}},
    };
    for (const auto &c : cas) {
        TCardinalDynArray eleves{99};
        R.ElevesDuCoursDansRessource(eleves, deA, c.genre, c.numero, c.avecParties, c.avecClasse,
                                     GAEV_SansImportance, Semaines(1, 3), c.date);
        EXPECT_EQ(V(eleves), V(c.attendu)) << int(c.genre) << " " << c.numero << c.avecClasse;
    }
}

// Anne is in 6A and A1 all year; a course holding both meets her twice at once.
TEST_F(TCoursDEleveEssai, RessourcesEtChevauchement) {
    const uint32_t deAA1 = Cours({{G_::Classe, A}, {G_::PartieDivision, A1}});
    TDomaineParRessource ressources;
    bool chevauchement = false;
    EXPECT_FALSE(R.RessourcesDEleveDansCours(deAA1, Anne, Semaines(1, 3), GAEV_SansImportance,
                                             ressources, chevauchement));
    EXPECT_TRUE(chevauchement);
    EXPECT_TRUE(ressources.isEmpty());
    TypeEnsemblesRessources ensembles;
    EXPECT_TRUE(R.EnsemblesRessourcesDEleveDansCours(
        TypeDateEffet::MakeAnnuel, deAA1, Anne, Semaines(1, 3), ensembles, GAEV_SansImportance));
    EXPECT_EQ(ensembles[G_::Classe].Items(), TCardinalDynArray({A}));
    EXPECT_EQ(ensembles[G_::PartieDivision].Items(), TCardinalDynArray({A1}));

    // Bruno is in 6A and A2 in week 1: the course holds only his class.
    EXPECT_TRUE(R.RessourcesDEleveDansCours(deAA1, Bruno, Semaines(1, 3), GAEV_SansImportance,
                                            ressources, chevauchement));
    EXPECT_FALSE(chevauchement);
    EXPECT_EQ(ressources.value({G_::Classe, A}), Semaines(1, 1));
    EXPECT_EQ(ressources.size(), 1);

    // In a Gaev part as well: removed, it never overlaps.
    const uint32_t soutien = CreerPartition(A, GADorvaneGAEV, true);
    const uint32_t s1 = CreerPartie(A, soutien, u"S1"_s);
    Lier(Bruno, G_::PartieDivision, s1, Debut, Fin);
    const uint32_t deAS1 = Cours({{G_::Classe, A}, {G_::PartieDivision, s1}});
    EXPECT_FALSE(R.RessourcesDEleveDansCours(deAS1, Bruno, Semaines(1, 3), GAEV_SansImportance,
                                             ressources, chevauchement));
    EXPECT_TRUE(R.RessourcesDEleveDansCours(deAS1, Bruno, Semaines(1, 3), GAEV_Enlever, ressources,
                                            chevauchement));
    EXPECT_FALSE(chevauchement);
}

TEST_F(TCoursDEleveEssai, DureeDansSesCours) {
    const uint32_t deAA1 =
        Cours({{G_::Classe, A}, {G_::PartieDivision, A1}}, 2, Semaines(1, 3), Pose, 2);
    Cours({{G_::PartieDivision, A1}}, 14);
    const double place = Base->ParametresGrille->DureeDePlaces(1);
    const TypeGenreRessourceEtNumero classeA[] = {{G_::Classe, A}};
    const uint32_t aDetailler[] = {A};
    // With 6A detailed, its part's course counts too and the shared one once a week.
    EXPECT_DOUBLE_EQ(
        R.DureeEleveDansSesCours(Anne, classeA, aDetailler, Semaines(1, 3), Normaux, {}, {}),
        9 * place);
    EXPECT_DOUBLE_EQ(R.DureeEleveDansSesCours(Anne, classeA, {}, Semaines(1, 3), Normaux, {}, {}),
                     6 * place);
    // Bruno is in 6A in week 1 only; Emma never.
    TDomaineParCardinal semaines;
    EXPECT_DOUBLE_EQ(R.DureeEleveDansCoursDeRessource(Bruno, G_::Classe, A, Semaines(1, 3), Normaux,
                                                      {}, {}, semaines),
                     2 * place);
    EXPECT_EQ(semaines.GetDomaine(deAA1), Semaines(1, 1));
    EXPECT_DOUBLE_EQ(R.DureeEleveDansCoursDeRessource(Emma, G_::Classe, A, Semaines(1, 3), Normaux,
                                                      {}, {}, semaines),
                     0);
    // A public holiday on the Monday of week 2: not held for that cause.
    Ferie(J(2018, 9, 10), J(2018, 9, 10));
    TDomaineParCardinal autres;
    EXPECT_DOUBLE_EQ(R.DureeEleveDansCoursDeRessource(Anne, G_::Classe, A, Semaines(1, 3), Normaux,
                                                      {}, TypeCausesAnnulationCours{cacJourFerie},
                                                      autres),
                     4 * place);
    EXPECT_EQ(autres.GetDomaine(deAA1), (Semaines(1, 1) + Semaines(3, 3)));
}

// The course's values reach a pupil through his class; a pupil attached only by a presence
// row gets the course's subject with the presences.
TEST_F(TCoursDEleveEssai, ValeursPourEleve) {
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"HG"_s;
    const uint32_t hg = Base->XiMatiere->Creer(m);
    const uint32_t deB = Cours({{G_::Classe, B}}, 12);
    TypeCours r = *Base->XiCours->Get(deB);
    r.NumeroMatiere = hg;
    Base->XiCours->Modifier(deB, r);
    EXPECT_EQ(R.MatiereDuCoursPourEleve(deB, Chloe, Semaines(1, 3), GAEV_SansImportance, false),
              hg);
    EXPECT_EQ(R.PonderationDuCoursPourEleve(deB, Chloe, Semaines(1, 3), GAEV_SansImportance),
              r.NumeroPonderation);
    EXPECT_EQ(R.MatiereDuCoursPourEleve(deB, Anne, Semaines(1, 3), GAEV_SansImportance, false), 0u);
    Presence(Anne, deB, PlaceAnnuelle(12, 2), PlaceAnnuelle(12, 2));
    EXPECT_EQ(R.MatiereDuCoursPourEleve(deB, Anne, Semaines(1, 3), GAEV_SansImportance, true), hg);
    EXPECT_EQ(R.MatiereDuCoursPourEleve(deB, Anne, Semaines(3, 3), GAEV_SansImportance, true), 0u);
    EXPECT_EQ(R.MatiereDuCoursPourEleve(999, Anne, Semaines(1, 3), GAEV_SansImportance, true), 0u);
}

// 6A's Monday course replaced in week 2 by a course of its own: at that place in week 2 the
// replacement is answered, though the normal course, cancelled there, comes first by number.
TEST_F(TCoursDEleveEssai, RemplacementALaPlace) {
    const uint32_t normal = Cours({{G_::Classe, A}}, 2, Semaines(1, 3));
    const uint32_t remplacement = Cours({{G_::Classe, A}}, 2, Semaines(2, 2));
    TypeCours r = *Base->XiCours->Get(remplacement);
    r.StatutCours = EnseignementRemplacement;
    Base->XiCours->Modifier(remplacement, r);
    TypeRelationCoursSubstitut rel;
    Base->XiRelationCoursSubstitut->ValeursParDefautDe(rel);
    rel.NumeroCoursNormal = normal;
    rel.NumeroCoursSubstitut = remplacement;
    rel.Domaine = Semaines(2, 2);
    Base->XiRelationCoursSubstitut->Creer(rel);
    ASSERT_LT(normal, remplacement);

    const struct {
        uint32_t eleve;
        int32_t semaine;
        uint32_t attendu;
    } cas[] = {
        {Anne, 1, normal},
        {Anne, 2, remplacement},
        {Anne, 3, normal},
        // Bruno is in 6B from week 2.
        {Bruno, 1, normal},
        {Bruno, 2, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.CoursDeLEleveALaPlace(c.eleve, PlaceAnnuelle(2, c.semaine)), c.attendu)
            << c.semaine;
}

// Anne attends a course through 6A and through A1. Each resource's site is the course's, or
// that of one of its rooms in the resource's weeks: when they differ, the course's own site,
// or else that of its lowest-numbered room with one, decides.
TEST_F(TCoursDEleveEssai, SiteSelonLesRessources) {
    const auto site = [&](const QString &ANom) {
        return Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, ANom, {}});
    };
    const uint32_t nord = site(u"Nord"_s), sud = site(u"Sud"_s), est = site(u"Est"_s);
    const auto salle = [&](const QString &ANom, uint32_t ASite) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, ASite, false, {}, 0});
    };
    const uint32_t salleNord = salle(u"N1"_s, nord), salleSud = salle(u"S1"_s, sud);
    const uint32_t sansSite = salle(u"X1"_s, 0);
    // The class in week 1 with the northern room, the part in weeks 2-3 with the southern one.
    const auto cours = [&](uint32_t ASalle1, uint32_t ASalle23, uint32_t ASiteDuCours) {
        const uint32_t c = Cours({});
        LierAuCours(*Base, c, G_::Classe, A, Semaines(1, 1));
        LierAuCours(*Base, c, G_::PartieDivision, A1, Semaines(2, 3));
        LierAuCours(*Base, c, G_::Salle, ASalle1, Semaines(1, 1));
        LierAuCours(*Base, c, G_::Salle, ASalle23, Semaines(2, 3));
        TypeCours r = *Base->XiCours->Get(c);
        r.NumeroSite = ASiteDuCours;
        Base->XiCours->Modifier(c, r);
        return c;
    };
    const struct {
        uint32_t cours;
        TypeDomaine semaines;
        uint32_t attendu;
    } cas[] = {
        {cours(salleNord, salleNord, 0), Semaines(1, 3), nord},
        {cours(salleNord, salleSud, 0), Semaines(1, 1), nord},
        {cours(salleNord, salleSud, 0), Semaines(2, 3), sud},
        {cours(salleNord, salleSud, 0), Semaines(1, 3), nord},
        {cours(salleSud, salleNord, 0), Semaines(1, 3), nord},
        // The room without a site is passed over.
        {cours(sansSite, salleSud, 0), Semaines(1, 3), sud},
        {cours(sansSite, sansSite, 0), Semaines(1, 3), 0},
        {cours(salleNord, salleSud, est), Semaines(1, 3), est},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.SiteDuCoursPourEleve(c.cours, Anne, c.semaines, GAEV_SansImportance), c.attendu)
            << c.cours;
    EXPECT_EQ(R.SiteDuCoursPourEleve(cas[1].cours, Emma, Semaines(1, 3), GAEV_SansImportance), 0u);
    EXPECT_EQ(R.SiteDuCoursPourEleve(999, Anne, Semaines(1, 3), GAEV_SansImportance), 0u);
}

// The hours a week over the domain. A pupil there all year has every week of the course
// counted, those after the year too; the weeks counted are kept so that a course counts once.
TEST_F(TCoursDEleveEssai, DureePondereeSurLAnnee) {
    const uint32_t deA = Cours({{G_::Classe, A}}, 2, Semaines(1, 3), Pose, 2);
    const double heures = Base->ParametresGrille->DureeDePlaces(2) * 24;
    constexpr uint32_t propre = TRequetesCoursDeRessource::AlternanceDuCoursPourRessource;
    const struct {
        uint32_t eleve;
        TypeDomaine domaine;
        double attendu;
        TypeDomaine comptees;
    } cas[] = {
        {Anne, Semaines(1, 3), heures, DomainePlein},
        {Anne, Semaines(2, 3), heures, Semaines(2, 3)},
        {Bruno, Semaines(1, 3), heures / 3, Semaines(1, 1)},
        {Emma, Semaines(1, 3), 0, {}},
    };
    for (const auto &c : cas) {
        TDomaineParCardinal semaines;
        EXPECT_DOUBLE_EQ(R.DureePondereeEleveDansCoursDeRessource(c.eleve, G_::Classe, A, c.domaine,
                                                                  {}, semaines, propre),
                         c.attendu)
            << c.eleve;
        EXPECT_EQ(semaines.GetDomaine(deA), c.comptees) << c.eleve;
        // Counted already.
        EXPECT_DOUBLE_EQ(R.DureePondereeEleveDansCoursDeRessource(c.eleve, G_::Classe, A, c.domaine,
                                                                  {}, semaines, propre),
                         0)
            << c.eleve;
    }
}
