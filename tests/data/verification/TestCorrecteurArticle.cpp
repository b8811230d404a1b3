/*
 * Exercises the objects that repair one field of one row. A corrector is created with a field
 * name, must be attached to a table through Initialiser, and is then given row numbers by
 * Corriger, which leaves its outcome, success or failure, as text in the error argument. The tests
 * check which fields are accepted, then run a deletion, a modification, and the two ways a
 * modification can fail.
 */
#include "data/verification/CorrecteurArticle.h"

#include "data/verification/TablesVerification.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

namespace {

// Refuses every change of a record.
class TAccrocheRefus : public TAccrocheXi {
public:
    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t, const void *) override {}
    // This refusal is what the last correction of SuppressionEtModification reports in brackets.
    bool AccepterModification(uint32_t, const void *, const void *) override { return false; }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t, const void *) override {}
    void Suppression(uint32_t, const void *) override {}
    void Vidage() override {}
};

} // namespace

TEST(CorrecteurArticle, NeSInitialiseQueSurUnChampNumeroArticle) {
    struct Cas {
        const char *champ;
        bool accepte;
    };
    // The accepted names are the uint32_t fields, found whatever the case of the letters and
    // through a dotted path for a nested record. A signed number, a string, a whole record and an
    // unknown name are refused.
    const Cas cas[] = {
        {"NumeroClasse", true}, {"numeroclasse", true}, {"Place.Salle", true}, {"Ident", true},
        {"Note", false},        {"Nom", false},         {"Place", false},      {"Absent", false},
    };
    TXiEleveEssai table;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.champ);
        const auto correcteur = Creer<TCorrecteurArticle>(QString::fromLatin1(c.champ));
        EXPECT_EQ(correcteur->Initialiser(nullptr, &table), c.accepte);
        EXPECT_EQ(correcteur->GetInfoChamp() != nullptr, c.accepte);
    }
}

TEST(CorrecteurArticle, SuppressionEtModification) {
    TXiEleveEssai table;
    const uint32_t a = table.Ajouter(5, 10, QStringLiteral("Anna"), 7);
    const uint32_t b = table.Ajouter(5, 11, QStringLiteral("Bruno"), 7);

    const auto suppression = Creer<TCorrecteurSuppression>(QStringLiteral("NumeroClasse"));
    ASSERT_TRUE(suppression->Initialiser(nullptr, &table));
    TPtr<IErreur> e;
    suppression->Corriger(e, a);
    EXPECT_EQ(TexteErreur(e), QStringLiteral("Suppression article effectuée"));
    EXPECT_FALSE(table.Existe(a));

    const auto modification = Creer<TCorrecteurModification>(QStringLiteral("Place.Salle"), 3);
    ASSERT_TRUE(modification->Initialiser(nullptr, &table));
    modification->Corriger(e, b);
    EXPECT_EQ(TexteErreur(e), QStringLiteral("Modification article effectuée"));
    const TypeEleveEssai &r = table.GetExistant(b);
    EXPECT_EQ(r.Place.Salle, 3u);
    EXPECT_EQ(r.NumeroClasse, 5u) << "the other fields are kept";
    EXPECT_EQ(r.Nom, QStringLiteral("Bruno"));

    // Row a was deleted above, so its number is no longer valid and nothing can be written.
    modification->Corriger(e, a);
    EXPECT_EQ(TexteErreur(e), QStringLiteral("Modification article impossible - Numero invalide"));

    TAccrocheRefus refus;
    table.AjouterAccroche(&refus);
    const auto refusee = Creer<TCorrecteurModification>(QStringLiteral("Place.Salle"), 9);
    ASSERT_TRUE(refusee->Initialiser(nullptr, &table));
    refusee->Corriger(e, b);
    EXPECT_EQ(TexteErreur(e),
              QStringLiteral("Modification article impossible (Erreur : modification de "
                             "l'article impossible)"));
    // The hook is declared after the table, so it is destroyed first; without this line the table
    // would outlive a hook it still knows.
    table.RetirerAccroche(&refus);
}
