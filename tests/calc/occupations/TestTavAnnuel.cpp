/*
 * Exercises tables of 32-bit words that say what occupies each place: a course number in the low
 * bits, availability flags in bits 24 to 30. An annual table, indexed by cycle and place, is
 * filled from the courses and unavailabilities stored in a test base, with cycle 0 summing up the
 * others. It can then be folded into two halves, one for QZ1 and one for QZ2. Separate per-place
 * tables, allocated and released by hand, gather the impossibilities of courses.
 */
#include "calc/occupations/TavAnnuel.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

struct TEssaiTavAnnuel : ::testing::Test {
    // Declared before Prof, whose initialiser creates the teacher in this base; members are
    // initialised in declaration order.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));

    uint32_t Cours(uint32_t APlace, TypeDomaine ADomaine, int32_t ADuree = 1) {
        return CreerCours(*Base, ADomaine, [&](TypeCours &C) {
            C.Place = APlace;
            C.Duree = ADuree;
            C.DomaineCours = ADomaine;
        });
    }
    uint32_t Indisponibilite(TypeGenreArticleDispo AGenre, uint32_t AArticle, uint32_t APlace,
                             TypeGenreDisponibilite AGenreDispo, TypeDomaine ADomaine) {
        TypeDisponibilite d{};
        d.GenreArticle = AGenre;
        d.NumeroArticle = AArticle;
        d.PlaceDebut = d.PlaceFin = APlace;
        d.GenreDisponibilite = AGenreDispo;
        d.DomaineDisponibilite = ADomaine;
        return Base->XiDisponibilite->Creer(d);
    }
};

} // namespace

TEST(TavAnnuel, AccesEtBornes) {
    TTavAnnuel t(10);
    EXPECT_EQ(t.GetValeur(0, 0), 0u);
    // Cycle 62 and place 9 are the last of each range in a table of 10 places. The word splits
    // into number 7 and flags 0x41000000, and the two setters below each replace one part and keep
    // the other.
    t.SetValeur(62, 9, 0x41000007u);
    EXPECT_EQ(t.GetNumeroCours(62, 9), 7u);
    EXPECT_EQ(t.GetDisponibilite(62, 9), 0x41000000u);
    t.SetNumeroCours(62, 9, 8);
    EXPECT_EQ(t.GetValeur(62, 9), 0x41000008u);
    t.SetDisponibilite(62, 9, 0xFF000001u); // only the flag bits are taken
    EXPECT_EQ(t.GetValeur(62, 9), 0x7F000008u);
    // Outside the cycles or the places: read as 0, never written.
    for (const auto &[cycle, place] : {std::pair{63, 0u}, std::pair{-1, 0u}, std::pair{1, 10u}}) {
        t.SetValeur(cycle, place, 5);
        EXPECT_EQ(t.GetValeur(cycle, place), 0u);
    }
    // Filled with 9 so that the entries the copy leaves alone can be told from those it sets to 0.
    // Day 2 counts from 0, so with four places a day it starts at 2 × 4 = 8.
    uint32_t jour[4] = {9, 9, 9, 9};
    t.SetValeur(3, 8, 1);
    t.CopierCycleJourDeLTav(3, 2, 4, jour); // places 8 to 11: only 8 and 9 exist
    EXPECT_EQ((std::vector<uint32_t>(jour, jour + 4)), (std::vector<uint32_t>{1, 0, 9, 9}));
    t.CopierCycleJourDeLTav(3, 2, 4, nullptr);
    t.Vider(3);
    EXPECT_EQ(t.GetValeur(3, 8), 0u);
    EXPECT_NE(t.GetValeur(62, 9), 0u);
    t.Vider(70); // no such cycle: nothing
    EXPECT_NE(t.GetValeur(62, 9), 0u);
    t.Vider(-1);
    EXPECT_EQ(t.GetValeur(62, 9), 0u);
}

