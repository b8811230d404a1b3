#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "school/classes/Calendrier.h"
#include "school/classes/Groupe.h"
#include "school/classes/OrigineCreationSite.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/Ponderation.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/enseignements/PersonnalisationEquipePedagogique.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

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

namespace {

// A course of subject M holding a class, a room and two teachers: T1 teaches X over weeks
// 1-20, T2 nothing of his own.
struct TMatieresDeRessourceEssai : TCoursDeRessourceEssai {
    uint32_t M = 0, X = 0, N = 0, T1 = 0, T2 = 0, S = 0, C = 0;

    void SetUp() override {
        TCoursDeRessourceEssai::SetUp();
        M = Matiere(u"M"_s);
        X = Matiere(u"X"_s);
        N = Matiere(u"N"_s);
        T1 = Professeur();
        T2 = Professeur();
        S = Salle(u"S"_s);
        C = Cours([&](TypeCours &ACours) { ACours.NumeroMatiere = M; });
        Lier(C, GR::Classe, A);
        Lier(C, GR::Salle, S);
        ModifierRelation(Lier(C, GR::Professeur, T1, Semaines(1, 20)),
                         [&](TypeRelationCoursRessource &ARel) { ARel.NumeroMatiere = X; });
        Lier(C, GR::Professeur, T2);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    void ModifierRelation(uint32_t ARelation,
                          const std::function<void(TypeRelationCoursRessource &)> &AModifier) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(ARelation);
        AModifier(r);
        Base->XiRelationCoursRessource->Modifier(ARelation, r);
    }
    TypeListeCardinal Matieres(uint32_t ACours, GR AGenre, uint32_t ANumero, bool AAvecCours,
                               TypeDomaine ADomaine = DomainePlein) {
        TypeListeCardinal res;
        R.MatieresDeRessourceDansCours(Annee, ACours, AGenre, ANumero, AAvecCours, ADomaine, res);
        return res;
    }
};

TypeListeCardinal Liste(std::initializer_list<uint32_t> ANumeros) {
    return TypeListeCardinal(ANumeros);
}

} // namespace

// A teacher's own subject replaces the course's for the other resources of the weeks he
// holds it, never for a room; a child's subject is its own, its father's follows on demand.
TEST_F(TMatieresDeRessourceEssai, MatieresDeRessourceDansCours) {
    const uint32_t pere = Pere();
    const uint32_t fils = Cours([&](TypeCours &ACours) {
        ACours.Parente = CoursFils;
        ACours.NumeroCoursPere = pere;
        ACours.NumeroMatiere = N;
    });
    TypeCours p = Base->XiCours->GetExistant(pere);
    p.NumeroMatiere = M;
    Base->XiCours->Modifier(pere, p);
    Lier(fils, GR::Classe, B);
    ModifierRelation(Lier(fils, GR::Professeur, T1),
                     [&](TypeRelationCoursRessource &ARel) { ARel.NumeroMatiere = X; });

    const struct {
        uint32_t cours;
        GR genre;
        uint32_t numero;
        bool avecCours;
        TypeDomaine domaine;
        TypeListeCardinal attendu;
    } cas[] = {
        {C, GR::Classe, A, false, DomainePlein, Liste({X})},
        {C, GR::Classe, A, true, DomainePlein, Liste({X, M})},
        {C, GR::Classe, A, false, Semaines(30, 40), Liste({M})},
        {C, GR::Salle, S, false, DomainePlein, Liste({M})},
        {C, GR::Professeur, T2, false, DomainePlein, Liste({M})},
        {C, GR::Professeur, T1, false, DomainePlein, Liste({X})},
        // Not in the course: nothing, but the course's value on demand.
        {C, GR::Classe, B, false, DomainePlein, Liste({})},
        {C, GR::Classe, B, true, DomainePlein, Liste({})},
        {fils, GR::Classe, B, true, DomainePlein, Liste({N, M})},
        {fils, GR::Professeur, T1, false, DomainePlein, Liste({N})},
        {pere, GR::Classe, B, false, DomainePlein, Liste({N})},
        {pere, GR::Classe, B, true, DomainePlein, Liste({N, M})},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Matieres(c.cours, c.genre, c.numero, c.avecCours, c.domaine), c.attendu)
            << c.cours << " " << int(c.genre) << " " << c.numero << " " << c.avecCours;

    // The list is appended to.
    TypeListeCardinal liste = Liste({999});
    R.MatieresDeRessourceDansCours(Annee, C, GR::Salle, S, false, DomainePlein, liste);
    EXPECT_EQ(liste, Liste({999, M}));
    EXPECT_THROW(Matieres(9999, GR::Classe, A, false), EExceptionArticleInexistant);
}

// One value per resource: a teacher with several gets the course's; a resource outside the
// course or a missing course gets 0.
TEST_F(TMatieresDeRessourceEssai, ValeurUniqueDeRessource) {
    EXPECT_EQ(R.MatiereDeRessourceDansCours(Annee, C, GR::Professeur, T1, DomainePlein), X);
    EXPECT_EQ(R.MatiereDeRessourceDansCours(Annee, C, GR::Professeur, T2, DomainePlein), M);
    EXPECT_EQ(R.MatiereDeRessourceDansCours(Annee, C, GR::Classe, A, DomainePlein), M);
    EXPECT_EQ(R.MatiereDeRessourceDansCours(Annee, C, GR::Classe, B, DomainePlein), 0u);
    EXPECT_EQ(R.MatiereDeRessourceDansCours(Annee, 9999, GR::Classe, A, DomainePlein), 0u);
    // A part of the class finds the course through its class.
    EXPECT_EQ(R.MatiereDeRessourceDansCours(Annee, C, GR::PartieDivision, A1, DomainePlein), M);

    const uint32_t lourde = Base->XiPonderation->Creer(TypePonderation{0, 30, 60, false});
    const uint32_t legere = Base->XiPonderation->Creer(TypePonderation{0, 10, 60, false});
    const uint32_t ducours = Base->XiPonderation->Creer(TypePonderation{0, 20, 60, false});
    TypeCours c = Base->XiCours->GetExistant(C);
    c.NumeroPonderation = ducours;
    Base->XiCours->Modifier(C, c);
    const uint32_t T3 = Professeur();
    ModifierRelation(Lier(C, GR::Professeur, T3, Semaines(1, 2)),
                     [&](TypeRelationCoursRessource &ARel) { ARel.NumeroPonderation = lourde; });
    EXPECT_EQ(R.PonderationDeRessourceDansCours(Annee, C, GR::Professeur, T3, DomainePlein),
              lourde);
    ModifierRelation(Lier(C, GR::Professeur, T3, Semaines(3, 3)),
                     [&](TypeRelationCoursRessource &ARel) { ARel.NumeroPonderation = legere; });
    EXPECT_EQ(R.PonderationDeRessourceDansCours(Annee, C, GR::Professeur, T3, DomainePlein),
              ducours);
    EXPECT_EQ(R.PonderationDeRessourceDansCours(Annee, C, GR::Professeur, T3, Semaines(3, 3)),
              legere);
    EXPECT_EQ(R.PonderationDeRessourceDansCours(Annee, C, GR::Classe, A, DomainePlein), ducours);
}

