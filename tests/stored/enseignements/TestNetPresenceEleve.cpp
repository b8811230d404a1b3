/*
 * Checks that pupil presence rows survive a write and a read, and how a stored row is treated when
 * one of its references is absent or unknown. Besides the write-and-read comparison, rows are
 * built by EnregistrementPresence, wrapped by FichierAncien in a file holding one table, and read
 * into a base that already has the pupil. The pupil and the subject have to be created in that
 * base first, because the row names them by the identifiers the base gave them.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetPresenceEleve.h"

#include "school/classes/Eleve.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

uint32_t CreerMatierePresence(TBaseEcoleEssai &ABase, const QString &ACode) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = ACode;
    m.Libelle = ACode + QStringLiteral(" 😀");
    return ABase.XiMatiere->Creer(m);
}

// A stored record naming the base's pupil, of subject AMatiere (an identifier).
TypeNetPresenceEleve EnregistrementPresence(const TBasesEcole &AB, uint32_t AEleve,
                                            uint32_t AIdent) {
    // Fields not set here stay 0, the subject among them; a caller whose row must be kept sets the
    // subject afterwards.
    TypeNetPresenceEleve p{};
    p.Ident = AIdent;
    p.IdentEleve = AB.Base->XiEleve->IdentDeNumero(AEleve);
    // The two places follow from the identifier: 1 gives 2 and 3, 2 gives 4 and 5, so rows with
    // different identifiers do not share a place.
    p.PlaceDebut = int32_t(AIdent * 2);
    p.PlaceFin = int32_t(AIdent * 2 + 1);
    // The pupil credited with its own attachment: the pupils are in every base read into.
    p.GenreIndividu = GIA_Eleve;
    p.IdentIndividu = p.IdentEleve;
    return p;
}

} // namespace

TEST(NetPresenceEleve, AllerRetour) {
    TBasesEcole b;
    const uint32_t eleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    TypeSalle salle;
    b.Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = QStringLiteral("B12");
    const uint32_t s = b.Base->XiSalle->Creer(salle);
    const uint32_t m = CreerMatierePresence(*b.Base, QStringLiteral("HG"));
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    // One presence has a room and the next has 0, so both a filled and an empty optional reference
    // go through the comparison. Their places, 3 to 4 and 8 to 9, do not overlap.
    b.Base->XiPresenceEleve->Creer(
        TypePresenceEleve{0, eleve, 3, 4, GIA_Professeur, prof, s, m, 0});
    b.Base->XiPresenceEleve->Creer(
        TypePresenceEleve{0, eleve, 8, 9, GIA_Professeur, prof, 0, m, 0});
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// The tag is compared as written; the course and the room are optional, the subject is
// required, and a genre above the ten reads as 0 with the genre error.
TEST(NetPresenceEleve, References) {
    const struct {
        const char *cas;
        uint32_t identMatiere;
        uint8_t genre;
        const char *erreur; // empty: none
        bool lu;            // the table keeps the row
    } cas[] = {
        {"sans cours ni salle", 1, GIA_Eleve, "", true},
        {"sans matière", 0, GIA_Eleve, "TXiMatiere", false},
        {"genre inconnu", 1, 10, "Article IndividuAuteur inexistant pour le genre", true},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Durand"));
        const uint32_t m = CreerMatierePresence(*cible.Base, QStringLiteral("HG"));
        TypeNetPresenceEleve p = EnregistrementPresence(cible, eleve, 1);
        // The number is turned into this base's identifier; 0 stands for a row without a subject,
        // the case where the row is refused.
        p.IdentMatiere = c.identMatiere ? cible.Base->XiMatiere->IdentDeNumero(m) : 0;
        p.GenreIndividu = TypeGenreIndividuAuteur(c.genre);
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetPresenceEleve>(QStringLiteral("PresenceEleve"), {p}));
        // An empty expected text starts with its terminating zero, so this is false for it and the
        // whole report must then be empty.
        if (*c.erreur) {
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur)))
                << c.cas << erreurs.toStdString();
        } else {
            EXPECT_EQ(erreurs.toStdString(), "") << c.cas;
        }
        const TCardinalDynArray n = cible.Base->XiPresenceEleve->TousLesNumeros();
        // The checks after this need an article, and a refused row gives none.
        if (!c.lu) continue;
        ASSERT_EQ(n.size(), 1) << c.cas;
        const TypePresenceEleve *lu = cible.Base->XiPresenceEleve->GetArticleExistant(n.first());
        EXPECT_EQ(lu->NumeroCours, 0u);
        EXPECT_EQ(lu->NumeroSalle, 0u);
        // Reached by the case with genre 10: its row is kept although the individual cannot be
        // found, and the number must be 0 rather than the pupil's.
        if (c.genre > GIA_Utilisateur) {
            EXPECT_EQ(lu->NumeroIndividu, 0u);
        }
    }
    // In upper case the element is not this table's.
    TBasesEcole cible(false);
    const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Durand"));
    cible.Lire(FichierAncien<TypeNetPresenceEleve>(QStringLiteral("PRESENCEELEVE"),
                                                   {EnregistrementPresence(cible, eleve, 1)}));
    EXPECT_EQ(cible.Base->XiPresenceEleve->NombreArticles(), 0);
}
