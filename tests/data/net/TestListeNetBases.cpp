/*
 * Checks the list of open bases: numbering, notifications, global references and the static
 * look-ups that go through the process registry. A fixture struct builds a list with a test
 * instantiator and registers it, and its destructor takes it out again, so one such list exists at
 * a time. Creating or removing a base updates the table and the main reference declared to the
 * list, and tells the subscribers. Two recorders, a subscriber object and a static list of
 * strings, turn those calls into text that the tests compare in order.
 */
#include "data/base/BaseEssai.h"

#include "data/net/AbonneurEvenementListeNetBase.h"
#include "data/net/ListeNetBases.h"

#include "data/base/MajGlobalesTablesXi.h"

#include <gtest/gtest.h>

namespace {

class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurBase {
    TAV_INTERFACES(TInstanciateurEssai, TObjetInterfacable, IInstanciateurBase)
public:
    TInstanciateurEssai() : TObjetInterfacable(true) {}
    // The requested number is ignored here, and deux->NumeroBase() giving 2 shows that the list
    // sets it. The base goes out through ABaseXi, which keeps it alive once the local pointer is
    // gone.
    TPtr<TNetBase> CreerBase(uint32_t, TPtr<IInterface> &ABaseXi) override {
        const TPtr<TNetBase> net = Creer<TNetBase>();
        const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
        net->AffecterBaseXi(base.get());
        ABaseXi = TPtr<IInterface>(base->CommeInterface());
        return net;
    }
    TNetBase *GetBaseCourante() override { return nullptr; }
    void SetBaseCourante(TNetBase *, bool) override {}
};

// Keeps one signed number for each call, so that a single comparison checks both which bases were
// announced and in what order.
class TAbonneEssai : public IAbonneListeNetBases {
public:
    QStringList Vus;
    void NetBaseAjoutee(uint32_t ANumero, TNetBase *) override {
        Vus.append(QStringLiteral("+%1").arg(ANumero));
    }
    void NetBaseRetiree(uint32_t ANumero, TNetBase *) override {
        Vus.append(QStringLiteral("-%1").arg(ANumero));
    }
};

// Static because the handler is a plain function given as a template argument and has no object to
// store into. What one test leaves here is still there for the next, so a test clears it first.
QStringList &Entendus() {
    static QStringList e;
    return e;
}
void Entendre(TNetBase *ABase, TypeEvenementNetBase AEvenement) {
    Entendus().append(QStringLiteral("%1:%2").arg(ABase->NumeroBase()).arg(int(AEvenement)));
}

// A list registered in the process registry for the time of a test.
struct TListeEnregistree {
    TMajGlobalesTablesXi Maj;
    std::vector<TBaseXi *> Tableau;
    TBaseXi *Principale = nullptr;
    TPtr<TInstanciateurEssai> Instanciateur = Creer<TInstanciateurEssai>();
    TPtr<TListeNetBases> Liste;
    TListeEnregistree() {
        Maj.DeclarerTableau(Tableau);
        Maj.DeclarerReference(0, Principale);
        Liste = Creer<TListeNetBases>(TPtr<IInstanciateurBase>(Instanciateur.get()), &Maj);
        TSingletonDictionnaireExtensions::AjouterExtension(
            IListeNetBases::IID, TPtr<IInterface>(Liste->CommeInterface()));
    }
    ~TListeEnregistree() {
        // Out of the registry first, so that the static look-ups cannot reach a list that is being
        // freed.
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Liste->Free();
    }
};

} // namespace

TEST(ListeNetBases, PremierNumeroLibre) {
    struct Cas {
        QList<uint32_t> occupes;
        uint32_t exclu, attendu;
    };
    // Each case gives the occupied numbers, the excluded one and the answer. With 0, 1 and 3 taken
    // and 2 excluded, the search passes the hole and the occupied 3 and ends on 4.
    const Cas cas[] = {
        {{0, 1, 3}, 2, 4},              // the only hole is excluded
        {{0, 1, 3}, 9, 2},              // the hole
        {{0, 1, 2}, 7, 3},              // full: the count
        {{0, 1, 2}, 3, 4},              // full, the count excluded
        {{}, 0, 1},                     // empty, 0 excluded
        {{}, 5, 0},        {{1}, 0, 2}, // 0 free but excluded
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.occupes.size() << " " << c.exclu);
        TListeEnregistree l;
        for (uint32_t n : c.occupes) l.Liste->CreerNetBase(n);
        EXPECT_EQ(l.Liste->PremierNumeroLibre(c.exclu), c.attendu);
    }
}