// A course at place 12 in weeks 3 to 5 and a hard unavailability at place 14: the same as a
// plain array per place filled from the same rows.
TEST_F(TEssaiTavAnnuel, CoursEtIndisponibiliteCommeUnTableauSimple) {
    const TypeDomaine semaines = Semaines(3, 5);
    const uint32_t c = Cours(12, semaines);
    LierAuCours(*Base, c, G::Professeur, Prof);
    const TypeDomaine indispo = Semaines(1, 40);
    Indisponibilite(GA_Professeur, Prof, 14, GD_IndisponibiliteDure, indispo);

    TTavAnnuelRessource t(*Base, false);
    TypeDomaine annee = Semaines(1, 62);
    annee.AjouterCycle(63); // a domain bit above 62 is ignored
    ASSERT_TRUE(t.AjouterRessourceNumeroDuGenre(G::Professeur, Prof, true, annee, 0, false, 0));
    EXPECT_EQ(t.NombreRessources(), 1u);
    EXPECT_FALSE(t.PourRessourceMultiOccurrences());

    const uint32_t places = Base->ParametresGrille->GetPlacesParCycle();
    // One row per place, with columns for cycles 0 to 62, all starting at 0.
    std::vector<std::array<uint32_t, 63>> plain(places);
    for (int32_t w = 3; w <= 5; ++w) plain[12][size_t(w)] = c;
    plain[12][0] = c;
    for (int32_t w = 1; w <= 40; ++w) plain[14][size_t(w)] = BitIndispoDureTav;
    plain[14][0] = BitIndispoDureTav;
    for (uint32_t p = 0; p < places; ++p)
        for (int32_t w = 0; w < 63; ++w)
            ASSERT_EQ(t.GetValeur(w, p), plain[p][size_t(w)]) << p << w;
    EXPECT_NE(t.GetValeur(4, 12), 0u);
    EXPECT_NE(t.GetValeur(4, 14), 0u);
    EXPECT_EQ(t.GetNumeroCours(6, 12), 0u);

    // The course left out, a relation left out, or only extracted courses (none is).
    for (const auto &[cours, extraits] : {std::pair{c, false}, std::pair{0u, true}}) {
        TTavAnnuelRessource u(*Base, false);
        u.AjouterRessourceNumeroDuGenre(G::Professeur, Prof, true, annee, cours, extraits, 0);
        // In both cases the course disappears while the unavailability at place 14 stays: the two
        // filters act on courses alone.
        EXPECT_EQ(u.GetNumeroCours(4, 12), 0u);
        EXPECT_EQ(u.GetDisponibilite(4, 14), BitIndispoDureTav);
    }
    TTavAnnuelRessource v(*Base, false);
    EXPECT_FALSE(v.AjouterRessourceNumeroDuGenre(G::Professeur, 9999, true, annee, 0, false, 0));
    EXPECT_EQ(v.NombreRessources(), 0u);
    v.AjouterCoursDeRessourceNumeroDuGenre(G::Professeur, Prof, true, annee, 0, false);
    EXPECT_EQ(v.GetNumeroCours(4, 12), c);
    EXPECT_EQ(v.GetDisponibilite(4, 14), 0u); // courses only
}

TEST_F(TEssaiTavAnnuel, PlacesPartagees) {
    const TypeDomaine semaines = Semaines(1, 4);
    // Two courses at one place: several courses.
    for (int i = 0; i < 2; ++i) LierAuCours(*Base, Cours(5, semaines), G::Professeur, Prof);
    TTavAnnuelRessource t(*Base, false);
    t.AjouterRessourceNumeroDuGenre(G::Professeur, Prof, true, semaines, 0, false, 0);
    EXPECT_EQ(t.GetNumeroCours(2, 5), NumeroCoursMultiples);
    EXPECT_EQ(t.GetNumeroCours(0, 5), NumeroCoursMultiples);

    // A room of several occurrences counts its courses; cycle 0 keeps the highest count.
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("Gymnase"), 4, 30, 0, false, {}, 0});
    // Week 1 gets one course, week 2 all three and week 3 one, so the counts are 1, 3 and 1. Cycle
    // 0 holds the maximum, 3, not the sum over the weeks, 5.
    for (const TypeDomaine d : {Semaines(1, 2), Semaines(2, 3), Semaines(2, 2)})
        LierAuCours(*Base, Cours(7, d), G::Salle, salle);
    TTavAnnuelRessource s(*Base, false);
    s.AjouterRessourceNumeroDuGenre(G::Salle, salle, false, Semaines(1, 62), 0, false, 0);
    EXPECT_TRUE(s.PourRessourceMultiOccurrences());
    EXPECT_EQ(s.GetNumeroCours(1, 7), 1u);
    EXPECT_EQ(s.GetNumeroCours(2, 7), 3u);
    EXPECT_EQ(s.GetNumeroCours(3, 7), 1u);
    EXPECT_EQ(s.GetNumeroCours(0, 7), 3u);
    // Emptying all cycles also resets the resource count and the multi-occurrence flag, not just
    // the words.
    s.Vider(-1);
    EXPECT_EQ(s.NombreRessources(), 0u);
    EXPECT_FALSE(s.PourRessourceMultiOccurrences());
    EXPECT_EQ(s.GetValeur(0, 7), 0u);

    // A course past the end of the cycle is left out.
    LierAuCours(*Base, Cours(Base->ParametresGrille->GetPlacesParCycle() - 1, semaines, 2),
                G::Professeur, Prof);
    TTavAnnuelRessource u(*Base, false);
    u.AjouterRessourceNumeroDuGenre(G::Professeur, Prof, true, semaines, 0, false, 0);
    // The course starts at the last place and lasts two, so its second place does not exist. Its
    // first place stays 0 as well: the course is dropped whole, not cut short.
    EXPECT_EQ(u.GetNumeroCours(1, Base->ParametresGrille->GetPlacesParCycle() - 1), 0u);
}

