/*
 * Checks the storage of pupils' late arrivals: the exact bytes of a record, a round trip, the
 * layout before 26 and an individual of unknown genre. The tests that read a base first create a
 * pupil and two reasons, then build rows that refer to them. In memory the rows hold numbers and
 * in files identifiers, so the handmade rows convert each reference in the target base before the
 * reading.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetRetard.h"

#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/Retard.h"

#include <gtest/gtest.h>

namespace {

// The pupils have no stored form yet: made alike in both bases; the reasons are stored.
struct TAppuis {
    // Numbers valid only in the base given to Appuis.
    uint32_t Eleve, Motif, MotifParent;
};
TAppuis Appuis(TBaseEcoleEssai &ABase) {
    auto motif = [&](const QString &ALibelle) {
        TypeMotifRetard m{};
        m.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
        m.Libelle = ALibelle;
        return ABase.XiMotifRetard->Creer(m);
    };
    // A braced list is evaluated from left to right, so the pupil, the reason and the parent
    // reason are created in the same order at each call.
    return {ABase.CreerEleve(QStringLiteral("Durand")), motif(QStringLiteral("Bus")),
            motif(QStringLiteral("Réveil"))};
}

// A filled row recorded by the administration: NumeroIndividu stays 0, as this genre names nobody.
// A caller wanting a teacher must change both the genre and the number.
TypeRetard Retard(const TAppuis &A, uint32_t APlace) {
    TypeRetard r{};
    r.Place = APlace;
    r.NumeroEleve = A.Eleve;
    r.NumeroMotif = A.Motif;
    r.Regle = true;
    r.EnvoyerLettre = true;
    r.EnvoyerLettreEntreprise = true;
    r.DateEcheance = 45000.25;
    r.EnvoyerSMS = true;
    r.Duree = 15;
    r.GenreIndividu = GIA_Administratif;
    r.Justification = QStringLiteral("bus en retard 😀");
    r.NumeroMotifParent = A.MotifParent;
    r.MotifRecevable = true;
    return r;
}

// Null unless there is exactly one row, so a lost or doubled row fails at the caller's ASSERT_NE.
const TypeRetard *Seul(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiRetard->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiRetard->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

// Fixes the order and width of the stored fields. The integers run from 1 to 12 in storage order,
// so two swapped fields show up at once.
TEST(NetRetard, OctetsDeLEnregistrement) {
    TypeNetRetard r{};
    r.Ident = 1;
    r.Place = 2;
    r.IdentEleve = 3;
    r.IdentMotif = 4;
    r.Regle = true;
    r.IdentLettreType = 5;
    // The one false flag, set between true ones, so that a swap with a neighbouring flag changes
    // the bytes.
    r.EnvoyerLettre = false;
    r.IdentLettreTypeEntreprise = 6;
    r.EnvoyerLettreEntreprise = true;
    r.DateEcheance = 45000.5;
    r.IdentSMSType = 7;
    r.EnvoyerSMS = true;
    r.Duree = 8;
    r.GenreIndividu = GIA_Professeur;
    r.IdentIndividu = 9;
    r.Justification = QStringLiteral("J");
    r.IdentPunition = 10;
    r.IdentMotifParent = 11;
    r.MotifRecevable = true;
    r.IdentSMSTypeEntreprise = 12;
    // Kept in a variable because its eight bytes are copied straight from memory, in the byte
    // order of the machine running the test.
    double date = 45000.5;
    // Built by hand, independently of the writer, with no padding between fields: twelve integers
    // of 4 bytes, six single bytes and a date of 8 make 62 bytes, plus the string.
    const QByteArray attendu =
        OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + OctetsU32(4) + QByteArray(1, '\x01') +
        OctetsU32(5) + QByteArray(1, '\0') + OctetsU32(6) + QByteArray(1, '\x01') +
        QByteArray(reinterpret_cast<const char *>(&date), 8) + OctetsU32(7) +
        QByteArray(1, '\x01') + OctetsU32(8) + QByteArray(1, char(GIA_Professeur)) + OctetsU32(9) +
        OctetsChaine(QStringLiteral("J")) + OctetsU32(10) + OctetsU32(11) + QByteArray(1, '\x01') +
        OctetsU32(12);
    // Compared in hexadecimal so that a failure prints a readable position instead of raw bytes.
    EXPECT_EQ(OctetsEnregistrement(r).toHex().toStdString(), attendu.toHex().toStdString());
}

// Recorded by a teacher (a stored table) or by the administration.
TEST(NetRetard, AllerRetour) {
    TBasesEcole b;
    const TAppuis a = Appuis(*b.Base);
    b.Base->XiRetard->Creer(Retard(a, 10));
    TypeRetard parProf = Retard(a, 11);
    parProf.GenreIndividu = GIA_Professeur;
    // This teacher is already in the base without being created by the test. Its number goes with
    // the genre set just above: the two together designate the individual.
    parProf.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiRetard->Creer(parProf);
    // The reasons are stored: the base read into gets them from the file, only the pupil is made.
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// Below 26: a teacher's identifier gives the teacher's genre, 0 the administration.
TEST(NetRetard, FormeAvant26) {
    for (const bool prof : {true, false}) {
        TBasesEcole cible(true, {25, 0, 0, 0});
        // The file holds only the RETARD table, so the pupil and the reasons must already be in
        // the target for the references to be found.
        const TAppuis a = Appuis(*cible.Base);
        const uint32_t nd = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        TypeNetRetardVuzAvant26 r{};
        r.Ident = 1;
        r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(a.Eleve);
        r.IdentMotif = cible.Base->XiMotifRetard->IdentDeNumero(a.Motif);
        r.IdentMotifParent = cible.Base->XiMotifRetard->IdentDeNumero(a.MotifParent);
        // The old record has no genre, just this identifier: the reader must deduce the genre from
        // it being 0 or not.
        r.IdentProfesseur = prof ? cible.Base->XiProfesseur->IdentDeNumero(nd) : 0;
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetRetardVuzAvant26>(QStringLiteral("RETARD"), {r}))
                      .toStdString(),
                  "");
        const TypeRetard *lu = Seul(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->GenreIndividu, prof ? GIA_Professeur : GIA_Administratif);
        // The row must hold the teacher's number, not the identifier read from the file; without a
        // teacher it is 0.
        EXPECT_EQ(lu->NumeroIndividu, prof ? nd : 0u);
    }
}

// The administration names nobody; a genre without a table reads as 0 with the genre error
// and the row as the administration's.
TEST(NetRetard, GenreDeLIndividu) {
    TBasesEcole cible(false);
    const TAppuis a = Appuis(*cible.Base);
    TypeNetRetard r{};
    r.Ident = 1;
    // The pupil and the reasons are valid references, which leaves the individual as the one
    // doubtful link of the row.
    r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(a.Eleve);
    r.IdentMotif = cible.Base->XiMotifRetard->IdentDeNumero(a.Motif);
    r.IdentMotifParent = cible.Base->XiMotifRetard->IdentDeNumero(a.MotifParent);
    // 200 is forced in by a cast to stand for a genre that selects no table; the identifier 77
    // then has nowhere to be searched.
    r.GenreIndividu = TypeGenreIndividuAuteur(200);
    r.IdentIndividu = 77;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetRetard>(QStringLiteral("RETARD"), {r}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article individu inexistant pour le genre")))
        << erreurs.toStdString();
    const TypeRetard *lu = Seul(cible);
    ASSERT_NE(lu, nullptr);
    // The identifier 77 must not be kept as a number: without a table for its genre, it could
    // designate nobody.
    EXPECT_EQ(lu->NumeroIndividu, 0u);
}
