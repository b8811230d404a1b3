#include "services/calendrier/ServiceLibellesHorairesGrille.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/cours/APICoursNormal.h"
#include "services/professeurs/ServiceViolation.h"
#include "services/registre/RegistreServicesVuz.h"
#include "services/registre/ServicesVuzEssai.h"
#include "services/substituts/APISubstitut.h"
#include "services/substituts/ServiceCalculSubstitut.h"
#include "services/support/ServiceExempleEssai.h"
#include "services/support/ServiceSallesEssai.h"

#include "verify/VerificationEssai.h"
#include "verify/classes/VerificateurCalendrier.h"
#include "verify/classes/VerificateurClasse.h"
#include "verify/classes/VerificateurGroupe.h"

#include "calc/contrats/AccesServices.h"
#include "calc/contrats/CalculServiceSubstitut.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceEvaluationSubstitut.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/notation/PeriodeNotation.h"

#include "data/base/ServicesBase.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

template <class T> void Fabriquer(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase) {
    Creer<T>(AListe, ABase);
}

void Echouer(TListeProxiesServicesInvocables *, TBaseViVur *) {
    throw EArgumentInvalide(QStringLiteral("constructeur en échec"));
}

const QList<TLigneServiceVuz> LignesEssai = {
    {1, "TServiceSallesEssai", &Fabriquer<TServiceSallesEssai>},
    {2, "TServiceAttendu"},
    {2,
     "TServiceExempleEssai",
     &Fabriquer<TServiceExempleEssai>,
     {IConstructionRelationsClasseMatiere::IID}},
};

// A school base served by an interlocutor, as its store sets it up.
struct TEssaiRegistre : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesVuzEssai Services{*Base};
    TPtr<TInterlocuteur> &Interlocuteur = Services.Interlocuteur;
    TListeProxiesServicesInvocables &Liste = Services.Liste;

    bool ExtensionPresente(const TGUID &AGuid) const {
        TPtr<IInterface> o;
        return Base->DictionnaireExtensions().TryGetNonType(AGuid, o.AdresseSortie());
    }
};

TEST(RegistreServicesVuz, LignesDansLOrdreDesGroupes) {
    const QList<TLigneServiceVuz> &lignes = LignesServicesVuz();
    QList<int32_t> tailles(4, 0);
    QSet<QString> classes;
    QString precedente;
    int32_t groupe = 1;
    for (const TLigneServiceVuz &l : lignes) {
        ASSERT_GE(l.Groupe, groupe) << l.Classe;
        groupe = l.Groupe;
        ++tailles[l.Groupe];
        const QString c = QString::fromLatin1(l.Classe);
        EXPECT_FALSE(classes.contains(c)) << l.Classe;
        classes.insert(c);
        if (l.Groupe == 2) {
            if (!precedente.isEmpty()) {
                EXPECT_LT(precedente.compare(c, Qt::CaseInsensitive), 0) << l.Classe;
            }
            precedente = c;
        }
    }
    EXPECT_EQ(tailles, (QList<int32_t>{0, 37, 439, 5}));
    EXPECT_EQ(QString::fromLatin1(lignes.first().Classe), "TServiceGestionImportation");
    EXPECT_EQ(QString::fromLatin1(lignes.last().Classe), "TAPISubstitut");
    // The pending rows are those without a maker, in row order.
    QStringList attendues;
    for (const TLigneServiceVuz &l : lignes)
        if (!l.Fabrique) attendues.append(QString::fromLatin1(l.Classe));
    EXPECT_EQ(ServicesVuzEnAttente(), attendues);
}

TEST_F(TEssaiRegistre, ChaquePublicationRepondSonObjet) {
    InstancierServicesVuz(*Interlocuteur, *Base, LignesEssai);
    const QList<TPtr<IProxyServiceInvocable>> proxies = Liste.TableauProxies(0xFFFFFFFFu);
    QSet<TGUID> guids;
    for (const TPtr<IProxyServiceInvocable> &p : proxies) {
        const TGUID g = p->GetGuidService();
        EXPECT_FALSE(guids.contains(g));
        guids.insert(g);
        const TPtr<IInterface> service = GetServiceBaseDeGuid(*Base, g);
        EXPECT_EQ(dynamic_cast<TObjetInterfacable *>(service.get()),
                  dynamic_cast<TObjetInterfacable *>(p->GetService().get()));
    }
    // The proxies-management service, three of the room service and two of the example.
    EXPECT_EQ(guids.size(), 6);

    // The calc-declared interface: one object, reached both ways.
    TPtr<IConstructionRelationsClasseMatiere> parDictionnaire;
    ASSERT_TRUE(Base->TryGetExtension(parDictionnaire));
    const auto parService = DonnerService<IConstructionRelationsClasseMatiere>(*Base);
    EXPECT_EQ(parDictionnaire.get(), parService.get());
    parDictionnaire->Construire(1, {});
    EXPECT_EQ(static_cast<TServiceExempleEssai *>(parService.get())->Constructions, 1);

    // A peer of kind 8 gets the ordinary services and no local proxy.
    for (const TPtr<IProxyServiceInvocable> &p : Liste.TableauProxies(8))
        EXPECT_EQ(p->GetTypeDeClient() & 0x80000000u, 0u);
    EXPECT_EQ(Liste.TableauProxies(8).size(), 3);

    RetirerServicesVuz(*Base);
    Interlocuteur->Activer(false);
    EXPECT_FALSE(ExtensionPresente(IConstructionRelationsClasseMatiere::IID));
    for (const TGUID &g : guids) {
        try {
            GetServiceBaseDeGuid(*Base, g);
            ADD_FAILURE() << "found after the release";
        } catch (const EProxyNonRecense_GraveNePasIgnorer &e) {
            EXPECT_EQ(e.Message(), "Service non recensé " + g.VersTexte());
        }
    }
}

