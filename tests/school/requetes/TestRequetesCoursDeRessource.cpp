#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/classes/Calendrier.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/types/DateEffet.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// The small school of the pupil queries: B1 is a part of 6B (B), in group G (6A and B1);
// the tests link it to B2 when they need a linked part.
struct TCoursDeRessourceEssai : TElevesEssai {
    TRequetesCoursDeRessource &R = *Base->RequetesCoursDeRessource;
    const TypeDateEffet Annee = TypeDateEffet::MakeAnnuel;
    const TypeEnsembleStatut Normaux{EnseignementNormal};

    uint32_t Cours(const std::function<void(TypeCours &)> &AModifier = {}) {
        return CreerCours(*Base, DomainePlein, AModifier);
    }
    uint32_t Pere() {
        return Cours([](TypeCours &ACours) { ACours.Parente = CoursPere; });
    }
    uint32_t Fils(uint32_t APere) {
        return Cours([&](TypeCours &ACours) {
            ACours.Parente = CoursFils;
            ACours.NumeroCoursPere = APere;
        });
    }
    uint32_t Lier(uint32_t ACours, GR AGenre, uint32_t ARessource,
                  TypeDomaine ADomaine = DomainePlein) {
        return LierAuCours(*Base, ACours, AGenre, ARessource, ADomaine);
    }
    uint32_t Professeur(int32_t AOccurrences = 1) {
        TypeProfesseur p = Base->NouveauProfesseur(
            u"Martin"_s + QString::number(Base->XiProfesseur->NombreArticles()), u"Paul"_s);
        p.NombreDOccurences = AOccurrences;
        return Base->XiProfesseur->Creer(p);
    }
    uint32_t Salle(const QString &ANom, int32_t ANombre = 1) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, ANombre, 0, 0, false, {}, 0});
    }
    void LierParties(uint32_t APartie1, uint32_t APartie2) {
        Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, APartie1, APartie2, false});
    }
    TypeEnsembleCardinal CoursDe(GR AGenre, uint32_t ANumero, bool ASansParents = false,
                                 bool ASansSous = false, TypeDomaine ADomaine = DomainePlein,
                                 TypeParentesCours AExclues = {}) {
        return R.CoursDeRessource(Annee, AGenre, ANumero, ADomaine, Normaux, AExclues, ASansParents,
                                  ASansSous);
    }
};

TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> ANumeros) {
    return TypeEnsembleCardinal(ANumeros);
}

} // namespace

// A part widens to its class and linked parts, never to its groups; a group to its
// components; each flag leaves out one side. Weeks, statuses and parentages filter.
TEST_F(TCoursDeRessourceEssai, CoursDeRessource) {
    LierParties(B1, B2);
    const uint32_t deB = Cours(), deB1 = Cours(), deB2 = Cours(), deG = Cours(), deA = Cours();
    Lier(deB, GR::Classe, B);
    Lier(deB1, GR::PartieDivision, B1);
    Lier(deB2, GR::PartieDivision, B2);
    Lier(deG, GR::Groupe, G);
    Lier(deA, GR::Classe, A);
    const uint32_t tard = Cours(), historique = Cours([](TypeCours &ACours) {
                                       ACours.StatutCours = EnseignementHistorique;
                                   });
    const uint32_t pere = Pere();
    Lier(tard, GR::PartieDivision, B1, Semaines(10, 12));
    Lier(historique, GR::PartieDivision, B1);
    Lier(pere, GR::PartieDivision, B1);

    const struct {
        GR genre;
        uint32_t numero;
        bool sansParents, sansSous;
        TypeParentesCours exclues;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {GR::PartieDivision, B1, false, false, {CoursPere}, Ensemble({deB, deB1, deB2})},
        {GR::PartieDivision, B1, true, false, {CoursPere}, Ensemble({deB1, deB2})},
        {GR::PartieDivision, B1, false, true, {CoursPere}, Ensemble({deB, deB1})},
        {GR::PartieDivision, B1, true, true, {}, Ensemble({deB1, pere})},
        {GR::Groupe, G, false, false, {CoursPere}, Ensemble({deB1, deG, deA})},
        {GR::Groupe, G, false, true, {CoursPere}, Ensemble({deG})},
        {GR::Classe, B, false, true, {}, Ensemble({deB})},
    };
    for (const auto &c : cas)
        EXPECT_EQ(CoursDe(c.genre, c.numero, c.sansParents, c.sansSous, Semaines(1, 5), c.exclues),
                  c.attendu)
            << int(c.genre) << " " << c.numero << " " << c.sansParents << c.sansSous;

    // The caller's set is replaced.
    TypeEnsembleCardinal reutilise = Ensemble({999});
    R.CoursDeRessource(reutilise, Annee, GR::PartieDivision, B1, Semaines(10, 12), Normaux, {},
                       true, true);
    EXPECT_EQ(reutilise, Ensemble({deB1, tard, pere}));
}

