/*
 * Checks the bytes of a stored convocation and how the person it names is found on reading. The
 * byte test compares one record with pieces joined by hand. The reading test first puts a council,
 * a pupil and a staff member in the target base, then reads four rows that name their people by
 * identifier, and looks each result up by the row's own identifier. The people must be there
 * before the read, since the references are looked up in the base's tables.
 */
#include "stored/conseils/SessionConseilEssai.h"

#include "stored/conseils/NetConvocationConseil.h"

#include "school/classes/Eleve.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/notation/PeriodeNotation.h"
#include "school/personnels/Personnel.h"

#include <gtest/gtest.h>

namespace {

// A council of a base read into (its session and council not stored yet; the course made
// there): its identifier.
uint32_t Conseil(TBasesEcole &AB) {
    CreerReserveesDesCours(*AB.Base);
    TypeCours c;
    AB.Base->XiCours->ValeursParDefautDe(c);
    c.StatutCours = ConseilDeClasse;
    c.Duree = 1;
    TypeConseilDeClasse conseil;
    AB.Base->XiConseilDeClasse->ValeursParDefautDe(conseil);
    // The session and the course are made before the council, which holds their numbers.
    conseil.NumeroSession = SessionConseilEssai(AB);
    conseil.NumeroCours = AB.Base->XiCours->Creer(c);
    // Creer gives a number in the table, while a stored row names the council by its identifier,
    // hence the translation.
    return AB.Base->XiConseilDeClasse->IdentDeNumero(AB.Base->XiConseilDeClasse->Creer(conseil));
}

} // namespace

TEST(NetConvocationConseil, OctetsDeLEnregistrement) {
    // The identifiers 1, 2 and 3 differ, so two fields exchanged would show. Genre and flag take
    // one byte each: 4 + 4 + 1 + 4 + 1 = 14 bytes.
    const TypeNetConvocationConseil n{1, 2, GCC_Responsable, 3, true};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2) + QByteArray(1, char(GCC_Responsable)) + OctetsU32(3) +
               QByteArray(1, '\x01'))
                  .toHex()
                  .toStdString());
}

// The person through the table of the genre: a pupil found; a president naming no staff
// member reported; a genre of no table reads no one, without an error.
TEST(NetConvocationConseil, ConvoqueSelonLeGenre) {
    TBasesEcole cible(false);
    const uint32_t conseil = Conseil(cible);
    const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Martin"));
    TypePersonnel p;
    cible.Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = QStringLiteral("Durand");
    p.NumeroAuthentifiant = cible.Base->CreerAuthentifiant(QStringLiteral("durand"));
    p.NumeroAuthentifiantENT = cible.Base->CreerAuthentifiant(QStringLiteral("durand.ent"));
    const uint32_t personnel = cible.Base->XiPersonnel->Creer(p);
    const auto ident = [&](TXiClientServeur_ &ATable, uint32_t ANumero) {
        return ATable.IdentDeNumero(ANumero);
    };
    // Rows 1 and 2 go through two different tables; row 3 has the genre 9, so its 12345 is looked
    // up nowhere; row 4 has a genre with a table, but an identifier that names no one there.
    const QList<TypeNetConvocationConseil> lignes = {
        {1, conseil, GCC_Eleve, ident(*cible.Base->XiEleve, eleve), true},
        {2, conseil, GCC_AutrePersonnel, ident(*cible.Base->XiPersonnel, personnel), false},
        {3, conseil, TypeGenreConvocationConseil(9), 12345, true},
        {4, conseil, GCC_President, 999999, true},
    };
    const QString erreurs = cible.Lire(
        FichierAncien<TypeNetConvocationConseil>(QStringLiteral("CONVOCATIONCONSEIL"), lignes));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("CONVOCATIONCONSEIL"))) << erreurs.toStdString();
    TXiConvocationConseil &t = *cible.Base->XiConvocationConseil;
    const TypeConvocationConseil *un = t.Get(t.NumeroDeIdent(1));
    ASSERT_NE(un, nullptr);
    EXPECT_EQ(un->NumeroConvoque, eleve);
    const TypeConvocationConseil *deux = t.Get(t.NumeroDeIdent(2));
    ASSERT_NE(deux, nullptr);
    EXPECT_EQ(deux->NumeroConvoque, personnel);
    const TypeConvocationConseil *trois = t.Get(t.NumeroDeIdent(3));
    ASSERT_NE(trois, nullptr);
    EXPECT_EQ(trois->NumeroConvoque, 0u);
    // The flag is still read: a person left at 0 does not cost the rest of the row.
    EXPECT_TRUE(trois->EstObligatoire);

    // Only the president's missing staff member is an error.
    TBasesEcole sansErreur(false);
    const uint32_t c = Conseil(sansErreur);
    EXPECT_EQ(sansErreur
                  .Lire(FichierAncien<TypeNetConvocationConseil>(
                      QStringLiteral("CONVOCATIONCONSEIL"),
                      {{3, c, TypeGenreConvocationConseil(9), 12345, true}}))
                  .toStdString(),
              "");
}
