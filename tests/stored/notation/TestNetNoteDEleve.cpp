#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetNoteDEleve.h"

#include "school/classes/Eleve.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

const QString KTagNoteDEleve = QStringLiteral("NOTEDELEVE");

// The pupil has no stored form yet: made alike in both bases; the test's service, made straight
// into the table, is given what its stored form needs before a round trip.
struct TNonStockeesNote {
    uint32_t Eleve, Service;
};
TNonStockeesNote NonStockeesNote(TBaseEcoleEssai &ABase) {
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    s.Ident = s.IdentServicePere = 4000; // straight into the table: no identifier drawn
    return {ABase.CreerEleve(QStringLiteral("Martin")), ABase.XiService->CreerArticle(&s)};
}

uint32_t DevoirNote(TBaseEcoleEssai &ABase, uint32_t AService, TDateTime ACreation = 45000) {
    TypeDevoir d;
    ABase.XrEverer->ValeursParDefautDe(d);
    d.NumeroService = AService;
    d.DateCreation = ACreation; // one test per creation stamp and service
    d.EstExtraitListe = true;   // as read from a file
    d.EstExtraitPeriode = false;
    return ABase.XrEverer->Creer(d);
}

} // namespace

TEST(NetNoteDEleve, AllerRetour) {
    TBasesEcole b;
    const TNonStockeesNote n = NonStockeesNote(*b.Base);
    const uint32_t devoir = DevoirNote(*b.Base, n.Service);
    b.Base->XiNoteDEleve->Creer(
        TypeNoteDEleve{0, 14.25, n.Eleve, devoir, QStringLiteral("https://k/copie 😀")});
    RendreServicesStockables(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      NonStockeesNote(*ACible.Base);
                                      ViderTablesDeTags(ACible, {QStringLiteral("SERVICE")});
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 2017 no copy in the kiosk; below 26 the packed mark. Pupil and test both required.
TEST(NetNoteDEleve, FormesAnciennes) {
    for (const TypeVersion &v : {TypeVersion{26, 0, 0, 0}, TypeVersion{25, 0, 0, 0}}) {
        SCOPED_TRACE(v.EnChaine().toStdString());
        TBasesEcole cible(false, v);
        const TNonStockeesNote n = NonStockeesNote(*cible.Base);
        const uint32_t devoir =
            cible.Base->XrEverer->IdentDeNumero(DevoirNote(*cible.Base, n.Service));
        const uint32_t eleve = cible.Base->XiEleve->IdentDeNumero(n.Eleve);
        // A pupil has one mark per test.
        const uint32_t autre =
            cible.Base->XrEverer->IdentDeNumero(DevoirNote(*cible.Base, n.Service, 45001));
        QString erreurs;
        if (v < TypeVersion{26}) {
            erreurs = cible.Lire(FichierAncien<TypeNetNoteDEleveAvant26_0_0>(
                KTagNoteDEleve, {{1, (12u << 8) | 14, eleve, devoir},
                                 {2, 65533, eleve, autre},
                                 {3, 65535, 0, devoir}}));
        } else {
            erreurs = cible.Lire(FichierAncien<TypeNetNoteDEleveAvant2017>(
                KTagNoteDEleve, {{1, 12.14, eleve, devoir},
                                 {2, NoteAbsent, eleve, autre},
                                 {3, NoteVide, 0, devoir}}));
        }
        EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiEleve"))) << erreurs.toStdString();
        const TXiNoteDEleve &t = *cible.Base->XiNoteDEleve;
        const TypeNoteDEleve *douze = t.Get(t.NumeroDeIdent(1));
        const TypeNoteDEleve *absent = t.Get(t.NumeroDeIdent(2));
        ASSERT_NE(douze, nullptr) << erreurs.toStdString();
        ASSERT_NE(absent, nullptr);
        EXPECT_DOUBLE_EQ(douze->Note, 12.14);
        EXPECT_EQ(std::bit_cast<uint64_t>(absent->Note), std::bit_cast<uint64_t>(NoteAbsent));
        EXPECT_EQ(douze->NumeroEleve, n.Eleve);
        EXPECT_TRUE(douze->UrlCopieEleveKiosque.isEmpty());
    }
}
