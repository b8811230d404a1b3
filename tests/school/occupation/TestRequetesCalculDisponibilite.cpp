#include "school/occupation/RequetesCalculDisponibilite.h"

#include "school/requetes/ElevesEssai.h"

#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ParenteCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// The pupil queries' school on the shared grid of 50 places, weeks A = 1, 3 and weeks B =
// 2, 4; every calculation asks for weeks 1 to 4.
struct TCalculDisponibiliteEssai : TElevesEssai {
    TRequetesCalculDisponibilite *R = nullptr;
    const TypeDomaine Quatre = TypeDomaine::FromArray({1, 2, 3, 4});
    TypeTAVRessource Map;

    void SetUp() override {
        TElevesEssai::SetUp();
        R = Base->RequetesCalculDisponibilite;
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1,
                                                   TypeDomaine::FromArray({1, 3}));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2,
                                                   TypeDomaine::FromArray({2, 4}));
        ASSERT_EQ(Base->ParametresGrille->GetPlacesParCycle(), 50u);
        R->InitialiserDisponibilites(Map);
    }
    uint32_t Salle(const QString &ANom, int32_t AOccurrences = 1) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, AOccurrences, 30, 0, false, {}, 0});
    }
    void DansGroupeDeSalles(uint32_t AGroupe, uint32_t ASalle) {
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, AGroupe, ASalle, 0});
    }
    // A placed course of the resources at APlace, over weeks 1 to 4.
    uint32_t Cours(std::initializer_list<TypeGenreRessourceEtNumero> ARessources, uint32_t APlace,
                   uint32_t ADuree = 1, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Place = APlace;
        r.Duree = ADuree;
        r.Etat = Pose;
        r.Periode = APeriode;
        r.DomaineCours = Quatre;
        const uint32_t n = Base->XiCours->Creer(r);
        for (const TypeGenreRessourceEtNumero &res : ARessources) {
            TypeRelationCoursRessource l;
            Base->XiRelationCoursRessource->ValeursParDefautDe(l);
            l.NumeroCours = n;
            l.GenreRessource = res.Genre;
            l.NumeroRessource = res.Numero;
            l.DomaineRelation = Quatre;
            Base->XiRelationCoursRessource->Creer(l);
        }
        return n;
    }
    uint32_t Ligne(TypeGenreArticleDispo AGenreArticle, uint32_t AArticle,
                   TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                   TypeDomaine ADomaine) {
        return Base->XiDisponibilite->Creer(
            TypeDisponibilite{0, AGenreArticle, AArticle, ADebut, AFin, AGenre, ADomaine});
    }
    void Calculer(GR AGenre, uint32_t ANumero, bool AEtendu = false) {
        R->CalculerDisponibilitesRessource(TypeDateEffet::MakeAnnuel, AGenre, ANumero, AEtendu,
                                           Quatre, false, Map);
    }
    // The words of both weeks at APlace.
    std::pair<uint32_t, uint32_t> Mot(uint32_t APlace) const {
        return {Map[0][APlace], Map[1][APlace]};
    }
    bool ToutAZero() const {
        for (const auto &semaine : Map)
            for (uint32_t mot : semaine)
                if (mot) return false;
        return true;
    }
};

using Mots = std::pair<uint32_t, uint32_t>;

} // namespace

// A class stands for itself and its parts: two courses on one place give several
// occupants, one course seen through the class and its part stays that course.
TEST_F(TCalculDisponibiliteEssai, OccupantsDesRessourcesLiees) {
    const uint32_t deux1 = Cours({{GR::Classe, this->A}}, 0);
    Cours({{GR::PartieDivision, A1}}, 0);
    const uint32_t commun = Cours({{GR::Classe, this->A}, {GR::PartieDivision, A1}}, 1);
    Cours({{GR::Classe, B}}, 2);
    Calculer(GR::Classe, this->A);
    EXPECT_EQ(Mot(0), Mots(MarqueOccupantMultiple, MarqueOccupantMultiple));
    EXPECT_EQ(Mot(1), Mots(commun, commun));
    EXPECT_EQ(Mot(2), Mots(0, 0));

    // The part alone, with its class: the same.
    Calculer(GR::PartieDivision, A1);
    EXPECT_EQ(Mot(1), Mots(commun, commun));
    R->CalculerDisponibilitesRessourceSeule(this->A, GR::Classe, false, Quatre, false, Map);
    EXPECT_EQ(Mot(0), Mots(deux1, deux1));
}