// An alternance that only restates the week period of a course over the whole year is none.
TEST_F(TMatieresDeRessourceEssai, AlternanceImplicite) {
    TXiAlternance &alternances = *Base->XiAlternance;
    for (const auto origine : {OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
        TypeAlternance a;
        alternances.ValeursParDefautDe(a);
        a.OrigineCreation = origine;
        a.Code = u"Q"_s + QString::number(int(origine));
        a.Numerateur = 1;
        alternances.SetNumeroAlternancePredefinie(origine, alternances.Creer(a));
    }
    const struct {
        TypeGenrePeriode periode;
        TypeOrigineCreationAlternance origine;
        bool implicite;
    } cas[] = {
        {TypeGenrePeriode::SemaineAB, OCA_Pre_H, true},
        {TypeGenrePeriode::SemaineAB, OCA_Pre_Q, false},
        {TypeGenrePeriode::SemaineA, OCA_Pre_Q, true},
        {TypeGenrePeriode::SemaineA, OCA_Pre_Q1, true},
        {TypeGenrePeriode::SemaineA, OCA_Pre_Q2, false},
        {TypeGenrePeriode::SemaineB, OCA_Pre_Q2, true},
        {TypeGenrePeriode::SemaineQ, OCA_Pre_Q1, false},
    };
    for (const auto &c : cas) {
        const uint32_t alternance = alternances.NumeroAlternancePredefinie(c.origine);
        for (const TypeDomaine potentiel : {DomainePlein, Semaines(1, 30)}) {
            const uint32_t cours = Cours([&](TypeCours &ACours) {
                ACours.Periode = c.periode;
                ACours.NumeroAlternance = alternance;
                ACours.DomainePotentiel = potentiel;
            });
            Lier(cours, GR::Classe, A);
            const bool zero = c.implicite && potentiel == DomainePlein;
            EXPECT_EQ(
                R.AlternanceDeRessourceDansCours(Annee, cours, GR::Classe, A, DomainePlein, true),
                zero ? 0u : alternance)
                << int(c.periode) << " " << int(c.origine) << " " << (potentiel == DomainePlein);
            EXPECT_EQ(
                R.AlternanceDeRessourceDansCours(Annee, cours, GR::Classe, A, DomainePlein, false),
                alternance);
        }
    }
}

// The course's site, else its room's; a resource outside the course has none.
TEST_F(TMatieresDeRessourceEssai, SiteDeRessourceDansCours) {
    const auto site = [&](const QString &ANom) {
        return Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, ANom, TXiSite::CouleurParDefaut});
    };
    const uint32_t salles = site(u"Salles"_s), cours = site(u"Cours"_s);
    TypeSalle s = Base->XiSalle->GetExistant(S);
    s.NumeroSite = salles;
    Base->XiSalle->Modifier(S, s);
    EXPECT_EQ(R.SiteDeRessourceDansCours(Annee, C, GR::Classe, A, DomainePlein), salles);
    EXPECT_EQ(R.SiteDeRessourceDansCours(Annee, C, GR::Salle, S, DomainePlein), salles);
    EXPECT_EQ(R.SiteDeRessourceDansCours(Annee, C, GR::Classe, B, DomainePlein), 0u);
    TypeCours c = Base->XiCours->GetExistant(C);
    c.NumeroSite = cours;
    Base->XiCours->Modifier(C, c);
    EXPECT_EQ(R.SiteDeRessourceDansCours(Annee, C, GR::Professeur, T2, DomainePlein), cours);
    EXPECT_EQ(R.SiteDeRessourceDansCours(Annee, C, GR::Salle, S, DomainePlein), cours);
    EXPECT_THROW(R.SiteDeRessourceDansCours(Annee, 9999, GR::Salle, S, DomainePlein),
                 EExceptionArticleInexistant);
}

// The subjects a teacher teaches, in courses or services; subject 0 gathers the teachers who
// teach nothing.
TEST_F(TMatieresDeRessourceEssai, ProfesseursDeMatiere) {
    const uint32_t oisif = Professeur();
    EXPECT_EQ(R.ProfesseursDeMatiere(X), Ensemble({T1}));
    EXPECT_EQ(R.ProfesseursDeMatiere(M), Ensemble({T2}));
    const TypeEnsembleCardinal sansMatiere = R.ProfesseursDeMatiere(0);
    EXPECT_TRUE(sansMatiere.Contains(oisif));
    EXPECT_FALSE(sansMatiere.Contains(T1));
    EXPECT_FALSE(sansMatiere.Contains(T2));
    EXPECT_TRUE(R.ProfesseurEnseigneMatiere(T1, X));
    EXPECT_FALSE(R.ProfesseurEnseigneMatiere(T1, M));
    EXPECT_EQ(R.MatieresDuCours(C), Ensemble({M, X}));
    EXPECT_EQ(R.MatieresDuCoursSurDomaine(C, Semaines(30, 40)), Ensemble({M}));
    EXPECT_EQ(R.MatiereDuProfesseurDansCours(T1, C), X);
    EXPECT_EQ(R.MatiereDuProfesseurDansCours(T2, C), M);
    EXPECT_TRUE(R.ProfesseurCompetentPourCours(T2, C, false, Normaux));
    EXPECT_FALSE(R.ProfesseurCompetentPourCours(oisif, C, false, Normaux));
    EXPECT_FALSE(R.ProfesseurCompetentPourCours(T2, C, false, {}));
}

namespace {
// A year of some forty weeks, for durations counted in weeks.
struct TDureeDeRessourceEssai : TAnneeScolaireEssai {
    TRequetesCoursDeRessource &R = *Base->RequetesCoursDeRessource;
    const TypeDateEffet Annee = TypeDateEffet::MakeAnnuel;
};
} // namespace