// Entries notify in order, keep the global references and answer the lookups.
TEST(ListeNetBases, EntreesEtReferences) {
    TListeEnregistree l;
    TAbonneEssai abonne;
    l.Liste->Abonner(&abonne);
    EXPECT_FALSE(l.Liste->ExisteNetBase());
    EXPECT_EQ(l.Liste->GetNetBaseParNumero(0), nullptr);
    TNetBase *zero = l.Liste->CreerNetBase(0);
    TNetBase *deux = l.Liste->CreerNetBase(2);
    ASSERT_TRUE(zero && deux);
    EXPECT_EQ(deux->NumeroBase(), 2u);
    EXPECT_EQ(l.Principale, zero->BaseXi());
    // The table is indexed by base number, so opening base 2 makes it grow to three entries
    // although just two bases are open.
    ASSERT_EQ(l.Tableau.size(), 3u);
    EXPECT_EQ(l.Tableau[2], deux->BaseXi());
    EXPECT_EQ(l.Liste->GetNetBaseParNumero(1), nullptr);
    EXPECT_EQ(TListeNetBases::NetBase(2), deux);
    EXPECT_EQ(TListeNetBases::BaseParNumero(2), deux);
    EXPECT_TRUE(TListeNetBases::EstNetBaseOuverte(2));
    EXPECT_FALSE(TListeNetBases::EstNetBaseChargee(2));
    deux->AjouterEtat(EtatNetBaseChargee);
    EXPECT_TRUE(TListeNetBases::EstNetBaseChargee(2));
    EXPECT_FALSE(TListeNetBases::EstBaseModifiee(2));
    deux->SetModifiee(true);
    EXPECT_TRUE(TListeNetBases::EstBaseModifiee(2));
    EXPECT_EQ(TListeNetBases::NomFichierNetBase(2), QString());
    EXPECT_EQ(TListeNetBases::RepertoireNetBase(2), QString());
    l.Liste->SetNomBase(2, QStringLiteral("Comparaison"));
    EXPECT_EQ(TListeNetBases::NomBaseDe(2), QStringLiteral("Comparaison"));
    EXPECT_EQ(TListeNetBases::NomBaseDe(1), QString());
    EXPECT_TRUE(TListeNetBases::ExisteBaseAffichee());

    l.Liste->SupprimerNetBase(0);
    EXPECT_EQ(l.Principale, nullptr);
    EXPECT_EQ(l.Tableau[0], nullptr);
    EXPECT_EQ(l.Liste->GetNetBaseParNumero(0), nullptr);
    // Base 2 is still open at this point, so an open base is not enough for this to answer true.
    EXPECT_FALSE(TListeNetBases::ExisteBaseAffichee());
    auto *fournisseur = static_cast<IFournisseurInstanciateurBaseAuxiliaire *>(l.Liste.get());
    TNetBase *auxiliaire = fournisseur->CreerNetBaseAuxiliaire(nullptr);
    // Number 0 is free again but an auxiliary base does not take it; it gets 1, the next free
    // number.
    EXPECT_EQ(auxiliaire->NumeroBase(), 1u);
    fournisseur->LibererNetBaseAuxiliaire(1);
    EXPECT_EQ(abonne.Vus, (QStringList{"+0", "+2", "-0", "+1", "-1"}));
    // abonne is declared after l and so destroyed before it; the list must let go of it first.
    l.Liste->Desabonner(&abonne);
}

// The subscriber hears the bases open before it and those opened after, and nothing of a
// base once it is destroyed.
TEST(ListeNetBases, AbonneurEvenements) {
    TListeEnregistree l;
    TNetBase *avant = l.Liste->CreerNetBase(0);
    // Cleared after the first base is opened, so that the strings below hold just what is heard
    // from here on.
    Entendus().clear();
    const TPtr<TAbonneurEvenementListeNetBase> abonneur =
        Creer<TAbonneurEvenementListeNetBase>(TEvenementNetBase::TM::DeFonction<&Entendre>());
    TNetBase *apres = l.Liste->CreerNetBase(1);
    avant->PublierEvenement(evt_FinLectureBase);
    apres->PublierEvenement(evt_NomBaseChange);
    l.Liste->SupprimerNetBase(1);
    // Each string is the base number and the event's value. The last one, "1:15", is published by
    // the removal of base 1 itself, before the subscriber loses it.
    EXPECT_EQ(Entendus(), (QStringList{"0:5", "1:0", "1:15"}));
    abonneur->Free();
    // Base 0 is still open and still publishes, but the freed subscriber adds nothing to the three
    // strings.
    avant->PublierEvenement(evt_FinLectureBase);
    EXPECT_EQ(Entendus().size(), 3);
}
