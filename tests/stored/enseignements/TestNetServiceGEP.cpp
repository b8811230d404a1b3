/*
 * Reads the same service record twice, with TypeGroupe false and then true, into a base where the
 * test created none of the rows it links to. The table names in the error text then show where
 * each link was looked up and which links may be 0. A last check covers the versions in which the
 * table is stored.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetServiceGEP.h"

#include "school/enseignements/ServiceGEP.h"

#include <gtest/gtest.h>

// The group is converted through the divisions or the national groups as TypeGroupe says;
// the teacher and the discipline may be 0, the others are required.
TEST(NetServiceGEP, GroupeSelonSonGenre) {
    const QString tag = QStringLiteral("SERVICEGEP");
    for (const bool groupe : {false, true}) {
        SCOPED_TRACE(groupe);
        // A new base for each round, so that identifier 3 and the errors belong to this round
        // alone.
        TBasesEcole cible(false);
        TypeNetServiceGEP r{};
        r.Ident = 3;
        r.TypeGroupe = groupe;
        r.Matricule = QStringLiteral("M12 😀");
        // Nothing was created under 77, so the lookup has to fail and name the table it used.
        r.IdentGroupe = 77;
        r.DureePonderee = 90;
        const QString erreurs = cible.Lire(FichierAncien(tag, QList{r}));
        EXPECT_TRUE(erreurs.contains(groupe ? QStringLiteral("TXiGroupeGEP")
                                            : QStringLiteral("TXiDivisionGEP")))
            << erreurs.toStdString();
        EXPECT_FALSE(erreurs.contains(groupe ? QStringLiteral("TXiDivisionGEP")
                                             : QStringLiteral("TXiGroupeGEP")));
        for (const char *requise : {"TXiModaliteGEP", "TXiMatiereGEP", "TXiEtablissementBase"})
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(requise))) << requise;
        // These two links are 0 just as the required ones above are, yet they must not be
        // reported.
        for (const char *facultative : {"TXiProfesseurGEP", "TXiDisciplineGEP"})
            EXPECT_FALSE(erreurs.contains(QString::fromUtf8(facultative))) << facultative;
        const TXiServiceGEP &t = *cible.Base->XiServiceGEP;
        const TypeServiceGEP *s = t.Get(t.NumeroDeIdent(3));
        // The failed links do not stop the row from being made.
        ASSERT_NE(s, nullptr) << erreurs.toStdString();
        EXPECT_EQ(s->GenreGroupe, groupe ? EstUnGroupeGEP : EstUneDivisionGEP);
        EXPECT_EQ(s->Matricule, QStringLiteral("M12 😀"));
        EXPECT_EQ(s->DureePonderee, 90u);
    }
    // Each case pairs a PKV value and a version with the expected answer. Version 1 expects true
    // where version 19 of another PKV value expects false, so the version number alone does not
    // decide.
    EXPECT_EQ(CasStockageFaux(tag, {{PKV_DORVANE, {19, 0, 0, 0}, false},
                                    {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                    {PKV_TAV, {1, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