// Each week kind takes its own words; a run past the cycle's end stops at its last place,
// and a course of duration 0 or without a place covers nothing.
TEST_F(TCalculDisponibiliteEssai, PlacesEtSemainesDuCours) {
    const struct {
        const char *nom;
        uint32_t place, duree;
        TypeGenrePeriode periode;
        QList<uint32_t> places; // covered
        bool semaineA, semaineB;
    } cas[] = {
        {"SemaineA", 3, 2, TypeGenrePeriode::SemaineA, {3, 4}, true, false},
        {"SemaineB", 3, 1, TypeGenrePeriode::SemaineB, {3}, false, true},
        {"SemaineAB", 3, 1, TypeGenrePeriode::SemaineAB, {3}, true, true},
        {"SemaineQ", 3, 1, TypeGenrePeriode::SemaineQ, {3}, true, true},
        {"fin du cycle", 48, 5, TypeGenrePeriode::SemaineAB, {48, 49}, true, true},
        {"durée 0", 0, 0, TypeGenrePeriode::SemaineAB, {}, true, true},
        {"non placé", TXiCours::PlaceAucune, 1, TypeGenrePeriode::SemaineAB, {}, true, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t cours = Cours({}, c.place, c.duree, c.periode);
        // A map longer than the cycle shows that nothing is written past its end.
        TypeTAVRessource map;
        for (auto &semaine : map) semaine.fill(0u, 60);
        R->AjouterCoursALaCarte(cours, map, Quatre, false, false);
        for (uint32_t p = 0; p < 60; ++p) {
            const bool couverte = c.places.contains(p);
            EXPECT_EQ(map[0][p], couverte && c.semaineA ? cours : 0u) << p;
            EXPECT_EQ(map[1][p], couverte && c.semaineB ? cours : 0u) << p;
        }
        Base->XiCours->Supprimer({cours});
    }
}

// The permanence bit: a row over every week of a kind in the asked weeks. Week A's bit
// passes to week B; week B's never back to A.
TEST_F(TCalculDisponibiliteEssai, MarquesPermanentes) {
    const struct {
        const char *nom;
        TypeGenreDisponibilite genre;
        TypeDomaine semaines;
        Mots attendu;
    } cas[] = {
        {"tout A, une B",
         GD_IndisponibiliteDure,
         TypeDomaine::FromArray({1, 2, 3}),
         {0x48000000u, 0x48000000u}},
        {"une A, tout B",
         GD_IndisponibiliteDure,
         TypeDomaine::FromArray({1, 2, 4}),
         {0x40000000u, 0x48000000u}},
        {"une A, aucune B", GD_Voeu, TypeDomaine::FromArray({3}), {0x10000000u, 0}},
        {"aucune A, une B",
         GD_IndisponibiliteSouple,
         TypeDomaine::FromArray({4}),
         {0, 0x20000000u}},
        {"priorité 1 partout", GD_Priorite1, Quatre, {0x05000000u, 0x05000000u}},
        {"priorité 2, une A",
         GD_Priorite2,
         TypeDomaine::FromArray({1, 2, 4}),
         {0x02000000u, 0x03000000u}},
        {"hors des semaines", GD_Voeu, TypeDomaine::FromArray({7}), {0, 0}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t ligne = Ligne(GA_Classe, B, c.genre, 5, 6, c.semaines);
        Calculer(GR::Classe, B);
        EXPECT_EQ(Mot(5), c.attendu);
        EXPECT_EQ(Mot(6), c.attendu);
        EXPECT_EQ(Mot(4), Mots(0, 0));
        EXPECT_EQ(Mot(7), Mots(0, 0));
        Base->XiDisponibilite->Supprimer({ligne});
    }
}

// Marks and occupants share the words; a merge ORs the marks.
TEST_F(TCalculDisponibiliteEssai, MarquesEtOccupants) {
    const uint32_t cours = Cours({{GR::Classe, B}}, 5);
    Ligne(GA_Classe, B, GD_Voeu, 5, 5, Quatre);
    Calculer(GR::Classe, B);
    EXPECT_EQ(Mot(5), Mots(0x18000000u | cours, 0x18000000u | cours));
}

// Whose rows count: a part its class's, a group none, a resource with nothing zeros.
TEST_F(TCalculDisponibiliteEssai, LignesQuiComptent) {
    Ligne(GA_Classe, this->A, GD_IndisponibiliteDure, 0, 0, Quatre);
    R->CalculerDisponibilitesRessourceSeule(A1, GR::PartieDivision, false, Quatre, false, Map);
    EXPECT_EQ(Mot(0), Mots(0x48000000u, 0x48000000u));

    // A group's number read as a teacher's would find this row.
    for (int i = 0; !Base->XiProfesseur->Existe(G); ++i)
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"P%1"_s.arg(i), u"Paul"_s));
    Ligne(GA_Professeur, G, GD_IndisponibiliteDure, 1, 1, Quatre);
    const uint32_t cours = Cours({{GR::Groupe, G}}, 1);
    Calculer(GR::Groupe, G);
    EXPECT_EQ(Mot(1), Mots(cours, cours));
    EXPECT_EQ(Mot(0), Mots(0, 0));

    Calculer(GR::Classe, B);
    EXPECT_TRUE(ToutAZero());
}

