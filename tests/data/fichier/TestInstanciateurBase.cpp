#include "data/fichier/BaseFichierEssai.h"

#include "data/fichier/FormattersNetBase.h"
#include "data/fichier/InstanciateurBaseDizudo.h"
#include "data/fichier/OutilsFichier.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/net/InterfaceListePatcheurs.h"
#include "data/net/SessionDeTravail.h"
#include "data/verification/ErreursVerification.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Records what the instantiators ask of the application's manager.
class TGestionnaireEssai : public TObjetInterfacable, public IGestionnaireInvocateursBases {
    TAV_INTERFACES(TGestionnaireEssai, TObjetInterfacable, IGestionnaireInvocateursBases)
public:
    TGestionnaireEssai() : TObjetInterfacable(true) {}
    QList<TListeProxiesServicesInvocables *> Enregistrees;
    TListeProxiesServicesInvocables Services;
    QStringList Appels;
    void EnregistrerListeProxies(TListeProxiesServicesInvocables *AListe) override {
        Enregistrees.append(AListe);
    }
    void RetirerListeProxies(TListeProxiesServicesInvocables *AListe) override {
        Enregistrees.removeAll(AListe);
    }
    TListeProxiesServicesInvocables *ListeProxiesServices(TNetBase *) override { return &Services; }
    void AbonnerProxies(TListeProxiesServicesInvocables *ACible,
                        TListeProxiesServicesInvocables *) override {
        Appels.append(ACible == &Services ? QStringLiteral("abonner") : QStringLiteral("?"));
    }
    void DesabonnerProxies(TListeProxiesServicesInvocables *ACible,
                           TListeProxiesServicesInvocables *) override {
        Appels.append(ACible == &Services ? QStringLiteral("desabonner") : QStringLiteral("?"));
    }
    void ActiverListeProxies(TListeProxiesServicesInvocables *, bool AActif,
                             const TPtr<IInterface> &AContexte) override {
        Appels.append(QStringLiteral("activer %1 %2").arg(AActif).arg(bool(AContexte)));
    }
};

class TInstanciateurEssai : public TCustomInstanciateurBaseDizudo {
public:
    TPtr<TGestionnaireEssai> G = Creer<TGestionnaireEssai>();
    TGestionnaireEssai &Gestionnaire = *G;
    TPtr<TNetBase> CreerBase(uint32_t, TPtr<IInterface> &) override { return {}; }
    IGestionnaireInvocateursBases *GetGestionnaireInvocateurs() override { return G.get(); }
};

// A stored base with its own proxy list and a context.
struct TBaseProxies {
    TListeProxiesServicesInvocables Proxies; // outlives the base, which names it to the end
    TBaseFichier Base;
    TBaseProxies() {
        Base.Net->SetListeProxies(&Proxies);
        Base.Net->SetContexteSerialisation(TPtr<IContexteSerialisation>(
            Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), Base.Net.get()).get()));
    }
};

} // namespace

// One base published at a time: the same base again changes nothing, a second one is refused
// and changes nothing, a withdrawal lets another in.
TEST(InstanciateurBase, BaseCourante) {
    const TPtr<TInstanciateurEssai> inst = Creer<TInstanciateurEssai>();
    TBaseProxies a, b;
    TNetBase *na = a.Base.Net.get(), *nb = b.Base.Net.get();
    inst->SetBaseCourante(na, true);
    EXPECT_EQ(inst->GetBaseCourante(), na);
    EXPECT_TRUE(na->Publiee());
    EXPECT_TRUE(na->ProxiesActifs());
    EXPECT_EQ(na->ContexteProxies().get(),
              static_cast<IInterface *>(na->ContexteSerialisation().get()));
    EXPECT_EQ(inst->Gestionnaire.Enregistrees,
              QList<TListeProxiesServicesInvocables *>{&a.Proxies});
    inst->SetBaseCourante(na, true);
    EXPECT_EQ(inst->Gestionnaire.Enregistrees.size(), 1);
    try {
        inst->SetBaseCourante(nb, true);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impossible de publier deux bases"));
    }
    EXPECT_EQ(inst->GetBaseCourante(), na);
    EXPECT_FALSE(nb->Publiee());
    EXPECT_EQ(inst->Gestionnaire.Enregistrees,
              QList<TListeProxiesServicesInvocables *>{&a.Proxies});
    inst->SetBaseCourante(nullptr, true);
    inst->SetBaseCourante(nb, true);
    EXPECT_EQ(inst->GetBaseCourante(), nb);
    EXPECT_FALSE(na->Publiee());
    EXPECT_FALSE(na->ProxiesActifs());
    EXPECT_TRUE(nb->Publiee());
    EXPECT_EQ(inst->Gestionnaire.Enregistrees,
              QList<TListeProxiesServicesInvocables *>{&b.Proxies});
    // Without publishing, only the mark moves.
    inst->SetBaseCourante(nullptr, false);
    EXPECT_FALSE(nb->Publiee());
    EXPECT_EQ(inst->Gestionnaire.Enregistrees.size(), 1);
}

