/*
 * Exercises the stored form of communications: a complete row is written and read back, rows with
 * absent references are read from a hand-made file, and the table's presence is checked by product
 * and version. Stored rows name other rows by identifier while the school objects hold numbers, so
 * the tests convert with IdentDeNumero before building a file and look at numbers after reading
 * it.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetCommunication.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/Communication.h"
#include "school/viescolaire/Media.h"

#include <gtest/gtest.h>

namespace {

// The pupil is not stored here: made in the same order in every base, it gets the same
// identifier.
uint32_t CreerEleveCommunication(TBaseEcoleEssai &ABase) {
    return ABase.CreerEleve(QStringLiteral("LEROY"));
}

} // namespace

TEST(NetCommunication, AllerRetour) {
    TBasesEcole b;
    TypeMedia m{};
    m.OrigineCreation = OCM_Utilisateur;
    m.Code = QStringLiteral("Pig");
    m.Libelle = QStringLiteral("Pigeon voyageur");
    const uint32_t media = b.Base->XiMedia->Creer(m);
    TypeCommunication c{};
    c.NumeroEleve = CreerEleveCommunication(*b.Base);
    c.Date = 45000.5;
    c.NumeroMedia = media;
    c.Interlocuteur = QStringLiteral("La mère 😀");
    c.Commentaire = QStringLiteral("Rendez-vous pris");
    c.PublicationWeb = true;
    b.Base->XiCommunication->Creer(c);
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// Only the pupil is required: no medium gives 0 silently, a medium the base lacks 0 and an
// error.
TEST(NetCommunication, SeulLEleveEstObligatoire) {
    struct Cas {
        bool eleve;
        uint32_t media;
        int erreurs;
    };
    // Case by case: no pupil gives one conversion error, medium 999 gives one as well, and medium
    // 0 gives none. The checks after the reading are the same for the three: one row is kept and
    // its medium is 0.
    for (const Cas c : {Cas{false, 0, 1}, Cas{true, 999, 1}, Cas{true, 0, 0}}) {
        TBasesEcole cible(false);
        const uint32_t eleve = CreerEleveCommunication(*cible.Base);
        TypeNetCommunication n{};
        n.Ident = 1;
        n.IdentEleve = c.eleve ? cible.Base->XiEleve->IdentDeNumero(eleve) : 0;
        n.IdentMedia = c.media;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetCommunication>(QStringLiteral("COMMUNICATION"), {n}));
        EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), c.erreurs)
            << erreurs.toStdString();
        const TCardinalDynArray lus = cible.Base->XiCommunication->TousLesNumeros();
        // The size is asserted, not just expected, because first() on an empty array is invalid.
        ASSERT_EQ(lus.size(), 1);
        EXPECT_EQ(cible.Base->XiCommunication->GetArticleExistant(lus.first())->NumeroMedia, 0u);
    }
}

TEST(NetCommunication, VersionMinimaleSelonLeProduit) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_TAV, TypeVersion{19, 0, 0, 0}, false},
          std::tuple{PKV_TAV, TypeVersion{20, 0, 0, 0}, true},
          std::tuple{PKV_DIZUDO, TypeVersion{19, 0, 0, 0}, false},
          std::tuple{PKV_DORVANE, TypeVersion{5, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, produit);
        // A null table means that this product and version do not store communications. The
        // product and version are printed because the loop gives a failure no other label.
        EXPECT_EQ(b.Net->Table(QStringLiteral("COMMUNICATION")) != nullptr, stocke)
            << int(produit) << " " << version.EnChaine().toStdString();
    }
}
