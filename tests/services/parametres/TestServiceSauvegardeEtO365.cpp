/*
 * Checks two services on one fixture: the backup settings and the Office 365 accounts. Backup
 * settings exist in two blocks of the same type, one for the network and one for the single seat,
 * and the first argument of each call picks the block. Tests check that the right block is
 * written, that the other is untouched, and that a failure halfway through a group of writes
 * undoes the earlier ones. The account test follows one record from its creation request through
 * failure to success, then tries numbers that do not exist.
 */
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceO365.h"
#include "services/parametres/ServiceSauvegarde.h"

#include "school/parametres/ParametresSauvegarde.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The single seat's block, whose fourth writer is refused.
class TBlocSauvegardeEnEchec : public TObjetInterfacable, public IParametresSauvegardeRW {
    TAV_INTERFACES(TBlocSauvegardeEnEchec, TObjetInterfacable, IParametresSauvegarde,
                   IParametresSauvegardeRW)
public:
    // Holds a reference and not a copy: the real block must outlive this wrapper, and what the
    // other setters write lands in the base, where a snapshot can see it.
    explicit TBlocSauvegardeEnEchec(TParametresCPSauvegarde &ABloc)
        : TObjetInterfacable(true), FBloc(ABloc) {}
    bool GetSauvegardeActive() override { return FBloc.GetSauvegardeActive(); }
    int32_t GetFrequenceSauvegarde() override { return FBloc.GetFrequenceSauvegarde(); }
    QString GetRepertoireSauvegarde() override { return FBloc.GetRepertoireSauvegarde(); }
    int32_t GetCompteurDerniereSauvegarde() override {
        return FBloc.GetCompteurDerniereSauvegarde();
    }
    double GetDateDerniereSauvegarde() override { return FBloc.GetDateDerniereSauvegarde(); }
    void SetSauvegardeActive(const bool &A) override { FBloc.SetSauvegardeActive(A); }
    void SetFrequenceSauvegarde(const int32_t &A) override { FBloc.SetFrequenceSauvegarde(A); }
    void SetRepertoireSauvegarde(const QString &A) override { FBloc.SetRepertoireSauvegarde(A); }
    // Throws without forwarding. By then the active flag, the frequency and the directory may
    // already be in the real block, which is the half-done state the test needs.
    void SetCompteurDerniereSauvegarde(const int32_t &) override {
        throw std::runtime_error("compteur refusé");
    }
    void SetDateDerniereSauvegarde(const double &A) override { FBloc.SetDateDerniereSauvegarde(A); }

private:
    TParametresCPSauvegarde &FBloc;
};

struct TEssaiSauvegarde : TEssaiParametres {
    TParametresCPSauvegarde &Reseau = *Base->ParametresSauvegarde;
    TParametresCPSauvegarde &Monoposte = *Base->ParametresSauvegardeDodudadiv;
    TPtr<IServiceSauvegarde> Sauvegarde = Service<IServiceSauvegarde>();
    TPtr<IServiceO365> O365 = Service<IServiceO365>();
};

TEST_F(TEssaiSauvegarde, LesCinqValeursDansLeBlocChoisi) {
    // Kept to show that writing the single seat's directory leaves the network's alone.
    const QString repertoireReseau = Reseau.GetRepertoireSauvegarde();
    Sauvegarde->ModifierParametres(true, true, 3, u"/sauvegardes/poste"_s, 12, 46010.0);
    EXPECT_TRUE(Monoposte.GetSauvegardeActive());
    EXPECT_EQ(Monoposte.GetFrequenceSauvegarde(), 3);
    EXPECT_EQ(Monoposte.GetRepertoireSauvegarde(), u"/sauvegardes/poste"_s);
    EXPECT_EQ(Monoposte.GetCompteurDerniereSauvegarde(), 12);
    EXPECT_EQ(Monoposte.GetDateDerniereSauvegarde(), 46010.0);
    EXPECT_EQ(Reseau.GetRepertoireSauvegarde(), repertoireReseau);
    // False picks the network block: it takes 5 while the single seat keeps the 3 written above.
    Sauvegarde->ModifierFrequenceSauvegarde(false, 5);
    EXPECT_EQ(Reseau.GetFrequenceSauvegarde(), 5);
    EXPECT_EQ(Monoposte.GetFrequenceSauvegarde(), 3);
}

TEST_F(TEssaiSauvegarde, UnRefusDuQuatriemeLaisseLesTroisPremiers) {
    // Builds another backup service over the same list, with the real network block and the
    // failing single-seat block. The fixture's own pointer still leads to the service made
    // earlier, so this one is looked up by its identifier.
    Creer<TServiceSauvegarde>(
        &Liste, Base.get(), Interroger<IParametresSauvegardeRW>(&Reseau),
        TPtr<IParametresSauvegardeRW>(Creer<TBlocSauvegardeEnEchec>(Monoposte)));
    const auto service =
        Interroger<IServiceSauvegarde>(GetServiceBaseDeGuid(*Base, IServiceSauvegarde::IID));
    const TInstantaneBase avant = Instantane();
    // Negating the stored flag makes the first write a real change, so an empty difference
    // afterwards proves a rollback and not merely equal values.
    EXPECT_THROW(service->ModifierParametres(true, !Monoposte.GetSauvegardeActive(), 9,
                                             u"/ailleurs"_s, 4, 46011.0),
                 std::runtime_error);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiSauvegarde, CreationDUnCompteEtSesEtats) {
    // Starts at zero, so a different value shows that the creation filled in the account's number.
    uint32_t compte = 0;
    O365->Creer(u"a.martin@college.example"_s, u"imm-1"_s, compte);
    ASSERT_NE(compte, 0u);
    EXPECT_EQ(Base->XiO365->GetExistant(compte).Etat, EO_DemandeCreation);
    EXPECT_EQ(O365->ModifierSurEchecCreation(compte, u"quota atteint"_s), nullptr);
    EXPECT_EQ(Base->XiO365->GetExistant(compte).Etat, EO_EchecCreation);
    // Success is accepted after a failure. It sets the state to normal but leaves the failure's
    // text in Details, as the check below expects.
    O365->ModifierSurSuccesCreation(compte);
    O365->ModifierEmail(compte, u"anne.martin@college.example"_s);
    const TypeO365 lu = Base->XiO365->GetExistant(compte);
    EXPECT_EQ(lu.Etat, EO_Normal);
    EXPECT_EQ(lu.Details, u"quota atteint"_s);
    EXPECT_EQ(lu.Email, u"anne.martin@college.example"_s);
    EXPECT_EQ(lu.ImmutableID, u"imm-1"_s);

    const TInstantaneBase avant = Instantane();
    // One account has been created, so a number 100 further on does not exist, and neither does 0.
    // Both writers must refuse without changing the base.
    EXPECT_THROW(O365->ModifierEmail(compte + 100, u"x@y"_s), EExceptionArticleInexistant);
    EXPECT_THROW(O365->ModifierSurSuccesCreation(0), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

} // namespace