// The proxies of a base subscribed to the manager's list and let go again when the base is
// withdrawn; a base of another publication mode publishes nothing.
TEST(InstanciateurBase, PublierEtRetirer) {
    const TPtr<TInstanciateurEssai> inst = Creer<TInstanciateurEssai>();
    TBaseProxies a;
    TNetBase *na = a.Base.Net.get();
    na->SetModePublication(1);
    inst->PublierProxies(na);
    EXPECT_EQ(na->ListeProxiesPubliee(), nullptr);
    na->SetModePublication(0);
    inst->SetBaseCourante(na, true);
    inst->PublierProxies(na);
    EXPECT_EQ(na->ListeProxiesPubliee(), &inst->Gestionnaire.Services);
    inst->RetirerBase(na);
    EXPECT_EQ(inst->GetBaseCourante(), nullptr);
    EXPECT_FALSE(na->Publiee());
    EXPECT_EQ(na->ListeProxiesPubliee(), nullptr);
    EXPECT_TRUE(inst->Gestionnaire.Enregistrees.isEmpty());
    EXPECT_EQ(inst->Gestionnaire.Appels,
              (QStringList{"activer 1 1", "abonner", "desabonner", "activer 0 0"}));
}

// A base published again is subscribed once, afresh; a current base freed is withdrawn first,
// so that the instantiator never names a base that is gone.
TEST(InstanciateurBase, BaseRepublieeOuLiberee) {
    const TPtr<TInstanciateurEssai> inst = Creer<TInstanciateurEssai>();
    auto a = std::make_unique<TBaseProxies>();
    TNetBase *na = a->Base.Net.get();
    na->SetPersonnalisation(TPtr<IPersonnalisationNetBase>(inst.get()));
    inst->SetBaseCourante(na, true);
    inst->PublierProxies(na);
    inst->PublierProxies(na);
    const QStringList deuxFois{"activer 1 1", "abonner", "desabonner", "activer 1 1", "abonner"};
    EXPECT_EQ(inst->Gestionnaire.Appels, deuxFois);
    a.reset();
    EXPECT_EQ(inst->GetBaseCourante(), nullptr);
    EXPECT_TRUE(inst->Gestionnaire.Enregistrees.isEmpty());
    EXPECT_EQ(inst->Gestionnaire.Appels, deuxFois + QStringList({"desabonner", "activer 0 0"}));
    TBaseProxies b;
    inst->SetBaseCourante(b.Base.Net.get(), true);
    EXPECT_EQ(inst->GetBaseCourante(), b.Base.Net.get());
    inst->SetBaseCourante(nullptr, true);
}

