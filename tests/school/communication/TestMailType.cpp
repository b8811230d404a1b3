/*
 * Checks that a label is unique within its category, that mail templates are found by category,
 * and that a category converts to a fixed integer or raises. The fixture stores the category
 * through that same conversion.
 */
#include "school/communication/MailType.h"

#include "school/BaseEcoleEssai.h"

#include "core/socle/Exceptions.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/communication/CategorieModeleEmail.h"
#include "school/communication/MailTypeCP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMailsTypesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMailType &M = *Base->XiMailType;
    uint32_t Modele(TypeCategorieModeleMail ACategorie, const QString &ALibelle) {
        TypeMailTypeCP r{};
        r.Categorie_ = CategorieModeleMailVersEntier(ACategorie);
        r.Libelle = ALibelle;
        return M.Creer(r);
    }
};
} // namespace

TEST_F(TMailsTypesEssai, NomUniqueParCategorie) {
    const uint32_t rappelCours = Modele(CMM_FicheCours, u"Rappel"_s);
    const uint32_t rappelDivers = Modele(CMM_Divers, u"Rappel"_s);
    EXPECT_THROW(Modele(CMM_FicheCours, u"Rappel"_s), EExceptionCreationImpossible);
    // Case counts: another product may hold both.
    const uint32_t rappelMaj = Modele(CMM_FicheCours, u"RAPPEL"_s);
    const uint32_t annonce = Modele(CMM_FicheCours, u"Annonce"_s);
    // annonce was created last but comes first. Comparing by character code would put "RAPPEL"
    // before "Rappel", so the expected order also shows that the index does not sort that way.
    EXPECT_EQ(M.MailsTypesDeCategorie(CMM_FicheCours),
              TableauCardinal({annonce, rappelCours, rappelMaj}))
        << "in the index's order of names";
    EXPECT_EQ(M.MailsTypesDeCategorie(CMM_Divers), TableauCardinal({rappelDivers}));
    EXPECT_EQ(M.MailsTypesDeCategorie(int32_t(CMM_Divers)), TableauCardinal({rappelDivers}));
    EXPECT_TRUE(M.MailsTypesDeCategorie(CMM_FicheRencontre).isEmpty());
}

TEST(CategorieModeleEmail, VersEntier) {
    // Modele stores these integers in Categorie_, so a changed value would no longer match rows
    // already written.
    const struct {
        TypeCategorieModeleMail Categorie;
        int32_t Attendu;
    } cas[] = {{CMM_FicheCours, 0}, {CMM_Divers, 4}, {CMM_Aucune, 8}};
    for (const auto &c : cas) EXPECT_EQ(CategorieModeleMailVersEntier(c.Categorie), c.Attendu);
    // Caught by hand rather than with EXPECT_THROW, in order to check the message as well; 9 is
    // just past CMM_Aucune.
    try {
        CategorieModeleMailVersEntier(TypeCategorieModeleMail(9));
        FAIL() << "a value outside the enumeration must raise";
    } catch (const ERangeError &e) {
        EXPECT_EQ(e.Message(), u"Valeur hors limites"_s);
    }
}
