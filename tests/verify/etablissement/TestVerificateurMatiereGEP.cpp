/*
 * Checks the trimming of the code and label of a GEP subject, and the number added when the
 * trimmed code is taken. The verifier asks the service for each change, and the double writes it
 * to the table. All cases run first without the service, where both fields must stay as they were,
 * then with it, where a last reporting pass must find nothing. The base is shared by all cases and
 * emptied before each.
 */
#include "verify/etablissement/VerificateurMatiereGEP.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceMatiereGEP.h"

#include "school/BaseEcoleEssai.h"

#include "school/enseignements/MatiereGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceMatiereGEP : public TObjetInterfacable, public IServiceMatiereGEP {
    TAV_INTERFACES(TFauxServiceMatiereGEP, TObjetInterfacable, IServiceMatiereGEP)
public:
    explicit TFauxServiceMatiereGEP(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    void ModifierCodeGestion(uint32_t ANumero, const QString &ACode) override {
        TypeMatiereGEP m = FBase.XiMatiereGEP->GetExistant(ANumero);
        m.CodeGestion = ACode;
        FBase.XiMatiereGEP->Modifier(ANumero, m);
    }
    // The row is read again here, so a code already changed through ModifierCodeGestion is not
    // overwritten by an older copy.
    void ModifierLibelle(uint32_t ANumero, const QString &ALibelle) override {
        TypeMatiereGEP m = FBase.XiMatiereGEP->GetExistant(ANumero);
        m.Libelle = ALibelle;
        FBase.XiMatiereGEP->Modifier(ANumero, m);
    }
    void Supprimer(uint32_t ANumero, bool) override {
        FBase.XiMatiereGEP->SupprimerNumeros(TCardinalDynArray{ANumero});
    }

private:
    TBaseViVur &FBase;
};

TEST(VerificateurMatiereGEP, LeCodeEtLeLibelleSontTronquesLeCodeRenduUnique) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const auto matiere = [&](const QString &ACode, const QString &ALibelle) {
        TypeMatiereGEP m = base->XiMatiereGEP->Defaut();
        m.CodeGestion = ACode;
        m.Libelle = ALibelle;
        // Built from both trimmed fields: the faulty row gets MATHMaths and another row with the
        // code MATH gets MATHAutre, so these two do not clash on CodeSTS.
        m.CodeSTS = ACode.trimmed() + ALibelle.trimmed(); // unique in the file
        m.NumeroEtablissementBase = base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        return base->XiMatiereGEP->Creer(m);
    };
    struct TCas {
        const char *Nom;
        QString Code, Libelle;
        QStringList Autres;
        const char16_t *Erreur;
        QString CodeAttendu;
    };
    // The number is the first one free: MATH taken gives MATH_1, and MATH with MATH_1 taken gives
    // MATH_2.
    const TCas cas[] = {
        {"code seul",
         u"MATH "_s,
         u"Maths"_s,
         {},
         u" contient des espaces sur code et/ou libellé",
         u"MATH"_s},
        {"code pris",
         u" MATH"_s,
         u"Maths"_s,
         {u"MATH"_s},
         u" existe déjà avec code sans espace",
         u"MATH_1"_s},
        {"deux pris",
         u"MATH "_s,
         u"Maths"_s,
         {u"MATH"_s, u"MATH_1"_s},
         u" existe déjà avec code sans espace",
         u"MATH_2"_s},
        // The row reads as taken by itself, but its clean code is kept.
        {"libellé seul",
         u"MATH"_s,
         u"Maths "_s,
         {},
         u" existe déjà avec code sans espace",
         u"MATH"_s},
    };
    // False comes first, as the service cannot be absent once it is installed in this base.
    for (const bool avecService : {false, true}) {
        if (avecService) InstallerServiceEssai<IServiceMatiereGEP, TFauxServiceMatiereGEP>(*base);
        for (const TCas &c : cas) {
            base->XiMatiereGEP->Vider();
            const uint32_t faute = matiere(c.Code, c.Libelle);
            ASSERT_NE(faute, 0u) << c.Nom;
            // The label differs from Maths, so the other rows compete with the faulty one for the
            // code only.
            for (const QString &a : c.Autres) matiere(a, u"Autre"_s);
            const QString texte =
                VerifierTable<TVerificateurMatiereGEP>(*base, base->XiMatiereGEP, true);
            EXPECT_TRUE(texte.contains(u"La matière GEP numéro %1"_s.arg(faute) +
                                       QString::fromUtf16(c.Erreur)))
                << c.Nom << texte.toStdString();
            const TypeMatiereGEP m = base->XiMatiereGEP->GetExistant(faute);
            EXPECT_EQ(m.CodeGestion, avecService ? c.CodeAttendu : c.Code) << c.Nom;
            EXPECT_EQ(m.Libelle, avecService ? c.Libelle.trimmed() : c.Libelle) << c.Nom;
            EXPECT_EQ(texte.contains(u"Service IServiceMatiereGEP absent"), !avecService);
            if (avecService) {
                // Checked only with the service, because without it the fault is still in the
                // table.
                EXPECT_TRUE(VerifierTable<TVerificateurMatiereGEP>(*base, base->XiMatiereGEP, false)
                                .isEmpty())
                    << c.Nom;
            }
        }
    }
}

} // namespace