// A room of a room group brings the group and its rooms; without parents, itself alone.
TEST_F(TCoursDeRessourceEssai, CoursDeSalle) {
    const uint32_t T = Salle(u"T"_s, 3), S = Salle(u"S"_s, 2), r = Salle(u"R"_s),
                   s = Salle(u"R2"_s);
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, T, S, 1});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, r, 1});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, s, 2});
    const uint32_t deT = Cours(), deS = Cours(), deR = Cours(), deR2 = Cours();
    Lier(deT, GR::Salle, T);
    Lier(deS, GR::Salle, S);
    Lier(deR, GR::Salle, r);
    Lier(deR2, GR::Salle, s);
    EXPECT_EQ(CoursDe(GR::Salle, r), Ensemble({deS, deR, deR2}));
    EXPECT_EQ(CoursDe(GR::Salle, r, true), Ensemble({deR}));
    // The whole family with the room-family flag.
    EXPECT_EQ(R.CoursDesRelationsDeRessource(Annee, GR::Salle, r, Normaux, DomainePlein, true),
              Ensemble({deT, deS, deR, deR2}));
}

// A group stands for its components, or for itself with the groups-only flag.
TEST_F(TCoursDeRessourceEssai, RelationsDeRessource) {
    const uint32_t c1 = Cours(), c2 = Cours();
    const uint32_t relG = Lier(c1, GR::Groupe, G), relA = Lier(c1, GR::Classe, A),
                   relB1 = Lier(c2, GR::PartieDivision, B1),
                   relA2 = Lier(c2, GR::Classe, A, Semaines(20, 30));
    EXPECT_EQ(
        R.RelationsDeRessource(Annee, GR::Groupe, G, Normaux, Semaines(1, 5), false, true, false),
        Ensemble({relA, relB1}));
    EXPECT_EQ(
        R.RelationsDeRessource(Annee, GR::Groupe, G, Normaux, DomainePlein, false, true, false),
        Ensemble({relA, relB1, relA2}));
    EXPECT_EQ(
        R.RelationsDeRessource(Annee, GR::Groupe, G, Normaux, DomainePlein, false, true, true),
        Ensemble({relG}));
    EXPECT_EQ(R.CoursDesRelationsDeRessource(Annee, GR::Groupe, G, Normaux, DomainePlein, false),
              Ensemble({c1, c2}));

    // Two relations of one course unite their weeks, cut to the domain.
    const uint32_t prof = Professeur(), c = Cours();
    Lier(c, GR::Professeur, prof, Semaines(1, 5));
    Lier(c, GR::Professeur, prof, Semaines(10, 12));
    const auto domaines =
        R.DomainesDesCoursDeRessource(Annee, GR::Professeur, prof, Normaux, Semaines(1, 11), false);
    EXPECT_EQ(domaines->Count(), 1);
    EXPECT_EQ(domaines->GetDomaine(c), Semaines(1, 5) + Semaines(10, 11));
}