// The school base's choices and the defaults.
TEST(InstanciateurBase, ChoixDeLaBaseEcole) {
    const TPtr<TInstanciateurEssai> inst = Creer<TInstanciateurEssai>();
    TBaseFichier b;
    const TPtr<IListeNetFormatterClass> liste = inst->CreerListeFormatters();
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->GetClasseEcriture(), TNetFormatterVuz22::Classe());
    const TPtr<IFichierNetBase> fichier = inst->CreerFichierNetBase(b.Net.get());
    ASSERT_TRUE(fichier);
    EXPECT_EQ(fichier->GetExtension(), QStringLiteral(".tav"));
    EXPECT_EQ(inst->GetModesOuverture(), QList<uint8_t>{GOF_LectureEcriture});
    EXPECT_TRUE(inst->AvecPatcheurs());
    EXPECT_FALSE(inst->CreerListePatcheurs(b.Net.get()));
    EXPECT_FALSE(inst->CreerVerificateur(b.Net.get()));
    const TPtr<IContexteSerialisation> contexte = inst->CreerContexteSerialisation(b.Net.get());
    ASSERT_TRUE(contexte);
    const TPtr<ISessionDeTravail> session = inst->CreerSessionDeTravail(b.Net.get());
    ASSERT_TRUE(session);
    session->Debuter();
    EXPECT_TRUE(session->EstActive());
}

namespace {
QList<TypeEvenementNetBase> &EvenementsVus() {
    static QList<TypeEvenementNetBase> v;
    return v;
}
void NoterEvenement(TNetBase *, TypeEvenementNetBase AEvenement) {
    EvenementsVus().append(AEvenement);
}

// The name of an empty base written in ADossier; empty when it could not be written.
QString BaseEnregistree(const QTemporaryDir &ADossier) {
    const QString nom = ADossier.filePath(QStringLiteral("B.tav"));
    TBaseFichier a(nom);
    return a.Enregistrer().isEmpty() ? nom : QString();
}
} // namespace

// Once a base is read, its instantiator publishes its proxies, and the base says so.
TEST(InstanciateurBase, ProxiesPubliesApresLecture) {
    QTemporaryDir dossier;
    const QString nom = BaseEnregistree(dossier);
    ASSERT_FALSE(nom.isEmpty());
    const TPtr<TInstanciateurEssai> inst = Creer<TInstanciateurEssai>();
    TBaseProxies b;
    b.Base.Net->SetPersonnalisation(TPtr<IPersonnalisationNetBase>(inst.get()));
    EvenementsVus().clear();
    b.Base.Net->GetInvocateurEvenementNetBase()->Abonner(
        TEvenementNetBase::TM::DeFonction<&NoterEvenement>());
    b.Base.Net->LireBase(nom);
    EXPECT_EQ(b.Base.Net->ListeProxiesPubliee(), &inst->Gestionnaire.Services);
    const qsizetype publication = EvenementsVus().indexOf(evt_GestionProxiesSurOuvertureBase);
    EXPECT_GE(publication, 0);
    EXPECT_LT(publication, EvenementsVus().indexOf(evt_FinLectureBase));
    b.Base.Net->SetPersonnalisation({});
}

namespace {
// Records the two steps of each set-up, then does the common step.
class TInstanciateurServices : public TInstanciateurEssai {
public:
    QStringList Etapes;
    void LibererServices(TNetBase *ABase) override {
        Etapes.append(QStringLiteral("liberer"));
        TInstanciateurEssai::LibererServices(ABase);
    }
    void CreerServices(TNetBase *ABase) override {
        Etapes.append(QStringLiteral("creer"));
        TInstanciateurEssai::CreerServices(ABase);
    }
};

IInterface *ServiceGestionProxies(TNetBase &ABase) {
    TPtr<IInterface> s;
    if (!ABase.ListeProxies() ||
        !ABase.ListeProxies()->TryGetServiceDeGuid(IServiceGestionProxies::IID, s))
        return nullptr;
    return s.get();
}
} // namespace

