/*
 * Checks the staff function table in two settings: inside a trial base, where the predefined
 * functions already exist and are protected, and as a bare table that starts without functions. A
 * predefined function is found by its origin, while those made by a user share one common origin.
 * Beside its rows the table keeps a set of reserved numbers and the number of the teachers'
 * function, and both have to follow deletions, rollbacks and clearing.
 */
#include "school/personnels/FonctionPersonnel.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/personnels/GenreFonctionPersonnel.h"
#include "school/personnels/OrigineCreationFonctionPersonnel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
// OCFP_Utilisateur also names a teacher function's origin.
using O = TypeOrigineCreationFonctionPersonnel;

namespace {

// Gives a row of user origin, which several functions may share; its number stays 0 because Creer
// returns the one assigned.
TypeFonctionPersonnel Fonction(const QString &ANom, TypeGenreFonctionPersonnel AGenre) {
    return TypeFonctionPersonnel{0, O::OCFP_Utilisateur, ANom, AGenre};
}

} // namespace

// The predefined functions, named after their origins, are reserved once the initial rows
// are made; the teachers' one is remembered apart.
TEST(FonctionPersonnel, FonctionsReservees) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiFonctionPersonnel &t = *base->XiFonctionPersonnel;
    const uint32_t medecin = t.NumeroDeOrigineCreation(O::OCFP_Medecin);
    ASSERT_NE(medecin, 0u);
    EXPECT_EQ(t.NomDeFonction(medecin), u"Médecin scolaire"_s);
    EXPECT_EQ(t.NumeroDeNom(u"Infirmier(e)"_s), t.NumeroDeOrigineCreation(O::OCFP_Infirmier));
    // The user origin is not a key, so it designates no single row and the search gives 0.
    EXPECT_EQ(t.NumeroDeOrigineCreation(O::OCFP_Utilisateur), 0u);
    EXPECT_FALSE(t.EstModifiable(medecin) || t.EstSupprimable(medecin));
    const uint32_t professeur = t.NumeroFonctionProfesseur();
    EXPECT_EQ(professeur, t.NumeroDeOrigineCreation(O::OCFP_Professeur));
    EXPECT_EQ(LibelleOrigineCreationFonctionPersonnel(O::OCFP_Utilisateur), u"Utilisateur"_s);

    const uint32_t gestionnaire = t.Creer(Fonction(u"Gestionnaire"_s, FP_Administratif));
    EXPECT_TRUE(t.EstModifiable(gestionnaire) && t.EstSupprimable(gestionnaire));
    // "CPE" is already the name of a predefined function, so the name key refuses it whatever the
    // origin.
    EXPECT_THROW(t.Creer(Fonction(u"CPE"_s, FP_Autre)), EExceptionCreationImpossible);
    // A second row of a predefined origin is refused by the origin key.
    EXPECT_THROW(t.Creer(TypeFonctionPersonnel{0, O::OCFP_CPE, u"CPE 2"_s, FP_DirIzirorar}),
                 EExceptionCreationImpossible);

    // Reserving a missing row does nothing; a rollback gives the teachers' function back.
    t.AjouterFonctionReservee(999);
    EXPECT_FALSE(t.FonctionsReservees().Contains(999));
    // Supprimer does remove this row, although EstSupprimable answers false for reserved
    // functions. The remembered number drops to 0 inside the block, then returns with the row when
    // the block is undone.
    FaireEtAnnuler(*base, [&] {
        t.Supprimer({professeur});
        EXPECT_EQ(t.NumeroFonctionProfesseur(), 0u);
    });
    EXPECT_EQ(t.NumeroFonctionProfesseur(), professeur);
    // Clearing the rows must also empty the reserved set and forget the teachers' function, or
    // both would point at rows that are gone.
    t.Vider();
    EXPECT_EQ(t.NumeroFonctionProfesseur(), 0u);
    EXPECT_EQ(t.FonctionsReservees().Count(), 0);
}

TEST(FonctionPersonnel, GenresEtLignesAbsentes) {
    TXiFonctionPersonnel t;
    TypeFonctionPersonnel defaut;
    t.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.GenreFonction, FP_Autre);
    EXPECT_EQ(defaut.OrigineCreation, O::OCFP_Utilisateur);

    // No function of that genre: the rows without function still match.
    EXPECT_EQ(t.FonctionsDeGenre(FP_Aucune), TCardinalDynArray({0}));
    const uint32_t principal = t.Creer(Fonction(u"Principal"_s, FP_Direction));
    const uint32_t secretaire = t.Creer(Fonction(u"Secrétaire"_s, FP_Administratif));
    const uint32_t adjoint = t.Creer(Fonction(u"Adjoint"_s, FP_Direction));
    const uint32_t aucune = t.Creer(Fonction(u"Bénévole"_s, FP_Aucune));
    EXPECT_EQ(t.FonctionsDeGenre(FP_Direction), TCardinalDynArray({principal, adjoint}));
    // The 0, for staff without a function, comes after the functions found. FP_Medical, which no
    // row has, gives a truly empty list, so 0 is not a general marker for "none".
    EXPECT_EQ(t.FonctionsDeGenre(FP_Aucune), TCardinalDynArray({aucune, 0}));
    EXPECT_EQ(t.FonctionsDeGenre(FP_Medical), TCardinalDynArray());
    EXPECT_TRUE(t.EstFonctionDirection(adjoint));
    EXPECT_FALSE(t.EstFonctionDirection(secretaire));
    EXPECT_EQ(LibelleGenreFonctionPersonnel(FP_DirIzirorar), u"Cadre de Vie scolaire"_s);

    EXPECT_EQ(t.GenreDeFonction(999), FP_Aucune);
    EXPECT_EQ(t.NomDeFonction(999), QString());
    EXPECT_FALSE(t.EstFonctionDirection(999));
    // Unlike the other yes-or-no answer for a missing row just above, this one is true.
    EXPECT_TRUE(t.AccepteInfosParent(999));
}