// The calendars of the normal courses that are not fathers.
TEST_F(TCoursDeRessourceEssai, CalendriersDeRessource) {
    const uint32_t prof = Professeur();
    const auto cours = [&](uint32_t ACalendrier, TypeParenteCours AParente,
                           TypeStatutCours AStatut) {
        Lier(Cours([&](TypeCours &ACours) {
                 ACours.NumeroCalendrier = ACalendrier;
                 ACours.Parente = AParente;
                 ACours.StatutCours = AStatut;
             }),
             GR::Professeur, prof);
    };
    uint32_t k[4];
    for (uint32_t i = 0; i < 4; ++i)
        k[i] = Base->XiCalendrier->Creer(
            TypeCalendrier{0, u"K"_s + QString::number(i), Personnalise, i + 1});
    cours(k[0], CoursSimple, EnseignementNormal);
    cours(k[1], CoursFils, EnseignementNormal);
    cours(k[2], CoursPere, EnseignementNormal);
    cours(k[3], CoursSimple, EnseignementRemplacement);
    EXPECT_EQ(R.CalendriersDeRessource(Annee, GR::Professeur, prof, DomainePlein),
              Ensemble({k[0], k[1]}));
}

// The classes of a teacher's course: a group's components are added, or removed with the
// without-components flag.
TEST_F(TCoursDeRessourceEssai, RemplirRessourcesDuCours) {
    const uint32_t H = CreerGroupe(u"H"_s, {{GR::Classe, A}, {GR::Classe, B}});
    const uint32_t prof = Professeur(), c = Cours();
    Lier(c, GR::Professeur, prof);
    Lier(c, GR::Groupe, H);
    Lier(c, GR::Classe, A);
    for (const bool sansComposantes : {false, true}) {
        TypeEnsemblesRessources ensembles;
        ensembles[GR::Classe].Add(999);
        R.RemplirRessourcesDuCours(Annee, GR::Classe, sansComposantes, c, GR::Professeur, prof,
                                   true, true, true, true, DomainePlein, true, ensembles);
        EXPECT_EQ(ensembles[GR::Classe], sansComposantes ? Ensemble({}) : Ensemble({A, B}));
        EXPECT_EQ(ensembles[GR::Groupe], Ensemble({H}));
    }
    // Without clearing, the sets keep what they held; the wanted genre alone is filled.
    TypeEnsemblesRessources ensembles;
    ensembles[GR::Professeur].Add(999);
    R.RemplirRessourcesDuCours(Annee, GR::Professeur, false, c, GR::Classe, A, true, true, true,
                               true, DomainePlein, false, ensembles);
    EXPECT_EQ(ensembles[GR::Professeur], Ensemble({prof, 999}));
    EXPECT_TRUE(ensembles[GR::Classe].IsEmpty());
}

// A pupil, a guardian, a subject and a partition widen to nothing: every answer is empty.
TEST_F(TCoursDeRessourceEssai, GenresSansCours) {
    const uint32_t c = Cours();
    Lier(c, GR::Classe, A);
    for (const GR genre : {GR::Eleve, GR::Responsable, GR::Matiere, GR::Partition}) {
        SCOPED_TRACE(int(genre));
        EXPECT_TRUE(CoursDe(genre, 1).IsEmpty());
        EXPECT_TRUE(
            R.RelationsDeRessource(Annee, genre, 1, Normaux, DomainePlein, true, true, false)
                .IsEmpty());
        EXPECT_TRUE(R.CalendriersDeRessource(Annee, genre, 1, DomainePlein).IsEmpty());
        EXPECT_EQ(
            R.DomainesDesCoursDeRessource(Annee, genre, 1, Normaux, DomainePlein, true)->Count(),
            0);
        TypeEnsemblesRessources ensembles;
        R.RemplirRessourcesDuCours(Annee, GR::Classe, false, c, genre, 1, false, false, false,
                                   false, DomainePlein, true, ensembles);
        EXPECT_EQ(NombreTotalDansEnsemblesParGenre(ensembles), 0);
    }
}

// --- presence of a resource in a course ---