// Without a weekly alternance, a course counts its duration times its weeks, spread over the
// potential weeks and weighed by the weeks the resource attends out of those asked.
TEST_F(TDureeDeRessourceEssai, DureePondereeDeRessourceDansCours) {
    const uint32_t K = Base->CreerClasse(u"K"_s);
    const uint32_t vide = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t cours = CreerCours(*Base, Semaines(1, 30),
                                      [&](TypeCours &ACours) { ACours.NumeroAlternance = vide; });
    LierAuCours(*Base, cours, GR::Classe, K, Semaines(1, 15));
    const double a = Base->RequetesCours->NombreSemainesDuCours(cours, DomainePlein);
    const double annee = Base->RequetesDomaines->NombreSemainesOuvrees(DomainePlein);
    ASSERT_GT(annee, 30);
    EXPECT_DOUBLE_EQ(R.DureePondereeDeRessourceDansCours(
                         Annee, cours, GR::Classe, K, 2.0, DomainePlein, DomainePlein,
                         TRequetesCoursDeRessource::AlternanceDuCoursPourRessource),
                     2.0 * a / 30 * 15 / annee);
    // The reference weeks cut what the resource attends.
    EXPECT_DOUBLE_EQ(R.DureePondereeDeRessourceDansCours(Annee, cours, GR::Classe, K, 2.0,
                                                         DomainePlein, Semaines(1, 5), vide),
                     2.0 * a / 30 * 5 / annee);
    EXPECT_EQ(R.DureePondereeDeRessourceDansCours(Annee, 9999, GR::Classe, K, 2.0, DomainePlein,
                                                  DomainePlein, vide),
              0.0);
    // No asked week counts: nothing, never a division by zero.
    EXPECT_EQ(R.DureePondereeDeRessourceDansCours(Annee, cours, GR::Classe, K, 2.0, {},
                                                  DomainePlein, vide),
              0.0);

    // Per subject, the weekly duration times the counted weeks of the domain.
    uint32_t matiere = 99;
    const double hebdo = R.DureeHebdomadaireDeRessourceDansCours(Annee, cours, GR::Classe, K,
                                                                 Semaines(1, 10), matiere);
    EXPECT_EQ(matiere, Base->XiCours->GetExistant(cours).NumeroMatiere);
    EXPECT_GT(hebdo, 0.0);
    const auto parMatiere = R.DureesParMatiereDeRessource(Annee, GR::Classe, K, Semaines(1, 10));
    ASSERT_EQ(parMatiere->size(), 1);
    EXPECT_DOUBLE_EQ(parMatiere->value(matiere).Valeur, hebdo * 10);
    EXPECT_EQ(R.DureeDeRessourceDansCours(Annee, 9999, GR::Classe, K, DomainePlein, matiere), 0.0);
    EXPECT_EQ(matiere, 0u);
}

// The walk of a resource's own relations answers, course by course, what the questions per
// course answer: the courses, the weeks, the alternance, the weighting and the hours, for a
// teacher whose relations carry their own values over some weeks, beside a room and a class.
TEST_F(TDureeDeRessourceEssai, PresencesDansCoursDeRessource) {
    TXiRelationCoursRessource &relations = *Base->XiRelationCoursRessource;
    const uint32_t T = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"T"_s, u"Ana"_s));
    const uint32_t K = Base->CreerClasse(u"K"_s);
    TypeSalle salle;
    Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = u"S"_s;
    const uint32_t S = Base->XiSalle->Creer(salle);
    const uint32_t H = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    const uint32_t lourde = Base->XiPonderation->Creer(TypePonderation{0, 30, 60, false});
    const uint32_t legere = Base->XiPonderation->Creer(TypePonderation{0, 10, 60, false});
    const auto lier = [&](uint32_t ACours, TypeDomaine ADomaine, uint32_t AAlternance = 0,
                          uint32_t APonderation = 0) {
        const uint32_t n = LierAuCours(*Base, ACours, GR::Professeur, T, ADomaine);
        TypeRelationCoursRessource r = relations.GetExistant(n);
        if (AAlternance) r.NumeroAlternance = AAlternance;
        if (APonderation) r.NumeroPonderation = APonderation;
        relations.Modifier(n, r);
    };
    const auto cours = [&](TypeDomaine APotentiel, uint32_t AAlternance = 0,
                           const std::function<void(TypeCours &)> &AModifier = {}) {
        const uint32_t c = CreerCours(*Base, APotentiel, [&](TypeCours &ACours) {
            if (AAlternance) ACours.NumeroAlternance = AAlternance;
            ACours.NumeroPonderation = legere;
            if (AModifier) AModifier(ACours);
        });
        LierAuCours(*Base, c, GR::Salle, S, Semaines(1, 20));
        LierAuCours(*Base, c, GR::Classe, K, APotentiel);
        return c;
    };
    const uint32_t simple = cours(Semaines(1, 30));
    lier(simple, DomainePlein);
    const uint32_t hebdo = cours(Semaines(1, 30), H);
    lier(hebdo, Semaines(1, 15));
    // Two relations of different values: the course's; of one value: that one.
    const uint32_t divers = cours(Semaines(1, 40));
    lier(divers, Semaines(1, 10), H, lourde);
    lier(divers, Semaines(20, 25), 0, legere);
    const uint32_t pareils = cours(Semaines(1, 40), H);
    lier(pareils, Semaines(1, 5), 0, lourde);
    lier(pareils, Semaines(30, 35), 0, lourde);
    const uint32_t pere =
        cours(Semaines(1, 30), 0, [](TypeCours &ACours) { ACours.Parente = CoursPere; });
    lier(pere, DomainePlein);
    const uint32_t fils = cours(Semaines(1, 30), H, [&](TypeCours &ACours) {
        ACours.Parente = CoursFils;
        ACours.NumeroCoursPere = pere;
    });
    lier(fils, Semaines(5, 12), 0, lourde);
    const uint32_t historique = cours(
        Semaines(1, 30), 0, [](TypeCours &ACours) { ACours.StatutCours = EnseignementHistorique; });
    lier(historique, DomainePlein);

    const TypeEnsembleStatut normaux{EnseignementNormal};
    for (const auto &[genre, numero] :
         {std::pair{GR::Professeur, T}, std::pair{GR::Salle, S}, std::pair{GR::Classe, K}})
        for (const TypeDomaine domaine : {DomainePlein, Semaines(1, 12), Semaines(21, 40)}) {
            SCOPED_TRACE(int(genre));
            SCOPED_TRACE(domaine.Valeur);
            TCardinalDynArray attendus =
                relations.CoursDeRessource(genre, numero, normaux, domaine, {}, false);
            attendus.removeIf(
                [&](uint32_t c) { return Base->XiCours->GetExistant(c).Parente == CoursPere; });
            const auto presences =
                R.PresencesDansCoursDeRessource(genre, numero, normaux, domaine, true);
            ASSERT_EQ(presences.size(), size_t(attendus.size()));
            TRequetesCoursDeRessource::TypeNumerateursLus numerateurs;
            for (size_t i = 0; i < presences.size(); ++i) {
                const auto &p = presences[i];
                const uint32_t c = attendus[qsizetype(i)];
                SCOPED_TRACE(c);
                ASSERT_EQ(p.Cours, c);
                EXPECT_EQ(p.Domaine,
                          relations.DomaineDeRessourceDansCours(genre, numero, c, domaine));
                if (genre != GR::Salle) {
                    EXPECT_EQ(p.Alternance, R.AlternanceDeRessourceDansCours(
                                                Annee, c, genre, numero, DomainePlein, false));
                }
                EXPECT_EQ(p.Ponderation,
                          R.PonderationDeRessourceDansCours(Annee, c, genre, numero, domaine));
                const double attendue = R.DureePondereeDeRessourceDansCours(
                    Annee, c, genre, numero, 2.0, domaine, DomainePlein,
                    TRequetesCoursDeRessource::AlternanceDuCoursPourRessource);
                const TypeCours &ligne = Base->XiCours->GetExistant(c);
                EXPECT_DOUBLE_EQ(
                    R.DureePondereeDePresence(ligne, p, 2.0, domaine, DomainePlein, &numerateurs),
                    attendue);
                EXPECT_DOUBLE_EQ(
                    R.DureePondereeDePresence(ligne, p, 2.0, domaine, DomainePlein, nullptr),
                    attendue);
            }
        }
    // The teacher's own values were met, so the cases above are not all the course's.
    EXPECT_EQ(R.PonderationDeRessourceDansCours(Annee, pareils, GR::Professeur, T, DomainePlein),
              lourde);
    EXPECT_EQ(R.PonderationDeRessourceDansCours(Annee, divers, GR::Professeur, T, DomainePlein),
              legere);
    EXPECT_EQ(
        R.AlternanceDeRessourceDansCours(Annee, divers, GR::Professeur, T, Semaines(1, 10), false),
        H);
}

