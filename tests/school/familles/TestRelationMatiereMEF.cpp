/*
 * Checks two link tables: subjects attached to a training code, and levels attached to marking
 * periods. The subject links form a tree in which a top link names itself as mother and an option
 * names the link above it; the fixture's Lier builds both forms. The first tests cover the default
 * values, the refused subject, the tree and the way several modalities of one subject are summed
 * up. The last test uses its own base and covers duplicates, origins and the rights to modify or
 * delete.
 */
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationNiveauPeriodeNotation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/Ponderation.h"
#include "school/familles/OrigineCreationRelationNiveauPeriodeNotation.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresPrevisionnel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMatieresMEFEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationMatiereMEF &R = *Base->XiRelationMatiereMEF;
    // Runs while the fixture is being built and creates the one training code that Lier uses for
    // its links. It reads Base, so it must stay declared after it.
    uint32_t MEF = [this] {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = u"6EME"_s;
        return Base->XiMEF->Creer(r);
    }();
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Libelle = r.Code = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Lier(uint32_t AMatiere, TypeModaliteDElection AModalite = SansModalite,
                  uint32_t AMere = 0, bool ADesactivee = false) {
        TypeRelationMatiereMEF r;
        R.ValeursParDefautDe(r);
        r.NumeroMatiere = AMatiere;
        r.NumeroMEF = MEF;
        r.ModaliteDElection = AModalite;
        r.NumeroRelationMere = AMere;
        r.Desactivee = ADesactivee;
        // The number of a link is known only once it is created, so a top link is first stored
        // with mother 0, then read back and rewritten to name itself.
        const uint32_t n = R.Creer(r);
        if (AMere == 0) {
            // A top link is its own mother.
            r = *R.Get(n);
            r.NumeroRelationMere = n;
            R.Modifier(n, r);
        }
        return n;
    }
};
} // namespace

TEST_F(TMatieresMEFEssai, NouvelleLigneEtMatiereVide) {
    TypeRelationMatiereMEF r;
    R.ValeursParDefautDe(r);
    // A new line already points at the reserved weighting, which is a real row and not 0.
    EXPECT_EQ(r.NumeroPonderation, Base->XiPonderation->NumeroPonderationReservee());
    EXPECT_NE(r.NumeroPonderation, 0u);
    EXPECT_EQ(r.EffectifParGroupe,
              Base->ParametresPrevisionnel->GetNombreElevesParGroupeParDefaut());
    EXPECT_EQ(r.ModaliteDElection, SansModalite);
    // The forecast's head count is read at the call.
    Base->ParametresPrevisionnel->SetNombreElevesParGroupeParDefaut(12);
    R.ValeursParDefautDe(r);
    EXPECT_EQ(r.EffectifParGroupe, 12u);

    r.NumeroMEF = MEF;
    // The empty subject has a number of its own, yet a link to it is refused as an invalid
    // reference, both before and after DeclarerValeursInterdites is called.
    r.NumeroMatiere = Base->XiMatiere->NumeroMatiereVide();
    EXPECT_THROW(R.Creer(r), EExceptionReferencementInvalide);
    R.DeclarerValeursInterdites();
    EXPECT_THROW(R.Creer(r), EExceptionReferencementInvalide);
}