// The school base's own rows: each row turned on publishes its interface once (none of them
// is in the table of other publications yet), and each GUID answers the row's object.
TEST_F(TEssaiRegistre, LesLignesActivesSontPubliees) {
    const int32_t avant = int32_t(Liste.TableauProxies(0xFFFFFFFFu).size());
    InstancierServicesVuz(*Interlocuteur, *Base);
    const QStringList enAttente = ServicesVuzEnAttente();
    const int32_t actives = int32_t(LignesServicesVuz().size() - enAttente.size());
    EXPECT_GE(actives, 4);
    for (const char *c : {"TServiceSaisiePrecision", "TServiceHoraireSession",
                          "TServiceInformationBase", "TServiceInfosConnexion"})
        EXPECT_FALSE(enAttente.contains(QString::fromLatin1(c))) << c;
    const QList<TPtr<IProxyServiceInvocable>> proxies = Liste.TableauProxies(0xFFFFFFFFu);
    // The low-level course service, the frequency service, the group
    // components, the variable-size groups, the subject
    // constraints, the closed half-days, the holidays, the calendar periods, the sequences,
    // the time labels, the subjects, the history records, the national
    // divisions, the link rows between class parts, the marking-period links, the identifier
    // sources, the pupils' memberships (with their trials) and the follow-ups of a course placed
    // by hand (its author and national links) publish two interfaces each; the
    // marks' stand-in three (marks, evaluations, competences), and the level change's stand-in
    // four; the groups, the classes, the calendar links, the class parts, the links between class
    // parts, the substitution service and the substitutes API (its holidays' contract) three; the
    // substitutes API's row also makes the calculation bracket's service, and the time labels' row
    // the grids' label writer. The establishments publish four: their deletion test and the
    // verifiers' and patches' contracts besides their own.
    EXPECT_EQ(proxies.size(), avant + actives + 42);
    QSet<QString> classes;
    for (const TPtr<IProxyServiceInvocable> &p : proxies) {
        const auto *objet = dynamic_cast<TObjetInterfacable *>(p->GetService().get());
        ASSERT_TRUE(objet);
        EXPECT_EQ(dynamic_cast<TObjetInterfacable *>(
                      GetServiceBaseDeGuid(*Base, p->GetGuidService()).get()),
                  objet);
        classes.insert(objet->ClassName());
    }
    for (const TLigneServiceVuz &l : LignesServicesVuz()) {
        if (l.Fabrique) {
            EXPECT_TRUE(classes.contains(QString::fromLatin1(l.Classe))) << l.Classe;
        }
    }
}

// The solver reaches the course facade and the substitutes API through the calculation's
// accessors once the registry has set the base up.
TEST_F(TEssaiRegistre, LeCalculTrouveLaFacadeEtLesSubstituts) {
    InstancierServicesVuz(*Interlocuteur, *Base);
    EXPECT_NE(dynamic_cast<TAPICoursNormal *>(AccesServiceCours(*Base).get()), nullptr);
    EXPECT_NE(dynamic_cast<TAPISubstitut *>(AccesServiceSubstitut(*Base).get()), nullptr);
    EXPECT_NE(dynamic_cast<TAPISubstitut *>(AccesServiceEvaluationSubstitut(*Base).get()), nullptr);
    // The violation manager writes its tables through the violation service.
    EXPECT_NE(dynamic_cast<TServiceViolation *>(AccesServiceDeBase<IServiceViolation>(*Base).get()),
              nullptr);
    // The grids write their time labels through the calendar services.
    EXPECT_NE(dynamic_cast<TServiceLibellesHorairesGrille *>(
                  AccesServiceDeBase<IServiceLibellesHorairesGrille>(*Base).get()),
              nullptr);
    RetirerServicesVuz(*Base);
    EXPECT_THROW(AccesServiceCours(*Base), EProxyNonRecense_GraveNePasIgnorer);
}