// Each kind sits at its own place, 0 to 4 in table order, and the second loop walks the same order
// to find it again. The two priorities leave no flag.
TEST_F(TEssaiTavAnnuel, GenresDeDisponibilite) {
    struct Cas {
        TypeGenreDisponibilite genre;
        uint32_t drapeau;
    };
    const Cas cas[] = {{GD_Voeu, BitVoeuTav},
                       {GD_IndisponibiliteSouple, BitIndispoSoupleTav},
                       {GD_IndisponibiliteDure, BitIndispoDureTav},
                       {GD_Priorite1, 0},
                       {GD_Priorite2, 0}};
    uint32_t place = 0;
    for (const Cas &c : cas) Indisponibilite(GA_Professeur, Prof, place++, c.genre, Semaines(1, 1));
    TTavAnnuelRessource t(*Base, false);
    t.AjouterRessourceNumeroDuGenre(G::Professeur, Prof, true, Semaines(1, 62), 0, false, 0);
    place = 0;
    for (const Cas &c : cas) {
        SCOPED_TRACE(int(c.genre));
        EXPECT_EQ(t.GetDisponibilite(1, place), c.drapeau);
        EXPECT_EQ(t.GetDisponibilite(0, place), c.drapeau);
        EXPECT_EQ(t.GetDisponibilite(2, place), 0u);
        ++place;
    }
}

// Cycles 1 and 3 in the first half, 2 in the second; cycle 4 in neither.
TEST_F(TEssaiTavAnnuel, Repliement) {
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1,
                                               TypeDomaine::FromArray({1, 3}));
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2,
                                               TypeDomaine::FromArray({2}));
    Indisponibilite(GA_Professeur, Prof, 3, GD_IndisponibiliteDure,
                    TypeDomaine::FromArray({1, 2, 4}));
    const uint32_t c = Cours(6, TypeDomaine::FromArray({3}));
    LierAuCours(*Base, c, G::Professeur, Prof);
    TTavAnnuelRessource t(*Base, false);
    t.AjouterRessourceNumeroDuGenre(G::Professeur, Prof, true, Semaines(1, 62), 0, false, 0);
    TypeTAVRessource r;
    // Each half gathers what its cycles hold, and BitMemeValeurTav is added when their words are
    // equal and not empty. At place 3 the first half joins cycle 1, unavailable, and cycle 3,
    // free, so that bit stays out; the second half has cycle 2 alone and gets it. Place 0 is equal
    // too, but empty, and stays 0.
    t.ConvertirEnTavRessource(r, TypeDomaine::FromArray({1, 2, 3, 4}));
    ASSERT_EQ(r[0].size(), qsizetype(t.Taille()));
    EXPECT_EQ(r[0][3], BitIndispoDureTav);                    // cycle 3 differs
    EXPECT_EQ(r[1][3], BitIndispoDureTav | BitMemeValeurTav); // the same in every cycle
    EXPECT_EQ(r[0][6], c);
    EXPECT_EQ(r[1][6], 0u);
    EXPECT_EQ(r[0][0], 0u);
}

