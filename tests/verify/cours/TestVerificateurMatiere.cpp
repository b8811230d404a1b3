/*
 * Checks the subject verifier on blanks in codes and labels and on links to several national
 * subjects of one establishment. A single fake object plays both services that the corrections go
 * through; SetUp registers it on the base under each interface. It writes to the real tables and
 * notes its calls, so tests can compare the rows, the report and the number of calls.
 */
#include "verify/cours/VerificateurMatiere.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceMatiereVerifiee.h"

#include "school/cours/Matiere.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/enseignements/RelationMatiereMatiereGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The subject services on the tables, each call noted; with Ignorer the rename does nothing.
class TFauxServicesMatiere : public TObjetInterfacable,
                             public IServiceMatiereVerifiee,
                             public IServiceRelationMatiereMatiereGEP {
    TAV_INTERFACES(TFauxServicesMatiere, TObjetInterfacable, IServiceMatiereVerifiee,
                   IServiceRelationMatiereMatiereGEP)
public:
    explicit TFauxServicesMatiere(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Calls in the order received, with the new code and label for a rename and the count of rows
    // for a deletion.
    QStringList Appels;
    bool Ignorer = false;

    void ModifierCodeEtLibelle(uint32_t AMatiere, const QString &ACode,
                               const QString &ALibelle) override {
        // Noted before Ignorer is tested, so an attempt that changes nothing is still counted.
        Appels.append(u"ModifierCodeEtLibelle %1 %2"_s.arg(ACode, ALibelle));
        if (Ignorer) return;
        TypeMatiere m = FBase.XiMatiere->GetExistant(AMatiere);
        m.Code = ACode;
        m.Libelle = ALibelle;
        FBase.XiMatiere->Modifier(AMatiere, m);
    }
    void SupprimerTableau(const TCardinalDynArray &ANumeros, TypeOptionOperationTableau) override {
        Appels.append(u"SupprimerTableau %1"_s.arg(ANumeros.size()));
        FBase.XiRelationMatiereMatiereGEP->SupprimerNumeros(ANumeros);
    }

private:
    TBaseViVur &FBase;
};

struct Matieres : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Built from *Base, so it must be declared after it.
    TPtr<TFauxServicesMatiere> Services = Creer<TFauxServicesMatiere>(*Base);

    void SetUp() override {
        auto &extensions = Base->DictionnaireExtensions();
        // The object inherits from both interfaces, so each registration casts to the interface
        // whose IID it uses; the pointer stored then matches what a caller of that IID expects.
        extensions.AjouterExtension(
            IServiceMatiereVerifiee::IID,
            TPtr<IInterface>(static_cast<IServiceMatiereVerifiee *>(Services.get())));
        extensions.AjouterExtension(
            IServiceRelationMatiereMatiereGEP::IID,
            TPtr<IInterface>(static_cast<IServiceRelationMatiereMatiereGEP *>(Services.get())));
    }
    // Keeps the code and label as given, blanks included; that is how the tests plant their
    // faults.
    uint32_t Matiere(const QString &ACode, const QString &ALibelle) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = ACode;
        m.Libelle = ALibelle;
        return Base->XiMatiere->Creer(m);
    }
    const TypeMatiere &M(uint32_t AMatiere) const { return Base->XiMatiere->GetExistant(AMatiere); }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurMatiere>(*Base, Base->XiMatiere, ACorriger);
    }
};

TEST_F(Matieres, SeulsLesChampsAvecBlancsPrennentLeSuffixe) {
    // Once trimmed the code is HG, which no other subject here uses, so it needs no suffix.
    const uint32_t libre = Matiere(u"HG "_s, u"HISTOIRE"_s);
    Matiere(u"FR"_s, u"FRANCAIS"_s);
    // Trimmed, this would be FR with FRANCAIS, the same as the row above. The code had the blank
    // and becomes FR_1; the label had none and stays.
    const uint32_t prise = Matiere(u" FR"_s, u"FRANCAIS"_s);

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"La matiere numéro %1 existe déjà sans espace"_s.arg(prise)))
        << test.toStdString();
    EXPECT_TRUE(
        test.contains(u"Le code ou libellé de la matière %1 contient des espaces"_s.arg(libre)));

    const QString texte = Verifier(true);
    EXPECT_TRUE(
        texte.contains(u"Correction Code ou/et Libelle pour la matière numéro %1"_s.arg(prise)));
    EXPECT_EQ(M(libre).Code, u"HG"_s);
    EXPECT_EQ(M(libre).Libelle, u"HISTOIRE"_s);
    EXPECT_EQ(M(prise).Code, u"FR_1"_s);
    EXPECT_EQ(M(prise).Libelle, u"FRANCAIS"_s);
    // A second correcting run with nothing to say shows that FR_1 and HG are final and gain no
    // further suffix.
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(Matieres, UneMatiereToujoursFautiveEstRapporteeEtLaissee) {
    const uint32_t m = Matiere(u" AR"_s, u"ARTS"_s);
    // The rename is received but not applied, so the code is still faulty when the verifier looks
    // again.
    Services->Ignorer = true;
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(
        u"Correction impossible de Code ou/et Libelle pour la matière numéro %1"_s.arg(m)))
        << texte.toStdString();
    EXPECT_EQ(M(m).Code, u" AR"_s);
    // One call only: the verifier reports the failure and does not try again.
    EXPECT_EQ(Services->Appels.size(), 1);
}

TEST_F(Matieres, UneSeuleMatiereNationaleParEtablissement) {
    // value(0) gives 0 on an empty list, which the assertion turns into a clear stop.
    const uint32_t etab = Base->XiEtablissementBase->TousLesNumeros().value(0);
    ASSERT_NE(etab, 0u);
    const uint32_t m = Matiere(u"MA"_s, u"MATHS"_s);
    // Makes a national subject, always in the same establishment; two of them linked to one
    // subject are what the verifier objects to.
    const auto gep = [&](const QString &ACode) {
        TypeMatiereGEP g{};
        g.CodeSTS = g.CodeGestion = g.Libelle = ACode;
        g.NumeroEtablissementBase = etab;
        return Base->XiMatiereGEP->Creer(g);
    };
    const auto lien = [&](uint32_t AGep) {
        return Base->XiRelationMatiereMatiereGEP->Creer(
            TypeRelationMatiereMatiereGEP{0, m, AGep, {}, {}});
    };
    // The link to 061300 is created first and is the one that must remain; the link to 061400 is
    // the surplus.
    const uint32_t garde = lien(gep(u"061300"_s)), superflu = lien(gep(u"061400"_s));

    EXPECT_TRUE(Verifier(false).contains(
        u"La matière numéro %1 est en correspondance avec plusieurs matières STS pour un même établissement"_s
            .arg(m)));
    Verifier(true);
    // Comparing the whole list proves a single deletion of one link and no rename, as the code and
    // label have no blanks.
    EXPECT_EQ(Services->Appels, QStringList{u"SupprimerTableau 1"_s});
    EXPECT_TRUE(Base->XiRelationMatiereMatiereGEP->Existe(garde));
    EXPECT_FALSE(Base->XiRelationMatiereMatiereGEP->Existe(superflu));
    EXPECT_TRUE(Verifier(true).isEmpty());
}

} // namespace