// The course itself is tested with the resource alone, its children with the resource's
// class or parts too; an excluded relation is never found.
TEST_F(TCoursDeRessourceEssai, RelationsDansCours) {
    const uint32_t pere = Pere(), fils = Fils(pere), simple = Cours();
    Lier(fils, GR::Classe, B);
    Lier(simple, GR::Classe, B);
    EXPECT_TRUE(R.EstRessourceDuCours(GR::PartieDivision, B1, pere, DomainePlein, true));
    EXPECT_FALSE(R.EstRessourceDuCours(GR::PartieDivision, B1, pere, DomainePlein, false));
    EXPECT_FALSE(R.EstRessourceDuCours(GR::PartieDivision, B1, simple, DomainePlein, true));

    const uint32_t seule = Lier(simple, GR::PartieDivision, B1, Semaines(3, 4));
    uint32_t relation = 99;
    const uint32_t exclues[] = {seule};
    EXPECT_FALSE(R.TrouverRelationDansCours(GR::PartieDivision, B1, simple, DomainePlein, exclues,
                                            relation));
    EXPECT_EQ(relation, 0u);
    EXPECT_FALSE(
        R.TrouverRelationDansCours(GR::PartieDivision, B1, simple, Semaines(1, 2), {}, relation));
    EXPECT_TRUE(
        R.TrouverRelationDansCours(GR::PartieDivision, B1, simple, Semaines(4, 9), {}, relation));
    EXPECT_EQ(relation, seule);

    // Widened, a father is searched through its children, and a missing course holds nothing.
    EXPECT_TRUE(R.EstRessourceDuCoursEtendu(Annee, GR::PartieDivision, B1, pere, DomainePlein, true,
                                            false, true));
    EXPECT_FALSE(R.EstRessourceDuCoursEtendu(Annee, GR::PartieDivision, B1, pere, DomainePlein,
                                             true, false, false));
    EXPECT_FALSE(
        R.EstRessourceDuCoursEtendu(Annee, GR::Classe, B, 999, DomainePlein, true, false, false));
    EXPECT_EQ(R.FilsDuCoursAvecRessource(Annee, pere, GR::PartieDivision, B1, DomainePlein),
              (QList<TypeCoursEtNombre>{{fils, 1}}));
}

// The most relations in one week; with linked resources a room below the asked one counts.
TEST_F(TCoursDeRessourceEssai, NombreOccurrencesDansCours) {
    const uint32_t prof = Professeur(), c = Cours();
    const uint32_t r1 = Lier(c, GR::Professeur, prof, Semaines(1, 10));
    Lier(c, GR::Professeur, prof, Semaines(5, 15));
    Lier(c, GR::Professeur, prof, Semaines(20, 30));
    const uint32_t exclues[] = {r1};
    const struct {
        TypeDomaine domaine;
        std::span<const uint32_t> exclues;
        int32_t attendu;
    } cas[] = {
        {Semaines(1, 62), {}, 2}, {Semaines(1, 4), {}, 1},   {Semaines(1, 62), exclues, 1},
        {TypeDomaine(), {}, 0},   {Semaines(40, 50), {}, 0},
    };
    for (const auto &k : cas)
        EXPECT_EQ(
            R.NombreOccurrencesDansCours(GR::Professeur, prof, c, k.domaine, false, k.exclues),
            k.attendu);

    const uint32_t S = Salle(u"S"_s, 2), s1 = Salle(u"s1"_s);
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, s1, 1});
    Lier(c, GR::Salle, S);
    Lier(c, GR::Salle, s1);
    EXPECT_EQ(R.NombreOccurrencesDansCours(GR::Salle, S, c, DomainePlein, false), 1);
    EXPECT_EQ(R.NombreOccurrencesDansCours(GR::Salle, S, c, DomainePlein, true), 2);
    EXPECT_EQ(R.NombreRelationsDansCours(GR::Salle, S, c, DomainePlein), 2);
    int32_t nombre = 0;
    EXPECT_TRUE(
        R.RessourcePlusieursFoisDansCours(GR::Professeur, prof, c, Semaines(1, 62), nombre));
    EXPECT_EQ(nombre, 3);
    EXPECT_FALSE(R.RessourcePlusieursFoisDansCours(GR::Salle, S, c, DomainePlein, nombre));
}