TEST_F(TMatieresMEFEssai, ArbreEtModalites) {
    const uint32_t fra = Matiere(u"FRA"_s), lat = Matiere(u"LAT"_s), ang = Matiere(u"ANG"_s);
    // The tree holds five links: four top links of fra, the third of them disabled, and lat as an
    // option under the first. The counts below follow from this: four roots, and four links for
    // fra.
    const uint32_t mere = Lier(fra, Obligatoire);
    const uint32_t option = Lier(lat, Facultative, mere);
    Lier(fra, Facultative);
    Lier(fra, Normale, 0, true);
    Lier(fra, SansModalite);

    EXPECT_EQ(R.RelationsFillesDe(mere), TableauCardinal({option}));
    EXPECT_EQ(R.RelationsFillesDe(option), TCardinalDynArray());
    // Starting from 9 shows that both outputs are written in every case, down to the unknown link
    // 999, which sets them to 0.
    uint32_t matiereMere = 9, matiere = 9;
    R.MatieresDeRelation(mere, matiereMere, matiere);
    EXPECT_EQ(std::pair(matiereMere, matiere), std::pair(fra, fra));
    R.MatieresDeRelation(option, matiereMere, matiere);
    // An option gives its mother's subject and then its own; a top link gives the same subject
    // twice, being its own mother.
    EXPECT_EQ(std::pair(matiereMere, matiere), std::pair(fra, lat));
    R.MatieresDeRelation(999, matiereMere, matiere);
    EXPECT_EQ(std::pair(matiereMere, matiere), std::pair(0u, 0u));
    EXPECT_EQ(R.MatieresDeMEF(MEF), TypeEnsembleCardinal({fra, lat}));
    EXPECT_EQ(R.RelationsRacinesDeMEF(MEF).size(), 4);
    // One entry per link, not per code: the four links of fra give the same code four times, while
    // MatieresDeMEF returns each subject once.
    EXPECT_EQ(R.MEFsDeMatiere(fra), TableauCardinal({MEF, MEF, MEF, MEF}));

    // Obligatoire and Facultative are active: no single modality.
    EXPECT_EQ(R.ModaliteUniqueDeMatiereDansMEF(fra, MEF), SansModalite);
    // lat is only an option under fra, and its modality is still found: the search is not limited
    // to top links.
    EXPECT_EQ(R.ModaliteUniqueDeMatiereDansMEF(lat, MEF), Facultative);
    EXPECT_EQ(R.ModaliteUniqueDeMatiereDansMEF(ang, MEF), SansModalite);
    // Normale is missing because its link is disabled, and SansModalite because it does not count
    // as a modality even on an active link.
    EXPECT_EQ(R.ModalitesDeMatiereDansMEF(fra, MEF),
              TypeEnsembleModaliteDElection({Obligatoire, Facultative}));
    // With two modalities active, the last argument decides: true yields Obligatoire, false yields
    // SansModalite. A subject without links yields SansModalite even with true.
    EXPECT_EQ(R.ModaliteDeMatiereDansMEF(fra, MEF, true), Obligatoire);
    EXPECT_EQ(R.ModaliteDeMatiereDansMEF(fra, MEF, false), SansModalite);
    EXPECT_EQ(R.ModaliteDeMatiereDansMEF(ang, MEF, true), SansModalite);
    EXPECT_EQ(R.RelationsDeMEFMatiereModalite(MEF, fra, Facultative).size(), 1);
    EXPECT_EQ(R.RelationsDeMEFEtMatiere(MEF, fra).size(), 4);
    // All four links of fra kept the default group size, and the disabled one is counted too.
    EXPECT_EQ(R.RelationsDeMatiereParEffectifParGroupe(
                   fra, Base->ParametresPrevisionnel->GetNombreElevesParGroupeParDefaut())
                  .size(),
              4);
    EXPECT_EQ(R.RelationsDeMEFParEffectif(MEF, 1).size(), 0);
    // A mother cannot go while an option hangs under it.
    EXPECT_THROW(R.Supprimer(TCardinalDynArray{mere}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST(NiveauxPeriodes, LiensEtOrigines) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationNiveauPeriodeNotation &R = *Base->XiRelationNiveauPeriodeNotation;
    // The base comes with levels already in it, which first() relies on: it must not be called on
    // an empty list.
    const uint32_t niveau = Base->XiNiveau->TousLesNumeros().first();
    const uint32_t t1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    const uint32_t t2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre);
    const uint32_t t3 = Base->XiPeriodeNotation->GetPeriodeOfficielle(TroisiemeTrimestre);
    const uint32_t lien =
        R.Creer(TypeRelationNiveauPeriodeNotation{0, OCRNPN_Utilisateur, niveau, t1});
    EXPECT_THROW(R.Creer(TypeRelationNiveauPeriodeNotation{0, OCRNPN_Utilisateur, niveau, t1}),
                 EExceptionCreationImpossible);
    // The same level may be linked to several periods. The refusal that follows comes from the
    // origin alone, since the level is not yet linked to t3.
    R.Creer(TypeRelationNiveauPeriodeNotation{0, OCRNPN_Expl_3iemeBrevetBlanc, niveau, t2});
    // One link per mock-exam origin.
    EXPECT_THROW(
        R.Creer(TypeRelationNiveauPeriodeNotation{0, OCRNPN_Expl_3iemeBrevetBlanc, niveau, t3}),
        EExceptionCreationImpossible);
    EXPECT_EQ(R.NumeroRelation(t1, niveau), lien);
    // Only the links to t1 and t2 are there: the two refused creations left no row behind.
    EXPECT_EQ(R.RelationsDeNiveau(niveau).size(), 2);
    EXPECT_EQ(R.RelationsDePeriodeNotation(t1), TableauCardinal({lien}));
    EXPECT_TRUE(R.EstModifiable(lien) && R.EstSupprimable(lien));
    // A number without a row is neither modifiable nor deletable, and asking does not throw.
    EXPECT_FALSE(R.EstModifiable(999) || R.EstSupprimable(999));
    EXPECT_THROW(R.Creer(TypeRelationNiveauPeriodeNotation{0, OCRNPN_Utilisateur, 0, t3}),
                 EExceptionReferencementInvalide);
}
