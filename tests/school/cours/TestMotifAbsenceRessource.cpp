/*
 * Exercises the table of absence motives: the status held for each resource kind, the answers for
 * a missing motive, the uniqueness rules, and the numbers remembered for predefined motives. Those
 * numbers are set apart from the rows, but they follow the table when it is undone, copied or
 * emptied. The second test depends on its order, because each step starts from the state left by
 * the one before.
 */
#include "school/cours/MotifAbsenceRessource.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeMotifAbsenceRessource Motif(TypeOrigineCreationMotifAbsenceRessource AOrigine,
                                const QString &ALibelle) {
    TypeMotifAbsenceRessource r{};
    r.OrigineCreation = AOrigine;
    r.Libelle = ALibelle;
    return r;
}
} // namespace

TEST(MotifAbsenceRessource, StatutsParGenre) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMotifAbsenceRessource &m = *base->XiMotifAbsenceRessource;
    TypeMotifAbsenceRessource r = Motif(OCMAR_Utilisateur, u"Formation"_s);
    // Statuses are indexed by resource kind. Personnel is left unset on purpose: the reads below
    // expect it to answer with the teacher's status.
    r.StatutMotif[int(TypeGenreRessource::Professeur)] = smAdministratif;
    r.StatutMotif[int(TypeGenreRessource::Classe)] = smAbsEleve;
    r.CouleurMotif = 0x00FF00;
    const uint32_t n = m.Creer(r);
    EXPECT_EQ(m.StatutMotifPourGenre(n, TypeGenreRessource::Personnel), smAdministratif);
    EXPECT_EQ(m.LibelleStatutMotif(n, TypeGenreRessource::Personnel), u"Administratif"_s);
    EXPECT_EQ(m.LibelleStatutMotif(n, TypeGenreRessource::Classe), u"Classe"_s);
    const TypeGenresRessource genres = m.GenresConcernes(n);
    EXPECT_TRUE(genres.Contient(TypeGenreRessource::Personnel));
    EXPECT_TRUE(genres.Contient(TypeGenreRessource::Classe));
    EXPECT_FALSE(genres.Contient(TypeGenreRessource::Salle));
    EXPECT_EQ(m.CouleurDeMotif(n), 0x00FF00);

    // A missing motive.
    EXPECT_EQ(m.CouleurDeMotif(999), 0xFFFFFF);
    // The two colour reads differ for a missing motive: this one gives 0, the one above 0xFFFFFF.
    EXPECT_EQ(m.GetCouleurMotif(999), 0);
    EXPECT_EQ(m.LibelleStatutMotif(999, TypeGenreRessource::Professeur), u"Aucun"_s);
    EXPECT_TRUE(m.GenresConcernes(999).EstVide());
    EXPECT_EQ(m.GetStatutDEP(999), depAucun);
}

TEST(MotifAbsenceRessource, PredefinisEtCache) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMotifAbsenceRessource &m = *base->XiMotifAbsenceRessource;
    const uint32_t maladie = m.Creer(Motif(OCMAR_Pre_Maladie, u"Maladie"_s));
    const uint32_t libre = m.Creer(Motif(OCMAR_Utilisateur, u"Libre"_s));
    // Here the label is new, so the repeated predefined origin is enough for a refusal. The next
    // line repeats a user motive, label included.
    EXPECT_THROW(m.Creer(Motif(OCMAR_Pre_Maladie, u"Maladie bis"_s)), EExceptionCreationImpossible);
    EXPECT_THROW(m.Creer(Motif(OCMAR_Utilisateur, u"Libre"_s)), EExceptionCreationImpossible);
    // A predefined motive may be changed but not deleted, while a user's motive may be deleted.
    EXPECT_FALSE(m.EstSupprimable(maladie));
    EXPECT_TRUE(m.EstModifiable(maladie));
    EXPECT_TRUE(m.EstSupprimable(libre));

    FaireEtAnnuler(*base, [&] {
        m.SetNumeroMotifPredefini(OCMAR_Pre_Maladie, maladie);
        EXPECT_EQ(m.GetNumeroMotifPredefini(OCMAR_Pre_Maladie), maladie);
    });
    // Back to 0 although the row maladie still has this origin: the number comes from the setter,
    // not from a search of the rows.
    EXPECT_EQ(m.GetNumeroMotifPredefini(OCMAR_Pre_Maladie), 0u);
    // Set outside the undone block, so it lasts until Vider. The origin differs from the row's
    // own, so the copy can find it only through the remembered number.
    m.SetNumeroMotifPredefini(OCMAR_Pre_Stage, maladie);

    TXiEtiquetteCours etiquettes;
    TXiMotifAbsenceRessource copie(etiquettes);
    // This row must disappear in the copy: 2 rows are expected afterwards, not 3.
    copie.Creer(Motif(OCMAR_Utilisateur, u"Ancien"_s));
    copie.CopierDepuis(m);
    EXPECT_EQ(copie.NombreArticles(), 2);
    EXPECT_EQ(copie.LibelleDeMotif(copie.GetNumeroMotifPredefini(OCMAR_Pre_Stage)), u"Maladie"_s);

    m.Vider();
    EXPECT_EQ(m.GetNumeroMotifPredefini(OCMAR_Pre_Stage), 0u);
}