// Every reading or creation sets the base up: the previous services go before new ones are
// made over its interlocutor's list; the option word can keep the services as they are.
TEST(InstanciateurBase, ServicesALaMiseEnPlace) {
    QTemporaryDir dossier;
    const QString nom = BaseEnregistree(dossier);
    ASSERT_FALSE(nom.isEmpty());
    const TPtr<TInstanciateurServices> inst = Creer<TInstanciateurServices>();
    TBaseFichier b;
    TNetBase &net = *b.Net;
    const TPtr<TInterlocuteur> interlocuteur = Creer<TInterlocuteur>(FonctionBaseEcole);
    net.SetInterlocuteur(TPtr<IInterlocuteur>(interlocuteur.get()));
    EXPECT_EQ(net.ListeProxies(), interlocuteur->GetListeProxies());
    net.SetPersonnalisation(TPtr<IPersonnalisationNetBase>(inst.get()));

    net.LireBase(nom);
    EXPECT_EQ(inst->Etapes, (QStringList{"liberer", "creer"}));
    EXPECT_TRUE(interlocuteur->EstActif());
    IInterface *premier = ServiceGestionProxies(net);
    ASSERT_NE(premier, nullptr);
    {
        // Held here so that its address is not taken again by the next one.
        const TPtr<IInterface> garde(premier);
        net.LireBase(nom);
        IInterface *second = ServiceGestionProxies(net);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, premier);
    }
    EXPECT_EQ(inst->Etapes.size(), 4);

    IInterface *actuel = ServiceGestionProxies(net);
    net.SetOptions(OptionNetBaseSansServices);
    net.LireBase(nom);
    EXPECT_EQ(inst->Etapes.size(), 4);
    EXPECT_EQ(ServiceGestionProxies(net), actuel);
    net.SetOptions(0);

    EXPECT_EQ(TexteErreur(net.CreerBase(dossier.filePath("N.tav"))), QString());
    EXPECT_EQ(inst->Etapes,
              (QStringList{"liberer", "creer", "liberer", "creer", "liberer", "creer"}));
    EXPECT_NE(ServiceGestionProxies(net), nullptr);

    // Without an interlocutor the steps find nothing to switch.
    net.SetInterlocuteur({});
    EXPECT_FALSE(interlocuteur->EstActif());
    EXPECT_EQ(net.ListeProxies(), nullptr);
    net.LireBase(nom);
    EXPECT_EQ(inst->Etapes.size(), 8);
    net.SetPersonnalisation({});
}

namespace {
// A patch list that reports a line, raises, or does nothing; it notes the conversion mode.
class TListePatchsEssai : public TObjetInterfacable, public IListePatcheursNetBase {
    TAV_INTERFACES(TListePatchsEssai, TObjetInterfacable, IListePatcheursNetBase)
public:
    enum TComportement { Muet, Rapporte, Leve, Renomme };
    explicit TListePatchsEssai(TComportement AComportement)
        : TObjetInterfacable(true), FComportement(AComportement) {}
    QList<bool> Conversions;
    // Renomme: the first class of this base renamed through the table's checked write, as a
    // service writes it.
    TBaseXiEssai *Base = nullptr;
    void Appliquer(TPtr<IErreur> &AErreurs, bool ASurConversion) override {
        Conversions << ASurConversion;
        AErreurs = nullptr;
        if (FComportement == Renomme) {
            auto &classes = *Base->XiClasse;
            const uint32_t n = classes.TousLesNumeros().first();
            TypeClasseRef c = *classes.GetArticleExistant(n);
            c.Nom = QStringLiteral("Patchée");
            classes.Modifier(n, &c, true);
        }
        if (FComportement == Rapporte) AErreurs = NouvelleErreur(QStringLiteral("patch appliqué"));
        if (FComportement == Leve) {
            EExceptionAbandonLecture e;
            e.AffecterMessageEtTitre(QStringLiteral("Patch P : refus"),
                                     QStringLiteral("Erreur lecture base"));
            throw e;
        }
    }

private:
    TComportement FComportement;
};
} // namespace

