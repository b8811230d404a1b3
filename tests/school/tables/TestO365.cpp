#include "school/tables/O365.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeO365 Compte(const TXiO365 &ATable, const QString &AEmail, TypeEtatO365 AEtat) {
    TypeO365 r;
    ATable.ValeursParDefautDe(r);
    r.Email = AEmail;
    r.Etat = AEtat;
    return r;
}
} // namespace

TEST(O365, ClesEtDefaut) {
    TXiO365 t;
    TypeO365 r{};
    r.Synchronise = false;
    t.ValeursParDefautDe(r);
    EXPECT_TRUE(r.Synchronise);
    EXPECT_FALSE(r.MotDePasse.FValeurChiffree.isEmpty());
    EXPECT_TRUE(r.MotDePasse.MemeValeurQue(QString()));
    EXPECT_EQ(r.Etat, EO_DemandeCreation);

    t.Creer(Compte(t, u"jean@exemple.fr"_s, EO_Normal));
    EXPECT_NE(t.Creer(Compte(t, u"anne@exemple.fr"_s, EO_Normal)), 0u);
    EXPECT_THROW(t.Creer(Compte(t, u"jean@exemple.fr"_s, EO_Fantome)),
                 EExceptionCreationImpossible);
}
