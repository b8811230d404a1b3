/*
 * Exercises the table of pupils' files with rows built from its own defaults for one pupil. One
 * test covers what a row may point at and what those references block; the other ages files
 * against a fixed date and reads the lists of old ones. Both create rows first and then compare
 * query answers, where the order of the numbers counts too.
 */
#include "school/viescolaire/Dossier.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/ActeurDossier.h"
#include "school/viescolaire/GenreCategorieDossier.h"
#include "school/viescolaire/OrigineCreationActeurDossier.h"

using namespace Qt::StringLiterals;

namespace {
struct TDossiersEssai : TVieScolaireEssai {
    TXiDossier &D = *Base->XiDossier;
    uint32_t Eleve1 = Eleve(u"Durand"_s);

    uint32_t Dossier(TypeGenreCategorieDossier ACategorie, double ADate) {
        TypeDossier r;
        D.ValeursParDefautDe(r);
        r.NumeroEleve = Eleve1;
        r.GenreCategorieDossier = ACategorie;
        r.DateDossier = ADate;
        return D.Creer(r);
    }
};
} // namespace

TEST_F(TDossiersEssai, NouveauEtReferences) {
    TypeDossier r;
    D.ValeursParDefautDe(r);
    EXPECT_TRUE(r.Deploye);
    EXPECT_TRUE(r.EstExtrait);
    EXPECT_EQ(r.NumeroLieuDossier, 0u);
    EXPECT_THROW(D.Creer(r), EExceptionReferencementInvalide); // no pupil

    const uint32_t leleve =
        Base->XiActeurDossier->Creer(TypeActeurDossier{0, OCAD_Expl_LEleve, u"L'élève"_s});
    r.NumeroEleve = Eleve1;
    r.NumeroVictime = leleve;
    const uint32_t d = D.Creer(r);
    EXPECT_EQ(D.DossiersDeVictime(leleve), TCardinalDynArray({d}));
    EXPECT_THROW(Base->XiActeurDossier->Supprimer({leleve}),
                 EExceptionReferencementArticleSurSuppression);
    // An unknown file number answers 0 instead of throwing.
    EXPECT_EQ(D.GetNumeroEleve(999), 0u);
}

TEST_F(TDossiersEssai, Anciens) {
    // A year back from 20 May 2024 is 20 May 2023, so the file of 19 May 2023 is old by a single
    // day.
    const TAujourdhuiEssai horloge(Jour(2024, 5, 20));
    const uint32_t comportementVieux = Dossier(CD_Comportement, Jour(2023, 5, 19));
    Dossier(CD_Comportement, Jour(2023, 5, 20)); // exactly a year ago: not yet
    Dossier(CD_Comportement, Jour(2023, 6, 20)); // eleven months
    const uint32_t santeVieux = Dossier(CD_Sante, Jour(2022, 5, 20));
    EXPECT_EQ(D.DossiersComportementAnciens(), TCardinalDynArray({comportementVieux}));
    EXPECT_EQ(D.DossiersAnciens(), (TCardinalDynArray({comportementVieux, santeVieux})));
    // The health file was created last but has the earliest date, so the pupil's list starts from
    // the oldest date.
    EXPECT_EQ(D.DossiersDEleve(Eleve1).first(), santeVieux);
}