TEST(TablesParPlace, ReinitialisationEtFusion) {
    TypeTAVCours t{};
    AllouerTavCours(t, nullptr);
    EXPECT_EQ(t[0], nullptr); // no base: nothing allocated
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    AllouerTavCours(t, base.get());
    ASSERT_NE(t[1], nullptr);
    (*t[0])[0] = 0x7F000123u;                            // all five kept bits: 0
    (*t[0])[1] = BitIndispoDureTav | BitVoeuTav | 5;     // bit 30 only
    (*t[1])[2] = BitSemaineExclueTav | BitMemeValeurTav; // bit 24 only
    // A word keeps the bits of a fixed set, unless the whole set is present, in which case it
    // becomes 0. The wish, the same-value bit and the course number are outside the set and go.
    ReinitialiserTavCours(t);
    EXPECT_EQ((*t[0])[0], 0u);
    EXPECT_EQ((*t[0])[1], BitIndispoDureTav);
    EXPECT_EQ((*t[1])[2], BitSemaineExclueTav);
    TypeTAVCours copie{};
    AllouerTavCours(copie, base.get());
    CopierTavCours(t, copie);
    EXPECT_EQ((*copie[1])[2], BitSemaineExclueTav);
    // Zeroes the words but keeps the memory, as the next read goes through the same pointer.
    // LibererTavCours frees it and puts the pointer back to null.
    EffacerTavCours(copie);
    EXPECT_EQ((*copie[1])[2], 0u);
    LibererTavCours(t);
    LibererTavCours(copie);
    EXPECT_EQ(t[0], nullptr);

    // A is merged into B in place. The flags are joined with or without remplacer, but the course
    // number is dropped by default (3 and 4 give 0) and taken from A with remplacer (7 wins over
    // 4). The same-value bit survives when both words carry it and A adds no flag; durcir turns a
    // soft unavailability into a hard one.
    struct Cas {
        const char *nom;
        uint32_t a, b;
        bool remplacer, durcir;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {"union sans bit 27", BitVoeuTav | 3, BitIndispoDureTav | 4, false, false,
         BitVoeuTav | BitIndispoDureTav},
        {"A stable et deja dans B", BitIndispoDureTav | BitMemeValeurTav,
         BitIndispoDureTav | BitMemeValeurTav | 4, false, false,
         BitIndispoDureTav | BitMemeValeurTav},
        {"durcir", BitIndispoSoupleTav, 0, false, true, BitIndispoDureTav},
        {"remplacer", BitVoeuTav | 7, BitIndispoDureTav | 4, true, false,
         BitVoeuTav | BitIndispoDureTav | 7},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // A has one place in its first half and none in its second, while B has two and one, so
        // the words of B without a counterpart in A must come through unchanged.
        TypeTAVRessource a{TypeSimpleTAVRessource{c.a}, TypeSimpleTAVRessource{}};
        TypeTAVRessource b{TypeSimpleTAVRessource{c.b, 9}, TypeSimpleTAVRessource{1}};
        FusionnerDisponibilites(a, b, c.remplacer, c.durcir);
        EXPECT_EQ(b[0][0], c.attendu);
        EXPECT_EQ(b[0][1], 9u); // past A's places: untouched
        EXPECT_EQ(b[1][0], 1u);
    }
}

TEST_F(TEssaiTavAnnuel, ImpossibilitesDUnCours) {
    const uint32_t c = CreerCours(*Base, Semaines(1, 10),
                                  [](TypeCours &C) { C.ChoixSemaine = TypeChoixSemaine{S1}; });
    Indisponibilite(GA_Cours, c, 2, GD_IndisponibiliteDure, Semaines(1, 10));
    // Expected below as the soft unavailability flag, although the same kind on a teacher gives
    // BitVoeuTav.
    Indisponibilite(GA_Cours, c, 3, GD_Voeu, Semaines(1, 10));
    Indisponibilite(GA_Cours, c, 4, GD_IndisponibiliteSouple, Semaines(20, 30)); // other weeks
    TypeTAVCours t{};
    AllouerTavCours(t, Base.get());
    // The last argument is true for the first course, whose words start the table, and false for
    // the next one, which is merged into them.
    AjouterImpossibilitesDuCours(*Base, c, t, Semaines(1, 10), true);
    EXPECT_EQ((*t[0])[0], BitMarqueTav);
    EXPECT_EQ((*t[1])[0], BitMarqueTav | BitSemaineExclueTav); // held in weeks S1 only
    EXPECT_EQ((*t[0])[2], BitMarqueTav | BitIndispoDureTav);
    EXPECT_EQ((*t[1])[3], BitMarqueTav | BitSemaineExclueTav | BitIndispoSoupleTav);
    EXPECT_EQ((*t[0])[4], BitMarqueTav);
    // A second course with nothing of its own: where it differs, the words lose the mark
    // and bit 24.
    const uint32_t d = CreerCours(*Base, Semaines(1, 10));
    // After a merge the mark stands for agreement between the courses: place 0 keeps it, being
    // alike for both, while place 2 loses it because only the first course is unavailable there.
    // The hard flag itself remains.
    AjouterImpossibilitesDuCours(*Base, d, t, Semaines(1, 10), false);
    EXPECT_EQ((*t[0])[0], BitMarqueTav); // the same: unchanged
    EXPECT_EQ((*t[1])[0], BitMarqueTav); // bit 24 taken out before the merge
    EXPECT_EQ((*t[0])[2], BitIndispoDureTav);
    AjouterImpossibilitesDuCours(*Base, 9999, t, Semaines(1, 10), true); // no course: nothing
    EXPECT_EQ((*t[0])[2], BitIndispoDureTav);
    LibererTavCours(t);
}
