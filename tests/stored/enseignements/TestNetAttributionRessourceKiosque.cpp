/*
 * Checks how rows that attribute a kiosk resource to a recipient are stored and read back. One
 * test creates rows of several genres in a base and round-trips them through VerifierAllerRetour;
 * the other hands hand-built stored records to a fresh base and compares the error text and the
 * resulting row. Both first create a digital resource, so that the attribution has something to
 * point at.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetAttributionRessourceKiosque.h"

#include "school/cours/Matiere.h"
#include "school/enseignements/AttributionRessourceKiosque.h"
#include "school/enseignements/RessourceNumeriqueKiosque.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagAttribution = QStringLiteral("ATTRIBUTIONRESSOURCEKIOSQUE");

// Returns the row number in the table, not the stored identifier: a caller that builds a stored
// record has to convert it with IdentDeNumero first.
uint32_t RessourceAttribuee(TBaseEcoleEssai &ABase) {
    return ABase.XiRessourceNumeriqueKiosque->Creer(TypeRessourceNumeriqueKiosque{
        0, QStringLiteral("MAN-1"), QStringLiteral("0123456A"), QStringLiteral("Manuel"), 0, 0, 0});
}

} // namespace

TEST(NetAttributionRessourceKiosque, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t r = RessourceAttribuee(e);
    e.XiAttributionRessourceKiosque->Creer(TypeAttributionRessourceKiosque{
        0, r, GRAK_Professeur, e.XiProfesseur->NumeroProfesseurNonDesigne()});
    e.XiAttributionRessourceKiosque->Creer(
        TypeAttributionRessourceKiosque{0, r, GRAK_Matiere, e.XiMatiere->NumeroMatiereVide()});
    e.XiAttributionRessourceKiosque->Creer(TypeAttributionRessourceKiosque{0, r, GRAK_Niveau, 0});
    e.XiAttributionRessourceKiosque->Creer(
        TypeAttributionRessourceKiosque{0, r, GRAK_ProfilEleve, 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A profile has no table: whatever identifier the file holds, it reads 0 without a message; a
// genre beyond the enumeration reads 0 with the genre error; a pupil of no row is reported.
TEST(NetAttributionRessourceKiosque, GenresDeLaRessource) {
    const struct {
        const char *nom;
        // Kept as a raw byte so that 6, which lies beyond the enumeration, can sit in the same
        // table; it is cast only when the record is built.
        uint8_t genre;
        uint32_t ident;
        const char *erreur;
    } cas[] = {
        {"profil professeur", GRAK_ProfilProfesseur, 9, nullptr},
        {"profil élève", GRAK_ProfilEleve, 0, nullptr},
        {"tout le genre", GRAK_Eleve, 0, nullptr},
        {"élève absent", GRAK_Eleve, 77, "TXiEleve"},
        {"hors énumération", 6, 9, "Article RessourceAttributionKiosque inexistant pour le genre"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false);
        const uint32_t r =
            cible.Base->XiRessourceNumeriqueKiosque->IdentDeNumero(RessourceAttribuee(*cible.Base));
        // The resource identifier is valid in each case, so an error can come only from the genre
        // and its identifier. GRAK_Eleve with 0 stands for the whole genre and passes silently,
        // while 77 matches no pupil and must name TXiEleve.
        TypeNetAttributionRessourceKiosque a{1, r, TypeGenreRessourceAttributionKiosque(c.genre),
                                             c.ident};
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetAttributionRessourceKiosque>(KTagAttribution, {a}));
        if (c.erreur)
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        else
            EXPECT_EQ(erreurs.toStdString(), "");
        const TXiAttributionRessourceKiosque &t = *cible.Base->XiAttributionRessourceKiosque;
        const TypeAttributionRessourceKiosque *l = t.Get(t.NumeroDeIdent(1));
        // A reported reference does not drop the row. ASSERT_NE leaves the whole test on failure,
        // so the cases after it are not run either.
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->NumeroRessource, 0u);
        EXPECT_NE(l->NumeroRessourceNumeriqueKiosque, 0u);
    }
}
