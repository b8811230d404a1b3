/*
 * Checks that a correspondence between a group of subjects, a genre, a service and a pupil
 * survives storage, and that the genres of the layout used before 2017 are translated on reading.
 * Both tests get their pupil and service from NonStockeesCorrespondance, which must run before a
 * correspondence can refer to them. The round trip also prepares the base read into through a
 * callback.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetCorrespondanceLivretScolaire.h"

#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/Service.h"

#include <gtest/gtest.h>

namespace {

const QString KTagCorrespondance = QStringLiteral("CORRESPONDANCELIVRETSCOLAIRE");

// The pupil has no stored form yet: made alike in every base; the service, made straight into
// the table, is given what its stored form needs before a round trip.
struct TNonStockeesCorrespondance {
    // Row numbers, not identifiers: they go straight into a correspondence made in the table, but
    // through IdentDeNumero when a stored record is built.
    uint32_t Eleve, Service;
};
TNonStockeesCorrespondance NonStockeesCorrespondance(TBaseEcoleEssai &ABase) {
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    // The service names itself as its parent, so no second service is needed for that reference.
    s.Ident = s.IdentServicePere = 4400; // straight into the table: no identifier drawn
    return {ABase.CreerEleve(QStringLiteral("Livret")), ABase.XiService->CreerArticle(&s)};
}

} // namespace

TEST(NetCorrespondanceLivretScolaire, AllerRetour) {
    TBasesEcole b;
    const TNonStockeesCorrespondance n = NonStockeesCorrespondance(*b.Base);
    b.Base->XiCorrespondanceLivretScolaire->Creer(
        TypeCorrespondanceLivretScolaire{0, b.Base->XiMetaMatiere->TousLesNumeros().value(0),
                                         EnsSectionLinguistique, n.Service, n.Eleve, 45123.5});
    RendreServicesStockables(*b.Base);
    // The callback prepares the base that is read into: the helper is run there too, then the
    // service table is emptied, because services come under a stored tag of their own.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      NonStockeesCorrespondance(*ACible.Base);
                                      ViderTablesDeTags(ACible, {QStringLiteral("SERVICE")});
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Before 2017 the specific and the optional languages swap their kinds; the others keep theirs.
TEST(NetCorrespondanceLivretScolaire, GenresAvant2017) {
    const struct {
        // Stocke is the value put in the old record and Lu the one expected in the table. The raw
        // 6 and 7 are cast because their old meaning differs from the current one: 6 must read as
        // EnsSectionLinguistique and 7 as EnsLVFacultative.
        TypeGenreEnseignement Stocke, Lu;
    } cas[] = {
        {EnsLV, EnsLV},
        {TypeGenreEnseignement(6), EnsSectionLinguistique},
        {TypeGenreEnseignement(7), EnsLVFacultative},
        {EnsAutres, EnsAutres},
        {EnsCommun, EnsCommun},
    };
    for (const auto &c : cas) {
        // The version given to the base must match the record type below, since it decides which
        // layout is expected on reading.
        TBasesEcole cible(false, {2016, 0, 0, 0});
        TBaseEcoleEssai &e = *cible.Base;
        const TNonStockeesCorrespondance n = NonStockeesCorrespondance(e);
        const TypeNetCorrespondanceLivretScolaireAvant2017 r{
            1,
            e.XiMetaMatiere->IdentDeNumero(PremiereMetaMatiere(e)),
            c.Stocke,
            e.XiService->IdentDeNumero(n.Service),
            e.XiEleve->IdentDeNumero(n.Eleve),
            44000};
        EXPECT_EQ(cible.Lire(FichierAncien(KTagCorrespondance, QList{r})).toStdString(), "");
        const TXiCorrespondanceLivretScolaire &t = *e.XiCorrespondanceLivretScolaire;
        const TypeCorrespondanceLivretScolaire *l = t.Get(t.NumeroDeIdent(1));
        ASSERT_NE(l, nullptr);
        // The stored genre is printed because the loop has no trace to tell which case failed.
        EXPECT_EQ(l->GenreEnseignement, c.Lu) << int(c.Stocke);
        // The record held identifiers; comparing with the helper's row numbers shows that reading
        // resolved them back to the same rows.
        EXPECT_EQ(l->NumeroService, n.Service);
        EXPECT_EQ(l->NumeroEleve, n.Eleve);
        EXPECT_EQ(l->Date, 44000);
    }
}
