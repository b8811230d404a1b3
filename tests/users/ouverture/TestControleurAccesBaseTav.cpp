#include "users/ouverture/ControleurAccesBaseTav.h"

#include "users/base/BaseUtilisateurDeBaseDodudadivTav.h"
#include "users/contrats/DemandeAccesConsultationBase.h"

#include "school/BaseEcoleEssai.h"

#include "data/net/ExceptionsNetBase.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// The mode of an application in consultation that the user may not have chosen.
class TModeEssai : public TObjetInterfacable, public IModeAccesApplication {
    TAV_INTERFACES(TModeEssai, TObjetInterfacable, IModeAccesApplication)
public:
    TModeEssai(bool AConsultation, bool ADemandee)
        : TObjetInterfacable(true), FConsultation(AConsultation), FDemandee(ADemandee) {}
    bool EstEnConsultation() override { return FConsultation; }
    bool GetConsultationDemandee() override { return FDemandee; }
    void SetConsultationDemandee(bool A) override { FDemandee = A; }

private:
    bool FConsultation, FDemandee;
};

// The consultation-password window: answers Acces and keeps the base it was asked for.
class TFenetreEssai : public TObjetInterfacable, public IDemandeAccesConsultationBase {
    TAV_INTERFACES(TFenetreEssai, TObjetInterfacable, IDemandeAccesConsultationBase)
public:
    explicit TFenetreEssai(int32_t AAcces) : TObjetInterfacable(true), Acces(AAcces) {}
    int32_t DemanderAccesConsultationBase(uint32_t ANumeroBase) override {
        Bases.append(ANumeroBase);
        return Acces;
    }
    int32_t Acces;
    QList<uint32_t> Bases;
};

struct TFenetreInscrite {
    TPtr<TFenetreEssai> Fenetre;
    explicit TFenetreInscrite(int32_t AAcces) : Fenetre(Creer<TFenetreEssai>(AAcces)) {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IDemandeAccesConsultationBase::IID, TPtr<IInterface>(Fenetre->CommeInterface()));
    }
    ~TFenetreInscrite() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeAccesConsultationBase::IID);
    }
};

class ControleurAccesBaseTav : public ::testing::Test {
protected:
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseUtilisateurDeBaseDodudadivTav *Utilisateurs = nullptr;

    // The school base's users base (owned by the base), AConnexion granted to a login.
    void InscrireUtilisateurs(TypeStatutConnexion AConnexion, bool AAvecLogin = true) {
        Utilisateurs = Creer<TBaseUtilisateurDeBaseDodudadivTav>(1u, 7u).get();
        Base->EnregistrerObjet(TBaseUtilisateur::ClassType(), Utilisateurs, true);
        TInfoUtilisateurLogue::CreerInfoUtilisateurLogue(AAvecLogin ? 1 : 0, Utilisateurs,
                                                         AConnexion);
    }
    void Controler(bool AConsultation, bool ADemandee) {
        const TPtr<TControleurAccesBaseDodudadivTav> c = Creer<TControleurAccesBaseDodudadivTav>(
            *Base, TPtr<IModeAccesApplication>(Creer<TModeEssai>(AConsultation, ADemandee).get()));
        c->Controler(nullptr);
    }
};

} // namespace

// Outside consultation the base is accepted only with a user logged in to it.
TEST_F(ControleurAccesBaseTav, UtilisateurLogue) {
    // No users base: the dictionary's refusal.
    EXPECT_THROW(Controler(false, false), Exception);
    struct Cas {
        TypeStatutConnexion Connexion;
        bool Login;
        bool Accepte;
    };
    for (const Cas &c : {Cas{AutoriseModif, true, true}, Cas{AutoriseConsult, true, true},
                         Cas{NonAutorise, true, false}, Cas{AutoriseModif, false, false}}) {
        SCOPED_TRACE(int(c.Connexion) * 2 + c.Login);
        InscrireUtilisateurs(c.Connexion, c.Login);
        if (c.Accepte)
            EXPECT_NO_THROW(Controler(false, false));
        else
            EXPECT_THROW(Controler(false, false), EExceptionControlePostLecture);
        // The plain controller answers the same.
        const TPtr<TControleurAccesBaseTav> simple = Creer<TControleurAccesBaseTav>(*Base);
        if (c.Accepte)
            EXPECT_NO_THROW(simple->Controler(nullptr));
        else
            EXPECT_THROW(simple->Controler(nullptr), EExceptionControlePostLecture);
        Base->DeEnregistrerObjet(TBaseUtilisateur::ClassType(), true);
    }
}

// A consultation the user chose logs him in with access 3, whatever the logged-in user; one
// he did not choose asks the password window, whose cancellation refuses the base.
TEST_F(ControleurAccesBaseTav, Consultation) {
    InscrireUtilisateurs(NonAutorise);
    EXPECT_NO_THROW(Controler(true, true));
    const TypeInfosLoginUtilisateur &infos = Utilisateurs->GetInfoUtilisateurLogue()->Infos();
    EXPECT_EQ(infos.NumeroAccesBaseConsult, 3);
    EXPECT_EQ(infos.ModeDeLogin, ML_DirIzirorar);
    EXPECT_EQ(infos.StatutDemande, DemandeConsult);
    EXPECT_EQ(infos.ConnexionObtenue, AutoriseConsult);
    EXPECT_TRUE(infos.ConnexionLocale);

    // Without a window, as when it is cancelled.
    EXPECT_THROW(Controler(true, false), EExceptionControlePostLecture);
    struct Cas {
        int32_t Acces;
        bool Accepte;
    };
    for (const Cas &c : {Cas{0, true}, Cas{2, true}, Cas{3, false}, Cas{-1, false}}) {
        SCOPED_TRACE(c.Acces);
        const TFenetreInscrite fenetre(c.Acces);
        if (c.Accepte) {
            EXPECT_NO_THROW(Controler(true, false));
            EXPECT_EQ(Utilisateurs->GetInfoUtilisateurLogue()->Infos().NumeroAccesBaseConsult,
                      c.Acces);
        } else {
            EXPECT_THROW(Controler(true, false), EExceptionControlePostLecture);
        }
        EXPECT_EQ(fenetre.Fenetre->Bases, QList<uint32_t>({7u}));
    }
}

// A users base of another kind cannot log in for a consultation: refused.
TEST_F(ControleurAccesBaseTav, ConsultationSansBaseDuPosteSeul) {
    TBaseUtilisateur *autre = Creer<TBaseUtilisateurDeBaseTav>(1u).get();
    Base->EnregistrerObjet(TBaseUtilisateur::ClassType(), autre, true);
    TInfoUtilisateurLogue::CreerInfoUtilisateurLogue(1, autre, AutoriseModif);
    EXPECT_THROW(Controler(true, true), EExceptionControlePostLecture);
    EXPECT_NO_THROW(Controler(false, false));
}