// The calculation's bracket reaches the substitute-course service registered for the base;
// nested brackets count, and a stray end does not leave the count below zero.
TEST_F(TEssaiRegistre, LeCalculPrevientLeServiceDesSubstituts) {
    InstancierServicesVuz(*Interlocuteur, *Base);
    TPtr<ICalculServiceSubstitut> i = AccesServiceDeBase<ICalculServiceSubstitut>(*Base);
    auto *service = dynamic_cast<TServiceCalculSubstitut *>(i.get());
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->CalculEnCours());
    {
        TCalculServiceSubstitut calcul(*Base);
        {
            TCalculServiceSubstitut imbrique(*Base);
            EXPECT_TRUE(service->CalculEnCours());
        }
        EXPECT_TRUE(service->CalculEnCours());
    }
    EXPECT_FALSE(service->CalculEnCours());
    service->TerminerCalcul();
    service->DebuterCalcul();
    EXPECT_TRUE(service->CalculEnCours());
    service->TerminerCalcul();
    EXPECT_FALSE(service->CalculEnCours());
    RetirerServicesVuz(*Base);
    // Without the service the bracket does nothing.
    { TCalculServiceSubstitut calcul(*Base); }
}

// The class, group and calendar checks correct through the registered services rather than
// reporting them absent, and a second run finds nothing.
TEST_F(TEssaiRegistre, LesVerificateursCorrigentParLesServicesDeLaBase) {
    InstancierServicesVuz(*Interlocuteur, *Base);
    // The marking-period links the class check also asks for, made here so that it adds none.
    const auto lier = [&](uint32_t AClasse) {
        for (const uint32_t p : Base->XiPeriodeNotation->TousLesNumeros()) {
            TypeRelationPeriodeNotationClasse r = Base->XiRelationPeriodeNotationClasse->Defaut();
            r.NumeroClasse = AClasse;
            r.NumeroPeriodeNotation = p;
            Base->XiRelationPeriodeNotationClasse->Creer(r);
        }
    };
    lier(Base->XiClasse->ClasseReservee());
    const auto classe = [&](const QString &ANom) {
        const uint32_t c = Base->CreerClasse(ANom);
        lier(c);
        return c;
    };
    classe(QStringLiteral("4A"));
    const uint32_t blanc = classe(QStringLiteral(" 4A"));
    QString texte = VerifierTable<TVerificateurClasse>(*Base, Base->XiClasse, true);
    EXPECT_FALSE(texte.contains(QStringLiteral("absent"))) << texte.toStdString();
    EXPECT_EQ(Base->XiClasse->GetExistant(blanc).Nom, QStringLiteral("4A_1"));
    texte = VerifierTable<TVerificateurClasse>(*Base, Base->XiClasse, true);
    EXPECT_TRUE(texte.isEmpty()) << texte.toStdString();

    uint32_t groupe = 0;
    DonnerService<IServiceGroupe>(*Base)->Creer(QStringLiteral(" 5C"), true, false, groupe);
    texte = VerifierTable<TVerificateurGroupe>(*Base, Base->XiGroupe, true);
    EXPECT_FALSE(texte.contains(QStringLiteral("absent"))) << texte.toStdString();
    EXPECT_EQ(Base->XiGroupe->GetExistant(groupe).NomTav, QStringLiteral("5C"));
    texte = VerifierTable<TVerificateurGroupe>(*Base, Base->XiGroupe, true);
    EXPECT_TRUE(texte.isEmpty()) << texte.toStdString();

    const uint32_t calendrier =
        Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("K1"), Personnalise, 1});
    ASSERT_FALSE(RelationsAnneeCompletePresentes(*Base, calendrier));
    texte = VerifierTable<TVerificateurCalendrier>(*Base, Base->XiCalendrier, true);
    EXPECT_FALSE(texte.contains(QStringLiteral("absent"))) << texte.toStdString();
    EXPECT_TRUE(RelationsAnneeCompletePresentes(*Base, calendrier));
    texte = VerifierTable<TVerificateurCalendrier>(*Base, Base->XiCalendrier, true);
    EXPECT_TRUE(texte.isEmpty()) << texte.toStdString();
}

TEST_F(TEssaiRegistre, UnEchecNeLaisseRienDePublie) {
    const QList<TLigneServiceVuz> cas[] = {
        {LignesEssai[2], {2, "TServiceEchec", &Echouer}},
        {LignesEssai[2],
         LignesEssai[0],
         {2, "TServiceExempleEssai", &Fabriquer<TServiceExempleEssai>}},
    };
    for (const QList<TLigneServiceVuz> &lignes : cas) {
        Interlocuteur->Activer(true);
        QString message;
        try {
            InstancierServicesVuz(*Interlocuteur, *Base, lignes);
            ADD_FAILURE() << "no refusal";
        } catch (const EArgumentInvalide &e) {
            message = e.Message();
        } catch (const EServicePublieDeuxFois_GraveNePasIgnorer &e) {
            message = e.Message();
        }
        EXPECT_TRUE(Liste.TableauProxies(0xFFFFFFFFu).isEmpty()) << message.toStdString();
        EXPECT_FALSE(ExtensionPresente(IConstructionRelationsClasseMatiere::IID));
        EXPECT_FALSE(Interlocuteur->EstActif());
        if (&lignes == &cas[0]) {
            EXPECT_EQ(message, "constructeur en échec");
        } else {
            EXPECT_EQ(message, "Le service TServiceExempleEssai publie l'interface " +
                                   IServiceExempleEssai::IID.VersTexte() +
                                   ", déjà publiée par TServiceExempleEssai");
        }
    }
}

} // namespace
