/*
 * Tests the rows that tie a meta-subject, a teaching genre, a service and a pupil together for the
 * school report. Rows are created through the shared fixture, then found again by full key, by
 * partial key, or by crossing lists of services and pupils. The four values form the unique key,
 * and a lookup that finds nothing gives 0 or an empty result.
 */
#include "school/enseignements/CorrespondanceLivretScolaire.h"

#include "school/enseignements/LivretScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/enseignements/GenreEnseignement.h"
#include "school/etablissement/DefinitionBrevet.h"

using TCorrespondancesLivretEssai = TLivretScolaireEssai;

// The four rows differ from one another in at least one part of the key, so each partial query has
// something to leave out.
TEST_F(TCorrespondancesLivretEssai, ClesEtListes) {
    const uint32_t a = Correspondance(Francais, EnsCommun, S1, Lea);
    const uint32_t b = Correspondance(Francais, EnsCommun, S2, Lea);
    const uint32_t c = Correspondance(Francais, EnsFacultatif, S1, Noe);
    const uint32_t d = Correspondance(Anglais, EnsCommun, S1, Noe);
    EXPECT_THROW(Correspondance(Francais, EnsCommun, S1, Lea), EExceptionCreationImpossible);
    EXPECT_THROW(Correspondance(Francais, EnsCommun, 0, Lea), EExceptionReferencementInvalide);

    EXPECT_EQ(C.NumeroCorrespondanceDeCle(Francais, EnsCommun, S2, Lea), b);
    EXPECT_EQ(C.NumeroCorrespondanceDeCle(Francais, EnsLV, S2, Lea), 0u);
    // The expected order is not that of creation: d, in the common genre, precedes c, in the
    // optional one, though c was created first.
    EXPECT_EQ(C.CorrespondancesDeEleve(Noe), (TCardinalDynArray{d, c}));
    EXPECT_EQ(C.CorrespondancesDeMetaMatiere(Francais), (TCardinalDynArray{a, b, c}));
    EXPECT_EQ(C.CorrespondancesDeService(S1), (TCardinalDynArray{a, c, d}));
    EXPECT_EQ(C.CorrespondancesDeServiceEtEleve(S1, Noe), (TCardinalDynArray{c, d}));
    EXPECT_EQ(C.CorrespondancesDeGenre(EnsCommun), (TCardinalDynArray{a, b, d}));
    EXPECT_EQ(C.CorrespondancesDeGenreEtMetaMatiere(Francais, EnsCommun),
              (TCardinalDynArray{a, b}));
    // Noe does have a row for this meta-subject, but in the optional genre, so all three criteria
    // must hold together.
    EXPECT_EQ(C.CorrespondancesDeEleveGenreEtMetaMatiere(Francais, EnsCommun, Noe).size(), 0);
    EXPECT_EQ(C.ServicesDeEleve(Francais, EnsCommun, Lea), TypeEnsembleCardinal({S1, S2}));
    EXPECT_EQ(C.GetNumeroService(c), S1);
    EXPECT_EQ(C.GetGenreEnseignement(c), EnsFacultatif);
    EXPECT_EQ(C.GetNumeroEleve(0), 0u);
}

TEST_F(TCorrespondancesLivretEssai, NumerosCorrespondances) {
    const uint32_t a = Correspondance(Francais, EnsCommun, S1, Lea);
    const uint32_t b = Correspondance(Francais, EnsCommun, S2, Noe);
    // This row sits on the pair S1 and Noe, which the first case asks for, but under another
    // genre; it must not show up in the result.
    Correspondance(Francais, EnsLV, S1, Noe);
    const struct {
        const char *nom;
        TCardinalDynArray services, eleves;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {"toutes les paires", {S2, S1}, {Noe, Lea}, {a, b}},
        {"paires sans correspondance", {S1}, {Noe, Hors}, {}},
        {"aucun service", {}, {Lea, Noe}, {}},
        {"aucun élève", {S1, S2}, {}, {}},
    };
    // Services and pupils are crossed, not matched by position. The first case makes four pairs,
    // of which only S1 with Lea and S2 with Noe have a row.
    for (const auto &c : cas)
        EXPECT_EQ(C.NumerosCorrespondances(Francais, EnsCommun, c.services, c.eleves), c.attendu)
            << c.nom;
}