// Absent: neither it nor its class or parts; a resource of several occurrences is never
// present. Present on the whole domain: its class or parts complete it.
TEST_F(TCoursDeRessourceEssai, AbsenceEtPresence) {
    const uint32_t multiple = Professeur(2), c = Cours();
    Lier(c, GR::PartieDivision, A1, Semaines(31, 62));
    Lier(c, GR::Classe, A, Semaines(1, 30));
    Lier(c, GR::Professeur, multiple);
    EXPECT_FALSE(R.RessourceAbsenteDuCours(Annee, GR::Classe, A, c, Semaines(40, 41)));
    EXPECT_FALSE(R.RessourceAbsenteDuCours(Annee, GR::PartieDivision, A2, c, Semaines(1, 2)));
    EXPECT_TRUE(R.RessourceAbsenteDuCours(Annee, GR::PartieDivision, A2, c, Semaines(40, 41)));
    EXPECT_TRUE(R.RessourceAbsenteDuCours(Annee, GR::Professeur, multiple, c, DomainePlein));
    const TypeGenreRessourceEtNumero ressources[] = {{GR::Professeur, multiple}, {GR::Classe, A}};
    EXPECT_TRUE(R.RessourcesAbsentesDuCours(Annee, ressources, 0, c, DomainePlein));
    EXPECT_FALSE(R.RessourcesAbsentesDuCours(Annee, ressources, 1, c, DomainePlein));

    EXPECT_TRUE(R.RessourcePresenteSurToutLeDomaine(GR::Classe, A, c, Semaines(1, 62)));
    EXPECT_FALSE(R.RessourcePresenteSurToutLeDomaine(GR::PartieDivision, A2, c, Semaines(1, 62)));
    EXPECT_TRUE(R.RessourcePresenteSurToutLeDomaine(GR::PartieDivision, A2, c, Semaines(1, 30)));
}

// A father hands a resource down when its children hold as many of it; a mend: the father
// is tested under its own number.
TEST_F(TCoursDeRessourceEssai, RepartitionDansFils) {
    const uint32_t prof = Professeur(), autre = Professeur(), pere = Pere();
    const uint32_t f1 = Fils(pere), f2 = Fils(pere);
    for (const uint32_t c : {pere, f1, f2}) Lier(c, GR::Professeur, prof);
    Lier(pere, GR::Classe, B);
    Lier(f1, GR::PartieDivision, B1);
    EXPECT_FALSE(R.RessourceNonRepartieDansFils(Annee, GR::Professeur, prof, pere, DomainePlein));
    EXPECT_FALSE(R.RessourceNonRepartieDansFils(Annee, GR::Classe, B, pere, DomainePlein));
    EXPECT_FALSE(R.RessourceNonRepartieDansFils(Annee, GR::Professeur, prof, f1, DomainePlein));
    EXPECT_FALSE(R.CoursPereAvecRessourceNonRepartie(pere, true, DomainePlein));
    const TypeCours record = Base->XiCours->GetExistant(pere);
    EXPECT_FALSE(R.CoursPereNonRepartiOuCloture(pere, record, false, DomainePlein));

    Lier(pere, GR::Professeur, autre);
    EXPECT_TRUE(R.RessourceNonRepartieDansFils(Annee, GR::Professeur, autre, pere, DomainePlein));
    EXPECT_TRUE(R.CoursPereAvecRessourceNonRepartie(pere, true, DomainePlein));
    EXPECT_TRUE(R.CoursPereNonRepartiOuCloture(pere, record, false, DomainePlein));
    EXPECT_FALSE(
        R.CoursPereNonRepartiOuCloture(f1, Base->XiCours->GetExistant(f1), false, DomainePlein));

    // Rooms only in a child still count for the father.
    EXPECT_FALSE(R.CoursOuFilsAvecGenre(pere, GR::Salle));
    Lier(f2, GR::Salle, Salle(u"S"_s));
    EXPECT_TRUE(R.CoursOuFilsAvecGenre(pere, GR::Salle));
    EXPECT_FALSE(R.CoursOuFilsAvecGenre(f1, GR::Salle));
}

