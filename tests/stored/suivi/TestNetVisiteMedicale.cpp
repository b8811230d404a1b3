/*
 * Checks how medical visits are stored, in particular whether the comment can be read in the
 * written bytes: it must not appear in the current form, and must appear in a base of version 26.
 * The same constant is stored and then searched for, so the byte checks look for exactly the text
 * put in. The pupil is made in the target base before a visit is read, as the visit refers to it.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetVisiteMedicale.h"

#include "school/classes/Eleve.h"
#include "school/suivi/VisiteMedicale.h"

#include <gtest/gtest.h>

namespace {

const QString KTagVisite = QStringLiteral("VISITEMEDICALE");
const QString KCommentaireVisite = QStringLiteral("Scoliose légère");

uint32_t EleveVisite(TBaseEcoleEssai &ABase) { return ABase.CreerEleve(QStringLiteral("Visite")); }

} // namespace

// Every field travels; from 27 the element holds no clear text of the visit. A visit by the
// administration names nobody, without a word.
TEST(NetVisiteMedicale, AllerRetourChiffre) {
    TBasesEcole b;
    TypeVisiteMedicale v = b.Base->XiVisiteMedicale->Defaut();
    v.Date = 45003.5;
    v.NumeroEleve = EleveVisite(*b.Base);
    v.GenreIndividu = GIA_Administratif;
    v.Taille = 1.62;
    v.Poids = 51.5;
    v.Commentaire = KCommentaireVisite;
    v.AvisMedicalDerogation = tamd_FavorableAmenagementPoste;
    v.CommentaireStage = QStringLiteral("Pas de port de charges 😀");
    b.Base->XiVisiteMedicale->Creer(v);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      EleveVisite(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
    const QByteArray element = TableDeSection(b.Ecrire(), KTagVisite);
    // An empty table would let the next check pass without proving anything.
    ASSERT_FALSE(element.isEmpty());
    EXPECT_FALSE(element.contains(KCommentaireVisite.toUtf8()));
    // At version 25 the table is not stored at all.
    EXPECT_EQ(TBasesEcole(false, {25, 0, 0, 0}).Net->Table(KTagVisite), nullptr);
}

// A base of 26 holds its visits in clear; a visitor who is gone names nobody and is reported.
TEST(NetVisiteMedicale, ClairA26) {
    // The second value tells whether the visitor's identifier must be reported as not found.
    for (const auto &[genre, erreur] :
         {std::pair{GIA_Administratif, false}, std::pair{GIA_Professeur, true}}) {
        SCOPED_TRACE(int(genre));
        TBasesEcole cible(false, {26, 0, 0, 0});
        const uint32_t eleve = cible.Base->XiEleve->IdentDeNumero(EleveVisite(*cible.Base));
        TypeNetVisiteMedicale r{};
        r.Ident = 3;
        r.IdentEleve = eleve;
        r.GenreIndividu = genre;
        // 99999 plays a teacher the base does not hold, while the administration refers to nobody
        // and uses 0.
        r.IdentIndividu = genre == GIA_Administratif ? 0 : 99999;
        r.Commentaire = KCommentaireVisite;
        const QByteArray fichier = FichierAncien<TypeNetVisiteMedicale>(cible, KTagVisite, {r});
        // Looks at the raw bytes before the read, so it tests the written form and not the result
        // of reading it.
        EXPECT_TRUE(fichier.contains(KCommentaireVisite.toUtf8()));
        const QString erreurs = cible.Lire(fichier);
        // Compared with the expected value, so the administration's case also proves that this
        // message is absent.
        EXPECT_EQ(erreurs.contains(u"IDENT = 99999"), erreur) << erreurs.toStdString();
        const TXiVisiteMedicale &visites = *cible.Base->XiVisiteMedicale;
        // The visit is kept in both cases: losing its visitor clears only that reference, and the
        // comment must still be there.
        const TypeVisiteMedicale *l = visites.Get(visites.NumeroDeIdent(3));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Commentaire, KCommentaireVisite);
        EXPECT_EQ(l->NumeroIndividu, 0u);
    }
}
