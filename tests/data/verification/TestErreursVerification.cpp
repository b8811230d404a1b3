/*
 * Checks the helpers that build and print trees of errors. A parent is passed by reference and
 * created when the first real child arrives, so a caller can start from nil and read nil at the
 * end as "no error". Arbre turns a tree into one line, which lets each test compare the whole
 * shape at once.
 */
#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

namespace {

// The tree as "message[child,child]" for comparisons.
QString Arbre(const TPtr<IResultat> &AResultat) {
    // "nil" keeps an absent result apart from a present one with an empty message and no children,
    // which gives an empty string.
    if (!AResultat) return QStringLiteral("nil");
    QStringList fils;
    for (const TPtr<IResultat> &f : AResultat->GetResultatsFils()) fils << Arbre(f);
    return AResultat->GetMessage() +
           (fils.isEmpty() ? QString() : QLatin1Char('[') + fils.join(',') + QLatin1Char(']'));
}
QString Arbre(const TPtr<IErreur> &AErreur) {
    // The cast to the parent interface lets both overloads share the one recursive body.
    return Arbre(TPtr<IResultat>(static_cast<IResultat *>(AErreur.get())));
}

} // namespace

TEST(ErreursVerification, AjouterErreurFilleCreeLeParentAvecLeTitreAuBesoin) {
    TPtr<IErreur> parent;
    AjouterErreurFille(TPtr<IErreur>(), parent, QStringLiteral("titre"));
    EXPECT_FALSE(parent) << "a nil child creates nothing";

    AjouterErreurFille(NouvelleErreur(QStringLiteral("a")), parent, QStringLiteral("titre"));
    // The parent exists by now, so the second title is ignored and only the child is added.
    AjouterErreurFille(NouvelleErreur(QStringLiteral("b")), parent, QStringLiteral("autre titre"));
    EXPECT_EQ(Arbre(parent), QStringLiteral("titre[a,b]"));

    TPtr<IErreur> sansTitre;
    AjouterErreurFille(NouvelleErreur(QStringLiteral("c")), sansTitre);
    EXPECT_EQ(Arbre(sansTitre), QStringLiteral("[c]"));
}

TEST(ErreursVerification, AjouterSousResultatEtChainerErreurs) {
    TPtr<IResultat> parent;
    AjouterSousResultat(TPtr<IResultat>(), parent, QStringLiteral("texte"));
    EXPECT_FALSE(parent);
    AjouterSousResultat(CreerResultat<TErreur>(QStringLiteral("r")), parent,
                        QStringLiteral("texte"));
    ASSERT_TRUE(parent);
    // The parent made for a failed child is itself an error.
    EXPECT_TRUE(parent->EstErreur());
    EXPECT_EQ(Arbre(parent), QStringLiteral("texte[r]"));

    TPtr<IErreur> racine;
    ChainerErreurs({}, racine, QStringLiteral("vide"));
    EXPECT_FALSE(racine) << "an empty list chains nothing";
    ChainerErreurs({NouvelleErreur(QStringLiteral("l1")), NouvelleErreur(QStringLiteral("l2"))},
                   racine, QStringLiteral("titre"));
    // The list hangs under a titled node of its own, and the root created to hold that node has no
    // message.
    EXPECT_EQ(Arbre(racine), QStringLiteral("[titre[l1,l2]]"));
}

TEST(ErreursVerification, TexteErreurParcourtLArbreEnSautantLesMessagesVides) {
    TPtr<IErreur> racine = NouvelleErreur(QStringLiteral("haut"));
    TPtr<IErreur> milieu;
    AjouterErreurFille(NouvelleErreur(QStringLiteral("bas")), milieu);
    // milieu has no message, so it adds no blank line, yet its child "bas" is printed in its place
    // in the order.
    AjouterErreurFille(milieu, racine);
    AjouterErreurFille(NouvelleErreur(QStringLiteral("fin")), racine);
    EXPECT_EQ(TexteErreur(racine), QStringLiteral("haut\r\nbas\r\nfin"));
    EXPECT_EQ(TexteErreur(TPtr<IErreur>()), QString());
}
