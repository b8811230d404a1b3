/*
 * Checks the links that attach punishment and sanction natures to authorisation profiles. Both
 * ends carry a genre: one tells a teacher profile from a staff profile, the other a punishment
 * nature from a sanction nature. SetUp creates the rows, Lier joins them, and the tests cover
 * uniqueness, references, then the lists read by profile and by nature.
 */
#include "school/viescolaire/RelationProfilAutorisationNaturePunitionSanction.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/viescolaire/GenreNaturePunitionSanction.h"
#include "school/viescolaire/GenreProfilAutorisation.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using TypeLien = TypeRelationProfilAutorisationNaturePunitionSanction;

// A teacher profile and a staff profile; two punishment natures and a sanction nature.
struct TLiensProfilNatureEssai : ::testing::Test {
    // Base must stay declared before L, because members are initialised in declaration order and L
    // is bound to a table of Base.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationProfilAutorisationNaturePunitionSanction &L =
        *Base->XiRelationProfilAutorisationNaturePunitionSanction;
    // These are 0 until SetUp fills them, so they can't be used in a member initialiser.
    uint32_t Prof = 0, Perso = 0, Punition1 = 0, Punition2 = 0, Sanction = 0;

    void SetUp() override {
        TypeAutorisationProfesseur p;
        Base->XiAutorisationProfesseur->ValeursParDefautDe(p);
        p.Libelle = u"Profil prof"_s;
        Prof = Base->XiAutorisationProfesseur->Creer(p);
        TypeAutorisationPersonnel q;
        Base->XiAutorisationPersonnel->ValeursParDefautDe(q);
        q.Libelle = u"Profil vie scolaire"_s;
        Perso = Base->XiAutorisationPersonnel->Creer(q);
        TypeNaturePunition n;
        Base->XiNaturePunition->ValeursParDefautDe(n);
        n.Libelle = u"Devoir supplémentaire"_s;
        Punition1 = Base->XiNaturePunition->Creer(n);
        // The same record serves for both natures, with the label alone changed between the two
        // creations.
        n.Libelle = u"Retenue"_s;
        Punition2 = Base->XiNaturePunition->Creer(n);
        TypeNatureSanction s;
        Base->XiNatureSanction->ValeursParDefautDe(s);
        s.Libelle = u"Avertissement"_s;
        Sanction = Base->XiNatureSanction->Creer(s);
    }
    uint32_t Lier(TypeGenreProfilAutorisation AGenreProfil, uint32_t AProfil,
                  TypeGenreNaturePunitionSanction AGenreNature, uint32_t ANature) {
        // The field order is genre then number, for the profile first and the nature next; two
        // swapped numbers would still compile.
        return L.Creer(TypeLien{0, AGenreProfil, AProfil, AGenreNature, ANature});
    }
};

TEST_F(TLiensProfilNatureEssai, UnLienParProfilEtNature) {
    const uint32_t a = Lier(GPA_Professeur, Prof, GNPS_Punition, Punition1);
    EXPECT_THROW(Lier(GPA_Professeur, Prof, GNPS_Punition, Punition1),
                 EExceptionCreationImpossible);
    // The same numbers under another genre are another link.
    const uint32_t b = Lier(GPA_Professeur, Prof, GNPS_Sanction, Sanction);
    EXPECT_EQ(L.NumeroRelation(GPA_Professeur, Prof, GNPS_Punition, Punition1), a);
    // Prof is asked for as a staff profile, and no such link was made, hence 0.
    EXPECT_EQ(L.NumeroRelation(GPA_Personnel, Prof, GNPS_Punition, Punition1), 0u);
    EXPECT_EQ(L.RelationsDeProfil(Prof, GPA_Professeur), (TCardinalDynArray{a, b}));
    EXPECT_EQ(L.GenreNatureDeRelation(b), GNPS_Sanction);
    EXPECT_EQ(L.NumeroNatureDeRelation(b), Sanction);
    // An unknown link reads as a punishment nature numbered 0, so callers must test the number,
    // not the genre.
    EXPECT_EQ(L.GenreNatureDeRelation(999), GNPS_Punition);
    EXPECT_EQ(L.NumeroNatureDeRelation(999), 0u);
}

// Each genre field chooses the table its number must be in.
TEST_F(TLiensProfilNatureEssai, ReferencesParGenre) {
    // The staff profile's number is not a teacher profile, nor the sanction a punishment.
    const uint32_t absent = std::max(Prof, Perso) + 50;
    // The number is above both profiles, so it is absent whichever table is searched: with Prof =
    // 1 and Perso = 1 it is 51.
    EXPECT_THROW(Lier(GPA_Professeur, absent, GNPS_Punition, Punition1),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(GPA_Personnel, Perso, GNPS_Sanction, Punition2 + 50),
                 EExceptionReferencementInvalide);
    // The staff profile and the sanction are accepted under their own genres, which shows that the
    // refusal above came from the nature's number.
    EXPECT_NE(Lier(GPA_Personnel, Perso, GNPS_Sanction, Sanction), 0u);
}

TEST_F(TLiensProfilNatureEssai, NaturesDeProfil) {
    Lier(GPA_Personnel, Perso, GNPS_Sanction, Sanction);
    // The profile has a link, but to a sanction, so its list of punishments stays empty.
    EXPECT_TRUE(L.NaturesPunitionDeProfil(Perso, GPA_Personnel).isEmpty());
    EXPECT_EQ(L.NaturesSanctionDeProfil(Perso, GPA_Personnel), (TCardinalDynArray{Sanction}));

    // Punition2 is linked before Punition1, yet the list is expected as Punition1, Punition2: the
    // order follows the natures, not the creation of the links.
    Lier(GPA_Professeur, Prof, GNPS_Punition, Punition2);
    Lier(GPA_Professeur, Prof, GNPS_Punition, Punition1);
    const uint32_t p = Lier(GPA_Personnel, Perso, GNPS_Punition, Punition1);
    EXPECT_EQ(L.NaturesPunitionDeProfil(Prof, GPA_Professeur),
              (TCardinalDynArray{Punition1, Punition2}));
    // A profile is read under its own genre only.
    EXPECT_EQ(L.NaturesPunitionDeProfil(Perso, GPA_Personnel), (TCardinalDynArray{Punition1}));
    // Punition1 is linked to both profiles; the profile's genre keeps the staff link p alone.
    EXPECT_EQ(L.RelationsDeNaturePourGenreProfil(GPA_Personnel, Punition1, GNPS_Punition),
              (TCardinalDynArray{p}));
    // Without a profile genre both links count, the teacher's and the staff's.
    EXPECT_EQ(L.RelationsDeNature(Punition1, GNPS_Punition).size(), 2);
}
} // namespace
