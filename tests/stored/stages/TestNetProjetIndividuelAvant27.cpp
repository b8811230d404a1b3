#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetRelationDossierInfoMedical.h"
#include "stored/stages/NetRelationDocJointEleveEvenementVS.h"

#include "school/eleves/DossierMedical.h"
#include "school/eleves/InfoMedicale.h"
#include "school/eleves/RelationDossierInfoMedical.h"
#include "school/stages/RelationDocJointEleveEvenementVS.h"
#include "school/suivi/DocJointEleve.h"
#include "school/suivi/ProjetIndividuelEleve.h"

#include "data/verification/ErreursVerification.h"

#include <QList>
#include <QPair>

#include <gtest/gtest.h>

namespace {

// The converter as the provider of the older bases' converters would make it: it keeps the
// pairs it is handed.
class TConvertisseurEssai : public TObjetInterfacable,
                            public IConvertisseurProjetIndividuelAvant27 {
    TAV_INTERFACES(TConvertisseurEssai, TObjetInterfacable, IConvertisseurProjetIndividuelAvant27)
public:
    TConvertisseurEssai() : TObjetInterfacable(true) {}
    void AjouterRelationDocJoint(uint32_t ADocument, uint32_t ADossier) override {
        DocsJoints.append({ADocument, ADossier});
    }
    void AjouterRelationDossierInfoMedical(uint32_t ADossier, uint32_t AInfo) override {
        InfosMedicales.append({ADossier, AInfo});
    }
    void AjouterDossierMedical(const TDossierMedicalAvant27 &) override {}
    QList<QPair<uint32_t, uint32_t>> DocsJoints, InfosMedicales;
};

// The rows the relations name, made in the base read into as a file of that version holds them.
struct TLignes {
    uint32_t Document, Dossier, Projet, Handicap, Allergie;
};
TLignes Lignes(const TBasesEcole &AB) {
    TLignes l{};
    TypeDocJointEleve d{};
    d.Ident = 50;
    l.Document = AB.Base->XiDocJointEleve->CreerArticle(&d);
    TypeDossierMedical m{};
    m.Ident = 60;
    l.Dossier = AB.Base->XiDossierMedical->CreerArticle(&m);
    TypeProjetIndividuelEleve p{};
    p.Ident = 60;
    l.Projet = AB.Base->XiProjetIndividuelEleve->CreerArticle(&p);
    TypeInfoMedicale h{};
    h.Ident = 70;
    h.Libelle = QStringLiteral("Handicap");
    h.TypeInfo = IFM_Handicap;
    l.Handicap = AB.Base->XiInfoMedicale->CreerArticle(&h);
    TypeInfoMedicale a = h;
    a.Ident = 71;
    a.Libelle = QStringLiteral("Allergie");
    a.TypeInfo = IFM_Allergie;
    l.Allergie = AB.Base->XiInfoMedicale->CreerArticle(&a);
    return l;
}

TPtr<TConvertisseurEssai> Inscrire(const TBasesEcole &AB) {
    const TPtr<TConvertisseurEssai> c = Creer<TConvertisseurEssai>();
    AB.Net->Convertisseurs()->AjouterConvertisseur(QStringLiteral("C_Cvt_ProjetIndividuelAvant27"),
                                                   TPtr<IInterface>(c->CommeInterface()));
    return c;
}

} // namespace

// Below 27 an individual project's document goes to the converter (the document and the
// medical file that held the project) and is not created; from 27 it is a row of its own.
TEST(NetRelationDocJointEleveEvenementVS, ProjetsIndividuels) {
    const QString tag = QStringLiteral("RELATIONDOCJOINTELEVEEVENEMENTVS");
    const TypeNetRelationDocJointEleveEvenementVS r{1, 50, GEVS_ProjetIndividuelEleve, 60};
    for (const bool avant27 : {true, false}) {
        SCOPED_TRACE(avant27);
        TBasesEcole cible(false, avant27 ? TypeVersion{26, 2, 0, 0} : TypeVersion{27, 0, 0, 0});
        const TLignes l = Lignes(cible);
        const TPtr<TConvertisseurEssai> c = Inscrire(cible);
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetRelationDocJointEleveEvenementVS>(tag, {r}))
                      .toStdString(),
                  "");
        const TXiRelationDocJointEleveEvenementVS &t =
            *cible.Base->XiRelationDocJointEleveEvenementVS;
        if (avant27) {
            EXPECT_EQ(t.NombreArticles(), 0);
            EXPECT_EQ(c->DocsJoints, (QList<QPair<uint32_t, uint32_t>>{{l.Document, l.Dossier}}));
        } else {
            ASSERT_EQ(t.NombreArticles(), 1);
            EXPECT_EQ(t.GetArticleExistant(t.TousLesNumeros()[0])->NumeroEvenementVS, l.Projet);
            EXPECT_TRUE(c->DocsJoints.isEmpty());
        }
    }
}

// Below 27 a handicap's row goes to the converter, an allergy's is created; without the
// converter the handicap's row is lost to the base, and one error says so.
TEST(NetRelationDossierInfoMedical, HandicapsAvant27) {
    const QString tag = QStringLiteral("RELATIONDOSSIERINFOMEDICAL");
    const QList<TypeNetRelationDossierInfoMedical> lignes{{1, 60, 70, 45000, true},
                                                          {2, 60, 71, 0, false}};
    for (const bool convertisseur : {true, false}) {
        SCOPED_TRACE(convertisseur);
        TBasesEcole cible(false, {26, 0, 0, 0});
        const TLignes l = Lignes(cible);
        const TPtr<TConvertisseurEssai> c = convertisseur ? Inscrire(cible) : nullptr;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetRelationDossierInfoMedical>(tag, lignes));
        EXPECT_EQ(
            erreurs.count(QStringLiteral("convertisseur C_Cvt_ProjetIndividuelAvant27 absent")),
            convertisseur ? 0 : 1)
            << erreurs.toStdString();
        const TXiRelationDossierInfoMedical &t = *cible.Base->XiRelationDossierInfoMedical;
        ASSERT_EQ(t.NombreArticles(), 1);
        EXPECT_EQ(t.GetArticleExistant(t.TousLesNumeros()[0])->NumeroInfoMedicale, l.Allergie);
        if (c) {
            EXPECT_EQ(c->InfosMedicales,
                      (QList<QPair<uint32_t, uint32_t>>{{l.Dossier, l.Handicap}}));
        }
    }
}