namespace {
const TypeEnsembleStatut Tous{EnseignementNormal, EnseignementRemplacement, EnseignementHistorique};

// Courses placed in the three-week year: ten places a day from Monday, one-week cycles.
struct TCoursEnSemaineEssai : TCoursDeRessourceEssai {
    void SetUp() override {
        TCoursDeRessourceEssai::SetUp();
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Semaines(1, 3));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1,
                                                   Semaines(1, 1) + Semaines(3, 3));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, Semaines(2, 2));
    }
    uint32_t Place(uint32_t APlace, uint32_t ADuree, TypeDomaine ADomaine = DomainePlein,
                   TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
        return Cours([&](TypeCours &ACours) {
            ACours.Place = APlace;
            ACours.Duree = ADuree;
            ACours.Etat = Pose;
            ACours.DomaineCours = ADomaine;
            ACours.Parente = AParente;
            ACours.NumeroCoursPere = APere;
        });
    }
    void Annuler(uint32_t ACours, TypeDomaine ADomaine) {
        Base->XiAnnulationCours->Creer(
            TypeAnnulationCours{0, ACours, cacHistorique, 0, ADomaine, 0, GIA_Utilisateur, 0});
    }
};
} // namespace

// In a week where history takes a normal course's place, the normal course steps aside;
// a replacement or history course is never dropped.
TEST_F(TCoursEnSemaineEssai, CoursDeRessourceEnSemaine) {
    const uint32_t prof = Professeur();
    const uint32_t normal = Cours(), remplacement = Cours([](TypeCours &ACours) {
                                         ACours.StatutCours = EnseignementRemplacement;
                                     });
    const uint32_t remplace = Cours(), historique = Cours([](TypeCours &ACours) {
                                           ACours.StatutCours = EnseignementHistorique;
                                       });
    for (const uint32_t c : {normal, remplacement, remplace, historique})
        Lier(c, GR::Professeur, prof, Semaines(1, 30));
    Annuler(normal, Semaines(12, 12));
    Annuler(remplacement, Semaines(12, 12));
    Base->XiRelationCoursSubstitut->Creer(TypeRelationCoursSubstitut{
        0, remplace, historique, Semaines(20, 20), 0, GIA_Utilisateur, 0});

    const struct {
        uint32_t semaine;
        TypeListeCardinal attendu;
    } cas[] = {
        {11, Liste({normal, remplacement, remplace, historique})},
        {12, Liste({remplacement, remplace, historique})},
        {13, Liste({normal, remplacement, remplace, historique})},
        {20, Liste({normal, remplacement, historique})},
        {31, Liste({})},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.CoursDeRessourceEnSemaine(GR::Professeur, prof, Tous, c.semaine, {}, false),
                  c.attendu)
            << c.semaine;
    // The statuses filter first: week 12 of the normal courses alone.
    EXPECT_EQ(R.CoursDeRessourceEnSemaine(GR::Professeur, prof, Normaux, 12, {}, false),
              Liste({remplace}));
    EXPECT_EQ(R.CoursDeRessourceParSemaine(GR::Professeur, prof, Normaux,
                                           Semaines(12, 12) + Semaines(20, 20), {}, false),
              Ensemble({normal, remplace}));
}

// History of one kind alone still sets a normal course aside: a substitute without any
// cancellation row, then a cancellation without any substitute row.
TEST_F(TCoursEnSemaineEssai, CoursDeRessourceEnSemaineHistoireDUnSeulGenre) {
    const uint32_t prof = Professeur();
    const uint32_t normal = Cours(), historique = Cours([](TypeCours &ACours) {
                                         ACours.StatutCours = EnseignementHistorique;
                                     });
    for (const uint32_t c : {normal, historique}) Lier(c, GR::Professeur, prof, Semaines(1, 30));
    const uint32_t substitut = Base->XiRelationCoursSubstitut->Creer(
        TypeRelationCoursSubstitut{0, normal, historique, Semaines(20, 20), 0, GIA_Utilisateur, 0});
    ASSERT_EQ(Base->XiAnnulationCours->NombreArticles(), 0);
    EXPECT_EQ(R.CoursDeRessourceEnSemaine(GR::Professeur, prof, Tous, 20, {}, false),
              Liste({historique}));
    EXPECT_EQ(R.CoursDeRessourceEnSemaine(GR::Professeur, prof, Tous, 12, {}, false),
              Liste({normal, historique}));

    Base->XiRelationCoursSubstitut->Supprimer(TCardinalDynArray{substitut});
    ASSERT_EQ(Base->XiRelationCoursSubstitut->NombreArticles(), 0);
    Annuler(normal, Semaines(12, 12));
    EXPECT_EQ(R.CoursDeRessourceEnSemaine(GR::Professeur, prof, Tous, 12, {}, false),
              Liste({historique}));
    EXPECT_EQ(R.CoursDeRessourceEnSemaine(GR::Professeur, prof, Tous, 20, {}, false),
              Liste({normal, historique}));
}

