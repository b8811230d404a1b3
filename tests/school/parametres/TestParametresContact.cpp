/*
 * Checks the contact block's new-base values and the publication of its telephone mask.
 * Initialising touches more than the block: it also sets the display mask held statically by
 * TypeTelephone, so the first test restores that mask when it ends. The reference country is
 * looked up through an extension dictionary lent to the block.
 */
#include "school/parametres/ParametresContact.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/InformationApplicationTest.h"
#include "school/parametres/BlocEssai.h"
#include "school/types/Telephone.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The program's display mask, given back after the test.
struct TMasqueGarde {
    // Read when the guard is built, so the guard has to exist before the test first changes the
    // mask.
    QString Masque = TypeTelephone::MasqueNumero();
    ~TMasqueGarde() { TypeTelephone::SetMasqueNumero(Masque); }
};

} // namespace

// The country's prefix and mask, the mask made the program's; the reference country from
// the base's application information, empty without one; nothing recorded.
TEST(ParametresContact, NouvelleBase) {
    const TMasqueGarde garde;
    TypeParametresSelonPays pays = ParametresSelonPays(FRANCE);
    pays.IndicatifTelephoniqueDef = u"44"_s;
    pays.MasqueTelephoniqueDef = u"!9999 999999;0;_"_s;
    struct Cas {
        bool information;
        TypePaysDistribution distribution;
        QString referent;
    };
    const Cas cas[] = {
        {true, ANGLETERRE, u"ROYAUME-UNI"_s},
        {true, PAYSBAS, u"PAYS-BAS"_s},
        {false, FRANCE, QString()},
    };
    for (const Cas &c : cas) {
        // Each case starts from the program's own mask; otherwise the one left by the previous
        // case would satisfy the check by itself.
        TypeTelephone::SetMasqueNumero(garde.Masque);
        TBlocEssai<TParametresContact> t;
        TDictionnaireExtensions extensions;
        if (c.information) {
            const TPtr<TInformationApplicationTest> information =
                Creer<TInformationApplicationTest>();
            information->FPays = c.distribution;
            extensions.AjouterExtension(IInformationApplication::IID,
                                        TPtr<IInterface>(information->CommeInterface()));
        }
        t.Bloc->SetDictionnaireExtensions(&extensions);
        // An old country is put in first, so the case without application information proves that
        // initialising clears it.
        t.Bloc->SetPaysReferent(u"ancien"_s);
        t.Partenaire->FChangements.clear();
        t.Bloc->InitialiserNouvelleBase(pays);
        // The dictionary was declared after the block's fixture and is destroyed before it, so the
        // block lets go of it here.
        t.Bloc->SetDictionnaireExtensions(nullptr);
        EXPECT_EQ(t.Bloc->GetPaysReferent(), c.referent);
        EXPECT_EQ(t.Bloc->GetIndicatifTelephonique(), u"44"_s);
        EXPECT_EQ(t.Bloc->GetMasqueTelephonique(), pays.MasqueTelephoniqueDef);
        EXPECT_EQ(TypeTelephone::MasqueNumero(), pays.MasqueTelephoniqueDef);
        EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
        EXPECT_TRUE(t.Publies.isEmpty());
    }
}

// The mask publishes whenever it changes, also while the partner is suspended.
TEST(ParametresContact, MasquePublie) {
    TBlocEssai<TParametresContact> t;
    TParametresContact &c = *t.Bloc;
    c.SetIndicatifTelephonique(u"33"_s);
    EXPECT_TRUE(t.Publies.isEmpty());
    t.Partenaire->FSuspendues = true;
    c.SetMasqueTelephonique(u"99"_s);
    // The second, equal value publishes nothing, hence a single event. The suspended partner still
    // holds just the prefix's record.
    c.SetMasqueTelephonique(u"99"_s);
    EXPECT_EQ(t.Publies,
              QStringList{u"PARAMBASETParametresContactApresModificationMASQUETELEPHONIQUE"_s});
    EXPECT_EQ(t.Partenaire->FChangements, QStringList{u"0: AIndicatifTelephonique=\"33\" | 0"_s});
}
