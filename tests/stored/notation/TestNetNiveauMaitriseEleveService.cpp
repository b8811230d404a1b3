#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetNiveauMaitriseEleveService.h"

#include "school/classes/Eleve.h"
#include "school/enseignements/Service.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/NiveauMaitriseEleveService.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString KTagMaitrise = QStringLiteral("NIVEAUMAITRISEELEVESERVICE");

// The pupil has no stored form yet: made alike in every base; the service, made straight into
// the table, is given what its stored form needs before a round trip.
struct TNonStockeesMaitrise {
    uint32_t Eleve, Service;
};
TNonStockeesMaitrise NonStockeesMaitrise(TBaseEcoleEssai &ABase) {
    TNonStockeesMaitrise n{};
    n.Eleve = ABase.CreerEleve(QStringLiteral("Maitre"));
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    s.Ident = s.IdentServicePere = 4100; // straight into the table: no identifier drawn
    n.Service = ABase.XiService->CreerArticle(&s);
    return n;
}

} // namespace

TEST(NetNiveauMaitriseEleveService, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const TNonStockeesMaitrise n = NonStockeesMaitrise(e);
    const uint32_t periode = e.XiPeriodeNotation->TousLesNumeros().first();
    e.XiNiveauMaitriseEleveService->Creer(TypeNiveauMaitriseEleveService{
        0, n.Eleve, periode, n.Service, e.XiNiveauDAcquisition->NumeroAcquis(), 14.5, TGEEV_Service,
        n.Service});
    RendreServicesStockables(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      NonStockeesMaitrise(*ACible.Base);
                                      ViderTablesDeTags(ACible, {QStringLiteral("SERVICE")});
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// The current layout's references; below 2017 no mark, the service the assessed element.
TEST(NetNiveauMaitriseEleveService, ReferencesEtFormeAncienne) {
    const struct {
        const char *nom;
        bool ancienne;
        bool service;
        uint8_t genre;
        const char *erreur;
    } cas[] = {
        {"sans niveau", false, true, TGEEV_Service, nullptr},
        {"sans service", false, false, TGEEV_Service, "TXiService - IDENT = 0"},
        {"genre inconnu", false, true, 4, "Article ElementEvalue inexistant pour le genre"},
        {"avant 2017", true, true, TGEEV_Service, nullptr},
        {"avant 2017 sans service", true, false, TGEEV_Service, "TXiService - IDENT = 0"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false,
                          c.ancienne ? TypeVersion{27, 0, 2, 0} : TypeVersion{2017, 0, 0, 0});
        TBaseEcoleEssai &e = *cible.Base;
        const TNonStockeesMaitrise n = NonStockeesMaitrise(e);
        const uint32_t eleve = e.XiEleve->IdentDeNumero(n.Eleve);
        const uint32_t periode =
            e.XiPeriodeNotation->IdentDeNumero(e.XiPeriodeNotation->TousLesNumeros().first());
        const uint32_t service = c.service ? e.XiService->IdentDeNumero(n.Service) : 0;
        const QString erreurs =
            c.ancienne ? cible.Lire(FichierAncien<TypeNetNiveauMaitriseEleveServiceAvant2017>(
                             KTagMaitrise, {{1, eleve, periode, service, 0}}))
                       : cible.Lire(FichierAncien<TypeNetNiveauMaitriseEleveService>(
                             KTagMaitrise,
                             {{1, eleve, periode, service, 0, 12, TypeGenreElementEvalue(c.genre),
                               e.XiService->IdentDeNumero(n.Service)}}));
        if (c.erreur)
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        else
            EXPECT_EQ(erreurs.toStdString(), "");
        const TXiNiveauMaitriseEleveService &t = *e.XiNiveauMaitriseEleveService;
        const TypeNiveauMaitriseEleveService *m = t.Get(t.NumeroDeIdent(1));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->NumeroNiveauDAcquisition, 0u);
        if (c.ancienne) {
            EXPECT_TRUE(std::isnan(m->Note));
            EXPECT_EQ(std::bit_cast<uint64_t>(m->Note), std::bit_cast<uint64_t>(NoteVide));
            EXPECT_EQ(m->GenreElementEvalue, TGEEV_Service);
            EXPECT_EQ(m->NumeroElementEvalue, m->NumeroService);
        } else if (c.genre == TGEEV_Service) {
            EXPECT_EQ(m->Note, 12);
            EXPECT_EQ(m->NumeroElementEvalue, n.Service);
        }
    }
}