// The courses held on a day, and on places of it; days outside the year's weeks answer
// nothing, and the week-of-date list is then left as it was.
TEST_F(TCoursEnSemaineEssai, CoursDeRessourceADate) {
    const uint32_t prof = Professeur();
    // Monday at place 2, Tuesday at places 10-11, Tuesday in week 2 only.
    const uint32_t lundi = Place(2, 1), mardi = Place(10, 2), mardi2 = Place(12, 1, Semaines(2, 2));
    for (const uint32_t c : {lundi, mardi, mardi2}) Lier(c, GR::Professeur, prof);

    const struct {
        TDateTime date;
        TypeListeCardinal attendu;
    } cas[] = {
        {J(2018, 9, 3), Liste({lundi})},
        {J(2018, 9, 4) + 0.5, Liste({mardi})},
        {J(2018, 9, 11), Liste({mardi, mardi2})},
        {J(2018, 9, 8), Liste({})},  // a Saturday
        {J(2018, 9, 2), Liste({})},  // before the year
        {J(2018, 10, 2), Liste({})}, // after it
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.CoursDeRessourceADate(GR::Professeur, prof, Normaux, c.date, {}), c.attendu)
            << c.date;

    TypeListeCardinal semaine = Liste({999});
    R.CoursDeRessourceSemaineDeDate(GR::Professeur, prof, Normaux, J(2018, 9, 2), {}, false,
                                    semaine);
    EXPECT_EQ(semaine, Liste({999}));
    R.CoursDeRessourceSemaineDeDate(GR::Professeur, prof, Normaux, J(2018, 9, 12), {}, false,
                                    semaine);
    EXPECT_EQ(semaine, Liste({lundi, mardi, mardi2}));

    // A 2-place course is on place 10 only partly.
    const uint32_t dix[] = {10}, deux[] = {10, 11, 99};
    const TDateTime mardiDate = J(2018, 9, 4);
    EXPECT_EQ(R.CoursDeRessourceADateSurPlaces(GR::Professeur, prof, Normaux, mardiDate, dix, 0,
                                               true, {}),
              Liste({}));
    EXPECT_EQ(R.CoursDeRessourceADateSurPlaces(GR::Professeur, prof, Normaux, mardiDate, dix, 0,
                                               false, {}),
              Liste({mardi}));
    // Only the places up to the given position count.
    EXPECT_EQ(R.CoursDeRessourceADateSurPlaces(GR::Professeur, prof, Normaux, mardiDate, deux, 0,
                                               true, {}),
              Liste({}));
    EXPECT_EQ(R.CoursDeRessourceADateSurPlaces(GR::Professeur, prof, Normaux, mardiDate, deux, 1,
                                               true, {}),
              Liste({mardi}));

    const uint32_t profs[] = {prof};
    TCardinalDynArray entiers{999};
    EXPECT_EQ(R.CoursPartiellementSurPlaces(Annee, GR::Professeur, profs, 0, Normaux, mardiDate,
                                            dix, 0, entiers),
              Ensemble({mardi}));
    EXPECT_TRUE(entiers.isEmpty());
    EXPECT_TRUE(R.CoursPartiellementSurPlaces(Annee, GR::Professeur, profs, 0, Normaux, mardiDate,
                                              deux, 1, entiers)
                    .IsEmpty());
    EXPECT_EQ(entiers, TCardinalDynArray{mardi});

    // A class's date courses include those of its parts.
    const uint32_t deB1 = Place(3, 1);
    Lier(deB1, GR::PartieDivision, B1);
    EXPECT_EQ(R.CoursDeRessourceEtAssocieesADate(Annee, GR::Classe, B, Normaux, J(2018, 9, 3), {},
                                                 false, false),
              Ensemble({deB1}));
    EXPECT_TRUE(R.CoursDeRessourceEtAssocieesADate(Annee, GR::Classe, B, Normaux, J(2018, 9, 3), {},
                                                   false, true)
                    .IsEmpty());
}

// A range of duration 0 inside the other overlaps it, bounds included; touching ranges do
// not.
TEST(PlagesSeChevauchent, Bornes) {
    const struct {
        int32_t p1, d1, p2, d2;
        bool attendu;
    } cas[] = {
        {5, 0, 5, 3, true},  {5, 2, 7, 2, false}, {5, 3, 7, 2, true},  {8, 0, 5, 3, true},
        {9, 0, 5, 3, false}, {4, 0, 5, 3, false}, {7, 2, 5, 2, false}, {6, 1, 5, 3, true},
        {5, 3, 6, 0, true},  {5, 3, 8, 0, false}, {5, 0, 5, 0, true},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TRequetesCoursDeRessource::PlagesSeChevauchent(c.p1, c.d1, c.p2, c.d2), c.attendu)
            << c.p1 << "," << c.d1 << " " << c.p2 << "," << c.d2;
}

// The courses of a room's whole family at a place; a father only through a child that
// overlaps.
TEST_F(TCoursEnSemaineEssai, CoursDeSalleSurPlace) {
    const uint32_t S = Salle(u"S"_s, 2), r = Salle(u"R"_s), soeur = Salle(u"R2"_s),
                   autre = Salle(u"Z"_s);
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, r, 1});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, soeur, 2});
    const uint32_t deS = Place(4, 2), deSoeur = Place(5, 1), deR = Place(6, 1),
                   ailleurs = Place(4, 1), tard = Place(5, 1, Semaines(3, 3)),
                   horsGrille = Place(1000, 1);
    Lier(deS, GR::Salle, S);
    Lier(deSoeur, GR::Salle, soeur);
    Lier(deR, GR::Salle, r);
    Lier(ailleurs, GR::Salle, autre);
    Lier(tard, GR::Salle, r);
    Lier(horsGrille, GR::Salle, r);
    // The father lies on place 5 but comes only through its child placed there.
    const uint32_t pere = Place(4, 2, DomainePlein, CoursPere),
                   fils = Place(1, 1, DomainePlein, CoursFils, pere),
                   pereLoin = Place(5, 2, DomainePlein, CoursPere),
                   filsLoin = Place(3, 1, DomainePlein, CoursFils, pereLoin);
    for (const uint32_t c : {pere, fils, pereLoin, filsLoin}) Lier(c, GR::Salle, soeur);

    for (const bool normaux : {true, false}) {
        EXPECT_EQ(R.CoursDeSalleSurPlace(r, 5, 1, Semaines(1, 2), TypeFrequencePlace::H, normaux),
                  Ensemble({deS, deSoeur, pere, fils}))
            << normaux;
        EXPECT_EQ(R.CoursDeSalleSurPlace(r, 5, 0, Semaines(1, 2), TypeFrequencePlace::H, normaux),
                  Ensemble({deS, deSoeur, pere, fils}))
            << normaux;
        EXPECT_EQ(R.CoursDeSalleSurPlace(r, 6, 1, DomainePlein, TypeFrequencePlace::H, normaux),
                  Ensemble({deR}))
            << normaux;
        // The frequency's weeks: the week-3 course comes with the first fortnight only.
        EXPECT_EQ(R.CoursDeSalleSurPlace(r, 5, 1, DomainePlein, TypeFrequencePlace::QZ1, normaux),
                  Ensemble({deS, deSoeur, tard, pere, fils}))
            << normaux;
        EXPECT_EQ(R.CoursDeSalleSurPlace(r, 5, 1, DomainePlein, TypeFrequencePlace::QZ2, normaux),
                  Ensemble({deS, deSoeur, pere, fils}))
            << normaux;
    }
    // Outside the grid, a course is never found.
    EXPECT_TRUE(
        R.CoursDeSalleSurPlace(r, 1000, 1, DomainePlein, TypeFrequencePlace::H, true).IsEmpty());
}

