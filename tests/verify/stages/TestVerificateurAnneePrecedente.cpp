/*
 * Checks that the label of a past school year is brought into line with its dates, and that a
 * correction which cannot be made is reported. Years are written straight to the table, then the
 * check runs with or without correction. Corrections pass through a service found in the base's
 * extension dictionary; here a fake one writes to the same table and notes its calls. AvecService
 * has to run before a correction can succeed, since without it the report only says that the
 * service is absent.
 */
#include "verify/stages/VerificateurAnneePrecedente.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceAnneePrecedente.h"

#include "school/stages/AnneePrecedente.h"

#include "data/verification/ErreursVerification.h"

#include "core/dates/Calendrier.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Writes straight to the table; refuses every creation when Refuser is set.
class TFauxServiceAnneePrecedente : public TObjetInterfacable, public IServiceAnneePrecedente {
    TAV_INTERFACES(TFauxServiceAnneePrecedente, TObjetInterfacable, IServiceAnneePrecedente)
public:
    explicit TFauxServiceAnneePrecedente(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    bool Refuser = false;
    // Calls are noted in order and before any refusal, so a creation that throws still appears in
    // the list.
    QStringList Appels;

    void Supprimer(uint32_t ANumero) override {
        Appels.append(u"Supprimer"_s);
        FBase.XiAnneePrecedente->Supprimer(TCardinalDynArray{ANumero});
    }
    void CreerSurModele(TypeAnneePrecedente &AAnnee, uint32_t &ANumeroCree) override {
        Appels.append(u"CreerSurModele"_s);
        // The exception leaves before the table is written and before ANumeroCree is assigned.
        if (Refuser) throw std::runtime_error("refus");
        ANumeroCree = FBase.XiAnneePrecedente->Creer(AAnnee);
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurAnneePrecedente : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceAnneePrecedente> Service;

    void AvecService() {
        // The fixture keeps its own pointer to the service so that a test can set Refuser and read
        // Appels after registering it.
        Service = Creer<TFauxServiceAnneePrecedente>(*Base);
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceAnneePrecedente::IID,
            TPtr<IInterface>(static_cast<IServiceAnneePrecedente *>(Service.get())));
    }
    // The year runs from 1 September to 30 June of the next year: ADebut 2019 gives 2019-09-01 to
    // 2020-06-30, for which the expected label is "2019-2020".
    uint32_t Annee(const QString &ALibelle, int32_t ADebut) {
        return Base->XiAnneePrecedente->Creer(
            TypeAnneePrecedente{0, ALibelle, TMethodesCalendrier::EncoderDate(ADebut, 9, 1),
                                TMethodesCalendrier::EncoderDate(ADebut + 1, 6, 30)});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurAnneePrecedente>(*Base, Base->XiAnneePrecedente,
                                                           ACorriger);
    }
};

TEST_F(VerificateurAnneePrecedente, LeLibelleSuitLesDates) {
    AvecService();
    // The dates are the same in each case, so only the label decides. The match is exact: a slash,
    // a trailing space, another year or an empty label is reported.
    const struct {
        QString libelle;
        bool signale;
    } cas[] = {{u"2019-2020"_s, false},
               {u"2019/2020"_s, true},
               {u"2019-2020 "_s, true},
               {u"2018-2019"_s, true},
               {u""_s, true}};
    for (const auto &c : cas) {
        Base->XiAnneePrecedente->Vider();
        Annee(c.libelle, 2019);
        const QString test = Verifier(false);
        EXPECT_EQ(test.contains(u"Le libellé ne correspond aux dates renseignées"_s), c.signale)
            << c.libelle.toStdString() << test.toStdString();
        Verifier(true);
        // The row is looked up by label because the correction deletes and recreates it, so its
        // former number can't be relied on. The count of one then shows that the old row did not
        // stay beside the new one.
        EXPECT_NE(Base->XiAnneePrecedente->AnneeDeLibelle(u"2019-2020"_s), 0u);
        EXPECT_EQ(Base->XiAnneePrecedente->NombreArticles(), 1);
        EXPECT_TRUE(Verifier(false).isEmpty());
    }
}

// A refused correction leaves the row as it was, with the refusal in the report; one whose
// label another year holds is refused before anything is deleted.
TEST_F(VerificateurAnneePrecedente, UneCorrectionRefuseeNeChangeRien) {
    const uint32_t n = Annee(u"2019"_s, 2019);
    // No service is registered yet, so this run can report the wrong label but has no means of
    // correcting it.
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceAnneePrecedente absent"_s));
    EXPECT_EQ(Base->XiAnneePrecedente->GetExistant(n).Libelle, u"2019"_s);

    AvecService();
    // A twin of the same dates already holds the label this one should take.
    const uint32_t autre = Annee(u"2019-2020"_s, 2019);
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Mise en conformité du libellé impossible"_s))
        << texte.toStdString();
    EXPECT_TRUE(Service->Appels.isEmpty());
    EXPECT_EQ(Base->XiAnneePrecedente->GetExistant(n).Libelle, u"2019"_s);
    EXPECT_EQ(Base->XiAnneePrecedente->GetExistant(autre).Libelle, u"2019-2020"_s);

    // With the twin gone the label "2019-2020" is free, so the next correction gets as far as the
    // service.
    Base->XiAnneePrecedente->Supprimer(TCardinalDynArray{autre});
    Service->Refuser = true;
    EXPECT_TRUE(Verifier(true).contains(u"Mise en conformité du libellé impossible"_s));
    // The list was empty until this run, so it holds this attempt alone: the deletion comes first,
    // then the creation that throws. The exception ends up as an entry in the report and does not
    // leave Verifier.
    EXPECT_EQ(Service->Appels, (QStringList{u"Supprimer"_s, u"CreerSurModele"_s}));
}

TEST_F(VerificateurAnneePrecedente, LOperationDeClasseCorrigeToutLaTable) {
    AvecService();
    Annee(u"x"_s, 2017);
    Annee(u"y"_s, 2018);
    TPtr<IErreur> resultat;
    // This class operation takes the base itself and corrects without a correction flag. Both rows
    // must be handled in the one call: 2017 gives "2017-2018" and 2018 gives "2018-2019".
    TVerificateurAnneePrecedente::VerifierConcordanceLibelleAnnee(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"Le libellé ne correspond aux dates renseignées"_s))
        << texte.toStdString();
    for (const QString &l : {u"2017-2018"_s, u"2018-2019"_s})
        EXPECT_NE(Base->XiAnneePrecedente->AnneeDeLibelle(l), 0u) << l.toStdString();
}

} // namespace