// A room in a room group takes its top group's rows, not its own; a room in no group its
// own. (Room 1, the empty room, is refused as a group by the relation's reference.)
TEST_F(TCalculDisponibiliteEssai, SalleDansUnGroupe) {
    const uint32_t haut = Salle(u"Haut"_s), milieu = Salle(u"Milieu"_s), s = Salle(u"S"_s),
                   seule = Salle(u"Seule"_s);
    ASSERT_GT(haut, 1u);
    DansGroupeDeSalles(haut, milieu);
    DansGroupeDeSalles(milieu, s);
    Ligne(GA_Salle, haut, GD_IndisponibiliteDure, 0, 0, Quatre);
    Ligne(GA_Salle, s, GD_Voeu, 2, 2, Quatre);
    Ligne(GA_Salle, seule, GD_Voeu, 3, 3, Quatre);

    R->CalculerDisponibilitesRessourceSeule(s, GR::Salle, false, Quatre, false, Map);
    EXPECT_EQ(Mot(0), Mots(0x48000000u, 0x48000000u));
    EXPECT_EQ(Mot(2), Mots(0, 0));
    R->CalculerDisponibilitesRessourceSeule(seule, GR::Salle, false, Quatre, false, Map);
    EXPECT_EQ(Mot(0), Mots(0, 0));
    EXPECT_EQ(Mot(3), Mots(0x18000000u, 0x18000000u));
}

// A room of several occurrences counts its courses; a room group of several occurrences
// counts those of every one of its rooms, so its map never mixes named and counted
// occupants; a room of one occurrence names them.
TEST_F(TCalculDisponibiliteEssai, CumulDesSalles) {
    const uint32_t double_ = Salle(u"Double"_s, 2), simple = Salle(u"Simple"_s),
                   groupe = Salle(u"Groupe"_s, 2), m1 = Salle(u"M1"_s), m2 = Salle(u"M2"_s);
    DansGroupeDeSalles(groupe, m1);
    DansGroupeDeSalles(groupe, m2);
    Cours({{GR::Salle, double_}}, 4);
    Cours({{GR::Salle, double_}}, 4);
    Cours({{GR::Salle, simple}}, 4);
    const uint32_t dernier = Cours({{GR::Salle, simple}}, 4);
    Cours({{GR::Salle, m1}}, 6);
    Cours({{GR::Salle, m2}}, 6);
    Cours({{GR::Salle, groupe}}, 7);

    Calculer(GR::Salle, double_);
    EXPECT_EQ(Mot(4), Mots(2, 2));
    Calculer(GR::Salle, simple);
    EXPECT_EQ(Mot(4), Mots(dernier, dernier));
    Calculer(GR::Salle, groupe);
    EXPECT_EQ(Mot(6), Mots(2, 2));
    EXPECT_EQ(Mot(7), Mots(1, 1));

    EXPECT_FALSE(R->EstCumulSalle(GR::Classe, this->A, double_, true));
    EXPECT_TRUE(R->EstCumulSalle(GR::Salle, simple, double_, false));
    EXPECT_FALSE(R->EstCumulSalle(GR::Salle, double_, simple, false));
    EXPECT_TRUE(R->EstCumulSalle(GR::Salle, double_, simple, true));
}