// A group shows its components by itself; a class repeating a component is redundant; a
// child keeps only its father's groups.
TEST_F(TCoursDeRessourceEssai, RessourcesPropresDuCours) {
    const uint32_t H = CreerGroupe(u"H"_s, {{GR::Classe, A}, {GR::Classe, B}});
    const uint32_t c = Cours(), prof = Professeur();
    Lier(c, GR::Groupe, H);
    const uint32_t relA = Lier(c, GR::Classe, A);
    Lier(c, GR::Professeur, prof);
    TypeEnsemblesRessources ensembles;
    R.RessourcesPropresDuCours(c, ensembles);
    EXPECT_EQ(ensembles[GR::Groupe], Ensemble({H}));
    EXPECT_TRUE(ensembles[GR::Classe].IsEmpty());
    EXPECT_EQ(ensembles[GR::Professeur], Ensemble({prof}));
    EXPECT_EQ(R.RelationsRedondantesAvecGroupes(c, GR::Classe, DomainePlein), Ensemble({relA}));
    EXPECT_TRUE(R.RelationsRedondantesAvecGroupes(c, GR::Professeur, DomainePlein).IsEmpty());
    const uint32_t cours[] = {c};
    TypeGenresRessource genres;
    genres.Inclure(GR::Professeur);
    genres.Inclure(GR::Groupe);
    EXPECT_EQ(R.GenresDesCours(cours, 0), genres);

    const uint32_t pere = Pere(), fils = Fils(pere);
    Lier(pere, GR::Groupe, G);
    Lier(fils, GR::Groupe, G);
    Lier(fils, GR::Groupe, H);
    R.RessourcesPropresDuCours(fils, ensembles);
    EXPECT_EQ(ensembles[GR::Groupe], Ensemble({G}));
    // Through a part, never through a group.
    const uint32_t d = Cours();
    Lier(d, GR::Groupe, H);
    Lier(d, GR::PartieDivision, B1);
    EXPECT_EQ(R.ClassesDirectesDuCours(d, DomainePlein), Ensemble({B}));
}

// One group alone, with nothing but its own components beside it.
TEST_F(TCoursDeRessourceEssai, CoursDUnSeulGroupe) {
    const uint32_t H = CreerGroupe(u"H"_s, {{GR::Classe, A}, {GR::Classe, B}});
    const uint32_t P = CreerGroupe(u"P"_s, {{GR::PartieDivision, A1}, {GR::PartieDivision, A2}});
    const uint32_t seul = Cours(), etranger = Cours(), deux = Cours();
    Lier(seul, GR::Groupe, G);
    Lier(seul, GR::Classe, A);
    Lier(seul, GR::PartieDivision, B1);
    Lier(etranger, GR::Groupe, G);
    Lier(etranger, GR::Classe, B, Semaines(5, 6));
    Lier(deux, GR::Groupe, G);
    Lier(deux, GR::Groupe, H);
    EXPECT_TRUE(R.EstCoursDUnSeulGroupe(seul, DomainePlein));
    EXPECT_FALSE(R.EstCoursDUnSeulGroupe(etranger, DomainePlein));
    EXPECT_TRUE(R.EstCoursDUnSeulGroupe(etranger, Semaines(1, 4)));
    EXPECT_FALSE(R.EstCoursDUnSeulGroupe(deux, DomainePlein));

    // The single group needs its components over exactly the weeks asked, and no other.
    const uint32_t c = Cours();
    Lier(c, GR::Groupe, P);
    Lier(c, GR::PartieDivision, A1);
    const uint32_t relA2 = Lier(c, GR::PartieDivision, A2);
    EXPECT_EQ(R.GroupeUniqueDuCours(c, DomainePlein), P);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(relA2);
    r.DomaineRelation = Semaines(1, 30);
    Base->XiRelationCoursRessource->Modifier(relA2, r);
    EXPECT_EQ(R.GroupeUniqueDuCours(c, DomainePlein), 0u);
    EXPECT_EQ(R.GroupeUniqueDuCours(c, Semaines(1, 30)), P);
    EXPECT_EQ(R.GroupeUniqueDuCours(deux, DomainePlein), 0u);
    // Another class over the whole weeks takes the course from the group.
    const uint32_t e = Cours();
    Lier(e, GR::Groupe, P);
    Lier(e, GR::PartieDivision, A1);
    Lier(e, GR::PartieDivision, A2);
    Lier(e, GR::Classe, B);
    EXPECT_EQ(R.GroupeUniqueDuCours(e, DomainePlein), 0u);
}

// Whether the given resources are alone in the course in some week.
TEST_F(TCoursDeRessourceEssai, RessourcesSeulesDansCours) {
    const uint32_t prof = Professeur(), c = Cours();
    Lier(c, GR::Professeur, prof, Semaines(1, 10));
    const uint32_t relA = Lier(c, GR::Classe, A);
    const uint32_t profs[] = {prof};
    EXPECT_FALSE(R.RessourcesSeulesDansCours(GR::Professeur, profs, 0, c, DomainePlein));
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(relA);
    r.DomaineRelation = Semaines(5, 62);
    Base->XiRelationCoursRessource->Modifier(relA, r);
    EXPECT_TRUE(R.RessourcesSeulesDansCours(GR::Professeur, profs, 0, c, DomainePlein));
    EXPECT_FALSE(R.RessourcesSeulesDansCours(GR::Professeur, profs, 0, c, Semaines(5, 10)));
    // A class with its group's relation: the group stands for it and is left out.
    const uint32_t d = Cours();
    Lier(d, GR::Groupe, G);
    Lier(d, GR::Classe, A);
    Lier(d, GR::PartieDivision, A1, Semaines(1, 2));
    const uint32_t classes[] = {A};
    EXPECT_TRUE(R.RessourcesSeulesDansCours(GR::Classe, classes, 0, d, DomainePlein));
    Lier(d, GR::Professeur, prof);
    EXPECT_FALSE(R.RessourcesSeulesDansCours(GR::Classe, classes, 0, d, DomainePlein));
}

// Groups matched one for one by the classes they cover.
TEST_F(TCoursDeRessourceEssai, AppariementDeGroupes) {
    const uint32_t G1 = CreerGroupe(u"G1"_s, {{GR::Classe, A}, {GR::PartieDivision, B1}});
    const uint32_t G2 = CreerGroupe(u"G2"_s, {{GR::PartieDivision, A1}});
    const uint32_t H1 = CreerGroupe(u"H1"_s, {{GR::PartieDivision, A2}, {GR::Classe, B}});
    const uint32_t H2 = CreerGroupe(u"H2"_s, {{GR::PartieDivision, A2}});
    EXPECT_TRUE(R.GroupesDeMemeComposition(G1, H1));
    EXPECT_FALSE(R.GroupesDeMemeComposition(G1, G2));
    const uint32_t g12[] = {G1, G2}, h1[] = {H1}, h21[] = {H2, H1}, g1[] = {G1};
    EXPECT_TRUE(R.AppariementDeGroupes(g12, 1, h1, 1).IsEmpty());
    EXPECT_EQ(R.AppariementDeGroupes(g1, 0, h1, 1), Ensemble({H1}));
    EXPECT_EQ(R.AppariementDeGroupes(g12, 1, h21, 2), Ensemble({H1, H2}));
    // Only the first ANombre2 groups of the second array are candidates.
    EXPECT_TRUE(R.AppariementDeGroupes(g1, 0, h21, 1).IsEmpty());
}