// Each reading runs the instantiator's patch list after the tables: its messages filed under
// "PATCHS CORRECTIFS" in the reading's, nothing when it says nothing, and a patch that raises
// abandons the reading with the file left as it was.
TEST(InstanciateurBase, PatchsALaLecture) {
    QTemporaryDir dossier;
    const QString nom = BaseEnregistree(dossier);
    ASSERT_FALSE(nom.isEmpty());
    const QByteArray avant = LireFichier(nom);
    struct TCas {
        TListePatchsEssai::TComportement Comportement;
        uint32_t Options;
        bool Conversion;
    };
    const TCas cas[] = {
        {TListePatchsEssai::Muet, 0, false},
        {TListePatchsEssai::Rapporte, 0, false},
        {TListePatchsEssai::Rapporte, OptionNetBaseSurConversion, true},
        {TListePatchsEssai::Leve, 0, false},
    };
    for (const TCas &c : cas) {
        const TPtr<TInstanciateurEssai> inst = Creer<TInstanciateurEssai>();
        const TPtr<TListePatchsEssai> liste = Creer<TListePatchsEssai>(c.Comportement);
        inst->SetFabriqueListePatcheurs([&](TNetBase *) {
            return TPtr<IInterface>(static_cast<IListePatcheursNetBase *>(liste.get()));
        });
        TBaseProxies b;
        b.Base.Net->SetPersonnalisation(TPtr<IPersonnalisationNetBase>(inst.get()));
        b.Base.Net->SetOptions(c.Options);
        if (c.Comportement == TListePatchsEssai::Leve) {
            try {
                b.Base.Net->LireBase(nom);
                ADD_FAILURE() << "read";
            } catch (const EExceptionAbandonLecture &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Patch P : refus"));
            }
            EXPECT_FALSE(b.Base.Net->AEtat(EtatNetBaseChargee));
            EXPECT_THROW(b.Base.Net->Enregistrer(), EExceptionControlePreEcriture);
        } else {
            const QString texte = TexteErreur(b.Base.Net->LireBase(nom));
            EXPECT_EQ(texte.contains(QStringLiteral("PATCHS CORRECTIFS")),
                      c.Comportement == TListePatchsEssai::Rapporte)
                << texte.toStdString();
            if (c.Comportement == TListePatchsEssai::Rapporte) {
                EXPECT_TRUE(texte.contains(QStringLiteral("Erreur lecture base")));
                EXPECT_TRUE(texte.contains(QStringLiteral("patch appliqué")));
            }
        }
        EXPECT_EQ(liste->Conversions, QList<bool>{c.Conversion});
        b.Base.Net->SetPersonnalisation({});
        EXPECT_EQ(LireFichier(nom), avant);
    }
}

// A patch that changes a row while the file is read, the commands' journal on, appends
// nothing to the file; the base saved afterwards is written whole, the change in it and no
// command.
TEST(InstanciateurBase, BasePatcheeALaLecturePuisEnregistree) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    {
        TBaseFichier a(nom);
        RemplirBase(*a.Base, 6);
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    const QByteArray avant = LireFichier(nom);
    const TPtr<TInstanciateurEssai> inst = Creer<TInstanciateurEssai>();
    const TPtr<TListePatchsEssai> liste = Creer<TListePatchsEssai>(TListePatchsEssai::Renomme);
    inst->SetFabriqueListePatcheurs([&](TNetBase *) {
        return TPtr<IInterface>(static_cast<IListePatcheursNetBase *>(liste.get()));
    });
    {
        TBaseProxies b;
        liste->Base = b.Base.Base.get();
        b.Base.Net->SetPersonnalisation(TPtr<IPersonnalisationNetBase>(inst.get()));
        b.Base.Net->SetJournalCommandes(true);
        EXPECT_EQ(TexteErreur(b.Base.Net->LireBase(nom)), QString());
        EXPECT_TRUE(ContenuBase(*b.Base.Base).join(u'|').contains(QStringLiteral("Patchée")));
        EXPECT_EQ(LireFichier(nom), avant);

        b.Base.Net->Enregistrer();
        b.Base.Net->SetPersonnalisation({});
        const QByteArray ecrit = LireFichier(nom);
        EXPECT_NE(ecrit, avant);
        EXPECT_FALSE(ecrit.contains(QByteArray("\x03\x00\x00\x00CMD", 7)));
    }
    // The file let go, read again by a base of its own.
    TBaseFichier relue;
    EXPECT_EQ(TexteErreur(relue.Net->LireBase(nom)), QString());
    EXPECT_TRUE(ContenuBase(*relue.Base).join(u'|').contains(QStringLiteral("Patchée")));
}
