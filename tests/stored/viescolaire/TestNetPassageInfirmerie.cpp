/*
 * Checks that infirmary visits survive a write and a read, that two stored identifiers are not
 * kept, and that the table exists from a version which depends on the product. AppuisPassage comes
 * first in the tests that hold visits: it creates the articles a visit refers to and returns their
 * numbers. The version test reads nothing and only asks the base for its table.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetPassageInfirmerie.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/IssueInterventionInfirmerie.h"
#include "school/viescolaire/PassageInfirmerie.h"
#include "school/viescolaire/TypeInterventionInfirmerie.h"

#include <gtest/gtest.h>

namespace {

// The pupils have no stored form yet: made alike in both bases (with a kind of intervention
// and an outcome, which the stored kinds and outcomes bring in a base read).
struct TAppuisPassage {
    uint32_t Eleve, Accompagnateur, Type, Issue;
};
// A braced list is evaluated from left to right, so the four articles are created in the same
// order in every base.
TAppuisPassage AppuisPassage(TBaseEcoleEssai &ABase) {
    return {ABase.CreerEleve(QStringLiteral("Durand")), ABase.CreerEleve(QStringLiteral("Petit")),
            ABase.XiTypeInterventionInfirmerie->Creer(
                TypeTypeInterventionInfirmerie{0, OCTIII_Utilisateur, QStringLiteral("Soin 😀")}),
            ABase.XiIssueInterventionInfirmerie->Creer(
                TypeIssueInterventionInfirmerie{0, OCIII_Utilisateur, QStringLiteral("Repos")})};
}

// Null stands for no visit as well as for several, so one check by the caller covers both.
const TypePassageInfirmerie *PassageSeul(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiPassageInfirmerie->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiPassageInfirmerie->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

TEST(NetPassageInfirmerie, AllerRetour) {
    TBasesEcole b;
    const TAppuisPassage a = AppuisPassage(*b.Base);
    // This visit has every reference and flag set; the next one has no accompanying pupil, kind,
    // outcome or comment, so both extremes travel.
    b.Base->XiPassageInfirmerie->Creer(TypePassageInfirmerie{
        0, a.Eleve, 45000.4, 45000.45, a.Accompagnateur, QStringLiteral("Mal de tête 😀"), true,
        a.Type, a.Issue, true, true, true});
    b.Base->XiPassageInfirmerie->Creer(TypePassageInfirmerie{
        0, a.Eleve, 45001.4, 45001.5, 0, QString(), false, 0, 0, false, false, false});
    // The kinds and the outcomes are stored: those of the base read into come from the file.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // This helper cannot make the pupils alone: the kind and
                                      // outcome it adds are cleared below, or they would already
                                      // be there when the file's own arrive.
                                      AppuisPassage(*ACible.Base);
                                      RetirerEleves(ACible);
                                      ACible.Base->XiTypeInterventionInfirmerie->Vider();
                                      ACible.Base->XiIssueInterventionInfirmerie->Vider();
                                  })
                  .toStdString(),
              "");
}

// No one accompanying is no error; a symptom and an act stored by an older program are read
// as if absent and written back as 0.
TEST(NetPassageInfirmerie, SymptomeEtActeNonGardes) {
    TBasesEcole cible(false);
    const TAppuisPassage a = AppuisPassage(*cible.Base);
    // Zeroed, so the accompanying pupil, the kind and the outcome are all 0 and must raise no
    // error.
    TypeNetPassageInfirmerie p{};
    p.Ident = 1;
    p.IdentEleve = cible.Base->XiEleve->IdentDeNumero(a.Eleve);
    p.Commentaire = QStringLiteral("Chute");
    // Non-zero on purpose: the 0 expected in the written row can then come only from the reading
    // having dropped them.
    p.IdentSymptomeMedical = 17;
    p.IdentActeMedical = 18;
    EXPECT_EQ(
        cible
            .Lire(FichierAncien<TypeNetPassageInfirmerie>(QStringLiteral("PASSAGEINFIRMERIE"), {p}))
            .toStdString(),
        "");
    const TypePassageInfirmerie *lu = PassageSeul(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroAccompagnateur, 0u);
    // A copy of the row read with just two fields cleared: any other field altered on the way
    // makes the comparison fail.
    TypeNetPassageInfirmerie ecrit = p;
    ecrit.IdentSymptomeMedical = 0;
    ecrit.IdentActeMedical = 0;
    // Both sides go through TableDeSection, so this section alone is compared and not the rest of
    // the written base.
    EXPECT_EQ(TableDeSection(cible.Ecrire(), QStringLiteral("PASSAGEINFIRMERIE")),
              TableDeSection(FichierAncien<TypeNetPassageInfirmerie>(
                                 QStringLiteral("PASSAGEINFIRMERIE"), {ecrit}),
                             QStringLiteral("PASSAGEINFIRMERIE")));
}

TEST(NetPassageInfirmerie, VersionMinimaleSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    };
    // The pairs sit on either side of a threshold: 9 and 10 for PKV_DORVANE, 19 and 20 for
    // PKV_TAV. PKV_DIZUDO is tried only at 19.
    const Cas cas[] = {
        {PKV_DORVANE, {10, 0, 0, 0}, true}, {PKV_DORVANE, {9, 0, 0, 0}, false},
        {PKV_TAV, {19, 0, 0, 0}, false},    {PKV_TAV, {20, 0, 0, 0}, true},
        {PKV_DIZUDO, {19, 0, 0, 0}, false}, {PKV_NONASSIGNE, {5, 0, 0, 0}, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("PASSAGEINFIRMERIE")) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
