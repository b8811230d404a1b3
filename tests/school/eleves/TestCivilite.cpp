/*
 * Checks the table of titles: its unique keys, its searches by name, the origin deduced from a
 * name and the protection of rows. The first tests use a bare table, which holds no predefined
 * rows until the test creates them. The last one attaches the table to an in-memory store, because
 * protections must follow transactions.
 */
#include "school/eleves/Civilite.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeCivilite Civilite(TypeOrigineCreationCivilite AOrigine, const QString &ANom,
                      const QString &ALibelle = QString()) {
    return TypeCivilite{0, AOrigine, ANom, ALibelle};
}
} // namespace

TEST(Civilite, ClesEtRecherches) {
    TXiCivilite t;
    const uint32_t mme = t.Creer(Civilite(OCC_Pre_Madame, u"Mme"_s, u"Madame"_s));
    const uint32_t dr = t.Creer(Civilite(OCC_Utilisateur, u"Dr"_s));
    t.Creer(Civilite(OCC_Utilisateur, u"Pr"_s));
    // Names are unique across origins: a user's row cannot reuse the name of a predefined one.
    EXPECT_THROW(t.Creer(Civilite(OCC_Utilisateur, u"Mme"_s)), EExceptionCreationImpossible);
    // One row per predefined origin.
    EXPECT_THROW(t.Creer(Civilite(OCC_Pre_Madame, u"Mme2"_s)), EExceptionCreationImpossible);

    EXPECT_EQ(t.CiviliteDeNom(u"Mme"_s), mme);
    // The layer's texts ignore case; the loose search also ignores accents.
    EXPECT_EQ(t.CiviliteDeNom(u"MME"_s), mme);
    // Without the loose option an accent still counts, so "Mmé" does not find "Mme".
    EXPECT_EQ(t.TrouverCiviliteParNom(u"Mmé"_s, false), 0u);
    EXPECT_EQ(t.TrouverCiviliteParNom(u"MMÉ"_s, true), mme);
    EXPECT_EQ(t.TrouverCiviliteParNom(u"Dr"_s, false), dr);
    EXPECT_EQ(t.CivilitePredefinie(OCC_Pre_Madame), mme);
    EXPECT_EQ(t.CivilitePredefinie(OCC_Pre_Monsieur), 0u);
    // User rows exist here, but their origin does not designate a single row, so the answer is 0.
    EXPECT_EQ(t.CivilitePredefinie(OCC_Utilisateur), 0u);
    EXPECT_EQ(t.GetNom(mme), u"Mme"_s);
    EXPECT_EQ(t.GetNom(99), QString());

    TypeCivilite r;
    t.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCC_Utilisateur);
}

// The text is trimmed and compared without case against the short forms: " mme " is recognised,
// whereas the full word "Madame" falls back to the user origin, as does an empty text.
TEST(Civilite, OrigineCreationDeNom) {
    const struct {
        QString texte;
        TypeOrigineCreationCivilite attendu;
    } cas[] = {
        {u" mme "_s, OCC_Pre_Madame},
        {u"Madame"_s, OCC_Utilisateur},
        {u"m."_s, OCC_Pre_Monsieur},
        {u"MLLE"_s, OCC_Pre_Mademoiselle},
        {u"M. et Mme"_s, OCC_Pre_MonsieurMadame},
        {QString(), OCC_Utilisateur},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TXiCivilite::OrigineCreationDeNom(c.texte), c.attendu) << c.texte.toStdString();
    EXPECT_EQ(LibelleOrigineCreationCivilite(OCC_Pre_MonsieurMadame), u"Monsieur et Madame"_s);
    EXPECT_EQ(LibelleOrigineCreationCivilite(OCC_Utilisateur), QString());
}

TEST(Civilite, Protegees) {
    TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    TXiCivilite t;
    // The table must belong to the store for the rollback below to reach its protections.
    stockage->AjouterTable(t);
    const uint32_t a = t.Creer(Civilite(OCC_Pre_Monsieur, u"M."_s));
    const uint32_t b = t.Creer(Civilite(OCC_Utilisateur, u"Dr"_s));
    t.ProtegerCivilite(a);
    EXPECT_FALSE(t.EstModifiable(a));
    EXPECT_FALSE(t.EstSupprimable(a));
    EXPECT_TRUE(t.EstSupprimable(b));
    {
        // A protection added in a rolled-back transaction is gone again.
        const TPtr<ITransactionBase> tr = stockage->DebuterTransaction(false);
        // Protecting takes effect at once inside the transaction; the rollback then has to undo
        // it.
        t.ProtegerCivilite(b);
        EXPECT_FALSE(t.EstSupprimable(b));
        tr->Rollback();
    }
    EXPECT_TRUE(t.EstSupprimable(b));
    EXPECT_TRUE(t.EstProtegee(a));
    // Emptying the table drops its protections as well as its rows.
    t.Vider();
    EXPECT_FALSE(t.EstProtegee(a));
    // Locals are destroyed in reverse order, so t goes before stockage and is detached from it
    // first.
    stockage->RetirerTable(t);
}