// Merging: named occupants give several when they differ, counts add up to the cap, and
// a source occupant of 0 leaves the destination's.
TEST_F(TCalculDisponibiliteEssai, Fusion) {
    const struct {
        bool cumul;
        uint32_t source, destination, attendu;
    } cas[] = {
        {false, 0x10000007u, 0x20000000u, 0x30000007u},
        {false, 0x00000007u, 0x00000007u, 0x00000007u},
        {false, 0x00000007u, 0x40000008u, 0x40FFFFFFu},
        {false, 0x08000000u, 0x00000008u, 0x08000008u},
        {true, 0x00000002u, 0x00000003u, 0x00000005u},
        {true, 0x00FFFFF0u, 0x10000020u, 0x10FFFFFFu},
    };
    for (const auto &c : cas) {
        TypeTAVRessource source, destination;
        R->InitialiserDisponibilites(source);
        R->InitialiserDisponibilites(destination);
        source[1][9] = c.source;
        destination[1][9] = c.destination;
        R->FusionnerDisponibilites(c.cumul, source, destination);
        EXPECT_EQ(destination[1][9], c.attendu) << std::hex << c.source << " " << c.destination;
    }
}

// For a father course only the linked resources among whose courses it is count.
TEST_F(TCalculDisponibiliteEssai, PourUnCoursPere) {
    TypeCours r;
    Base->XiCours->ValeursParDefautDe(r);
    r.Place = 10;
    r.Duree = 1;
    r.Etat = Pose;
    r.DomaineCours = Quatre;
    r.Periode = TypeGenrePeriode::SemaineAB;
    r.Parente = CoursPere;
    const uint32_t pere = Base->XiCours->Creer(r);
    r.Parente = CoursFils;
    r.NumeroCoursPere = pere;
    r.Place = 0;
    const uint32_t fils = Base->XiCours->Creer(r);
    TypeRelationCoursRessource l;
    Base->XiRelationCoursRessource->ValeursParDefautDe(l);
    l.NumeroCours = fils;
    l.GenreRessource = GR::PartieDivision;
    l.NumeroRessource = A1;
    l.DomaineRelation = Quatre;
    Base->XiRelationCoursRessource->Creer(l);
    Cours({{GR::PartieDivision, A2}}, 11);

    R->CalculerDisponibilitesRessourcePourCours(TypeDateEffet::MakeAnnuel, GR::Classe, this->A,
                                                pere, Quatre, false, Map);
    EXPECT_EQ(Mot(10), Mots(1, 1));
    EXPECT_EQ(Mot(11), Mots(0, 0));

    const uint32_t simple = Cours({{GR::Classe, this->A}}, 12);
    R->CalculerDisponibilitesRessourcePourCours(TypeDateEffet::MakeAnnuel, GR::Classe, this->A,
                                                simple, Quatre, false, Map);
    EXPECT_EQ(Mot(11), Mots(1, 1));
    EXPECT_EQ(Mot(12), Mots(1, 1));

    R->CalculerDisponibilitesRessourcePourCours(TypeDateEffet::MakeAnnuel, GR::Classe, this->A,
                                                simple + 100, Quatre, false, Map);
    EXPECT_TRUE(ToutAZero());
}