// Another cut of the class into groups replaces the halves one for one; a cut too small or
// not Gaev (when only Gaev ones are wanted) is passed over.
TEST_F(TCoursDeRessourceEssai, StructuresDeGroupesEquivalentes) {
    const uint32_t G1 = CreerGroupe(u"G1"_s, {{GR::PartieDivision, A1}});
    const uint32_t G2 = CreerGroupe(u"G2"_s, {{GR::PartieDivision, A2}});
    const auto coupe = [&](const QString &ANom, bool AGaev) {
        const uint32_t partition = CreerPartition(A, GAPDedoublement, AGaev);
        const uint32_t p1 = CreerPartie(A, partition, ANom + u"1"_s);
        const uint32_t p2 = CreerPartie(A, partition, ANom + u"2"_s);
        return TCardinalDynArray{CreerGroupe(ANom + u"b"_s, {{GR::PartieDivision, p2}}),
                                 CreerGroupe(ANom + u"a"_s, {{GR::PartieDivision, p1}})};
    };
    const TCardinalDynArray H = coupe(u"H"_s, false);
    const uint32_t c = Cours();
    Lier(c, GR::Groupe, G1);
    QList<TCardinalDynArray> structures{{999}};
    // G, over the whole class, is a structure of one group only.
    EXPECT_EQ(R.StructuresDeGroupesEquivalentes(c, G1, false, structures), Ensemble({H[0], H[1]}));
    EXPECT_EQ(structures, QList<TCardinalDynArray>({{H[1], H[0]}}));
    EXPECT_TRUE(R.StructuresDeGroupesEquivalentes(c, G1, true, structures).IsEmpty());
    EXPECT_TRUE(structures.isEmpty());
    const TCardinalDynArray K = coupe(u"K"_s, true);
    EXPECT_EQ(R.StructuresDeGroupesEquivalentes(c, G2, true, structures), Ensemble({K[0], K[1]}));
    EXPECT_EQ(structures, QList<TCardinalDynArray>({{K[1], K[0]}}));
    EXPECT_EQ(R.StructuresDeGroupesEquivalentes(c, G2, false, structures).Count(), 4);
    EXPECT_EQ(structures.size(), 2);
    // A father without children finds nothing.
    EXPECT_TRUE(R.StructuresDeGroupesEquivalentes(Pere(), G1, false, structures).IsEmpty());
    EXPECT_TRUE(structures.isEmpty());
}

// A Gaev cut of 6A (S1, S2, S3) and the halves A1, A2: the family's groups tied to S1 are
// those of the cut it holds, S1 first; a course may change its groups when it holds a Gaev
// group and no class part outside its groups.
TEST_F(TCoursDeRessourceEssai, GroupesGaevDuCours) {
    const uint32_t soutien = CreerPartition(A, GAPDedoublement, true);
    TCardinalDynArray S, P;
    for (const QString &nom : {u"S1"_s, u"S2"_s, u"S3"_s}) {
        P.append(CreerPartie(A, soutien, nom));
        S.append(CreerGroupe(nom, {{GR::PartieDivision, P.last()}}));
    }
    const uint32_t H = CreerGroupe(u"H"_s, {{GR::PartieDivision, A1}});
    const uint32_t pere = Pere(), f1 = Fils(pere), f2 = Fils(pere), f3 = Fils(pere);
    Lier(f1, GR::Groupe, S[2]);
    Lier(f1, GR::PartieDivision, P[2]);
    Lier(f2, GR::Groupe, S[0], Semaines(2, 2));
    Lier(f2, GR::Groupe, H);
    Lier(f3, GR::Groupe, G);
    const uint32_t simple = Cours();
    Lier(simple, GR::Groupe, S[1]);
    const uint32_t deH = Cours();
    Lier(deH, GR::Groupe, H);

    const TCardinalDynArray famille{S[0], S[2]};
    for (const uint32_t c : {pere, f1, f2, f3})
        EXPECT_EQ(R.GroupesDeLaFamilleLiesAuGroupe(c, S[0]), famille) << c;
    // Not held, the group itself is not in the answer.
    EXPECT_EQ(R.GroupesDeLaFamilleLiesAuGroupe(f1, S[1]), (TCardinalDynArray{S[0], S[2]}));
    EXPECT_EQ(R.GroupesDeLaFamilleLiesAuGroupe(simple, S[0]), TCardinalDynArray{S[1]});
    EXPECT_TRUE(R.GroupesDeLaFamilleLiesAuGroupe(deH, S[0]).isEmpty());

    const struct {
        const char *nom;
        uint32_t cours;
        bool autorise;
    } cas[] = {
        {"un groupe Gaev et sa partie", f1, true}, {"un Gaev et un autre groupe", f2, true},
        {"sans groupe Gaev", f3, false},           {"un père sans relation", pere, false},
        {"un cours inexistant", 999, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.CoursAutoriseChangementGroupes(c.cours), c.autorise) << c.nom;
    // A class part outside its groups forbids it.
    Lier(f1, GR::PartieDivision, A2);
    EXPECT_FALSE(R.CoursAutoriseChangementGroupes(f1));
}

// A room of several occurrences counts once per course up to its occurrences; rooms of a
// group share the group's.
TEST_F(TCoursDeRessourceEssai, SallesDesCours) {
    const uint32_t double_ = Salle(u"D"_s, 2), seule = Salle(u"U"_s);
    const uint32_t S = Salle(u"S"_s, 1), r1 = Salle(u"R1"_s), r2 = Salle(u"R2"_s);
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, r1, 1});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, r2, 2});
    const uint32_t c1 = Cours(), c2 = Cours();
    Lier(c1, GR::Salle, double_);
    Lier(c2, GR::Salle, double_);
    const uint32_t deux[] = {c1, c2};
    int32_t nombre = -1;
    EXPECT_EQ(R.SallesDesCours(deux, 1, DomainePlein, nombre), Ensemble({double_}));
    EXPECT_EQ(nombre, 1);

    Lier(c1, GR::Salle, seule);
    Lier(c1, GR::Salle, r1);
    Lier(c2, GR::Salle, r2);
    EXPECT_EQ(R.SallesDesCours(deux, 1, DomainePlein, nombre), Ensemble({double_, seule, r1, r2}));
    // The plain room, the double room once, the group of one occurrence once.
    EXPECT_EQ(nombre, 3);
    EXPECT_EQ(R.SallesDesCours(deux, 0, DomainePlein, nombre), Ensemble({double_, seule, r1}));
    EXPECT_EQ(nombre, 3);
}