// Alone or with one of its groups: every relation of the key counts, not only the first.
TEST_F(TCoursDeRessourceEssai, PresenceAvecGroupesDansCours) {
    const uint32_t avecG = Cours(), seul = Cours();
    Lier(avecG, GR::PartieDivision, B1);
    Lier(avecG, GR::Groupe, G);
    Lier(seul, GR::PartieDivision, B1);
    // A second relation of other weeks for the part, and for the group.
    const uint32_t tardif = Cours();
    Lier(tardif, GR::PartieDivision, B1, Semaines(1, 2));
    Lier(tardif, GR::PartieDivision, B1, Semaines(20, 30));
    Lier(tardif, GR::Groupe, G, Semaines(1, 2));
    Lier(tardif, GR::Groupe, G, Semaines(25, 26));
    const struct {
        std::initializer_list<uint32_t> cours;
        TypeDomaine domaine;
        uint8_t drapeaux;
        uint32_t groupe;
    } cas[] = {
        {{avecG, seul}, DomainePlein, 3, 0}, {{avecG}, DomainePlein, 2, G},
        {{seul}, DomainePlein, 1, 0},        {{tardif}, Semaines(20, 24), 1, 0},
        {{tardif}, Semaines(20, 30), 2, G},  {{tardif}, Semaines(40, 50), 0, 0},
    };
    for (const auto &c : cas) {
        uint32_t groupe = 99;
        const std::span<const uint32_t> cours(c.cours.begin(), c.cours.size());
        EXPECT_EQ(R.PresenceAvecGroupesDansCours(GR::PartieDivision, B1, cours,
                                                 int32_t(cours.size()) - 1, c.domaine, groupe),
                  c.drapeaux);
        EXPECT_EQ(groupe, c.groupe);
    }
    uint32_t groupe = 99;
    EXPECT_TRUE(R.RessourceAvecGroupeDansCoursEtGroupe(GR::PartieDivision, B1, tardif,
                                                       Semaines(25, 25), groupe));
    EXPECT_EQ(groupe, G);
    EXPECT_FALSE(R.RessourceAvecGroupeDansCours(GR::PartieDivision, B1, seul, DomainePlein));
    const uint32_t un[] = {seul};
    EXPECT_EQ(R.PresenceAvecGroupesDansCours(GR::Professeur, 1, un, 0, DomainePlein, groupe), 1);
    EXPECT_EQ(groupe, 0u);
}

// Three groups of the part in one course, or two then one of them again: no single group.
TEST_F(TCoursDeRessourceEssai, PresenceAvecPlusieursGroupes) {
    const uint32_t h1 = CreerGroupe(u"H1"_s, {{GR::PartieDivision, B1}});
    const uint32_t h2 = CreerGroupe(u"H2"_s, {{GR::PartieDivision, B1}});
    const uint32_t h3 = CreerGroupe(u"H3"_s, {{GR::PartieDivision, B1}});
    const uint32_t trois = Cours(), deux = Cours(), un = Cours();
    for (const uint32_t g : {h1, h2, h3}) Lier(trois, GR::Groupe, g);
    Lier(deux, GR::Groupe, h1);
    Lier(deux, GR::Groupe, h2);
    Lier(un, GR::Groupe, h2);
    for (const uint32_t c : {trois, deux, un}) Lier(c, GR::PartieDivision, B1);
    const std::initializer_list<uint32_t> cas[] = {{trois}, {deux, un}};
    for (const auto &c : cas) {
        uint32_t groupe = 99;
        const std::span<const uint32_t> cours(c.begin(), c.size());
        EXPECT_EQ(R.PresenceAvecGroupesDansCours(GR::PartieDivision, B1, cours,
                                                 int32_t(cours.size()) - 1, DomainePlein, groupe),
                  2);
        EXPECT_EQ(groupe, 0u);
    }
    const uint32_t seul[] = {un};
    uint32_t groupe = 0;
    EXPECT_EQ(R.PresenceAvecGroupesDansCours(GR::PartieDivision, B1, seul, 0, DomainePlein, groupe),
              2);
    EXPECT_EQ(groupe, h2);
}
