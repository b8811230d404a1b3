/*
 * Checks the relaxations that lift a diagnostic for one resource and one subject. The fixture
 * creates a class and two subjects, then relaxations that refer to them. Diagnostic, resource
 * kind, resource and subject form the key together, and one special row stands for the empty
 * relaxation. The table remembers that row's number separately, which protects it from deletion,
 * so the tests also follow the number through an undo and an emptying of the table.
 */
#include "school/cours/RelationAssouplissementMatiereRessource.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/cours/OrigineCreationRelationAssouplissementMatiereRessource.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/notation/Evolution.h"
#include "school/professeurs/Professeur.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;

namespace {
struct TAssouplissementEssai : ::testing::Test {
    // Base must stay first: R, Classe, Maths and Francais are initialised from it, in declaration
    // order.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationAssouplissementMatiereRessource &R =
        *Base->XiRelationAssouplissementMatiereRessource;
    uint32_t Classe = Base->CreerClasse(u"3A"_s);
    uint32_t Maths = Matiere(u"MATHS"_s), Francais = Matiere(u"FRANCAIS"_s);

    uint32_t Matiere(const QString &ALibelle) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        // The text serves as both label and code, so each call needs a new one.
        m.Libelle = m.Code = ALibelle;
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Relacher(
        TypeDiagnostic ADiag, G AGenre, uint32_t ARessource, uint32_t AMatiere,
        TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine = OCRAMR_Utilisateur) {
        return R.Creer(TypeRelationAssouplissementMatiereRessource{0, AOrigine, ADiag, AGenre,
                                                                   ARessource, AMatiere});
    }
    // The empty relaxation as the stored form's initial rows make it.
    uint32_t Vide() {
        // The empty relaxation still needs valid references, since number 0 is refused for a class
        // or a subject. It points to the base's own empty class and empty subject.
        const uint32_t vide = Relacher(DiagAucun, G::Classe, Base->XiClasse->NumeroClasseVide(),
                                       Base->XiMatiere->NumeroMatiereVide(), OCRAMR_Vide);
        R.SetNumeroAssouplissementVide(vide);
        return vide;
    }
};
} // namespace

TEST_F(TAssouplissementEssai, CleEtOrigine) {
    TypeRelationAssouplissementMatiereRessource defaut;
    R.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.OrigineCreation, OCRAMR_Utilisateur);

    const uint32_t a = Relacher(DiagSuccessionMatiere, G::Classe, Classe, Maths);
    // Only the subject differs from the row above, which is enough for a new key.
    Relacher(DiagSuccessionMatiere, G::Classe, Classe, Francais);
    // Read before the empty relaxation is created, so no row has this origin yet.
    EXPECT_EQ(R.NumeroDOrigine(OCRAMR_Vide), 0u);
    const uint32_t vide = Vide();
    EXPECT_THROW(Relacher(DiagSuccessionMatiere, G::Classe, Classe, Maths),
                 EExceptionCreationImpossible);
    // The key is new here, as no row has this diagnostic. The refusal comes from the origin, which
    // only one row may hold.
    EXPECT_THROW(Relacher(DiagMatieresIncompatiblesJournee, G::Classe, Classe, Maths, OCRAMR_Vide),
                 EExceptionCreationImpossible);

    EXPECT_EQ(R.NumeroDOrigine(OCRAMR_Vide), vide);
    // Two rows have the user origin, so the search by origin answers 0 and not the first of them.
    EXPECT_EQ(R.NumeroDOrigine(OCRAMR_Utilisateur), 0u);
    EXPECT_EQ(R.NumeroDeCle(DiagSuccessionMatiere, G::Classe, Classe, Maths), a);
    EXPECT_TRUE(R.Existe(DiagSuccessionMatiere, G::Classe, Classe, Maths));
    EXPECT_FALSE(R.Existe(DiagMatieresIncompatiblesJournee, G::Classe, Classe, Maths));

    // Only the diagnostics that hold a row; the empty relaxation answers for DiagAucun.
    const struct {
        TypeDiagnostic Diag;
        bool Existe;
    } cas[] = {{DiagAucun, true},
               {DiagSuccessionMatiere, true},
               {DiagMatieresIncompatiblesJournee, false},
               {DiagMaximumHoraireMatiereJourneeAB, false}};
    for (const auto &c : cas)
        EXPECT_EQ(R.ExisteAssouplissementDeDiagnostic(c.Diag), c.Existe) << c.Diag;

    // Neither an ordinary relaxation nor the empty one can be modified; only the ordinary one can
    // be deleted.
    EXPECT_FALSE(R.EstModifiable(a));
    EXPECT_FALSE(R.EstModifiable(vide));
    EXPECT_TRUE(R.EstSupprimable(a));
    EXPECT_FALSE(R.EstSupprimable(vide));
}

// A teacher with the class's number is another resource.
TEST_F(TAssouplissementEssai, ParClasseEtParMatiere) {
    // One of the two loops below adds rows until the teacher and the class share a number. The
    // current number goes into each name, so the names stay distinct.
    uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    while (prof < Classe)
        prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"P%1"_s.arg(prof), u"Paul"_s));
    uint32_t classe = Classe;
    while (classe < prof) classe = Base->CreerClasse(u"C%1"_s.arg(classe));
    ASSERT_EQ(classe, prof);

    const uint32_t c1 = Relacher(DiagSuccessionMatiere, G::Classe, classe, Maths);
    const uint32_t c2 = Relacher(DiagMatieresIncompatiblesJournee, G::Classe, classe, Francais);
    // Same number, diagnostic and subject as c1: the resource kind alone makes it a separate key.
    const uint32_t p1 = Relacher(DiagSuccessionMatiere, G::Professeur, prof, Maths);
    EXPECT_EQ(R.AssouplissementsDeClasse(classe), (TCardinalDynArray{c1, c2}));
    // A search by subject crosses resource kinds, so the teacher's row belongs here although the
    // class list above leaves it out.
    EXPECT_EQ(R.AssouplissementsDeMatiere(Maths), (TCardinalDynArray{c1, p1}));
    EXPECT_TRUE(R.AssouplissementsDeClasse(classe + 500).isEmpty());

    // Number 0 is refused on either side: first for the class, then for the subject.
    EXPECT_THROW(Relacher(DiagSuccessionMatiere, G::Classe, 0, Maths),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Relacher(DiagSuccessionMatiere, G::Classe, classe, 0),
                 EExceptionReferencementInvalide);
}

TEST_F(TAssouplissementEssai, VideTransactionnel) {
    const uint32_t vide = Vide();
    const uint32_t autre = Relacher(DiagSuccessionMatiere, G::Classe, Classe, Maths);
    // Inside the block autre becomes the empty relaxation and can no longer be deleted, although
    // its origin is still the user's: protection follows the remembered number. The undo restores
    // both the number and the right to delete.
    FaireEtAnnuler(*Base, [&] {
        R.SetNumeroAssouplissementVide(autre);
        EXPECT_FALSE(R.EstSupprimable(autre));
    });
    EXPECT_EQ(R.NumeroAssouplissementVide(), vide);
    EXPECT_TRUE(R.EstSupprimable(autre));

    R.Vider();
    EXPECT_EQ(R.NumeroAssouplissementVide(), 0u);
    const uint32_t nouveau = Relacher(DiagSuccessionMatiere, G::Classe, Classe, Maths);
    // Emptying the table has to forget the number as well. Otherwise a new row that received the
    // old number would be taken for the empty relaxation and could not be deleted.
    EXPECT_TRUE(R.EstSupprimable(nouveau));
}