// A group is historical when its own courses are history courses, or replacements standing
// for one; a normal course anywhere among them makes it current.
TEST_F(TCoursDeRessourceEssai, EstGroupeHistorique) {
    const auto cours = [&](TypeStatutCours AStatut, uint32_t APlace, TypeDomaine ADomaine) {
        return Cours([&](TypeCours &ACours) {
            ACours.StatutCours = AStatut;
            ACours.Place = APlace;
            ACours.Etat = Pose;
            ACours.DomaineCours = ADomaine;
        });
    };
    const auto groupe = [&](std::initializer_list<uint32_t> ACours) {
        const uint32_t g = CreerGroupe(u"H"_s + QString::number(Base->XiGroupe->NombreArticles()),
                                       {{GR::Classe, A}});
        for (const uint32_t c : ACours) Lier(c, GR::Groupe, g);
        return g;
    };
    const uint32_t h1 = cours(EnseignementHistorique, 12, Semaines(1, 3));
    const uint32_t h2 = cours(EnseignementHistorique, 3, Semaines(1, 2));
    const uint32_t normal = cours(EnseignementNormal, 0, Semaines(1, 1));
    const uint32_t conseil = cours(ConseilDeClasse, 0, Semaines(1, 1));
    const uint32_t pourHistoire = cours(EnseignementRemplacement, 25, Semaines(2, 2));
    const uint32_t pourNormal = cours(EnseignementRemplacement, 0, Semaines(2, 2));
    // A replacement standing for no course.
    const uint32_t orphelin = cours(EnseignementRemplacement, 0, Semaines(2, 2));
    const auto substitut = [&](uint32_t ANormal, uint32_t ASubstitut) {
        Base->XiRelationCoursSubstitut->Creer(TypeRelationCoursSubstitut{
            0, ANormal, ASubstitut, Semaines(2, 2), 0, GIA_Utilisateur, 0});
    };
    substitut(h2, pourHistoire);
    substitut(normal, pourNormal);

    const struct {
        uint32_t groupe;
        bool historique;
        TDateTime date;
    } cas[] = {
        // The latest date: place 12 is Tuesday, in week 3.
        {groupe({h2, h1}), true, J(2018, 9, 18)},
        {groupe({h1, normal}), false, 0},
        {groupe({normal, h1}), false, 0},
        // A replacement counts with its own place and weeks: Wednesday of week 2.
        {groupe({pourHistoire}), true, J(2018, 9, 12)},
        {groupe({pourNormal}), false, 0},
        {groupe({orphelin, h1}), false, 0},
        {groupe({conseil}), false, 0},
        {groupe({}), false, 0},
    };
    TCardinalDynArray groupes;
    for (const auto &c : cas) {
        TDateTime date = -1;
        EXPECT_EQ(R.EstGroupeHistorique(c.groupe, date), c.historique) << c.groupe;
        EXPECT_EQ(date, c.date) << c.groupe;
        groupes.append(c.groupe);
    }
    EXPECT_EQ(R.GroupesHistoriques(groupes, 2), Ensemble({cas[0].groupe}));
    EXPECT_EQ(R.GroupesHistoriques(groupes, int32_t(groupes.size()) - 1),
              Ensemble({cas[0].groupe, cas[3].groupe}));
    EXPECT_TRUE(R.ExisteGroupeHistorique());
    // Without any normal course no group is asked about.
    TypeCours n = Base->XiCours->GetExistant(normal);
    n.StatutCours = EnseignementHistorique;
    Base->XiCours->Modifier(normal, n);
    EXPECT_FALSE(R.ExisteGroupeHistorique());
}

// The classes and groups linked to a teacher by his courses, his principal-teacher classes
// and the personalised teams.
TEST_F(TCoursDeRessourceEssai, ClassesLieesAuProfesseur) {
    const uint32_t prof = Professeur();
    const auto cours = [&](TypeEtatCours AEtat, GR AGenre, uint32_t ANumero) {
        const uint32_t c = Cours([&](TypeCours &ACours) { ACours.Etat = AEtat; });
        Lier(c, GR::Professeur, prof);
        Lier(c, AGenre, ANumero);
        return c;
    };
    cours(Pose, GR::Classe, A);
    cours(Pose, GR::PartieDivision, B1);
    const uint32_t H = CreerGroupe(u"H"_s, {{GR::Classe, B}});
    cours(APoser, GR::Groupe, H);
    const TypeEtatsCours tous = TypeEtatsCours::Plein(), places{Impose, Pose};
    const auto classes = [&](bool AParties, bool ARetirees, TypeEtatsCours AEtats) {
        return R.ClassesLieesAuProfesseur(prof, true, true, true, AParties, true, ARetirees,
                                          Normaux, AEtats);
    };
    EXPECT_EQ(classes(false, true, places), Ensemble({A}));
    EXPECT_EQ(classes(true, true, places), Ensemble({A, B}));
    // The unplaced course brings the classes of its group.
    EXPECT_EQ(classes(false, true, tous), Ensemble({A, B}));
    EXPECT_EQ(R.GroupesLiesAuProfesseur(prof, true, true, true, Normaux, tous), Ensemble({H}));
    EXPECT_TRUE(R.GroupesLiesAuProfesseur(prof, true, true, true, Normaux, places).IsEmpty());

    // Taken out of A's team, added to B's.
    Base->XiEquipePedagogiquePersonnalisee->Creer(
        TypeEquipePedagogiquePersonnalisee{0, GR::Professeur, prof, A, PEP_EnMoins});
    Base->XiEquipePedagogiquePersonnalisee->Creer(
        TypeEquipePedagogiquePersonnalisee{0, GR::Professeur, prof, B, PEP_EnPlus});
    EXPECT_EQ(classes(false, true, places), Ensemble({B}));
    EXPECT_EQ(classes(false, false, places), Ensemble({A, B}));
}

// With a single establishment every candidate teacher is listed; establishment 0 has none
// attached.
TEST_F(TCoursDeRessourceEssai, ProfesseursPourEtablissement) {
    const uint32_t p1 = Professeur(), p2 = Professeur();
    EXPECT_TRUE(R.ProfesseursRattachesALEtablissement(0, false).IsEmpty());
    const TCardinalDynArray etablissements = Base->XiEtablissementBase->TousLesNumeros();
    ASSERT_LE(etablissements.size(), 1);
    const TypeEnsembleCardinal liste =
        R.ProfesseursPourEtablissement(etablissements.isEmpty() ? 0 : etablissements[0], false);
    EXPECT_TRUE(liste.Contains(p1));
    EXPECT_TRUE(liste.Contains(p2));
}
