/*
 * Exercises the contract table on a fresh test base: the unique code, the label chosen for
 * display, and the initial contract, which the base already holds under the empty code.
 */
#include "school/etablissement/Contrat.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Contrat, CodeEtLibelle) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiContrat &C = *base->XiContrat;
    const uint32_t initial = C.NumeroContratInitial();
    EXPECT_EQ(C.NumeroDeCode(QString()), initial);
    // The initial contract already holds the empty code, so a second one is refused like any
    // duplicate.
    EXPECT_THROW(C.Creer(TypeContrat{0, QString(), u"G"_s, {}, {}}), EExceptionCreationImpossible);
    const uint32_t public_ = C.Creer(TypeContrat{0, u"10"_s, u"PU"_s, u"Public"_s, u"Public EN"_s});
    EXPECT_THROW(C.Creer(TypeContrat{0, u"10"_s, {}, {}, {}}), EExceptionCreationImpossible);
    EXPECT_EQ(C.NumeroDeCode(u"10"_s), public_);
    EXPECT_EQ(C.NumeroDeCode(u"99"_s), 0u);

    // The label is the last filled text of the record, falling back to the code: contract 30 has
    // no fifth field and shows "Agricole", contract 50 has only its code and shows "50".
    const struct {
        TypeContrat contrat;
        QString libelle;
    } cas[] = {
        {{0, u"20"_s, u"PR"_s, u"Privé"_s, u"Privé sous contrat"_s}, u"Privé sous contrat"_s},
        {{0, u"30"_s, u"AG"_s, u"Agricole"_s, {}}, u"Agricole"_s},
        {{0, u"40"_s, u"GE"_s, {}, {}}, u"GE"_s},
        {{0, u"50"_s, {}, {}, {}}, u"50"_s}};
    for (const auto &c : cas)
        EXPECT_EQ(C.LibelleContrat(C.Creer(c.contrat)), c.libelle) << c.libelle.toStdString();
    EXPECT_EQ(C.LibelleContrat(initial), QString());
    EXPECT_EQ(C.LibelleContrat(999), QString());
}

TEST(Contrat, ContratInitial) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiContrat &C = *base->XiContrat;
    const uint32_t initial = C.NumeroContratInitial();
    const uint32_t autre = C.Creer(TypeContrat{0, u"10"_s, {}, {}, {}});
    EXPECT_FALSE(C.EstSupprimable(initial));
    EXPECT_TRUE(C.EstModifiable(initial));
    EXPECT_TRUE(C.EstSupprimable(autre));
    C.Supprimer(TCardinalDynArray{autre});
    EXPECT_FALSE(C.Existe(autre));
    // Vider removes the initial contract too; its old number then matches no protected row.
    C.Vider();
    EXPECT_EQ(C.NumeroContratInitial(), 0u);
    EXPECT_TRUE(C.EstSupprimable(initial));
}
