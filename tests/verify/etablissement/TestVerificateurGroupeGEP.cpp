/*
 * Checks that the verifier of GEP groups trims a name with a trailing blank and adds a number when
 * the trimmed name is taken. One loop runs the cases first with no service, when the fault is
 * reported and the name stays, then with a double that writes the correction to the table. Both
 * rounds share one base, which is emptied before each case.
 */
#include "verify/etablissement/VerificateurGroupeGEP.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceGroupeGEP.h"

#include "school/BaseEcoleEssai.h"

#include "school/etablissement/GroupeGEP.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceGroupeGEP : public TObjetInterfacable, public IServiceGroupeGEP {
    TAV_INTERFACES(TFauxServiceGroupeGEP, TObjetInterfacable, IServiceGroupeGEP)
public:
    explicit TFauxServiceGroupeGEP(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    void ModifierNom(uint32_t ANumero, const QString &ANom) override {
        TypeGroupeGEP g = FBase.XiGroupeGEP->GetExistant(ANumero);
        g.Nom = ANom;
        FBase.XiGroupeGEP->Modifier(ANumero, g);
    }
    void Supprimer(uint32_t ANumero, bool) override {
        FBase.XiGroupeGEP->SupprimerNumeros(TCardinalDynArray{ANumero});
    }

private:
    TBaseViVur &FBase;
};

TEST(VerificateurGroupeGEP, LeNomEstTronqueEtRenduUniqueDansSaBase) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const auto groupe = [&](const QString &ANom) {
        TypeGroupeGEP g = base->XiGroupeGEP->Defaut();
        g.Nom = ANom;
        return base->XiGroupeGEP->Creer(g);
    };
    struct TCas {
        QStringList Autres;
        const char16_t *Erreur;
        QString Attendu;
    };
    // The faulty name is 4A followed by a blank. With 4A free it becomes 4A; with 4A taken, 4A_1;
    // with both taken, 4A_2.
    const TCas cas[] = {
        {{}, u" contient des espaces", u"4A"_s},
        {{u"4A"_s}, u" existe déjà sans espace", u"4A_1"_s},
        {{u"4A"_s, u"4A_1"_s}, u" existe déjà sans espace", u"4A_2"_s},
    };
    // The round without service has to come first, since the double stays installed in the shared
    // base.
    for (const bool avecService : {false, true}) {
        if (avecService) InstallerServiceEssai<IServiceGroupeGEP, TFauxServiceGroupeGEP>(*base);
        for (const TCas &c : cas) {
            // Rows left by the case before would take the names this one expects to be free.
            base->XiGroupeGEP->Vider();
            const uint32_t faute = groupe(u"4A "_s);
            ASSERT_NE(faute, 0u);
            for (const QString &a : c.Autres) groupe(a);
            const QString texte =
                VerifierTable<TVerificateurGroupeGEP>(*base, base->XiGroupeGEP, true);
            EXPECT_TRUE(texte.contains(u"Le nom du groupe gep numéro %1"_s.arg(faute) +
                                       QString::fromUtf16(c.Erreur)))
                << texte.toStdString();
            EXPECT_EQ(base->XiGroupeGEP->GetExistant(faute).Nom, avecService ? c.Attendu : u"4A "_s)
                << texte.toStdString();
            // The message about the absent service must appear in the first round and be gone in
            // the second.
            EXPECT_EQ(texte.contains(u"Service IServiceGroupeGEP absent"), !avecService);
        }
    }
}

} // namespace
