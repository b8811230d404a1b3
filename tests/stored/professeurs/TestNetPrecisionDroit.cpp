/*
 * Checks the two references of a right, whom it is for and what it bears on, each stored as a
 * genre with an identifier. Valid genres are written and read back, then followed to the actual
 * teacher and room; genres out of range are read from a hand-built record to see the errors.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/professeurs/NetPrecisionDroit.h"

#include "school/classes/Salle.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

// A teacher's right on a room: the first identifier through the teachers, the second through
// the rooms, both ways.
TEST(NetPrecisionDroit, ProfesseurSurUneSalle) {
    TBasesEcole b;
    TypeSalle salle;
    // The defaults are filled in first, since they could overwrite a name or site set before them.
    b.Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = QStringLiteral("B12");
    salle.NumeroSite = 0;
    const uint32_t s = b.Base->XiSalle->Creer(salle);
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    TypePrecisionDroit p{};
    p.Genre = GPD_ReservationSalleHebdo;
    p.Pour = {GPDP_Professeur, prof};
    p.Sur = {GPDS_Salle, s};
    b.Base->XiPrecisionDroit->Creer(p);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    const QByteArray section = b.Ecrire();
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(section), QString());
    const TCardinalDynArray n = cible.Base->XiPrecisionDroit->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypePrecisionDroit *lu = cible.Base->XiPrecisionDroit->GetArticleExistant(n.first());
    // Both expected numbers are looked up in the target base, because a number from the source
    // need not designate the same row there.
    EXPECT_EQ(lu->Pour.NumeroPour, cible.Base->XiProfesseur->NumeroProfesseurNonDesigne());
    EXPECT_EQ(lu->Sur.NumeroSur, cible.Base->XiSalle->NumeroSalleDeNom(QStringLiteral("B12")));
}

// A genre beyond its enumeration is 0 with the error that names which side it is.
TEST(NetPrecisionDroit, GenresHorsEnumeration) {
    TBasesEcole cible(false);
    TypeNetPrecisionDroit p{};
    p.Ident = 1;
    // The casts force genre values, 6 here and 3 below, that a named enumerator would not give.
    p.NetPour = {TypeGenrePrecisionDroitPour(6), 4};
    p.NetSur = {TypeGenrePrecisionDroitSur(3), 5};
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetPrecisionDroit>(QStringLiteral("PRECISIONDROIT"), {p}));
    EXPECT_TRUE(
        erreurs.contains(QStringLiteral("Article PrecisionDroitPour inexistant pour le genre")))
        << erreurs.toStdString();
    EXPECT_TRUE(
        erreurs.contains(QStringLiteral("Article PrecisionDroitSur inexistant pour le genre")))
        << erreurs.toStdString();
    // The row is kept despite its two errors.
    EXPECT_EQ(cible.Base->XiPrecisionDroit->NombreArticles(), 1);
}
